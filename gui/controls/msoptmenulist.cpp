/*
 * Ties a drop-down list to its option menu: the constructor registers the list there, the
 * destructor takes it out again, and selection changes are passed on while the menu exists.
 */
#include "gui/controls/msoptmenulist.h"

#include "gui/controls/msoptionmenu.h"

namespace pim {

MsOptMenuList::MsOptMenuList(MsGuiParent *parent, const String &name, MsOptionMenu *optionMenu)
    : MsDropDwnList(parent, name), optionMenu_(optionMenu)
{
    optionMenu_->list_ = this;
}

MsOptMenuList::~MsOptMenuList()
{
    if (optionMenu_) optionMenu_->list_ = nullptr;
}

void *MsOptMenuList::castTo(const std::type_info &type)
{
    return castToSelfOr<MsOptMenuList, MsDropDwnList>(this, type);
}

void MsOptMenuList::selectionChanged()
{
    if (optionMenu_) optionMenu_->selectionChanged();
}

}  // namespace pim
