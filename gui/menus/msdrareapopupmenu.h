#pragma once

// The pop-up menu of one drawing area. Menu and area point at each other, neither owning the
// other; whichever goes first clears the other's link. A second menu made for the same area
// takes the link over, and the first stays, unlinked.

#include "gui/menus/mspopupmenu.h"

namespace pim {

class MsDrawingArea;

class MsDrAreaPopUpMenu : public MsPopUpMenu {
public:
    MsDrAreaPopUpMenu(MsDrawingArea *area, const String &name);
    ~MsDrAreaPopUpMenu() override;

    const std::type_info &typeInfo() const override;
    void *castTo(const std::type_info &type) override;

    MsDrawingArea *area() const { return area_; }
    // The area is gone.
    void clearArea() { area_ = nullptr; }

private:
    MsDrawingArea *area_;
};

}  // namespace pim
