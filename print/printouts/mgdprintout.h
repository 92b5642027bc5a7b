#pragma once

// The print-out of a stored message generalization diagram ("mgd"): a MGDCompCollection of its own.

#include "print/printouts/diagramprintout.h"

namespace pim {

class MGDPrintOut : public DiagramPrintOut {
public:
    MGDPrintOut();

    void *castTo(const std::type_info &type) override { return castToSelfOr<MGDPrintOut, DiagramPrintOut>(this, type); }
};

}  // namespace pim
