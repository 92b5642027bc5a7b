/*
 * Forwards an option menu's calls to the drop-down list it makes for itself, and falls back to
 * empty values or the column's own state while there is no list. Menu and list point at each
 * other, and the one destroyed first clears the pointer the other holds.
 */
#include "gui/controls/msoptionmenu.h"

#include "gui/controls/msoptmenulist.h"
#include "gui/kernel/guimetrics.h"

namespace pim {

MsOptionMenu::MsOptionMenu(MsGuiParent *parent, const String &name) : MsDlgColumn(parent, name)
{
    setStretchFactors(0, 0, 0, 0);
    // The list's constructor stores itself in list_, so the result needs no assignment here.
    new MsOptMenuList(this, "list", this);
}

MsOptionMenu::~MsOptionMenu()
{
    // Without this, a list destroyed after this body would write to a menu that is already gone.
    if (list_) list_->optionMenu_ = nullptr;
}

void *MsOptionMenu::castTo(const std::type_info &type)
{
    return castToSelfOr<MsOptionMenu, MsDlgColumn>(this, type);
}

String MsOptionMenu::selected() const
{
    return list_ ? list_->selected() : String();
}

void MsOptionMenu::selectString(const String &text)
{
    if (list_) list_->selectString(text);
}

std::vector<String> MsOptionMenu::entrySet() const
{
    return list_ ? list_->entrySet() : std::vector<String>();
}

void MsOptionMenu::setEntrySet(const std::vector<String> &entries)
{
    if (!list_) return;
    list_->setEntrySet(entries);
    int count = list_->entryCount();
    if (count == 0) return;
    list_->setRowCount(count);
    if (list_->selected().isEmpty()) list_->setCurrentIndex(0);
}

bool MsOptionMenu::isSensitive() const
{
    return list_ ? list_->isSensitive() : MsDlgColumn::isSensitive();
}

void MsOptionMenu::setSensitive(bool sensitive)
{
    MsDlgColumn::setSensitive(sensitive);
    if (list_) list_->setSensitive(sensitive);
}

void MsOptionMenu::setUpWindow()
{
    MsDlgColumn::setUpWindow();
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, GuiMetrics::buttonFace());
    setPalette(colours);
}

}  // namespace pim
