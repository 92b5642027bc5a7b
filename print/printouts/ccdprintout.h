#pragma once

// The print-out of a stored class communication diagram ("ccd"): a CCDCompCollection of its own.

#include "print/printouts/diagramprintout.h"

namespace pim {

class CCDPrintOut : public DiagramPrintOut {
public:
    CCDPrintOut();

    void *castTo(const std::type_info &type) override { return castToSelfOr<CCDPrintOut, DiagramPrintOut>(this, type); }
};

}  // namespace pim
