/*
 * Implements the Tcl class MainWindow, whose objects are toolkit window and Tcl object in one.
 * Script calls reach the window through the member table, and the toolkit's hooks for closing and
 * first exposure travel the other way, as events fired to the script. Registration stores the
 * class in tclClass.
 */
#include "gui/tcl/kernel/tclmainwindow.h"

#include "gui/tcl/kernel/guibinding.h"

namespace pim {

// Null until registerMainWindowClass has run.
TclClass *TclMainWindow::tclClass = nullptr;

namespace {

const char *cursorNames[] = {"NONE",
                             "DEFAULT",
                             "WORK",
                             "DRAW_AREA",
                             "RO_DRAW_AREA",
                             "MOVE",
                             "NODE",
                             "CONN",
                             "TEXT",
                             "RESIZE_TOP",
                             "RESIZE_BOTTOM",
                             "RESIZE_LEFT",
                             "RESIZE_RIGHT",
                             "RESIZE_UP_LEFT",
                             "RESIZE_UP_RIGHT",
                             "RESIZE_LOW_LEFT",
                             "RESIZE_LOW_RIGHT",
                             "CYCLE"};
// Must equal the number of words above, 18 from NONE to CYCLE; a new cursor word needs both
// changed, at the position of its value.
const EnumWords cursorWords{cursorNames, 18};

const char *supers[] = {"Dialog", nullptr};
// The cursor needs word converters in both directions because scripts use names for it. The menu
// bar, tool bar and message area can only be read here, and are answered by name.
const TclMethodEntry members[] = {
    {"icon", attributeMember<MsMainWindow, &MsMainWindow::iconName, &MsMainWindow::setIcon>},
    {"iconTitle", attributeMember<MsMainWindow, &MsMainWindow::iconTitle, &MsMainWindow::setIconTitle>},
    {"geometry", attributeMember<MsMainWindow, &MsMainWindow::geometryText, &MsMainWindow::setGeometryText>},
    {"cursor", attributeMember<MsMainWindow, &MsMainWindow::cursorKind, &MsMainWindow::setCursorKind,
                               EnumWord<cursorWords>, EnumResult<cursorWords>>},
    {"busy", attributeMember<MsMainWindow, &MsMainWindow::isBusy, &MsMainWindow::setBusy>},
    {"guiReady", member<MsMainWindow, &MsMainWindow::guiReady, ValueResult>},
    {"menuBar", member<MsMainWindow, &MsMainWindow::menuBar, NameResult>},
    {"toolBar", member<MsMainWindow, &MsMainWindow::toolBar, NameResult>},
    {"messageArea", member<MsMainWindow, &MsMainWindow::messageArea, NameResult>},
    {nullptr, nullptr},
};
// These names have to agree with the strings that closed and firstExposed fire below.
const char *events[] = {"firstExposed", "closed", nullptr};

}  // namespace

TclMainWindow::~TclMainWindow()
{
    // Runs before the base classes are destroyed, so the window and its Tcl half both still exist
    // during the call.
    callDestructor();
}

void *TclMainWindow::castTo(const std::type_info &type)
{
    return bindingCast<MsMainWindow>(this, type);
}

void TclMainWindow::closed()
{
    fireGuiEvent(this, "closed");
}

void TclMainWindow::firstExposed()
{
    fireGuiEvent(this, "firstExposed");
}

void TclMainWindow::registerMainWindowClass()
{
    // The class is kept here, unlike in the row and column registrations, which drop the returned
    // pointer.
    tclClass =
        registerGuiClass({"MainWindow", topLevelCreator<TclMainWindow>, supers, members, events, destroyGuiObject});
}

}  // namespace pim
