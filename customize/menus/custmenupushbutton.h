#pragma once

// A command entry of a customised menu, with the enabling rules of a customised entry.

#include "customize/menus/custmenuentry.h"
#include "gui/menus/msmenupushbutton.h"

namespace pim {

class CustMenuPushButton : public MsMenuPushButton, public CustMenuEntry {
public:
    CustMenuPushButton(MsMenu *menu, const String &name) : MsMenuPushButton(menu, name) {}

    void *castTo(const std::type_info &type) override
    {
        if (isClass<CustMenuPushButton>(type)) return this;
        return uniqueCast(type, MsMenuPushButton::castTo(type), CustMenuEntry::castTo(type));
    }
};

}  // namespace pim
