/*
 * Drives the live menus through Qt behind one Tcl command, testMenu. Registration at the end
 * creates the command when the environment asks for it; testMenuCommand then checks the subcommand
 * and the word count and passes the word to one helper. The helpers turn Tcl names into toolkit
 * parts and Qt actions, act on them, and leave a result in the shared interpreter or fail through
 * testCommandFailure. Nothing is remembered between calls: the current window, the open menus and
 * the focus are looked up afresh, so a script must open a menu before it can hover or choose in
 * it.
 */
#include "gui/tcl/menus/menutesthooks.h"

#include "gui/kernel/msmainwindow.h"
#include "gui/kernel/qtstring.h"
#include "gui/menus/menupopup.h"
#include "gui/menus/msmenubutton.h"
#include "gui/menus/msmenuentry.h"
#include "gui/menus/msmessagearea.h"
#include "gui/menus/mstoolbar.h"
#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/kernel/testcommandfailure.h"
#include "tclobj/objects/tclobject.h"
#include "tclobj/objects/zltclglobs.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>

#include <cstdlib>
#include <cstring>

// Qt's own entry for a key press that may be a shortcut, as its test library uses it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString &text = QString(), bool autorep = false, ushort count = 1);

namespace pim {

namespace {

// Null when no object has the name, so a caller must test the pointer and report the failure
// itself.
template <class T> T *findPart(const char *name)
{
    TclObject *object = TclObject::find(name, 0);
    return object ? toolkitPart<T>(object) : nullptr;
}

// Asks for the RTTI part and casts from there to MenuPopup, so the object's class need not be
// known here. dynamic_cast lets a null through, which makes an unknown name and an object without
// a pop-up end alike.
QMenu *popupOf(const char *name)
{
    auto *owner = dynamic_cast<MenuPopup *>(findPart<RTTI>(name));
    return owner ? owner->popup() : nullptr;
}

// The open menu that shows the item.
QMenu *hostOf(QAction *item)
{
    // An action can sit in several widgets at once, a tool bar as well as a menu, so the visible
    // QMenu has to be picked out.
    for (QObject *object : item->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(object); menu && menu->isVisible()) return menu;
    return nullptr;
}

// Tcl copies the bytes, so the local String may go at return. The new object has no owner yet; the
// caller must put it into a list or the result.
Tcl_Obj *textObject(const QString &text)
{
    String own = fromQString(text);
    return Tcl_NewStringObj(own.text(), int(own.length()));
}

// An enabled, unchecked "Save As" gives {Save As} 1 0. The caller passes the text because menus
// report their label and tool bars their tool tip.
Tcl_Obj *itemState(QAction *item, const QString &text)
{
    if (item->isSeparator()) return Tcl_NewStringObj("SEPARATOR", -1);
    Tcl_Obj *words[] = {textObject(text), Tcl_NewBooleanObj(item->isEnabled()), Tcl_NewBooleanObj(item->isChecked())};
    return Tcl_NewListObj(3, words);
}

// Opens a menu by making its own action the active one in whatever shows it. A drop-down is
// reachable from the bar at once, a sub-menu only while its parent menu is visible, so nested
// menus must be opened from the outside in.
int openMenu(const char *name)
{
    QMenu *popup = popupOf(name);
    MsMainWindow *window = MsMainWindow::current();
    if (!popup || !window) return testCommandFailure("\"%s\" has no menu to open", name);
    for (QObject *object : popup->menuAction()->associatedObjects()) {
        if (auto *bar = qobject_cast<QMenuBar *>(object)) {
            bar->setActiveAction(popup->menuAction());
            return TCL_OK;
        }
        if (auto *parent = qobject_cast<QMenu *>(object); parent && parent->isVisible()) {
            parent->setActiveAction(popup->menuAction());
            return TCL_OK;
        }
    }
    return testCommandFailure("the menu of \"%s\" is not reachable", name);
}

// Reads the actions in menu order without asking whether the menu is open; a menu without items
// gives an empty list.
int listItems(const char *name)
{
    QMenu *popup = popupOf(name);
    if (!popup) return testCommandFailure("\"%s\" has no menu", name);
    Tcl_Obj *list = Tcl_NewObj();
    // The list was made just above and is well formed, so no interpreter is passed for an error
    // message.
    for (QAction *item : popup->actions()) Tcl_ListObjAppendElement(nullptr, list, itemState(item, item->text()));
    Tcl_SetObjResult(ZlTclGlobs::interp, list);
    return TCL_OK;
}

// Asks for the active pop-up again after each close, since closing one brings up the next: a
// sub-menu goes before the menu under it. Succeeds with nothing open too.
int closeMenus()
{
    for (QWidget *popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
        popup->close();
    // A window system gives the activation back to the window; the offscreen platform does not.
    if (MsMainWindow *window = MsMainWindow::current()) window->activateWindow();
    return TCL_OK;
}

// Hovers or chooses the item of an entry whose menu is open.
int actOnItem(const char *name, bool choose)
{
    // An unknown name, an entry without an item and a closed menu all end as a null host and share
    // one message.
    auto *entry = findPart<MsMenuEntry>(name);
    QAction *item = entry ? entry->item() : nullptr;
    QMenu *host = item ? hostOf(item) : nullptr;
    if (!host) return testCommandFailure("\"%s\" is not in an open menu", name);
    if (!choose) {
        host->setActiveAction(item);
        return TCL_OK;
    }
    // Tested before the menus close, so a refused choice leaves them open.
    if (!item->isEnabled()) return testCommandFailure("\"%s\" cannot be chosen", name);
    // As a click does: the menus close, then the item fires.
    closeMenus();
    item->trigger();
    return TCL_OK;
}

// Offers the key to the shortcuts first and sends a plain key press only when none took it, so a
// key never acts twice. Only the first combination of a sequence is used: "Ctrl+K, Ctrl+S" presses
// Ctrl+K.
int pressKeys(const char *text)
{
    MsMainWindow *window = MsMainWindow::current();
    QKeySequence keys = QKeySequence::fromString(toQString(text), QKeySequence::PortableText);
    if (!window || keys.isEmpty()) return testCommandFailure("cannot press \"%s\"", text);
    QKeyCombination combination = keys[0];
    // Keys go to the widget with the focus; the window stands in when nothing has it.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    bool taken = qt_sendShortcutOverrideEvent(target, 0, combination.key(), combination.keyboardModifiers());
    if (!taken) {
        QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        QApplication::sendEvent(target, &press);
    }
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewBooleanObj(taken));
    return TCL_OK;
}

// May be null, as there may be no window or a tool bar of another type.
MsToolBar *currentToolBar()
{
    MsMainWindow *window = MsMainWindow::current();
    return window ? rttiCast<MsToolBar>(window->toolBar()) : nullptr;
}

// Takes the name of the menu button, not of the tool: its command id leads to the action on the
// bar.
int clickTool(const char *name)
{
    auto *button = findPart<MsMenuButton>(name);
    MsToolBar *bar = currentToolBar();
    QAction *tool = bar && button ? bar->buttonOf(button->commandId()) : nullptr;
    if (!tool || !tool->isEnabled()) return testCommandFailure("\"%s\" has no tool-bar button to click", name);
    tool->trigger();
    return TCL_OK;
}

// Without a tool bar the result is an empty list, not an error.
int listTools()
{
    Tcl_Obj *list = Tcl_NewObj();
    if (MsToolBar *bar = currentToolBar())
        for (QAction *tool : bar->actions()) Tcl_ListObjAppendElement(nullptr, list, itemState(tool, tool->toolTip()));
    Tcl_SetObjResult(ZlTclGlobs::interp, list);
    return TCL_OK;
}

// An empty result can mean no window, no message area or no message.
int temporaryMessage()
{
    MsMainWindow *window = MsMainWindow::current();
    auto *area = window ? rttiCast<MsMessageArea>(window->messageArea()) : nullptr;
    QString text = area ? area->currentMessage() : QString();
    Tcl_SetObjResult(ZlTclGlobs::interp, textObject(text));
    return TCL_OK;
}

// The window's picture with each open menu drawn where it stands on the screen.
int grabWindow(const char *file)
{
    MsMainWindow *window = MsMainWindow::current();
    if (!window) return testCommandFailure("no main window to grab for \"%s\"", file);
    // Starts as the window in its own coordinates and grows to hold each open menu. With an
    // 800x600 window and a 200x700 menu at (-20, 30), the area starts at (-20, 0) and measures
    // 820x730; the window is then drawn at (20, 0) and the menu at (0, 30).
    QRect area(QPoint(0, 0), window->size());
    QList<QMenu *> open;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible()) {
            open.append(menu);
            area |= QRect(window->mapFromGlobal(menu->pos()), menu->size());
        }
    QPixmap picture(area.size());
    // A new pixmap has undefined contents, and a menu that sticks out leaves corners that nothing
    // paints.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(-area.topLeft(), window->grab());
    for (QMenu *menu : open) painter.drawPixmap(window->mapFromGlobal(menu->pos()) - area.topLeft(), menu->grab());
    painter.end();
    if (!picture.save(toQString(file), "PNG")) return testCommandFailure("cannot write \"%s\"", file);
    return TCL_OK;
}

// Succeeds once the request is made, whether or not the window agrees to close.
int closeWindow()
{
    MsMainWindow *window = MsMainWindow::current();
    if (!window) return testCommandFailure("no main window to close%s", "");
    window->close();
    return TCL_OK;
}

int testMenuCommand(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    // The names, the enum and takesWord run in parallel: "key" is index 5, KEY and takesWord[5]. A
    // new subcommand needs the same place in each.
    static const char *const subcommands[] = {"open", "items",   "hover",   "choose", "close",       "key",
                                              "tool", "buttons", "message", "grab",   "closeWindow", nullptr};
    enum { OPEN, ITEMS, HOVER, CHOOSE, CLOSE, KEY, TOOL, BUTTONS, MESSAGE, GRAB, CLOSE_WINDOW };
    static const bool takesWord[] = {true, true, true, true, false, true, true, false, false, true, false};
    int which = 0;
    if (objc < 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "subcommand ?word?");
        return TCL_ERROR;
    }
    // Tcl accepts unique abbreviations here, so "gr" means "grab", while "c" is ambiguous. "close"
    // matches exactly although "closeWindow" begins with it.
    if (Tcl_GetIndexFromObj(interp, objv[1], subcommands, "subcommand", 0, &which) != TCL_OK) return TCL_ERROR;
    if (objc != (takesWord[which] ? 3 : 2)) {
        Tcl_WrongNumArgs(interp, 2, objv, takesWord[which] ? "word" : "");
        return TCL_ERROR;
    }
    const char *word = objc == 3 ? Tcl_GetString(objv[2]) : "";
    switch (which) {
        case OPEN: return openMenu(word);
        case ITEMS: return listItems(word);
        case HOVER: return actOnItem(word, false);
        case CHOOSE: return actOnItem(word, true);
        case CLOSE: return closeMenus();
        case KEY: return pressKeys(word);
        case TOOL: return clickTool(word);
        case BUTTONS: return listTools();
        case MESSAGE: return temporaryMessage();
        case GRAB: return grabWindow(word);
        // The index is already checked, so only CLOSE_WINDOW gets here.
        default: return closeWindow();
    }
}

}  // namespace

// Needs the interpreter to exist. Only the variable's presence counts; its value is not read.
void registerMenuTestCommandsIfAsked()
{
    if (!std::getenv("PIM_TEST_HOOKS")) return;
    Tcl_CreateObjCommand(ZlTclGlobs::interp, "testMenu", testMenuCommand, nullptr, nullptr);
}

}  // namespace pim
