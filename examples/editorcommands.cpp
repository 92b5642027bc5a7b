// Starts the test peer with a small repository and edits two of its diagrams in areas shown
// offscreen, as a user would with the mouse and the menus:
//
// - the state diagram "ordering": the state "shipping" is selected by a click and resized by
//   its bottom right handle (photographed while the button is held, the ghost showing the new
//   box), released, undone and redone, then saved;
// - the class diagram "orders": a fold with only the note selected is refused, then both
//   classes are selected and folded (photographed), unfolded by undo, folded again by redo,
//   then saved;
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
// The pictures editor-resize.png, editor-fold.png, editor-replace.png and editor-clipboard.png
// go into the folder SCREENSHOTS. Without a
// peer and a scenario it uses those of the source tree it was built from. Exit status 0 when
// every step did as expected, 1 otherwise, with the messages raised.

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/areas/stdarea.h"
#include "diagram/image/graph/finode.h"
#include "examples/peersaves.h"
#include "graphics/objects/grlabeledline.h"
#include "foundation/exceptionhandler.h"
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
    std::printf("replaced: %s, %d selected\n", networkOf(area).c_str(), area.collection()->selectedConnectors().count());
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
    if (status == 0) status = replaceNetwork(session.application, folder);
    if (status == 0) printDecodedSaves(session.log.path());
    if (status != 0 || ExceptionHandler::current()->count() != 0) {
        ExceptionHandler::current()->print();
        return 1;
    }
    return 0;
}
