#pragma once

// The semantic model of one system version.

#include "repository/context/semantic/smmodelof.h"

namespace pim {

class SMSystemModel : public SMModelOf<SMRepSystemModel, SystemVersion> {
public:
    // The remote model is created here; null after the messages when it cannot be.
    SMSystemModel(const ConfigVersion &configVersion, const SystemVersion &systemVersion);

    void *castTo(const std::type_info &type) override;

    const SystemVersion &getSystemVersion() const { return version(); }
    // The objects of the type defined in the diagram: 0, or -1 when a message was raised.
    virtual int getSMObjectsInFile(const FileVersion &diagram, const SMType &type, VtList<SMObject> &list);
};

}  // namespace pim
