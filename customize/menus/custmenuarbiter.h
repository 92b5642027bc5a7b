#pragma once

// The radio group of a customised menu's radio buttons (the menu and the name are not kept).

#include "customize/objects/objectholder.h"
#include "gui/menus/msmenuarbiter.h"

namespace pim {

class CustMenuArbiter : public ObjectHolder, public MsMenuArbiter {
public:
    CustMenuArbiter(MsMenu *menu, const String &name) : MsMenuArbiter(menu, name) {}

    void *castTo(const std::type_info &type) override
    {
        if (isClass<CustMenuArbiter>(type)) return this;
        return uniqueCast(type, ObjectHolder::castTo(type), MsMenuArbiter::castTo(type));
    }
};

}  // namespace pim
