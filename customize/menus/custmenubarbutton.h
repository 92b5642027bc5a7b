#pragma once

// A button of the main window's menu bar made from a "mnu" entry. As the help button it stays
// last in the bar.

#include "customize/objects/objectholder.h"
#include "gui/menus/msmenubarbutton.h"

namespace pim {

class CustMenuBarButton : public MsMenuBarButton, public ObjectHolder {
public:
    CustMenuBarButton(MsMenuBar *bar, const String &name) : MsMenuBarButton(bar, name) {}

    void *castTo(const std::type_info &type) override;

    // True: this button is the bar's help entry, moved last. False: the bar has no help entry,
    // whichever button was it.
    void setHelpButton(bool help);
};

}  // namespace pim
