#pragma once

// The semantic model of one file version.

#include "repository/context/semantic/smmodelof.h"

namespace pim {

class SMFileModel : public SMModelOf<SMRepFileModel, FileVersion> {
public:
    // The remote model is created here; null after the messages when it cannot be.
    SMFileModel(const ConfigVersion &configVersion, const FileVersion &fileVersion);

    void *castTo(const std::type_info &type) override;

    const FileVersion &getFileVersion() const { return version(); }
};

}  // namespace pim
