#pragma once

// The menus of the diagram editor: on an area change every entry with operations is sensitive
// exactly when the editor area can do all of them; an entry without operations always is. The
// area is the one ".main editorArea" names, found at the first change and kept weakly: one that
// a script deleted is looked up again.

#include "customize/menus/custmenuhandler.h"
#include "customize/views/weaktclobject.h"

namespace pim {

class EditorArea;

class CustEdMenuHandler : public CustMenuHandler {
public:
    using CustMenuHandler::CustMenuHandler;

    void *castTo(const std::type_info &type) override;

    // 0, or 1 with the messages pending (no main window, no editor area).
    int areaChanged();

private:
    EditorArea *editorArea();

    WeakTclObject editorArea_;
};

}  // namespace pim
