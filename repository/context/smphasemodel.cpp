/*
 * Ties the shared model code to a phase version, giving SMModelOf the factory call that makes the
 * remote phase model.
 */
#include "repository/context/smphasemodel.h"

#include "repository/context/smtype.h"

namespace pim {

SMPhaseModel::SMPhaseModel(const ConfigVersion &configVersion, const PhaseVersion &phaseVersion)
    : SMModelOf(configVersion, phaseVersion, "phaseVersion",
                [](const SMFactory &factory, const ConfigVersion &config, const PhaseVersion &version) {
                    return factory->createPhaseModel(config, version);
                })
{}

const std::type_info &SMPhaseModel::typeInfo() const
{
    return typeid(SMPhaseModel);
}

void *SMPhaseModel::castTo(const std::type_info &type)
{
    // The void pointer is the address of the SMPhaseModel itself, so the caller must cast it back
    // to exactly the type asked for.
    return type == typeid(SMPhaseModel) ? this : SMModel::castTo(type);
}

}  // namespace pim
