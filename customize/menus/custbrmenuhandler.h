#pragma once

// The menus of a browser window: on a selection change the entries that ask for it follow the
// selection's count, the browser types and Tcl classes of the selected objects and their enable
// scripts; on a level change the entries that ask for it follow their enable scripts. The
// window's scripts provide ".main selectedObjSet" (the names of the selected objects) and
// "browserType" on each selected object.

#include "customize/menus/custmenuhandler.h"

namespace pim {

class CustBrMenuHandler : public CustMenuHandler {
public:
    using CustMenuHandler::CustMenuHandler;

    void *castTo(const std::type_info &type) override;

    // The tool bar, then the enable scripts: 0, or 1 when a script failed (its error pending).
    int levelChanged() override;
    // 0, or 1 with the messages pending (a failing call or script, 221006).
    int selectionChanged();
};

}  // namespace pim
