#include "gui/tcl/kernel/tclmainwindow.h"

#include "gui/tcl/kernel/guibinding.h"

namespace pim {

TclClass *TclMainWindow::tclClass = nullptr;

namespace {

using W = MsMainWindow;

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
const EnumWords cursorWords{cursorNames, 18};

const char *supers[] = {"Dialog", nullptr};
const TclMethodEntry members[] = {
    {"icon", attributeMember<W, &W::iconName, &W::setIcon>},
    {"iconTitle", attributeMember<W, &W::iconTitle, &W::setIconTitle>},
    {"geometry", attributeMember<W, &W::geometryText, &W::setGeometryText>},
    {"cursor", enumMember<W, &W::cursorKind, &W::setCursorKind, cursorWords>},
    {"busy", attributeMember<W, &W::isBusy, &W::setBusy>},
    {"guiReady", readOnlyMember<W, &W::guiReady>},
    {"menuBar", referenceMember<W, &W::menuBar>},
    {"toolBar", referenceMember<W, &W::toolBar>},
    {"messageArea", referenceMember<W, &W::messageArea>},
    {nullptr, nullptr},
};
const char *events[] = {"firstExposed", "closed", nullptr};

}  // namespace

TclMainWindow::~TclMainWindow()
{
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
    tclClass =
        registerGuiClass({"MainWindow", topLevelCreator<TclMainWindow>, supers, members, events, destroyGuiObject});
}

}  // namespace pim
