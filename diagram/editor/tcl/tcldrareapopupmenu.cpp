/*
 * Binds a drawing area's context menu to Tcl: findDrawingArea looks up the parent the script
 * names, and the menu's poppedUp call goes on to scripts as an event.
 */
#include "diagram/editor/tcl/tcldrareapopupmenu.h"

#include "diagram/editor/tcl/tcldrawingarea.h"
#include "gui/drawing/msdrawingarea.h"
#include "gui/menus/msdrareapopupmenu.h"
#include "gui/tcl/kernel/tclbinding.h"
#include "gui/tcl/menus/popupentryset.h"

namespace pim {

namespace {

class TclDrAreaPopUpMenu : public TclBinding<MsDrAreaPopUpMenu> {
public:
    using TclBinding::TclBinding;
    // The name fired is the single entry of the events table given at registration.
    void poppedUp() override { fireGuiEvent(this, "poppedUp"); }
};

const char *supers[] = {"Object", nullptr};

const TclMethodEntry members[] = {
    {"entrySet", popUpEntrySetMember},
    {nullptr, nullptr},
};

const char *events[] = {"poppedUp", nullptr};

}  // namespace

void registerDrAreaPopUpMenuClass()
{
    registerGuiClass({"DrAreaPopUpMenu", childCreator<TclDrAreaPopUpMenu, MsDrawingArea, findDrawingArea>, supers,
                      members, events, destroyGuiObject});
}

}  // namespace pim
