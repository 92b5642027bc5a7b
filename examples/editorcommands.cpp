// Starts the test peer with a small repository and edits two of its diagrams in areas shown
// offscreen, as a user would with the mouse and the menus:
//
// - the state diagram "ordering": the state "shipping" is selected by a click and resized by
//   its bottom right handle (photographed while the button is held, the ghost showing the new
//   box), released, undone and redone, then saved;
// - the class diagram "orders": a fold with only the note selected is refused, then both
//   classes are selected and folded (photographed), unfolded by undo, folded again by redo,
//   then saved.
//
// It prints each step's result and what the peer decoded from the saves.
//
//     editorcommands SCREENSHOTS [PEER.py SCENARIO.json]
//
// The pictures editor-resize.png and editor-fold.png go into the folder SCREENSHOTS. Without a
// peer and a scenario it uses those of the source tree it was built from. Exit status 0 when
// every step did as expected, 1 otherwise, with the messages raised.

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/stdarea.h"
#include "diagram/image/graph/finode.h"
#include "examples/peersaves.h"
#include "foundation/exceptionhandler.h"
#include "graphics/events/graphicevent.h"
#include "graphics/objects/grnode.h"
#include "graphics/objects/grnodeselection.h"
#include "gui/kernel/msguiapplication.h"
#include "repository/content/fixedlevelcontext.h"
#include "repository/content/graph.h"
#include "repository/content/node.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <string>

using namespace pim;
using namespace pim::examples;

namespace {

EGraphNode *nodeOf(EditorArea &area, std::uint32_t serial)
{
    return dynamic_cast<EGraphNode *>(area.collection()->findNode(Node(peerId("Node", serial))));
}

std::string boxOf(EGraphNode *node)
{
    const FRectangle box = node->boundingBox();
    char text[96];
    std::snprintf(text, sizeof text, "%g,%g %g x %g", box.x(), box.y(), box.width, box.height);
    return text;
}

// The messages raised since the last step, one line each, and forgotten.
void printRaised(const char *step)
{
    ExceptionHandler *raised = ExceptionHandler::current();
    for (int i = 0; i < raised->count(); ++i)
        std::printf("%s: %d %s\n", step, raised->at(i).number(), raised->at(i).text().text());
    raised->clear();
}

// A point inside the node away from its labels: near its left edge, a little below the top.
FPoint insideNode(EGraphNode *node)
{
    const FRectangle box = node->boundingBox();
    return FPoint(box.x() + 4, box.y() + box.height - 4);
}

bool photograph(EditorArea &area, const std::string &folder, const char *file)
{
    area.redrawAll();
    QCoreApplication::processEvents();
    const bool saved = area.contents().save(QString::fromStdString(folder + "/" + file));
    if (!saved) std::fprintf(stderr, "editorcommands: %s/%s could not be written\n", folder.c_str(), file);
    return saved;
}

template <class Area> void show(Area &area)
{
    area.setUp();
    area.resize(640, 400);
    area.show();
    QCoreApplication::processEvents();
}

int resizeState(MsGuiApplication &application, const std::string &folder)
{
    STDArea area(&application, "states");
    show(area);
    area.setGridDelta(10);
    if (area.edit(Graph(peerId("Graph", 100))) != 0) return 1;
    EGraphNode *shipping = nodeOf(area, 131);
    if (!shipping) return 1;
    std::printf("shipping: %s\n", boxOf(shipping).c_str());
    click(area, insideNode(shipping));
    GrNodeSelection *handles = shipping->drawing()->selection();
    if (!handles) return 1;
    ButtonEvent press(LeftButtonPress, 0, handles->handles()[3]->center());
    area.buttonEvent(press);
    for (const FPoint &at : {FPoint(560, 190), FPoint(610, 210)}) {
        MouseMoveEvent motion(PointerMotion, LeftButtonHeld, at);
        area.motionEvent(motion);
    }
    if (!photograph(area, folder, "editor-resize.png")) return 1;
    ButtonEvent release(LeftButtonRelease, 0, FPoint(610, 210));
    area.buttonEvent(release);
    std::printf("resized: %s, %s\n", boxOf(shipping).c_str(), area.isChanged() ? "changed" : "unchanged");
    if (area.toggleUndo() != 0) return 1;
    std::printf("undone: %s\n", boxOf(shipping).c_str());
    if (area.toggleUndo() != 0) return 1;
    std::printf("redone: %s\n", boxOf(shipping).c_str());
    if (area.save() != 0 || area.quit() != 0) return 1;
    return 0;
}

int foldClasses(MsGuiApplication &application, const std::string &folder)
{
    CADArea area(&application, "classes");
    show(area);
    if (area.edit(Graph(peerId("Graph", 200))) != 0) return 1;
    EGraphNode *customer = nodeOf(area, 230);
    EGraphNode *order = nodeOf(area, 231);
    EGraphNode *note = nodeOf(area, 232);
    if (!customer || !order || !note) return 1;
    std::printf("open: Customer %s, Order %s\n", boxOf(customer).c_str(), boxOf(order).c_str());
    click(area, insideNode(note));
    std::printf("only the note selected, fold: %d\n", area.changeClassesFoldState(1));
    printRaised("  refused");
    click(area, insideNode(customer));
    click(area, insideNode(order), ControlModifier);
    if (area.changeClassesFoldState(1) != 0) return 1;
    std::printf("folded: Customer %s, Order %s\n", boxOf(customer).c_str(), boxOf(order).c_str());
    if (!photograph(area, folder, "editor-fold.png")) return 1;
    if (area.toggleUndo() != 0) return 1;
    std::printf("undone: Customer %s, Order %s\n", boxOf(customer).c_str(), boxOf(order).c_str());
    if (area.toggleUndo() != 0) return 1;
    std::printf("redone: Customer %s, Order %s\n", boxOf(customer).c_str(), boxOf(order).c_str());
    if (area.save() != 0 || area.quit() != 0) return 1;
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s SCREENSHOTS [PEER.py SCENARIO.json]\n", argv[0]);
        return 1;
    }
    const std::string folder = argv[1];
    const char *peer = argc == 4 ? argv[2] : PIM_PEER;
    const char *scenario = argc == 4 ? argv[3] : PIM_SCENARIO;
    QDir().mkpath(QString::fromStdString(folder));
    PeerSession session("editorcommands", argv[0], peer, scenario);
    if (!session.ready()) return 1;
    // The client stands nowhere in the repository: the classes find no definitions to show.
    const FixedLevelContext client;
    int status = resizeState(session.application, folder);
    if (status == 0) status = foldClasses(session.application, folder);
    if (status == 0) printDecodedSaves(session.log.path());
    if (status != 0 || ExceptionHandler::current()->count() != 0) {
        ExceptionHandler::current()->print();
        return 1;
    }
    return 0;
}
