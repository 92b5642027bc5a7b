/*
 * Compares the operations each menu entry needs with those the diagram editor can do at the
 * moment, and sets its button to match. areaChanged gets the area through editorArea, which asks
 * the main window's Tcl object when the weakly kept area is gone.
 */
#include "customize/menus/custedmenuhandler.h"

#include "customize/menus/custmenuentry.h"
#include "diagram/editor/editorarea.h"
#include "foundation/messages/exceptionhandler.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/menus/msmenubutton.h"
#include "gui/tcl/kernel/guibinding.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"

#include <string>

namespace pim {

void *CustEdMenuHandler::castTo(const std::type_info &type)
{
    return castToSelfOr<CustEdMenuHandler, CustMenuHandler>(this, type);
}

EditorArea *CustEdMenuHandler::editorArea()
{
    if (auto *area = rttiCast<EditorArea>(editorArea_.get())) return area;
    TclObject *main = TclObject::find(".main", 1);
    if (!main) return nullptr;
    if (main->getClass()->callMethod(main, "editorArea", 0, nullptr, 1) != TCL_OK) {
        // The Tcl error becomes a message only when none is pending yet, so one failure is not
        // reported twice.
        if (ExceptionHandler::current()->count() == 0) tclErrorToMessages();
        return nullptr;
    }
    // Copied before the reset, which discards the interpreter's result string.
    const std::string name = Tcl_GetStringResult(ZlTclGlobs::interp);
    Tcl_ResetResult(ZlTclGlobs::interp);
    TclObject *named = TclObject::find(name.c_str(), 1);
    auto *area = rttiCast<EditorArea>(named);
    if (named && !area) wrongClassError(name.c_str(), "EditorArea");
    if (area) editorArea_ = WeakTclObject(named);
    return area;
}

int CustEdMenuHandler::areaChanged()
{
    EditorArea *area = editorArea();
    if (!area) return 1;
    const EdOperations possible = area->possibleOperations();
    for (CustMenuEntry *entry : entries()) {
        auto *button = rttiCast<MsMenuButton>(entry);
        if (!button) continue;
        // Needing bits 011 while 110 are possible leaves 010 in common, which differs from 011, so
        // the button is insensitive.
        const EdOperations &needed = entry->operations();
        button->setSensitive(needed.bits() == 0 || needed.commonBits(possible) == needed.bits());
    }
    return 0;
}

}  // namespace pim
