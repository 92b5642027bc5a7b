#pragma once

// An on/off entry of a customised menu, with the enabling rules of a customised entry.

#include "customize/menus/custmenuentry.h"
#include "gui/menus/msmenucheckbutton.h"

namespace pim {

class CustMenuCheckButton : public CustMenuEntry, public MsMenuCheckButton {
public:
    CustMenuCheckButton(MsMenu *menu, const String &name) : MsMenuCheckButton(menu, name) {}

    void *castTo(const std::type_info &type) override
    {
        if (isClass<CustMenuCheckButton>(type)) return this;
        return uniqueCast(type, CustMenuEntry::castTo(type), MsMenuCheckButton::castTo(type));
    }
};

}  // namespace pim
