#pragma once

// The print-out of a stored data flow diagram ("dfd"): a DFDCompCollection of its own.

#include "print/printouts/diagramprintout.h"

namespace pim {

class DFDPrintOut : public DiagramPrintOut {
public:
    DFDPrintOut();

    void *castTo(const std::type_info &type) override { return castToSelfOr<DFDPrintOut, DiagramPrintOut>(this, type); }
};

}  // namespace pim
