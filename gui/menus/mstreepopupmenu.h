#pragma once

// The pop-up menu of a browser tree: made for its tree, it becomes the tree's menu (shown on a
// right click there) until either goes.

#include "gui/menus/msattachedpopupmenu.h"

namespace pim {

class MsBrowsTree;

class MsTreePopUpMenu : public MsAttachedPopUpMenu<MsBrowsTree, MsTreePopUpMenu> {
public:
    MsTreePopUpMenu(MsBrowsTree *tree, const String &name);
    ~MsTreePopUpMenu() override;

    void *castTo(const std::type_info &type) override;

    MsBrowsTree *tree() const { return owner(); }
};

}  // namespace pim
