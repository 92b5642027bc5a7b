#pragma once

// The drop-down list inside an option menu: its selection changes go to the option menu.

#include "gui/controls/msdropdwnlist.h"

namespace pim {

class MsOptionMenu;

class MsOptMenuList : public MsDropDwnList {
public:
    MsOptMenuList(MsGuiParent *parent, const String &name, MsOptionMenu *optionMenu);
    ~MsOptMenuList() override;

    void *castTo(const std::type_info &type) override;

    void selectionChanged() override;

private:
    friend class MsOptionMenu;
    MsOptionMenu *optionMenu_;
};

}  // namespace pim
