#pragma once

// A line between the entries of a customised menu.

#include "customize/objects/objectholder.h"
#include "gui/menus/msmenuseparator.h"

namespace pim {

class CustMenuSeparator : public MsMenuSeparator, public ObjectHolder {
public:
    CustMenuSeparator(MsMenu *menu, const String &name) : MsMenuSeparator(menu, name) {}

    void *castTo(const std::type_info &type) override
    {
        if (isClass<CustMenuSeparator>(type)) return this;
        return uniqueCast(type, MsMenuSeparator::castTo(type), ObjectHolder::castTo(type));
    }
};

}  // namespace pim
