/*
 * Ties the shared model code to a phase version: the constructor hands SMModelOf the version, the
 * word "phaseVersion" and a function that asks the factory for the remote phase model.
 */
#include "repository/context/semantic/smphasemodel.h"

#include "repository/context/semantic/smtype.h"

namespace pim {

SMPhaseModel::SMPhaseModel(const ConfigVersion &configVersion, const PhaseVersion &phaseVersion)
    : SMModelOf(configVersion, phaseVersion, "phaseVersion",
                [](const SMFactory &factory, const ConfigVersion &config, const PhaseVersion &version) {
                    return factory->createPhaseModel(config, version);
                })
{}

void *SMPhaseModel::castTo(const std::type_info &type)
{
    return castToSelfOr<SMPhaseModel, SMModel>(this, type);
}

}  // namespace pim
