/*
 * Ties the shared model code to a file version: the constructor passes SMModelOf the version, the
 * word "fileVersion" and the factory call that makes the remote file model. Casts to other types
 * are left to SMModel.
 */
#include "repository/context/smfilemodel.h"

#include "repository/context/smtype.h"

namespace pim {

SMFileModel::SMFileModel(const ConfigVersion &configVersion, const FileVersion &fileVersion)
    : SMModelOf(configVersion, fileVersion, "fileVersion",
                [](const SMFactory &factory, const ConfigVersion &config, const FileVersion &version) {
                    return factory->createFileModel(config, version);
                })
{}

const std::type_info &SMFileModel::typeInfo() const
{
    return typeid(SMFileModel);
}

void *SMFileModel::castTo(const std::type_info &type)
{
    return type == typeid(SMFileModel) ? this : SMModel::castTo(type);
}

}  // namespace pim
