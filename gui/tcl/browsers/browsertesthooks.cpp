/*
 * Carries out the testBrowser Tcl command by finding points in the browser widgets and sending
 * events to them. testBrowserCommand checks the words and picks the action. For dragging, clicking
 * and reading text, findPlace turns an object's name into a Place; pressing keys needs no point,
 * so keyTarget picks just the widget. A failure becomes the command's error, and the actions that
 * send mouse or key events clear the interpreter's result afterwards.
 */
#include "gui/tcl/browsers/browsertesthooks.h"

#include "gui/browsers/browsviewmodel.h"
#include "gui/browsers/msbrowsnode.h"
#include "gui/browsers/msbrowsobject.h"
#include "gui/browsers/msbrowstree.h"
#include "gui/browsers/msbrowsview.h"
#include "gui/kernel/qtstring.h"
#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/kernel/testcommandfailure.h"
#include "gui/transfer/dragsimulation.h"
#include "tclobj/objects/tclobject.h"
#include "tclobj/objects/zltclglobs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPointer>

#include <cstdlib>

namespace pim {

namespace {

// A place in a browser: the widget whose viewport shows it and the point there.
struct Place {
    // For a list browser this is the inner view in use, while the drop goes to the MsBrowsView
    // around it; for a tree both are the same widget.
    QAbstractItemView *view = nullptr;
    QWidget *dropTarget = nullptr;
    // In the coordinates of the view's viewport.
    QPoint point;
};

QPoint belowTheLastLine(QAbstractItemView *view)
{
    // Four pixels in from the left and bottom edges, which is free space as long as the lines do
    // not fill the viewport.
    return QPoint(4, view->viewport()->height() - 4);
}

// The middle of a shown node or row, or the empty end of a tree or view.
bool placeOf(TclObject *object, Place &place)
{
    if (auto *node = toolkitPart<MsBrowsNode>(object)) {
        MsBrowsTree *tree = node->tree();
        // Without a tree, without rows in it, or while hidden, a node has no rectangle to aim at.
        if (!tree || !tree->hasRows() || !node->isShown()) return false;
        place = {tree, tree, tree->visualRect(tree->indexOf(node)).center()};
        return true;
    }
    if (auto *row = toolkitPart<MsBrowsObject>(object)) {
        MsBrowsView *view = row->view();
        if (!view || !view->hasRows() || !row->isShown()) return false;
        // The model is asked with the position among the shown rows: if the first of three rows is
        // filtered out, the second has index 0.
        int index = view->shownObjects().indexOf(row);
        QAbstractItemView *inner = view->currentView();
        place = {inner, view, inner->visualRect(view->itemModel()->index(index, 0)).center()};
        return true;
    }
    if (auto *tree = toolkitPart<MsBrowsTree>(object)) {
        if (!tree->hasRows()) return false;
        place = {tree, tree, belowTheLastLine(tree)};
        return true;
    }
    if (auto *view = toolkitPart<MsBrowsView>(object)) {
        if (!view->hasRows()) return false;
        place = {view->currentView(), view, belowTheLastLine(view->currentView())};
        return true;
    }
    return false;
}

// An unknown name and an object that is not shown end in the same error, so callers just return
// TCL_ERROR.
bool findPlace(const char *name, Place &place)
{
    TclObject *object = TclObject::find(name, 0);
    if (!object || !placeOf(object, place)) {
        testCommandFailure("\"%s\" is no shown node, row, tree or view", name);
        return false;
    }
    return true;
}

int drag(const char *sourceName, const char *ontoName)
{
    // The source is looked up directly, not through findPlace, since the drag needs the object and
    // the widget it comes from but no point.
    TclObject *object = TclObject::find(sourceName, 0);
    MsTfrSource *source = nullptr;
    MsTfrDestination *origin = nullptr;
    if (auto *node = object ? toolkitPart<MsBrowsNode>(object) : nullptr) {
        source = node;
        origin = node->tree();
    } else if (auto *row = object ? toolkitPart<MsBrowsObject>(object) : nullptr) {
        source = row;
        origin = row->view();
    } else {
        return testCommandFailure("\"%s\" is no node or row", sourceName);
    }
    Place onto;
    if (!findPlace(ontoName, onto)) return TCL_ERROR;
    // The point goes through global coordinates, because the inner viewport may be offset within
    // the widget that takes the drop.
    QPoint point = onto.dropTarget->mapFromGlobal(onto.view->viewport()->mapToGlobal(onto.point));
    Tcl_SetObjResult(ZlTclGlobs::interp,
                     Tcl_NewBooleanObj(DragSimulation::dropAt(*source, origin, onto.dropTarget, point)));
    return TCL_OK;
}

int rightClick(const char *name)
{
    Place place;
    if (!findPlace(name, place)) return TCL_ERROR;
    // Item views receive mouse events on their viewport, not on the view itself.
    QWidget *viewport = place.view->viewport();
    QPointF local(place.point);
    QPointF global(viewport->mapToGlobal(place.point));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    // The buttons argument is the state after the event, so the right button is still listed for
    // the press and none for the release.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    // Scripts run by the click may have left a result, which is not the command's own.
    Tcl_ResetResult(ZlTclGlobs::interp);
    return TCL_OK;
}

// The widget that takes the keys of a tree or view.
QWidget *keyTarget(const char *name)
{
    TclObject *object = TclObject::find(name, 0);
    // Keys go to the view itself, not to its viewport as clicks do. Null stands for an unknown
    // name, another class or a widget without rows.
    if (auto *tree = object ? toolkitPart<MsBrowsTree>(object) : nullptr) return tree->hasRows() ? tree : nullptr;
    if (auto *view = object ? toolkitPart<MsBrowsView>(object) : nullptr)
        return view->hasRows() ? view->currentView() : nullptr;
    return nullptr;
}

int pressKeys(const char *name, const char *text)
{
    // The guarded pointer turns null when the widget is deleted, so each send below can test it.
    QPointer<QWidget> target = keyTarget(name);
    if (!target) return testCommandFailure("\"%s\" is no shown tree or view", name);
    QKeySequence keys = QKeySequence::fromString(toQString(text), QKeySequence::PortableText);
    // Only the first combination is pressed: "Ctrl+A, B" presses Ctrl+A.
    if (keys.isEmpty() || keys[0].key() == Qt::Key_unknown) return testCommandFailure("cannot press \"%s\"", text);
    // The focus change comes before the first test of target, as it too can run code that deletes
    // the widget.
    target->setFocus(Qt::OtherFocusReason);
    QKeyCombination combination = keys[0];
    // A script run by the press may delete the widget.
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    if (target) QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers());
    if (target) QApplication::sendEvent(target, &release);
    Tcl_ResetResult(ZlTclGlobs::interp);
    return TCL_OK;
}

int shownText(const char *name)
{
    Place place;
    if (!findPlace(name, place)) return TCL_ERROR;
    // Where no line lies at the point, the index is invalid and its data gives an empty text.
    QModelIndex line = place.view->indexAt(place.point);
    setTclResult(fromQString(line.data(Qt::DisplayRole).toString()));
    return TCL_OK;
}

int testBrowserCommand(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    // The enum, the usages and the word counts follow the order of this list, so a new subcommand
    // needs an entry in each.
    static const char *const subcommands[] = {"drag", "rightClick", "key", "text", nullptr};
    enum { DRAG, RIGHT_CLICK, KEY, TEXT };
    static const char *const usages[] = {"source onto", "item", "widget keys", "item"};
    static const int wordCounts[] = {2, 1, 2, 1};
    int which = 0;
    if (objc < 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "subcommand ?word ...?");
        return TCL_ERROR;
    }
    // With flags 0 Tcl also accepts unique abbreviations, such as "dr" for drag.
    if (Tcl_GetIndexFromObj(interp, objv[1], subcommands, "subcommand", 0, &which) != TCL_OK) return TCL_ERROR;
    // The command and the subcommand make the 2: drag needs 4 words in all, text 3.
    if (objc != 2 + wordCounts[which]) {
        Tcl_WrongNumArgs(interp, 2, objv, usages[which]);
        return TCL_ERROR;
    }
    if (which == DRAG) return drag(Tcl_GetString(objv[2]), Tcl_GetString(objv[3]));
    if (which == KEY) return pressKeys(Tcl_GetString(objv[2]), Tcl_GetString(objv[3]));
    if (which == TEXT) return shownText(Tcl_GetString(objv[2]));
    return rightClick(Tcl_GetString(objv[2]));
}

}  // namespace

void registerBrowserTestCommandsIfAsked()
{
    // The variable only has to exist; an empty value counts as well.
    if (!std::getenv("PIM_TEST_HOOKS")) return;
    Tcl_CreateObjCommand(ZlTclGlobs::interp, "testBrowser", testBrowserCommand, nullptr, nullptr);
}

}  // namespace pim
