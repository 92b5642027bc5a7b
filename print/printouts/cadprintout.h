#pragma once

// The print-out of a stored class diagram ("cad"): a CADCompCollection of its own, and the
// configuration and system versions in which its classes' definition matrices are looked up
// (null at first); setting either hands the same handle to the collection.

#include "print/printouts/diagramprintout.h"

namespace pim {

class CADCompCollection;

class CADPrintOut : public DiagramPrintOut {
public:
    CADPrintOut();

    void *castTo(const std::type_info &type) override { return castToSelfOr<CADPrintOut, DiagramPrintOut>(this, type); }

    const ConfigVersion &configVersion() const { return configVersion_; }
    void setConfigVersion(const ConfigVersion &version);
    const SystemVersion &systemVersion() const { return systemVersion_; }
    void setSystemVersion(const SystemVersion &version);

private:
    CADCompCollection &classes() const;

    ConfigVersion configVersion_;
    SystemVersion systemVersion_;
};

}  // namespace pim
