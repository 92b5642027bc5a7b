#pragma once

// The semantic model of one phase version.

#include "repository/context/semantic/smmodelof.h"

namespace pim {

class SMPhaseModel : public SMModelOf<SMRepPhaseModel, PhaseVersion> {
public:
    // The remote model is created here; null after the messages when it cannot be.
    SMPhaseModel(const ConfigVersion &configVersion, const PhaseVersion &phaseVersion);

    void *castTo(const std::type_info &type) override;

    const PhaseVersion &getPhaseVersion() const { return version(); }
};

}  // namespace pim
