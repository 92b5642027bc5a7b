/*
 * Ties the shared model code to a system version and adds a query for the objects of one type in
 * one diagram.
 */
#include "repository/context/semantic/smsystemmodel.h"

#include "repository/context/semantic/smtype.h"

namespace pim {

SMSystemModel::SMSystemModel(const ConfigVersion &configVersion, const SystemVersion &systemVersion)
    : SMModelOf(configVersion, systemVersion, "systemVersion",
                [](const SMFactory &factory, const ConfigVersion &config, const SystemVersion &version) {
                    return factory->createSystemModel(config, version);
                })
{}

void *SMSystemModel::castTo(const std::type_info &type)
{
    return castToSelfOr<SMSystemModel, SMModel>(this, type);
}

int SMSystemModel::getSMObjectsInFile(const FileVersion &diagram, const SMType &type, VtList<SMObject> &list)
{
    const SMRepModel remote = askable();
    if (!remote) return -1;
    // Read in a statement of its own: the evaluation order of arguments is unspecified, so a count
    // read inside the call below could already include messages from getSMObjects.
    const int before = ExceptionHandler::current()->count();
    return appendObjects(remote->getSMObjects(diagram, type.name()), before, list);
}

}  // namespace pim
