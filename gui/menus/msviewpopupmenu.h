#pragma once

// The pop-up menu of a list browser: made for its view, it becomes the view's menu (shown on a
// right click there) until either goes.

#include "gui/menus/msattachedpopupmenu.h"

namespace pim {

class MsBrowsView;

class MsViewPopUpMenu : public MsAttachedPopUpMenu<MsBrowsView, MsViewPopUpMenu> {
public:
    MsViewPopUpMenu(MsBrowsView *view, const String &name);
    ~MsViewPopUpMenu() override;

    void *castTo(const std::type_info &type) override;

    MsBrowsView *view() const { return owner(); }
};

}  // namespace pim
