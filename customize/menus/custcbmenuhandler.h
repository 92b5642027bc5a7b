#pragma once

// The menus of a window whose main window hands out its selected set (".main getSelectedSet"):
// on a selection change the entries that ask for it follow the selection's count only.

#include "customize/menus/custmenuhandler.h"

namespace pim {

class CustCBMenuHandler : public CustMenuHandler {
public:
    using CustMenuHandler::CustMenuHandler;

    void *castTo(const std::type_info &type) override;

    // 0, or 1 with the messages pending.
    int selectionChanged();
};

}  // namespace pim
