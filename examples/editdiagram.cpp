// Starts the test peer with a small repository and works on its data flow diagram "orders" in
// a data flow area shown offscreen: loads it read-only, opens it for editing, reads the diagram
// "stores" in, centres the contents, sets a property of the diagram through the area's property
// information, selects by clicks (one, then a second with the control key, then the first
// taken out again), saves and quits. It prints the area's state after each step and what the peer
// decoded from the save.
//
//     editdiagram [PEER.py SCENARIO.json]
//
// Without arguments it uses the peer and scenario of the source tree it was built from. Exit
// status 0 when every step succeeded, 1 otherwise, with the broker's messages.

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/filabel.h"
#include "diagram/image/graph/finode.h"
#include "diagram/image/properties/pipropinfo.h"
#include "examples/peersaves.h"
#include "foundation/exceptionhandler.h"
#include "graphics/events/graphicevent.h"
#include "repository/content/graph.h"
#include "repository/content/node.h"

#include <QCoreApplication>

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
