/*
 * Sets the buttons that ask for selection changes by the number of names in the main window's
 * selected set. Browser types, Tcl classes and enable scripts of the entries play no part here.
 */
#include "customize/menus/custcbmenuhandler.h"

#include "customize/menus/custmenuentry.h"
#include "gui/menus/msmenubutton.h"

#include <string>
#include <vector>

namespace pim {

void *CustCBMenuHandler::castTo(const std::type_info &type)
{
    return castToSelfOr<CustCBMenuHandler, CustMenuHandler>(this, type);
}

int CustCBMenuHandler::selectionChanged()
{
    std::vector<std::string> selected;
    if (mainWindowList("getSelectedSet", selected) != 0) return 1;
    const std::size_t count = selected.size();
    // The loop runs no enable script, so the entries are walked directly instead of through weak
    // references.
    for (CustMenuEntry *entry : entries()) {
        auto *button = rttiCast<MsMenuButton>(entry);
        if (!button || entry->checkOn() != CustMenuEntry::onSelectionChange) continue;
        switch (entry->selCount()) {
            case CustMenuEntry::noSelection: button->setSensitive(count == 0); break;
            case CustMenuEntry::exactlyOne: button->setSensitive(count == 1); break;
            case CustMenuEntry::oneOrMore: button->setSensitive(count != 0); break;
            default: button->setSensitive(true); break;
        }
    }
    return 0;
}

}  // namespace pim
