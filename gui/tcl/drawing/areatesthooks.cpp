/*
 * Gives test scripts a "testArea" command that plays a user at a drawing area and reports what
 * came of it. The command checks the word count against a table, turns a world point into a pixel
 * where the subcommand takes one, and hands over to one function per subcommand. Input is sent to
 * the widgets as Qt events, synchronously, so its effects are there when the command returns. An
 * event filter on the application notes pointer motions alongside, for scripts that send real
 * events through the window system.
 */
#include "gui/tcl/drawing/areatesthooks.h"

#include "gui/drawing/msdrawingarea.h"
#include "gui/kernel/msguiapplication.h"
#include "gui/menus/msdrareapopupmenu.h"
#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/kernel/testcommandfailure.h"
#include "gui/transfer/dragsimulation.h"
#include "gui/transfer/mstfrformat.h"
#include "tclobj/objects/tclobject.h"
#include "tclobj/objects/zltclglobs.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

#include <cstdlib>
#include <cstring>

namespace pim {

namespace {

// The last pointer motion the program received, on the screen: a script that sent events through
// the window system waits for a motion it sent last, and then every event before it has been
// handled.
class MotionWatch : public QObject {
public:
    using QObject::QObject;
    // Until this is true, last holds no motion and must not be reported.
    bool seen = false;
    QPoint last;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove) {
            seen = true;
            last = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        }
        // The base filter returns false, so the event still reaches its receiver; the watch only
        // looks on.
        return QObject::eventFilter(watched, event);
    }
};

MotionWatch &motionWatch()
{
    // Made on the first call, which is the registration, and kept to the end of the program
    // because the application holds it as a filter.
    static MotionWatch watch;
    return watch;
}

// The words of one command: the area and the pixel that shows the world point.
struct AreaPlace {
    MsDrawingArea *area = nullptr;
    QPoint pixel;
};

// Returns null with the error message already left for the script, so callers just pass the
// failure on. An area that exists but is not set up is refused like an unknown name.
MsDrawingArea *findArea(const char *name)
{
    TclObject *object = TclObject::find(name, 0);
    MsDrawingArea *area = object ? toolkitPart<MsDrawingArea>(object) : nullptr;
    if (!area || !area->isSetUp()) testCommandFailure("\"%s\" is no drawing area that is set up", name);
    return area;
}

// Takes the words "area x y". The area is looked up first because only it can turn the world point
// into a pixel. On failure the interpreter holds the message and place may be half filled.
bool readPlace(Tcl_Obj *const words[], AreaPlace &place)
{
    double x = 0, y = 0;
    if (!(place.area = findArea(Tcl_GetString(words[0])))) return false;
    if (Tcl_GetDoubleFromObj(ZlTclGlobs::interp, words[1], &x) != TCL_OK ||
        Tcl_GetDoubleFromObj(ZlTclGlobs::interp, words[2], &y) != TCL_OK)
        return false;
    place.pixel = place.area->devicePoint(FPoint(float(x), float(y)));
    return true;
}

// A press of the window system activates the window first: the events go to an active one.
void activate(MsDrawingArea *area)
{
    if (area->isActiveWindow()) return;
    // activateWindow only asks the window system, which answers later; setActiveWindow makes Qt
    // count the window as active at once, for the events that follow in the same command.
    area->window()->activateWindow();
    QApplication::setActiveWindow(area->window());
}

// button is the one that changed and held the buttons down after the event. A left press is thus
// Left with Left, its release Left with none, and a drag motion none with Left. The event goes to
// the viewport, whose coordinates the pixel is in.
void sendMouse(const AreaPlace &place, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers keys)
{
    QWidget *viewport = place.area->viewport();
    QPointF local(place.pixel);
    QMouseEvent event(type, local, viewport->mapToGlobal(local), button, held, keys);
    QApplication::sendEvent(viewport, &event);
}

// Adds to keys and never clears them, so the caller starts with an empty set. The list "Control
// Shift" sets both flags, an empty list leaves keys alone, and the first unknown word fails the
// whole command.
bool readKeys(Tcl_Obj *list, Qt::KeyboardModifiers &keys)
{
    int count = 0;
    Tcl_Obj **words = nullptr;
    if (Tcl_ListObjGetElements(ZlTclGlobs::interp, list, &count, &words) != TCL_OK) return false;
    for (int index = 0; index < count; ++index) {
        const char *word = Tcl_GetString(words[index]);
        if (std::strcmp(word, "Control") == 0)
            keys |= Qt::ControlModifier;
        else if (std::strcmp(word, "Shift") == 0)
            keys |= Qt::ShiftModifier;
        else {
            testCommandFailure("bad key \"%s\": use Control or Shift", word);
            return false;
        }
    }
    return true;
}

int click(const AreaPlace &place, Qt::MouseButton button, Qt::KeyboardModifiers keys, bool twice)
{
    activate(place.area);
    sendMouse(place, QEvent::MouseButtonPress, button, button, keys);
    sendMouse(place, QEvent::MouseButtonRelease, button, Qt::NoButton, keys);
    // Qt reports a double click as press, release, double click, release: the second press is
    // replaced by the double click event and not sent besides it.
    if (twice) {
        sendMouse(place, QEvent::MouseButtonDblClick, button, button, keys);
        sendMouse(place, QEvent::MouseButtonRelease, button, Qt::NoButton, keys);
    }
    // Scripts run by the events may have left a result of their own; the command answers with an
    // empty one.
    Tcl_ResetResult(ZlTclGlobs::interp);
    return TCL_OK;
}

// The character a key types, as the window system hands it with the key: the editor reads
// Escape, Return, Tab and Backspace from it.
QString typedText(QKeyCombination combination)
{
    switch (combination.key()) {
        case Qt::Key_Escape: return QStringLiteral("\x1b");
        case Qt::Key_Return:
        case Qt::Key_Enter: return QStringLiteral("\r");
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return QStringLiteral("\t");
        case Qt::Key_Backspace: return QStringLiteral("\b");
        case Qt::Key_Delete: return QStringLiteral("\x7f");
        default: break;
    }
    const int key = int(combination.key());
    // What is left is printable ASCII, where Qt's key code equals the character code, with letters
    // as capitals. "A" therefore gives "a" and "Shift+A" gives "A"; a function key has a code far
    // above the range and types nothing.
    if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde) return QString();
    const QString character = QChar(char16_t(key));
    return combination.keyboardModifiers() & Qt::ShiftModifier ? character : character.toLower();
}

int pressKey(MsDrawingArea *area, const char *text)
{
    QKeySequence keys = QKeySequence::fromString(QString::fromUtf8(text), QKeySequence::PortableText);
    if (keys.isEmpty()) return testCommandFailure("cannot press \"%s\"", text);
    // Only the first combination of a sequence is pressed: "Ctrl+X, Ctrl+C" sends Ctrl+X.
    QKeyCombination combination = keys[0];
    const QString typed = typedText(combination);
    activate(area);
    // Keys are sent to the area itself, not to its viewport as the mouse events are, and the area
    // takes the focus first.
    area->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(), typed);
    QApplication::sendEvent(area, &press);
    QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers(), typed);
    QApplication::sendEvent(area, &release);
    Tcl_ResetResult(ZlTclGlobs::interp);
    return TCL_OK;
}

// A press at the place, the pointer moved with the button held past the drag distance to the
// pixel of the second point, and the release there. Once the pointer passed the distance the
// window system would carry whatever the area's transfer source gives to the second point:
// 1 when it gave data to drop there, else 0.
int dragTo(const AreaPlace &place, Tcl_Obj *const to[])
{
    // Both coordinates are read before the first event, so a bad number fails the command with no
    // button left pressed.
    double x = 0, y = 0;
    if (Tcl_GetDoubleFromObj(ZlTclGlobs::interp, to[0], &x) != TCL_OK ||
        Tcl_GetDoubleFromObj(ZlTclGlobs::interp, to[1], &y) != TCL_OK)
        return TCL_ERROR;
    const AreaPlace end{place.area, place.area->devicePoint(FPoint(float(x), float(y)))};
    activate(place.area);
    // Becomes null when the area is destroyed, which each later step tests; place.area would keep
    // the old address.
    QPointer<MsDrawingArea> area = place.area;
    sendMouse(place, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A script run by the press may delete the area.
    if (area) sendMouse(end, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The button is still held here, as it is when the window system carries a drag. With the area
    // gone nothing is dropped and the answer is 0.
    bool dropped = area && DragSimulation::dropAt(*area, area, area->viewport(), end.pixel);
    if (area) sendMouse(end, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewBooleanObj(dropped));
    return TCL_OK;
}

// Drag enter, move and drop, as the window system sends them for data from elsewhere: the text
// of the word, or its bytes (each character's low eight bits) as they are.
int drop(const AreaPlace &place, const char *format, Tcl_Obj *data, bool asBytes)
{
    int length = 0;
    // length is set by whichever call is taken, in bytes. It is passed on with the pointer, so
    // data with zero bytes inside arrives whole.
    const char *bytes = asBytes ? reinterpret_cast<const char *>(Tcl_GetByteArrayFromObj(data, &length))
                                : Tcl_GetStringFromObj(data, &length);
    // The three events only point to this object, so it has to outlive them all; sendEvent returns
    // after the handling, which makes a local one enough.
    QMimeData mime;
    mime.setData(MsTfrFormat(format).offeredType(), QByteArray(bytes, length));
    QWidget *viewport = place.area->viewport();
    QPointF point(place.pixel);
    Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(place.pixel, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(place.pixel, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent dropped(point, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &dropped);
    // The answer is whether the area accepted the enter event, that is the offered format, not
    // what the drop did.
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewBooleanObj(enter.isAccepted()));
    return TCL_OK;
}

// Each character of the text pressed and released as a key that types it.
int typeText(MsDrawingArea *area, Tcl_Obj *word)
{
    activate(area);
    area->setFocus(Qt::OtherFocusReason);
    const QString text = QString::fromUtf8(Tcl_GetString(word));
    // Goes by UTF-16 units, so a character outside the basic plane arrives as two key presses. The
    // key code is Key_unknown throughout and the text alone tells what was typed.
    for (const QChar character : text) {
        // Taken anew for each character, while the area is known to be alive; both breaks below
        // rely on it.
        QPointer<MsDrawingArea> alive = area;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(area, &press);
        // A script run by the key may delete the area.
        if (!alive) break;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(area, &release);
        if (!alive) break;
    }
    Tcl_ResetResult(ZlTclGlobs::interp);
    return TCL_OK;
}

// Null when the area has no popup menu, when the menu has not been shown, or when it is closed
// again; callers treat the three alike.
QMenu *openMenuOf(MsDrawingArea *area)
{
    MsDrAreaPopUpMenu *menu = area->popUpMenu();
    QMenu *shown = menu ? menu->shownMenu() : nullptr;
    return shown && shown->isVisible() ? shown : nullptr;
}

// Each item gives its text and 1 or 0 for enabled, a separator the bare word SEPARATOR: {Cut 0}
// SEPARATOR {Paste 1}. Separators count as places, so "choose" with 2 picks Paste here. Without an
// open menu the list is empty.
int listMenu(MsDrawingArea *area)
{
    Tcl_Obj *list = Tcl_NewObj();
    if (QMenu *menu = openMenuOf(area))
        for (QAction *item : menu->actions()) {
            Tcl_Obj *state = Tcl_NewStringObj("SEPARATOR", -1);
            if (!item->isSeparator()) {
                Tcl_Obj *words[] = {Tcl_NewStringObj(item->text().toUtf8().constData(), -1),
                                    Tcl_NewBooleanObj(item->isEnabled())};
                state = Tcl_NewListObj(2, words);
            }
            Tcl_ListObjAppendElement(nullptr, list, state);
        }
    Tcl_SetObjResult(ZlTclGlobs::interp, list);
    return TCL_OK;
}

int chooseItem(MsDrawingArea *area, Tcl_Obj *word)
{
    int index = 0;
    if (Tcl_GetIntFromObj(ZlTclGlobs::interp, word, &index) != TCL_OK) return TCL_ERROR;
    QMenu *menu = openMenuOf(area);
    // A copy of the list, empty when no menu is open, so that the range test below refuses each
    // index in that case.
    QList<QAction *> items = menu ? menu->actions() : QList<QAction *>();
    if (index < 0 || index >= items.size() || items[index]->isSeparator())
        return testCommandFailure("no item %s in an open menu", Tcl_GetString(word));
    // The menu closes before the action runs, so a script started by the item finds it gone.
    menu->close();
    items[index]->trigger();
    Tcl_ResetResult(ZlTclGlobs::interp);
    return TCL_OK;
}

int pixelAt(const AreaPlace &place)
{
    const QImage &contents = place.area->contents();
    // A world point scrolled out of view maps to a pixel outside the image, where there is no
    // colour to read.
    if (!contents.rect().contains(place.pixel)) return testCommandFailure("the point %s is not in the window", "");
    QColor color = contents.pixelColor(place.pixel);
    // Red, green and blue in decimal, each after its own sign: pure red is #255#0#0.
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_ObjPrintf("#%d#%d#%d", color.red(), color.green(), color.blue()));
    return TCL_OK;
}

// The widgets of the program that are not destroyed yet: windows a script deleted stay among
// them until they are.
int liveWidgets()
{
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewWideIntObj(QApplication::allWidgets().size()));
    return TCL_OK;
}

// Qt paints the area into the picture, so windows lying over it do not show; "screenshot" is the
// one that includes them.
int grab(MsDrawingArea *area, const char *file)
{
    if (!area->grab().save(QString::fromUtf8(file), "PNG")) return testCommandFailure("cannot write \"%s\"", file);
    return TCL_OK;
}

// The point in screen pixels, for a script that sends its events through the window system and not
// through this command.
int screenPoint(const AreaPlace &place)
{
    const QPoint screen = place.area->viewport()->mapToGlobal(place.pixel);
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_ObjPrintf("%d %d", screen.x(), screen.y()));
    return TCL_OK;
}

// Answers "x y width height" on the screen for an element. The null tests come first, as isSetUp
// can be asked only of an element that was found.
int screenOf(const char *name)
{
    TclObject *object = TclObject::find(name, 0);
    MsDlgElement *element = object ? toolkitPart<MsDlgElement>(object) : nullptr;
    QWidget *widget = element ? element->window() : nullptr;
    if (!widget || !element->isSetUp()) return testCommandFailure("\"%s\" is no dialog element that is set up", name);
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    Tcl_SetObjResult(ZlTclGlobs::interp,
                     Tcl_ObjPrintf("%d %d %d %d", corner.x(), corner.y(), widget->width(), widget->height()));
    return TCL_OK;
}

// Answers "x y" on the screen, or nothing before the first motion. Motions sent by "move" pass
// through the same filter and count too.
int motionSeen()
{
    Tcl_Obj *result = Tcl_NewObj();
    const MotionWatch &watch = motionWatch();
    if (watch.seen) result = Tcl_ObjPrintf("%d %d", watch.last.x(), watch.last.y());
    Tcl_SetObjResult(ZlTclGlobs::interp, result);
    return TCL_OK;
}

// What the window system shows of the area's window, other windows over it included, once the
// repaints the program holds are drawn: the idle work's and the window's (the grab follows
// them on the display's connection).
int screenshot(MsDrawingArea *area, const char *file)
{
    // The idle work and the repaints can run scripts that delete the area, so it is tested after
    // each of them.
    QPointer<MsDrawingArea> alive = area;
    if (MsGuiApplication *application = MsGuiApplication::current()) application->runTasks();
    if (alive) QApplication::processEvents();
    if (!alive) return testCommandFailure("the area went while its window was painted%s", "");
    // The top-level window, not the area's own (MsDlgElement::window).
    QWidget *window = static_cast<QWidget *>(area)->window();
    QScreen *screen = window->screen();
    // grabWindow counts from the corner of its screen, mapToGlobal from that of the whole desktop.
    // A window at 2020,100 on a screen starting at 1920,0 is grabbed at 100,100.
    const QPoint corner = window->mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
    // Window 0 stands for the whole screen, which is why whatever covers the window is in the
    // picture.
    const QPixmap shown = screen->grabWindow(0, corner.x(), corner.y(), window->width(), window->height());
    if (!shown.save(QString::fromUtf8(file), "PNG")) return testCommandFailure("cannot write \"%s\"", file);
    return TCL_OK;
}

struct Subcommand {
    // Has to stay the first field: the Tcl lookup steps through the table by the size of an entry
    // and reads a string pointer at the start of each.
    const char *name;
    int words;  // after the area; -1: two or three
    const char *usage;
};

const Subcommand subcommands[] = {
    {"click", -1, "area x y ?keys?"},
    {"doubleClick", 2, "area x y"},
    {"rightClick", 2, "area x y"},
    {"move", 2, "area x y"},
    {"drag", 4, "area x y toX toY"},
    {"key", 1, "area keys"},
    {"drop", 4, "area x y format data"},
    {"dropBytes", 4, "area x y format data"},
    {"press", 2, "area x y"},
    {"moveHeld", 2, "area x y"},
    {"release", 2, "area x y"},
    {"type", 1, "area text"},
    {"menu", 0, "area"},
    {"choose", 1, "area index"},
    {"pixel", 2, "area x y"},
    {"grab", 1, "area file"},
    {"liveWidgets", 0, "area"},
    {"screen", 2, "area x y"},
    {"screenOf", 1, "area element"},
    {"motionSeen", 0, "area"},
    {"screenshot", 1, "area file"},
};
// The values are indices into subcommands, so both lists must keep the same order; a new entry
// goes to the same place in each.
enum {
    CLICK,
    DOUBLE_CLICK,
    RIGHT_CLICK,
    MOVE,
    DRAG,
    KEY,
    DROP,
    DROP_BYTES,
    PRESS,
    MOVE_HELD,
    RELEASE,
    TYPE,
    MENU,
    CHOOSE,
    PIXEL,
    GRAB,
    LIVE_WIDGETS,
    SCREEN,
    SCREEN_OF,
    MOTION_SEEN,
    SCREENSHOT
};

int run(int which, int objc, Tcl_Obj *const objv[])
{
    // Skips the command and subcommand names: words[0] is the area, and for a subcommand with a
    // point words[1] and words[2] are x and y.
    Tcl_Obj *const *words = objv + 2;
    AreaPlace place;
    // The subcommands whose words go on with x and y. One that takes a point but is missing here
    // would run with the pixel left at 0,0.
    bool placed = which == CLICK || which == DOUBLE_CLICK || which == RIGHT_CLICK || which == MOVE || which == DRAG ||
                  which == DROP || which == DROP_BYTES || which == PRESS || which == MOVE_HELD || which == RELEASE ||
                  which == PIXEL || which == SCREEN;
    if (placed ? !readPlace(words, place) : !(place.area = findArea(Tcl_GetString(words[0])))) return TCL_ERROR;
    switch (which) {
        case CLICK: {
            Qt::KeyboardModifiers keys;
            // Six words mean the optional key list was given; without it the modifiers stay empty.
            if (objc == 6 && !readKeys(words[3], keys)) return TCL_ERROR;
            return click(place, Qt::LeftButton, keys, false);
        }
        case DOUBLE_CLICK: return click(place, Qt::LeftButton, Qt::NoModifier, true);
        case RIGHT_CLICK: return click(place, Qt::RightButton, Qt::NoModifier, false);
        case MOVE:
            sendMouse(place, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            Tcl_ResetResult(ZlTclGlobs::interp);
            return TCL_OK;
        // The second point follows the first, so words + 3 is toX and toY.
        case DRAG: return dragTo(place, words + 3);
        case KEY: return pressKey(place.area, Tcl_GetString(words[1]));
        case DROP: return drop(place, Tcl_GetString(words[3]), words[4], false);
        case DROP_BYTES: return drop(place, Tcl_GetString(words[3]), words[4], true);
        // PRESS, MOVE_HELD and RELEASE send one event each, so a script can look at the area
        // between the steps of a drag.
        case PRESS:
            activate(place.area);
            sendMouse(place, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            Tcl_ResetResult(ZlTclGlobs::interp);
            return TCL_OK;
        case MOVE_HELD:
            sendMouse(place, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            Tcl_ResetResult(ZlTclGlobs::interp);
            return TCL_OK;
        case RELEASE:
            sendMouse(place, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            Tcl_ResetResult(ZlTclGlobs::interp);
            return TCL_OK;
        case TYPE: return typeText(place.area, words[1]);
        case MENU: return listMenu(place.area);
        case CHOOSE: return chooseItem(place.area, words[1]);
        case PIXEL: return pixelAt(place);
        case LIVE_WIDGETS: return liveWidgets();
        case GRAB: return grab(place.area, Tcl_GetString(words[1]));
        case SCREEN: return screenPoint(place);
        case SCREEN_OF: return screenOf(Tcl_GetString(words[1]));
        case MOTION_SEEN: return motionSeen();
        default: return screenshot(place.area, Tcl_GetString(words[1]));
    }
}

int testAreaCommand(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "subcommand area ?word ...?");
        return TCL_ERROR;
    }
    int which = 0;
    if (Tcl_GetIndexFromObjStruct(interp, objv[1], subcommands, sizeof(Subcommand), "subcommand", 0, &which) != TCL_OK)
        return TCL_ERROR;
    const Subcommand &command = subcommands[which];
    // Counts the words after the area. "testArea click .a 10 20 Shift" has objc 6 and so 3 here,
    // which click's -1 allows; with no area given the count is -1 and the objc test below catches
    // it.
    int words = objc - 3;
    bool fits = command.words < 0 ? words == 2 || words == 3 : words == command.words;
    if (objc < 3 || !fits) {
        Tcl_WrongNumArgs(interp, 2, objv, command.usage);
        return TCL_ERROR;
    }
    return run(which, objc, objv);
}

}  // namespace

void registerAreaTestCommandsIfAsked()
{
    // Only the presence of the variable counts, not its value.
    if (!std::getenv("PIM_TEST_HOOKS")) return;
    // Installed on the application, the filter sees events before the widgets do, whichever window
    // they are for; qApp has to exist by now.
    qApp->installEventFilter(&motionWatch());
    Tcl_CreateObjCommand(ZlTclGlobs::interp, "testArea", testAreaCommand, nullptr, nullptr);
}

}  // namespace pim
