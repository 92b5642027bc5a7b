#pragma once

// The print-out of a stored sequence diagram ("etd"): an ETDCompCollection of its own, with an
// underlined copy of the normal style for object names (passed as both forms), a solid pen of
// width 3 for initiators and one of width 2 for terminations.

#include "print/printouts/diagramprintout.h"

namespace pim {

class ETDPrintOut : public DiagramPrintOut {
public:
    ETDPrintOut();
    // The collection goes before the resources it uses.
    ~ETDPrintOut() override;

    void *castTo(const std::type_info &type) override { return castToSelfOr<ETDPrintOut, DiagramPrintOut>(this, type); }

private:
    FontColor underlined_;
    Pen initiatorPen_;
    Pen terminationPen_;
};

}  // namespace pim
