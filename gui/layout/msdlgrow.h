#pragma once

// A container that places its children left to right; free space is spread by default with
// the first child at the left edge and the last at the right (LREVEN).

#include "gui/layout/msdlgbox.h"

namespace pim {

class MsDlgRow : public MsDlgBox {
public:
    MsDlgRow(MsGuiParent *parent, const String &name) : MsDlgBox(parent, name, DlgLayout::Axis::Horizontal) {}

    void *castTo(const std::type_info &type) override;
};

}  // namespace pim
