/*
 * Passes the tree and the name on to MsAttachedPopUpMenu and lets castTo answer for this type too.
 */
#include "gui/menus/mstreepopupmenu.h"

#include "gui/browsers/msbrowstree.h"

namespace pim {

MsTreePopUpMenu::MsTreePopUpMenu(MsBrowsTree *tree, const String &name) : MsAttachedPopUpMenu(tree, name) {}

MsTreePopUpMenu::~MsTreePopUpMenu() = default;

void *MsTreePopUpMenu::castTo(const std::type_info &type)
{
    return castToSelfOr<MsTreePopUpMenu, MsPopUpMenu>(this, type);
}

}  // namespace pim
