#pragma once

// The drop-down menu of a customised menu-bar button, or the sub-menu of a customised cascade
// button, made from a "mnu" entry.

#include "customize/objects/objectholder.h"
#include "gui/menus/msmenu.h"

namespace pim {

class CustMenu : public ObjectHolder, public MsMenu {
public:
    CustMenu(MsMenuBarButton *owner, const String &name) : MsMenu(owner, name) {}
    CustMenu(MsCascadeButton *owner, const String &name) : MsMenu(owner, name) {}

    void *castTo(const std::type_info &type) override
    {
        if (isClass<CustMenu>(type)) return this;
        return uniqueCast(type, ObjectHolder::castTo(type), MsMenu::castTo(type));
    }
};

}  // namespace pim
