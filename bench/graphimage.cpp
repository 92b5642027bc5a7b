// A stored graph of 10,000 nodes, 5,000 connectors of two segments each and a label on every
// node, as one "loadGraph" reply carries it (each reference with its packed state), loaded into a
// graph image through its stub, answered in process, records made and links resolved; against
// plain libtirpc memory-stream code decoding the same bytes into plain structs linked through
// hash maps. Then a save of 100 changed nodes (the sequences copied, the request encoded, the
// reply answered in process, the changes committed) against encoding 100 plain node records, in
// that image and in one of 100 nodes. Prints the time ratios.

#include "bench/graphreply.h"
#include "bench/plainxdr.h"
#include "bench/ratioreporter.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraph.h"
#include "diagram/image/graph/finode.h"
#include "diagram/image/graph/fisegment.h"
#include "fuzz/diagram/inprocessqueue.h"
#include "orb/admin/orb_admin.h"
#include "repository/interfaces.h"
#include "repository/model/cachedstate.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace pim;
using namespace pim::plainxdr;

constexpr int connectorCount = 5000;
constexpr int savedNodes = 100;

// --- the bytes both sides read --------------------------------------------------------------

// Serials: nodes from 1000, connectors from 20000, segments from 30000, labels from 50000.
std::vector<char> loadReply(int nodes)
{
    const int connectors = nodes / 2;
    std::vector<char> reply;
    Writer w(reply);
    w.record([&] {
        w.word(0);
        w.word(nodes);
        for (int i = 0; i < nodes; ++i) {
            w.id("Node", 1000 + i);
            w.counted([i](Writer &s) {
                partHead(s, "node");
                component(s, "class", true);
                s.record([&] {
                    s.text("Node");
                    floats(s, {10.0f * i, 20.0f, 80.5f, 40.25f});
                });
            });
        }
        w.word(connectors);
        for (int i = 0; i < connectors; ++i) {
            w.id("Connector", 20000 + i);
            w.counted([i](Writer &s) {
                partHead(s, "link");
                component(s, "association", false);
                s.record([&] {
                    s.text("Connector");
                    floats(s, {1, 30, 40});
                    s.id("Node", 1000 + 2 * i + 1);
                    s.id("Node", 1000 + 2 * i);
                });
            });
        }
        w.word(0);
        w.word(2 * connectors);
        for (int i = 0; i < 2 * connectors; ++i) {
            w.id("Segment", 30000 + i);
            w.counted([i](Writer &s) {
                partHead(s, "segment");
                component(s, "Segment", true);
                s.record([&] {
                    s.text("Segment");
                    floats(s, {5.0f * i, 7});
                    s.id("Connector", 20000 + i / 2);
                    if (i % 2)
                        s.id("Segment", 30000 + i - 1);
                    else
                        nilId(s);
                    if (i % 2)
                        nilId(s);
                    else
                        s.id("Segment", 30000 + i + 1);
                });
            });
        }
        w.word(nodes);
        for (int i = 0; i < nodes; ++i) {
            w.id("CompLabel", 50000 + i);
            w.counted([i](Writer &s) {
                partHead(s, "label");
                s.record([&] {
                    s.text("CompLabel");
                    s.text("name");
                    s.text("Class " + std::to_string(i));
                    s.id("Node", 1000 + i);
                });
            });
        }
        w.word(0);
        w.word(0);
    });
    return reply;
}

const std::vector<char> &bigReply()
{
    static const std::vector<char> bytes = loadReply(2 * connectorCount);
    return bytes;
}

const std::vector<char> &smallReply()
{
    static const std::vector<char> bytes = loadReply(savedNodes);
    return bytes;
}

// --- the plain side ------------------------------------------------------------------------

// A saved node as its record goes: identities, state, type, floats.
bool plainNodeRecord(XDR *x, PlainNode &n, int state)
{
    PlainId copiedFrom;
    return plainId(x, n.id) && plainId(x, copiedFrom) && xdr_int(x, &state) && plainText(x, n.type) &&
           xdr_float(x, &n.x) && xdr_float(x, &n.y) && xdr_float(x, &n.sizeX) && xdr_float(x, &n.sizeY);
}

// --- the broker side -----------------------------------------------------------------------

const OBID graphId(4, 0x7F000001, 1000, "Graph", 0x00020001, 0);

struct InProcessGraph {
    explicit InProcessGraph(const std::vector<char> &reply)
    {
        queue.answer("Graph.4", reply);
        queue.answer("RepositoryObject.4", fuzzing::InProcessQueue::recordOf({0}));
        queue.answer("RepositoryObject.5", fuzzing::InProcessQueue::recordOf({0}));
        queue.answer("Graph.5", fuzzing::InProcessQueue::recordOf({0, 0}));
        ORB_admin::instance()->setRequestQueue(&queue);
    }
    ~InProcessGraph()
    {
        image.clear();
        releaseCachedStates();
        ORB_admin::instance()->setRequestQueue(nullptr);
    }

    fuzzing::InProcessQueue queue;
    FIGraph image;
};

void BM_ImageLoad(benchmark::State &state)
{
    InProcessGraph graph(bigReply());
    // One load untimed, as the plain side's repetitions get: the first load of a process grows
    // the heap and the object table, and the benchmark would fix its iteration count on it.
    graph.image.load(Graph(graphId));
    graph.image.clear();
    releaseCachedStates();
    for (auto _ : state) {
        if (graph.image.load(Graph(graphId)) != 0 || graph.image.nodes().count() != 2 * connectorCount)
            state.SkipWithError("loading failed");
        state.PauseTiming();
        graph.image.clear();
        releaseCachedStates();
        state.ResumeTiming();
    }
}

void BM_PlainLoad(benchmark::State &state)
{
    for (auto _ : state) {
        PlainGraph g;
        if (!plainLoad(bigReply(), g) || g.labels.back().component == nullptr) state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(g);
    }
}

void imageSave(benchmark::State &state, const std::vector<char> &reply)
{
    InProcessGraph graph(reply);
    if (graph.image.edit(Graph(graphId)) != 0) state.SkipWithError("editing failed");
    std::vector<FINode *> nodes;
    for (int i = 0; i < savedNodes; ++i) nodes.push_back(graph.image.nodes()[i]);
    float step = 0;
    for (auto _ : state) {
        step += 1;
        for (FINode *node : nodes) node->setPosition(node->x() + step, node->y());
        if (graph.image.save() != 0 || !graph.image.nodeChanges().isEmpty()) state.SkipWithError("saving failed");
    }
}

void BM_ImageSaveBig(benchmark::State &state)
{
    imageSave(state, bigReply());
}

void BM_ImageSaveSmall(benchmark::State &state)
{
    imageSave(state, smallReply());
}

void BM_PlainSave(benchmark::State &state)
{
    PlainGraph g;
    plainLoad(smallReply(), g);
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        XDR x;
        xdrmem_create(&x, buffer.data(), static_cast<u_int>(buffer.size()), XDR_ENCODE);
        u_int count = savedNodes;
        bool ok = xdr_u_int(&x, &count);
        for (PlainNode &n : g.nodes) {
            n.x += 1;
            ok = ok && plainNodeRecord(&x, n, 3);
        }
        xdr_destroy(&x);
        if (!ok) state.SkipWithError("encoding failed");
        benchmark::DoNotOptimize(buffer);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("image/load", BM_ImageLoad)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("xdrmem/load", BM_PlainLoad)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("image/save100of10000", BM_ImageSaveBig)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("image/save100of100", BM_ImageSaveSmall)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("xdrmem/save100", BM_PlainSave)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (auto ratio = reporter.ratio("image/load", "xdrmem/load"))
        std::printf("load: graph image / plain xdrmem = %.2f (goal at most 1.5)\n", *ratio);
    for (const char *image : {"image/save100of10000", "image/save100of100"})
        if (auto ratio = reporter.ratio(image, "xdrmem/save100"))
            std::printf("%s: graph image / plain xdrmem = %.2f (goal at most 1.5)\n", image, *ratio);
    benchmark::Shutdown();
    return 0;
}
