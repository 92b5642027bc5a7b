#pragma once

// An entry of a radio group in a customised menu, with the enabling rules of a customised entry.

#include "customize/menus/custmenuentry.h"
#include "gui/menus/msmenuradiobutton.h"

namespace pim {

class CustMenuRadioButton : public MsMenuRadioButton, public CustMenuEntry {
public:
    CustMenuRadioButton(MsMenu *menu, const String &name, MsMenuArbiter *group) : MsMenuRadioButton(menu, name, group)
    {}

    void *castTo(const std::type_info &type) override
    {
        if (isClass<CustMenuRadioButton>(type)) return this;
        return uniqueCast(type, MsMenuRadioButton::castTo(type), CustMenuEntry::castTo(type));
    }
};

}  // namespace pim
