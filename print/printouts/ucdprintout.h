#pragma once

// The print-out of a stored use case diagram ("ucd"): a UCDCompCollection of its own.

#include "print/printouts/diagramprintout.h"

namespace pim {

class UCDPrintOut : public DiagramPrintOut {
public:
    UCDPrintOut();

    void *castTo(const std::type_info &type) override { return castToSelfOr<UCDPrintOut, DiagramPrintOut>(this, type); }
};

}  // namespace pim
