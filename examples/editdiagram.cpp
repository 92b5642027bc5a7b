// Starts the test peer with a small repository and works on its data flow diagram "orders" in
// a data flow area shown offscreen: loads it read-only, opens it for editing, reads the diagram
// "stores" in, centres the contents, sets a property of the diagram through the area's property
// information, selects by clicks (one, then a second with the control key, then the first
// taken out again); then, through the window's own mouse and key messages, places a process,
// types its name, selects it and the store with a rubber band, undoes and redoes the name; draws
// a flow with a bend from the store to the actor, a connector abandoned with Escape, and a flow
// with a bend from the process onto the first flow's bend, which splits it there; undoes and
// redoes that last flow, saves and quits. It prints the area's state after each step and what
// the peer decoded from the save.
//
//     editdiagram [PEER.py SCENARIO.json]
//
// Without arguments it uses the peer and scenario of the source tree it was built from. Exit
// status 0 when every step succeeded, 1 otherwise, with the broker's messages.

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/commands/nodes/insertnode.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/filabel.h"
#include "diagram/image/graph/finode.h"
#include "diagram/image/properties/pipropinfo.h"
#include "examples/peersaves.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/events/graphicevent.h"
#include "graphics/objects/grtext.h"
#include "repository/content/graph.h"
#include "repository/content/node.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cctype>
#include <cstdio>
#include <string>

using namespace pim;
using namespace pim::examples;

namespace {

// The name label's text of a component, "-" without one.
std::string nameOf(EditorComponent *component)
{
    for (const FILabel *label : component->fiComponent()->labels())
        if (label->type() == "name") return label->value().text();
    return "-";
}

void printState(const char *step, DFDArea &area)
{
    std::string words = operationsToWords(area.possibleOperations()).text();
    while (!words.empty() && std::isspace(static_cast<unsigned char>(words.back()))) words.pop_back();
    std::printf("%s: %s, %s, %d components, operations: %s\n", step, area.readOnly() ? "read-only" : "editing",
                area.isChanged() ? "changed" : "unchanged", area.collection()->componentCount(), words.c_str());
}

void printSelection(DFDArea &area)
{
    std::printf("  selected:");
    for (EditorComponent *node : area.collection()->selectedNodes()) std::printf(" '%s'", nameOf(node).c_str());
    std::printf("\n");
}

void printNodes(DFDArea &area)
{
    for (int i = 0; EditorComponent *component = area.collection()->componentAt(i); ++i)
        if (auto *node = dynamic_cast<EGraphNode *>(component)) {
            const FPoint at = node->position();
            std::printf("  %s '%s' at %g, %g\n", component->type().text(), nameOf(component).c_str(), at.x, at.y);
        }
}

// A point inside the node away from its labels: near its left edge, half way down.
FPoint insideNode(DFDArea &area, std::uint32_t serial)
{
    auto *node = dynamic_cast<EGraphNode *>(area.collection()->findNode(Node(peerId("Node", serial))));
    if (!node) return FPoint(-1000, -1000);
    const FRectangle box = node->boundingBox();
    return FPoint(box.x() + 6, box.y() + box.height / 2);
}

// A mouse message of the window system at the world point's pixel.
void sendMouse(DFDArea &area, QEvent::Type type, const FPoint &world, Qt::MouseButton button, Qt::MouseButtons held)
{
    QWidget *viewport = area.viewport();
    const QPoint at(area.deviceX(world.x), area.deviceY(world.y));
    QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// The pointer moves to the start, the left button is pressed, dragged in four steps, released.
void dragInWindow(DFDArea &area, const FPoint &from, const FPoint &to)
{
    sendMouse(area, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    sendMouse(area, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i)
        sendMouse(area, QEvent::MouseMove, from + FPoint((to.x - from.x) * i / 4, (to.y - from.y) * i / 4),
                  Qt::NoButton, Qt::LeftButton);
    sendMouse(area, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void clickInWindow(DFDArea &area, const FPoint &at)
{
    dragInWindow(area, at, at);
}

// Each character as the text of a key press and release of the window system.
void typeInWindow(DFDArea &area, const char *utf8)
{
    for (QChar character : QString::fromUtf8(utf8)) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&area, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&area, &release);
    }
}

// The centre of the node's name label, where a click starts editing it.
FPoint nameLabelOf(EditorComponent *component)
{
    for (FILabel *label : component->fiComponent()->labels())
        if (auto *text = dynamic_cast<GrText *>(label); text && label->type() == "name")
            return text->boundingBox().center();
    return FPoint(-1000, -1000);
}

// The text shown in the name label, "-" without one.
std::string shownNameOf(EditorComponent *component)
{
    for (FILabel *label : component->fiComponent()->labels())
        if (auto *text = dynamic_cast<GrText *>(label); text && label->type() == "name") return text->text().text();
    return "-";
}

// A process placed in the window, named, selected with the store, its name undone and redone.
int editInWindow(DFDArea &area)
{
    area.setCurrentSymbol("data_proc");
    const FPoint place(1720, 1880);
    dragInWindow(area, place, place + FPoint(0, 10));
    area.setCurrentSymbol("Select");
    auto *insertion = dynamic_cast<InsertNode *>(area.undoCommand());
    EditorComponent *placed = insertion ? insertion->node() : nullptr;
    if (!placed) return 1;
    printState("placed", area);
    clickInWindow(area, nameLabelOf(placed));
    typeInWindow(area, "pay");
    clickInWindow(area, FPoint(1640, 2000));
    std::printf("  typed: '%s'\n", shownNameOf(placed).c_str());
    printState("named", area);
    dragInWindow(area, FPoint(1640, 1840), FPoint(2080, 2000));
    printSelection(area);
    if (area.toggleUndo() != 0) return 1;
    std::printf("  undone: '%s'\n", shownNameOf(placed).c_str());
    if (area.toggleUndo() != 0) return 1;
    std::printf("  redone: '%s'\n", shownNameOf(placed).c_str());
    printNodes(area);
    return 0;
}

// The same inside the first node of the type (a node read in has no stored identity yet).
FPoint insideNodeOfType(DFDArea &area, const char *type)
{
    for (FINode *record : area.collection()->nodes())
        if (auto *node = dynamic_cast<EGraphNode *>(record); node && node->type() == type) {
            const FRectangle box = node->boundingBox();
            return FPoint(box.x() + 6, box.y() + box.height / 2);
        }
    return FPoint(-1000, -1000);
}

void windowEscape(DFDArea &area)
{
    // The key arrives as the character it types, as the window system sends it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(&area, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(&area, &release);
}

const char *drawingState(DFDArea &area)
{
    return area.currentCommand() ? "still drawing" : "ended";
}

int shownComponents(DFDArea &area)
{
    int shown = 0;
    for (int i = 0; EditorComponent *component = area.collection()->componentAt(i); ++i) shown += component->shown();
    return shown;
}

// The flows: store to actor over a bend, one abandoned, process onto that bend over another.
bool drawFlows(DFDArea &area)
{
    area.setCurrentSymbol("data_flow");
    const FPoint bend = insideNode(area, 130) + FPoint(0, 260);
    clickInWindow(area, insideNodeOfType(area, "data_store"));
    clickInWindow(area, bend);
    clickInWindow(area, insideNode(area, 130));
    std::printf("flow from the store: %s\n", drawingState(area));
    clickInWindow(area, insideNode(area, 131));
    windowEscape(area);
    std::printf("escape: %s\n", drawingState(area));
    clickInWindow(area, insideNode(area, 131));
    clickInWindow(area, insideNode(area, 131) + FPoint(120, 160));
    clickInWindow(area, bend);
    std::printf("flow onto the bend: %s, %d components shown\n", drawingState(area), shownComponents(area));
    if (area.toggleUndo() != 0) return false;
    std::printf("undone: %d components shown\n", shownComponents(area));
    if (area.toggleUndo() != 0) return false;
    std::printf("redone: %d components shown\n", shownComponents(area));
    return true;
}

int work(MsGuiApplication &application, const std::string &logPath)
{
    DFDArea area(&application, "dataflow");
    area.setUp();
    area.resize(500, 400);
    area.show();
    QCoreApplication::processEvents();
    const Graph orders(peerId("Graph", 100));
    if (area.load(orders) != 0) return 1;
    printState("loaded", area);
    if (area.edit(orders) != 0) return 1;
    printState("editing", area);
    if (area.read(Graph(peerId("Graph", 200))) != 0) return 1;
    printState("read in", area);
    if (area.center() != 0) return 1;
    printState("centred", area);
    printNodes(area);
    PIPropInfo *info = area.propInfo();
    if (!info) return 1;
    info->changeProperty("reviewer", "bob");
    area.markModified();
    printState("property set", area);

    click(area, insideNode(area, 130));
    printSelection(area);
    click(area, insideNode(area, 131), ControlModifier);
    printSelection(area);
    click(area, insideNode(area, 130), ControlModifier);
    printSelection(area);
    printState("selected", area);
    if (editInWindow(area) != 0) return 1;
    if (!drawFlows(area)) return 1;
    printState("drawn", area);

    if (area.save() != 0) return 1;
    printState("saved", area);
    if (area.quit() != 0) return 1;
    printState("quit", area);
    printDecodedSaves(logPath);
    return ExceptionHandler::current()->count() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    const char *peer = argc == 3 ? argv[1] : PIM_PEER;
    const char *scenario = argc == 3 ? argv[2] : PIM_SCENARIO;
    PeerSession session("editdiagram", argv[0], peer, scenario);
    if (!session.ready()) return 1;
    const int status = work(session.application, session.log.path());
    if (status != 0) ExceptionHandler::current()->print();
    return status;
}
