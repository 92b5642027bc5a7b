#pragma once

// The view menu of a browser's main window: one radio button per view of the repository type
// and browser among a view handler's winners, sorted by label, each with the first letter of
// its name that no other entry of the menu uses as mnemonic. The current view stays current;
// without it "Default" becomes current. Choosing a view runs
//
//     [.main infoView] display <view name as one word> ; .main selectionChanged 1
//
// A button's path is the menu's, ".", and the name with every "." and ":" written "_".
//
// The toolkit module installs it as the filler of CustViewHandler::adjustViewMenu.

#include "foundation/text/string.h"

namespace pim {

class CustViewHandler;

// 0, or 1 with the messages of the Tcl layer pending (no main window, a failing
// "viewSelector", no menu, no arbiter).
int fillViewMenu(CustViewHandler &handler, const String &repositoryType, const String &browserType);

}  // namespace pim
