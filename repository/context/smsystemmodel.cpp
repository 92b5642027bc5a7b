/*
 * Ties the shared model base to a configuration version and a system version. The base receives
 * the factory call that creates the remote system model, and the one query added here asks that
 * remote for the objects of a single file version.
 */
#include "repository/context/smsystemmodel.h"

#include "repository/context/smtype.h"

namespace pim {

SMSystemModel::SMSystemModel(const ConfigVersion &configVersion, const SystemVersion &systemVersion)
    : SMModelOf(configVersion, systemVersion, "systemVersion",
                [](const SMFactory &factory, const ConfigVersion &config, const SystemVersion &version) {
                    return factory->createSystemModel(config, version);
                })
{}

const std::type_info &SMSystemModel::typeInfo() const
{
    return typeid(SMSystemModel);
}

void *SMSystemModel::castTo(const std::type_info &type)
{
    return type == typeid(SMSystemModel) ? this : SMModel::castTo(type);
}

int SMSystemModel::getSMObjectsInFile(const FileVersion &diagram, const SMType &type, VtList<SMObject> &list)
{
    const SMRepModel remote = askable();
    if (!remote) return -1;
    // Taken before the remote call, so appendObjects gets a message count that excludes anything
    // the call raises.
    const int before = ExceptionHandler::current()->count();
    return appendObjects(remote->getSMObjects(diagram, type.name()), before, list);
}

}  // namespace pim
