#pragma once

// A pick of one among fixed texts: a column holding one drop-down list named "list", whose
// dropped list shows every entry. Setting entries on a menu without a selection selects the
// first; the user's choice calls selectionChanged.

#include "gui/layout/msdlgcolumn.h"

#include <vector>

namespace pim {

class MsOptMenuList;

class MsOptionMenu : public MsDlgColumn {
public:
    MsOptionMenu(MsGuiParent *parent, const String &name);
    ~MsOptionMenu() override;

    void *castTo(const std::type_info &type) override;

    String selected() const;
    void selectString(const String &text);
    std::vector<String> entrySet() const;
    void setEntrySet(const std::vector<String> &entries);
    // Kept for scripts written for menus that had a name: always empty, setting changes nothing.
    String menuName() const { return String(); }
    void setMenuName(const String &) {}
    MsOptMenuList *list() const { return list_; }

    virtual void selectionChanged() {}
    bool isSensitive() const override;
    void setSensitive(bool sensitive) override;

protected:
    void setUpWindow() override;

private:
    friend class MsOptMenuList;
    MsOptMenuList *list_ = nullptr;
};

}  // namespace pim
