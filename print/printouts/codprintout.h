#pragma once

// The print-out of a stored collaboration diagram ("cod"): a CODCompCollection of its own, whose
// instance and link names take an underlined copy of the normal style (passed as both forms).

#include "print/printouts/diagramprintout.h"

namespace pim {

class CODPrintOut : public DiagramPrintOut {
public:
    CODPrintOut();
    // The collection goes before the underlined style it uses.
    ~CODPrintOut() override;

    void *castTo(const std::type_info &type) override { return castToSelfOr<CODPrintOut, DiagramPrintOut>(this, type); }

    // The underlined style follows the new normal style.
    void setTextStyle(const FontColor &style) override;
    const FontColor &underlinedStyle() const { return underlined_; }

private:
    FontColor underlined_;
};

}  // namespace pim
