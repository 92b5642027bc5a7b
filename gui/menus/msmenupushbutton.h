#pragma once

// A menu item that runs a command: choosing it calls activated.

#include "gui/menus/msmenubutton.h"

namespace pim {

class MsMenuPushButton : public MsMenuButton {
public:
    MsMenuPushButton(MsMenu *menu, const String &name);

    void *castTo(const std::type_info &type) override;

    void activate() override { activated(); }
    // Event hook.
    virtual void activated() {}
};

}  // namespace pim
