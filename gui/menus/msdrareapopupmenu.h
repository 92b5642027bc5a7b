#pragma once

// The pop-up menu of a drawing area: made for its area, it becomes the area's menu (shown on a
// right click there) until either goes.

#include "gui/menus/msattachedpopupmenu.h"

namespace pim {

class MsDrawingArea;

class MsDrAreaPopUpMenu : public MsAttachedPopUpMenu<MsDrawingArea, MsDrAreaPopUpMenu> {
public:
    MsDrAreaPopUpMenu(MsDrawingArea *area, const String &name);
    ~MsDrAreaPopUpMenu() override;

    void *castTo(const std::type_info &type) override;

    MsDrawingArea *area() const { return owner(); }
};

}  // namespace pim
