/*
 * Builds a file version's model by giving SMModelOf the factory call that creates the remote one;
 * "fileVersion" is the name put in the message when the version is null.
 */
#include "repository/context/semantic/smfilemodel.h"

#include "repository/context/semantic/smtype.h"

namespace pim {

SMFileModel::SMFileModel(const ConfigVersion &configVersion, const FileVersion &fileVersion)
    : SMModelOf(configVersion, fileVersion, "fileVersion",
                [](const SMFactory &factory, const ConfigVersion &config, const FileVersion &version) {
                    return factory->createFileModel(config, version);
                })
{}

void *SMFileModel::castTo(const std::type_info &type)
{
    return castToSelfOr<SMFileModel, SMModel>(this, type);
}

}  // namespace pim
