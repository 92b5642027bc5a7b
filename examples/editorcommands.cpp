// Starts the test peer with a small repository and edits four of its diagrams in areas shown
// offscreen, as a user would with the mouse and the menus:
//
// - the state diagram "ordering": the state "shipping" is selected by a click and resized by
//   its bottom right handle (photographed while the button is held, the ghost showing the new
//   box), released, undone and redone, then saved;
// - the class diagram "orders": a fold with only the note selected is refused, then both
//   classes are selected and folded (photographed), unfolded by undo, folded again by redo,
//   then saved;
// - the data flow diagram "payments": both processes are dragged by the mouse (photographed in
//   mid-drag), undone and redone; the process "invoice" is copied and placed below (photographed
//   while the copy follows the pointer); the flow into the store is pulled loose at its end,
//   given a bend and photographed with its loose end, then attached to the process "remind";
//   undone and redone, then saved;
// - the data flow diagram "fulfilment": replacing its flows by result flows is refused, then
//   the flow into the vertex is given the update flow's type, and with it the whole network
//   (photographed just replaced and selected), undone, redone and saved; the name of the
//   process is edited, part of it selected and copied with the whole diagram's picture, whose
//   PNG form is kept.
//
// It prints each step's result and what the peer decoded from the saves.
//
//     editorcommands SCREENSHOTS [PEER.py SCENARIO.json]
//
// The pictures editor-resize.png, editor-fold.png, editor-drag.png, editor-copy.png,
// editor-untie.png, editor-replace.png and editor-clipboard.png go into the folder SCREENSHOTS.
// Without a peer and a scenario it uses those of the source tree it was built from. Exit status
// 0 when every step did as expected, 1 otherwise, with the messages raised.

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/commands/groups/copygroup.h"
#include "diagram/editor/areas/stdarea.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/finode.h"
#include "examples/peersaves.h"
#include "graphics/objects/grlabeledline.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/events/graphicevent.h"
#include "graphics/objects/grnode.h"
#include "graphics/objects/grnodeselection.h"
#include "gui/kernel/msguiapplication.h"
#include "repository/content/fixedlevelcontext.h"
#include "repository/content/connector.h"
#include "repository/content/graph.h"
#include "repository/content/node.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSvgRenderer>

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

// A point inside a round process below its name: the middle of its bottom edge, a little up.
FPoint footOf(EGraphNode *node)
{
    const FRectangle box = node->boundingBox();
    return FPoint(box.x() + box.width / 2, box.y() + box.height - 6);
}

void press(EditorArea &area, const FPoint &at)
{
    ButtonEvent event(LeftButtonPress, 0, at);
    area.buttonEvent(event);
}

void release(EditorArea &area, const FPoint &at)
{
    ButtonEvent event(LeftButtonRelease, 0, at);
    area.buttonEvent(event);
}

void moveTo(EditorArea &area, const FPoint &at, int modifiers = 0)
{
    MouseMoveEvent event(PointerMotion, modifiers, at);
    area.motionEvent(event);
}

std::string pointOf(const FPoint &point)
{
    char text[48];
    std::snprintf(text, sizeof text, "%g,%g", point.x, point.y);
    return text;
}

// The flow's course: its shown vertices, its end point and what it ends on.
std::string courseOf(EditorConnector *flow)
{
    std::string text;
    for (EditorSegment *segment : flow->shownSegments()) text += pointOf(segment->vertex()) + " ";
    text += "to " + pointOf(flow->endPoint());
    return text;
}

int dragCopyAndUntie(MsGuiApplication &application, const std::string &folder)
{
    DFDArea area(&application, "payments");
    show(area);
    area.setGridDelta(10);
    if (area.edit(Graph(peerId("Graph", 300))) != 0) return 1;
    EGraphNode *invoice = nodeOf(area, 330);
    EGraphNode *remind = nodeOf(area, 331);
    auto *toLedger =
        dynamic_cast<EditorConnector *>(area.collection()->findConnector(Connector(peerId("Connector", 342))));
    if (!invoice || !remind || !toLedger) return 1;
    std::printf("invoice: %s, remind: %s\n", boxOf(invoice).c_str(), boxOf(remind).c_str());

    click(area, footOf(invoice));
    click(area, footOf(remind), ControlModifier);
    const FPoint grab = footOf(invoice);
    press(area, grab);
    moveTo(area, grab + FPoint(30, 20), LeftButtonHeld);
    moveTo(area, grab + FPoint(64, 33), LeftButtonHeld);
    if (!photograph(area, folder, "editor-drag.png")) return 1;
    release(area, grab + FPoint(64, 33));
    std::printf("dragged: invoice %s, remind %s\n", boxOf(invoice).c_str(), boxOf(remind).c_str());
    if (area.toggleUndo() != 0) return 1;
    std::printf("undone: invoice %s, remind %s\n", boxOf(invoice).c_str(), boxOf(remind).c_str());
    if (area.toggleUndo() != 0) return 1;
    std::printf("redone: invoice %s, remind %s\n", boxOf(invoice).c_str(), boxOf(remind).c_str());

    area.deselectAll();
    click(area, footOf(invoice));
    if (area.copySelection() != 0) return 1;
    auto *copying = dynamic_cast<CopyGroup *>(area.currentCommand());
    if (!copying || copying->copies()->nodes().empty()) return 1;
    EGraphNode *copy = copying->copies()->nodes().front();
    moveTo(area, FPoint(200, 330));
    moveTo(area, FPoint(250, 350));
    if (!photograph(area, folder, "editor-copy.png")) return 1;
    release(area, FPoint(250, 350));
    std::printf("copy placed: %s\n", boxOf(copy).c_str());

    std::printf("the flow to the ledger: %s\n", courseOf(toLedger).c_str());
    const FPoint end = toLedger->endPoint();
    const FPoint loose = end - FPoint(12, 0);
    press(area, loose);
    moveTo(area, loose + FPoint(0, 40), LeftButtonHeld);
    moveTo(area, FPoint(420, 330), LeftButtonHeld);
    release(area, FPoint(420, 330));
    click(area, FPoint(420, 330));
    moveTo(area, FPoint(330, 350));
    if (!photograph(area, folder, "editor-untie.png")) return 1;
    moveTo(area, footOf(remind));
    press(area, footOf(remind));
    std::printf("re-attached: %s, %s\n", courseOf(toLedger).c_str(),
                toLedger->toComponent() == remind ? "on remind" : "elsewhere");
    if (area.toggleUndo() != 0) return 1;
    std::printf("undone: %s\n", courseOf(toLedger).c_str());
    if (area.toggleUndo() != 0) return 1;
    std::printf("redone: %s\n", courseOf(toLedger).c_str());
    if (area.save() != 0 || area.quit() != 0) return 1;
    return 0;
}

// The shown flows and vertices by type, in the collection's order.
std::string networkOf(EditorArea &area)
{
    std::string text;
    for (int i = 0; EditorComponent *component = area.collection()->componentAt(i); ++i) {
        const CompFact *fact = component->fact();
        const bool inNetwork = fact && (fact->kind == DIV_CONV_CONN || fact->kind == DIV_CONV_NODE);
        if (inNetwork && component->shown()) text += std::string(text.empty() ? "" : " ") + component->type().text();
    }
    return text;
}

// Part of the process's name, selected in its edit, and the whole diagram copied.
int copyPicture(EditorArea &area, const std::string &folder)
{
    EGraphNode *process = nodeOf(area, 610);
    auto *name = process ? dynamic_cast<EditorLabel *>(process->fiComponent()->labels().first()) : nullptr;
    if (!name) return 1;
    area.setCurrentSymbol("Select");
    click(area, name->boundingBox().center());
    name->startSelection(5);
    name->extendSelection(10);
    // The nodes and the flows between them, the label edit running on.
    area.setSelectConnectorsToo(1);
    area.selectAll();
    if (area.copyToClipboard() != 0) return 1;
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    if (!copied) return 1;
    const QSize svg = QSvgRenderer(copied->data("image/svg+xml")).viewBox().size();
    const QByteArray png = copied->data("image/png");
    const QSize image = QImage::fromData(png, "PNG").size();
    std::printf("copied: text '%s', SVG %d x %d, PNG %d x %d\n", copied->data("text/plain").constData(), svg.width(),
                svg.height(), image.width(), image.height());
    QFile file(QString::fromStdString(folder + "/editor-clipboard.png"));
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) return 1;
    return area.quit();
}

int replaceNetwork(MsGuiApplication &application, const std::string &folder)
{
    DFDArea area(&application, "flows");
    show(area);
    if (area.edit(Graph(peerId("Graph", 600))) != 0) return 1;
    std::printf("network: %s\n", networkOf(area).c_str());
    // On the flow into the vertex, a quarter of the way: its name stands half way.
    auto *in = dynamic_cast<EditorConnector *>(area.collection()->findConnector(Connector(peerId("Connector", 640))));
    if (!in) return 1;
    const VtList<FPoint> &drawn = in->line()->points();
    const FPoint start = *drawn.first(), end = *drawn.last();
    click(area, FPoint(start.x + (end.x - start.x) / 4, start.y + (end.y - start.y) / 4));
    area.setCurrentSymbol("result_flow");
    std::printf("replaced by result flows: %d\n", area.replaceSelection());
    printRaised("  refused");
    area.setCurrentSymbol("update_flow");
    if (area.replaceSelection() != 0) return 1;
    std::printf("replaced: %s, %d selected\n", networkOf(area).c_str(),
                area.collection()->selectedConnectors().count());
    if (!photograph(area, folder, "editor-replace.png")) return 1;
    if (area.toggleUndo() != 0) return 1;
    std::printf("undone: %s\n", networkOf(area).c_str());
    if (area.toggleUndo() != 0) return 1;
    std::printf("redone: %s\n", networkOf(area).c_str());
    if (area.save() != 0) return 1;
    return copyPicture(area, folder);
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
    if (status == 0) status = dragCopyAndUntie(session.application, folder);
    if (status == 0) status = replaceNetwork(session.application, folder);
    if (status == 0) printDecodedSaves(session.log.path());
    if (status != 0 || ExceptionHandler::current()->count() != 0) {
        ExceptionHandler::current()->print();
        return 1;
    }
    return 0;
}
