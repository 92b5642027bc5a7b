#pragma once

// An entry of a customised menu that opens a sub-menu.

#include "customize/objects/objectholder.h"
#include "gui/menus/mscascadebutton.h"

namespace pim {

class CustCascadeButton : public MsCascadeButton, public ObjectHolder {
public:
    CustCascadeButton(MsMenu *menu, const String &name) : MsCascadeButton(menu, name) {}

    void *castTo(const std::type_info &type) override
    {
        if (isClass<CustCascadeButton>(type)) return this;
        return uniqueCast(type, MsCascadeButton::castTo(type), ObjectHolder::castTo(type));
    }
};

}  // namespace pim
