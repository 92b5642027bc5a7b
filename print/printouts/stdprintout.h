#pragma once

// The print-out of a stored state diagram ("std"): an STDCompCollection of its own, with a solid
// pen of width 3 for the states that take a thick outline.

#include "print/printouts/diagramprintout.h"

namespace pim {

class STDPrintOut : public DiagramPrintOut {
public:
    STDPrintOut();
    // The collection goes before the pen it uses.
    ~STDPrintOut() override;

    void *castTo(const std::type_info &type) override { return castToSelfOr<STDPrintOut, DiagramPrintOut>(this, type); }

private:
    Pen thickPen_;
};

}  // namespace pim
