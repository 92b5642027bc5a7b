/*
 * Keeps a tree and its pop-up menu pointing at each other: a new menu makes the previous one
 * forget the tree, then takes its place. The tree must not be null.
 */
#include "gui/mstreepopupmenu.h"

#include "gui/msbrowstree.h"

namespace pim {

MsTreePopUpMenu::MsTreePopUpMenu(MsBrowsTree *tree, const String &name) : MsPopUpMenu(name), tree_(tree)
{
    if (MsTreePopUpMenu *previous = tree_->popUpMenu()) previous->forgetTree();
    tree_->setPopUpMenu(this);
}

MsTreePopUpMenu::~MsTreePopUpMenu()
{
    // A menu that was replaced must not clear its successor's place.
    if (tree_ && tree_->popUpMenu() == this) tree_->setPopUpMenu(nullptr);
}

const std::type_info &MsTreePopUpMenu::typeInfo() const
{
    return typeid(MsTreePopUpMenu);
}

void *MsTreePopUpMenu::castTo(const std::type_info &type)
{
    return type == typeid(MsTreePopUpMenu) ? this : MsPopUpMenu::castTo(type);
}

}  // namespace pim
