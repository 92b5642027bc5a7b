#pragma once

// A container that places its children top to bottom; by default free space stays
// at the bottom (NONE).

#include "gui/layout/msdlgbox.h"

namespace pim {

class MsDlgColumn : public MsDlgBox {
public:
    MsDlgColumn(MsGuiParent *parent, const String &name) : MsDlgBox(parent, name, DlgLayout::Axis::Vertical) {}

    void *castTo(const std::type_info &type) override;
};

}  // namespace pim
