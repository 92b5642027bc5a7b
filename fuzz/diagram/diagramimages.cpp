// A "loadGraph" and a "loadMatrix" reply of the same bytes, answered in process, loaded into a
// graph and a matrix image (whatever chains, duplicate or missing identities the bytes hold),
// edited, read again as copies, saved (every change record encoded) and cleared; the records of
// the change lists are written as the save writes them and read back.

#include "diagram/image/changelists.h"
#include "diagram/image/matrix/ficell.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraph.h"
#include "diagram/image/filabel.h"
#include "diagram/image/matrix/fimatrix.h"
#include "diagram/image/graph/finode.h"
#include "diagram/image/fiproperty.h"
#include "diagram/image/matrix/firow.h"
#include "diagram/image/graph/fisegment.h"
#include "foundation/messages/exceptionhandler.h"
#include "fuzz/diagram/inprocessqueue.h"
#include "fuzz/repository/proxystates.h"
#include "orb/admin/orb_admin.h"
#include "repository/interfaces.h"
#include "repository/model/cachedstate.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace pim;

namespace {

// The same class name and serial give the same identity again, so the later read() asks for the
// very object that edit() loaded, while the graph (serial 1) and the matrix (serial 2) stay apart.
OBID idOf(const char *className, std::uint32_t serial)
{
    return OBID(serial, 0x7F000001, 1, className, 0x00030001, 0);
}

// The records written as a save writes them, then read back into sequences of their own.
template <class Record> void roundTrip(const VtList<Record> &changes)
{
    MemRecStream out(0);
    out << newestFirst(changes);
    out.endRecord();
    MemRecStream in(1);
    in.appendBytes(out.data(), out.size());
    // A stream that yields no record leaves nothing to decode, so the round trip ends here.
    if (in.skipRecord() != 0) return;
    ORB_Sequence<Record> read;
    in >> read;
}

void editGraph(FIGraph &graph)
{
    // The pointers are gathered first, so the moves and the final delete don't depend on walking
    // the graph's own list while it is being changed.
    std::vector<FINode *> nodes;
    for (FINode *node : graph.nodes()) nodes.push_back(node);
    for (FINode *node : nodes) node->setPosition(node->x() + 1, node->y());
    if (!graph.segments().isEmpty()) {
        FISegment *segment = graph.segments().first();
        segment->moveBefore(nullptr);
        // last() is asked after the move; with a single segment this deletes the one just moved.
        delete graph.segments().last();
    }
    if (!graph.connectors().isEmpty()) graph.connectors().first()->setType("retyped");
    for (FIComponent *component : graph.components())
        for (FILabel *label : component->labels()) label->setValue(label->value() + "x");
    // This comes last because the node was moved above: the same record is changed and then
    // deleted before the save.
    if (!nodes.empty()) delete nodes.front();
}

void editMatrix(FIMatrix &matrix)
{
    if (!matrix.rows().isEmpty()) {
        matrix.rows().first()->moveBefore(nullptr);
        new FIRow(&matrix, "row", matrix.lastRow());
        // The cell goes into the row that the next line deletes, so the deletion meets a cell that
        // has only just arrived.
        if (!matrix.cells().isEmpty()) matrix.cells().last()->setRow(matrix.rows().first(), nullptr);
        delete matrix.rows().first();
    }
}

void loadEditSave(const std::vector<char> &reply)
{
    fuzzing::InProcessQueue queue;
    // Both loads get the fuzzed bytes; the requests below get fixed records of zeros, so only the
    // loads vary with the input.
    queue.answer("Graph.4", reply);
    queue.answer("Matrix.2", reply);
    queue.answer("RepositoryObject.4", fuzzing::InProcessQueue::recordOf({0}));
    queue.answer("RepositoryObject.5", fuzzing::InProcessQueue::recordOf({0}));
    queue.answer("Graph.5", fuzzing::InProcessQueue::recordOf({0, 0}));
    queue.answer("Matrix.3", fuzzing::InProcessQueue::recordOf({0, 0}));
    // The queue is a local object behind a global pointer, so it has to be taken out again before
    // this function returns.
    ORB_admin::instance()->setRequestQueue(&queue);
    {
        FIGraph graph;
        if (graph.edit(Graph(idOf("Graph", 1))) == 0) {
            editGraph(graph);
            graph.read(Graph(idOf("Graph", 1)));
            // The lists are encoded before save(), while they still stand as the edits and the
            // second read left them.
            roundTrip(graph.nodeChanges());
            roundTrip(graph.connectorChanges());
            roundTrip(graph.connectedNodeChanges());
            roundTrip(graph.segmentChanges());
            roundTrip(graph.labelChanges());
            roundTrip(graph.itemRefChanges());
            roundTrip(graph.propertyChanges());
            graph.save();
        }
        // Runs after a refused load too, so whatever a broken reply left in the graph is also
        // cleared.
        graph.clear();
        FIMatrix matrix;
        if (matrix.edit(Matrix(idOf("Matrix", 2))) == 0) {
            editMatrix(matrix);
            matrix.read(Matrix(idOf("Matrix", 2)));
            roundTrip(matrix.rowChanges());
            roundTrip(matrix.cellChanges());
            matrix.save();
        }
    }
    // The inner block has already destroyed both images, so any request from their destructors
    // still found the queue.
    ORB_admin::instance()->setRequestQueue(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // 65536 bytes still run and 65537 do not; an empty input runs as an empty reply.
    if (size > 65536) return 0;
    const char *bytes = reinterpret_cast<const char *>(data);
    loadEditSave(std::vector<char>(bytes, bytes + size));
    // Cached states and pending exceptions outlive a call, so both are dropped to keep one input
    // from affecting the next.
    releaseCachedStates();
    ExceptionHandler::current()->clear();
    return 0;
}
