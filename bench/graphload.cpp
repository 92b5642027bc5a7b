// A graph diagram of 10,000 nodes as one load reply brings it: the int result, the sequence of
// the nodes, each reference with its nested packed state (the sections RepositoryObject,
// PropertyObject, DiagramPart with three references, Component, GraphComponent, Node with four
// floats), then six empty sequences. Decoded by the stub's argument classes into the node
// proxies, and the nodes written again as a reply carries them (each reference with its packed
// state), against plain libtirpc memory-stream code doing the same with plain records. Prints
// the time ratios and their goals.

#include "bench/plainxdr.h"
#include "bench/ratioreporter.h"
#include "orb/calls/orb_args.h"
#include "orb/calls/packedobject.h"
#include "orb/wire/memrecstream.h"
#include "repository/interfaces.h"
#include "repository/model/cachedstate.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace pim;
using namespace pim::plainxdr;

// One static reply buffer feeds both sides: replyBytes writes it once, reply() keeps it, and the
// timed functions decode it or size their buffers by it. brokerUnpack runs eight out arguments
// over a MemRecStream, while plainReply walks the same bytes with XDR calls into a vector of
// structs. The two write benchmarks decode the reply before their timed loops and then encode the
// nodes again on every pass. XDR data carries no type tags, so the order of fields in replyBytes,
// plainNodeState and plainNodeWrite has to be changed together.
constexpr int nodeCount = 10000;

// --- the plain side ----------------------------------------------------------------------

struct PlainNode {
    PlainId id;
    std::string text, type;
    PlainId corporate, project, system, diagram;
    float x = 0, y = 0, sizeX = 0, sizeY = 0;
};

// The && chain is the read order, and it stops at the first field that fails, leaving the later
// members of n as they were. Two fields of equal size must not be swapped: x and y, for example,
// would still decode without an error but hold each other's values.
bool plainNodeState(XDR *x, PlainNode &n)
{
    return plainSection(x, "RepositoryObject") && plainText(x, n.text) && plainId(x, n.corporate) &&
           plainSection(x, "PropertyObject") && plainSection(x, "DiagramPart") && plainId(x, n.project) &&
           plainId(x, n.system) && plainId(x, n.diagram) && plainSection(x, "Component") && plainText(x, n.type) &&
           plainSection(x, "GraphComponent") && plainSection(x, "Node") && xdr_float(x, &n.x) && xdr_float(x, &n.y) &&
           xdr_float(x, &n.sizeX) && xdr_float(x, &n.sizeY);
}

bool plainReply(XDR *x, int &result, std::vector<PlainNode> &nodes)
{
    u_int mark = 0, count = 0;
    // The word in front of the record is read and dropped, and no second mark is looked for, so
    // the reply has to be one unbroken record. count is tested before resize, so a damaged length
    // cannot ask for more than nodeCount elements; a smaller count passes here.
    if (!xdr_u_int(x, &mark) || !xdr_int(x, &result) || !xdr_u_int(x, &count) || count > nodeCount) return false;
    nodes.resize(count);
    // The identifier comes from the outer stream, the state from the inner one that plainNested
    // hands to the lambda. One bad node ends the whole decode.
    for (PlainNode &n : nodes)
        if (!plainId(x, n.id) || !plainNested(x, [&](XDR *inner) { return plainNodeState(inner, n); })) return false;
    // Six more sequences follow the nodes and have no structs on this side, so they are accepted
    // as zero counts and nothing else.
    for (int empty = 0; empty < 6; ++empty)
        if (!xdr_u_int(x, &count) || count != 0) return false;
    return true;
}

// One node's state as records, their marks patched in; the bytes written.
u_int plainNodeWrite(XDR *x, char *buffer, PlainNode &n)
{
    // Sections lie side by side and are not nested: each open in the chain below is closed before
    // the next one. The two lambdas just shorten the calls so that the chain reads in wire order.
    RecordWriter records(x, buffer);
    auto open = [&](const char *name) { return records.open(name); };
    auto close = [&] { return records.close(); };
    const bool ok = open("RepositoryObject") && plainText(x, n.text) && plainId(x, n.corporate) && close() &&
                    open("PropertyObject") && close() && open("DiagramPart") && plainId(x, n.project) &&
                    plainId(x, n.system) && plainId(x, n.diagram) && close() && open("Component") &&
                    plainText(x, n.type) && close() && open("GraphComponent") && close() && open("Node") &&
                    xdr_float(x, &n.x) && xdr_float(x, &n.y) && xdr_float(x, &n.sizeX) && xdr_float(x, &n.sizeY) &&
                    close();
    // Zero means failure. It cannot be confused with a length, because a state that was written
    // holds at least its section names.
    return ok ? xdr_getpos(x) : 0;
}

// The nodes as a reply carries them: count, then each identifier with its counted state.
bool plainWrite(XDR *x, std::vector<PlainNode> &nodes, std::vector<char> &state)
{
    u_int count = static_cast<u_int>(nodes.size());
    if (!xdr_u_int(x, &count)) return false;
    for (PlainNode &n : nodes) {
        XDR inner;
        // The state goes to a buffer of its own first, because its length precedes its bytes in
        // the reply and is known only once the last record is closed. Every node starts again at
        // the front of that buffer, so it has to hold the largest single state, not their sum.
        xdrmem_create(&inner, state.data(), static_cast<u_int>(state.size()), XDR_ENCODE);
        u_int length = plainNodeWrite(&inner, state.data(), n);
        xdr_destroy(&inner);
        // xdr_bytes takes the address of a pointer, hence the local variable. Passing length as
        // its own maximum makes the bound check pass for any size. The call writes the length, the
        // bytes and padding up to a multiple of four.
        char *bytes = state.data();
        if (!length || !plainId(x, n.id) || !xdr_bytes(x, &bytes, &length, length)) return false;
    }
    return true;
}

// --- the bytes both sides read --------------------------------------------------------------

std::vector<char> replyBytes()
{
    std::vector<char> reply;
    Writer w(reply);
    w.record([&] {
        // brokerUnpack tests for exactly this result, so the two have to agree.
        w.word(1);
        w.word(nodeCount);
        for (int i = 0; i < nodeCount; ++i) {
            // Serials run from 100 to 10099, one for each node, clear of the serials 1 to 4 used
            // for the owners below.
            w.id("Node", 100 + i);
            w.counted([i](Writer &s) {
                s.record([&] {
                    s.text("RepositoryObject");
                    s.text("node " + std::to_string(i));
                    s.id("Corporate", 1);
                });
                s.record([&] { s.text("PropertyObject"); });
                s.record([&] {
                    s.text("DiagramPart");
                    s.id("Project", 2);
                    s.id("System", 3);
                    s.id("Graph", 4);
                });
                s.record([&] {
                    s.text("Component");
                    s.text("class");
                });
                s.record([&] { s.text("GraphComponent"); });
                s.record([&] {
                    s.text("Node");
                    // bit_cast keeps the float's bits, which is the form xdr_float reads. Node 3,
                    // for example, gets 30, 20, 80.5 and 40.25.
                    for (float value : {10.0f * i, 20.0f, 80.5f, 40.25f}) s.word(std::bit_cast<u_int>(value));
                });
            });
        }
        // These are the counts of connectors, connected nodes, segments, labels, item references
        // and properties, in the order brokerUnpack decodes them.
        for (int empty = 0; empty < 6; ++empty) w.word(0);
    });
    return reply;
}

const std::vector<char> &reply()
{
    // Built on the first call and kept until the process ends, so pointers into it stay valid
    // across benchmarks.
    static const std::vector<char> bytes = replyBytes();
    return bytes;
}

// --- the broker side -----------------------------------------------------------------------

struct GraphParts {
    ORB_Sequence<Node> nodes;
    ORB_Sequence<Connector> connectors;
    ORB_Sequence<ConnectedNode> connectedNodes;
    ORB_Sequence<Segment> segments;
    ORB_Sequence<CompLabel> labels;
    ORB_Sequence<CompItemRef> itemRefs;
    ORB_Sequence<PropertyValue> properties;
};

// The reply decoded as the load stub's arguments decode it.
bool brokerUnpack(GraphParts &parts)
{
    MemRecStream results(ORB_streamBase::decode);
    // The stream is told that references carry packed states before any argument is decoded, since
    // each node in this reply has its state behind its identifier.
    results.setPackedStates(true);
    results.appendBytes(reply().data(), static_cast<std::uint32_t>(reply().size()));
    // Has to come after the bytes are appended and before the first decode, just as the plain side
    // drops the mark word before it reads the result.
    results.skipRecord();
    // The start value differs from the 1 in the reply, so a result that was never stored fails the
    // check at the end.
    std::int32_t result = -1;
    ORB_IntArg resultArgument(ORB_AbstractArgument::out, &result);
    ORB_NodeSeqArg nodes(ORB_AbstractArgument::out, &parts.nodes);
    ORB_ConnectorSeqArg connectors(ORB_AbstractArgument::out, &parts.connectors);
    ORB_ConnectedNodeSeqArg connectedNodes(ORB_AbstractArgument::out, &parts.connectedNodes);
    ORB_SegmentSeqArg segments(ORB_AbstractArgument::out, &parts.segments);
    ORB_CompLabelSeqArg labels(ORB_AbstractArgument::out, &parts.labels);
    ORB_CompItemRefSeqArg itemRefs(ORB_AbstractArgument::out, &parts.itemRefs);
    ORB_PropertyValueSeqArg properties(ORB_AbstractArgument::out, &parts.properties);
    // The list is in wire order, as each argument goes on where the one before it left the shared
    // stream. No error is looked at between them; the stream is asked once, after the last.
    for (ORB_AbstractArgument *argument : std::initializer_list<ORB_AbstractArgument *>{
             &resultArgument, &nodes, &connectors, &connectedNodes, &segments, &labels, &itemRefs, &properties})
        argument->decode(results);
    // The count is tested before elementAt, so a short sequence is not indexed past its end. The
    // last node stands for the rest: its proxy must be in the loaded state, which an identifier
    // without its state would not give.
    return !results.error() && result == 1 && parts.nodes.count() == nodeCount &&
           parts.nodes.elementAt(nodeCount - 1).proxy()->storedState() == ORB_proxy::loaded;
}

void BM_BrokerUnpack(benchmark::State &state)
{
    for (auto _ : state) {
        // Made and destroyed within the pass, so the time includes giving up the sequences, as it
        // includes freeing the vector on the plain side.
        GraphParts parts;
        if (!brokerUnpack(parts)) state.SkipWithError("unpacking failed");
        benchmark::DoNotOptimize(parts.nodes);
    }
    // Runs after the timing has stopped, when the last GraphParts is already gone.
    releaseCachedStates();
}

void BM_PlainUnpack(benchmark::State &state)
{
    for (auto _ : state) {
        int result = -1;
        std::vector<PlainNode> nodes;
        XDR x;
        // xdrmem_create takes a non-const pointer for both directions. With XDR_DECODE the buffer
        // is just read, so the cast does not lead to changes in the shared reply.
        xdrmem_create(&x, const_cast<char *>(reply().data()), static_cast<u_int>(reply().size()), XDR_DECODE);
        if (!plainReply(&x, result, nodes)) state.SkipWithError("decoding failed");
        xdr_destroy(&x);
        benchmark::DoNotOptimize(nodes);
    }
}

void BM_BrokerWrite(benchmark::State &state)
{
    // Decoded once ahead of the loop, so the passes below time encoding alone. parts has to
    // outlive the loop, because the node pointers are taken from it.
    GraphParts parts;
    brokerUnpack(parts);
    for (auto _ : state) {
        MemRecStream out(ORB_streamBase::encode);
        out << static_cast<std::int32_t>(parts.nodes.count());
        for (int i = 0; i < parts.nodes.count(); ++i) {
            Node_proxy *node = parts.nodes.elementAt(i).proxy();
            // A new PackedObject for every node keeps one node's state from running into the next.
            PackedObject packed(ORB_streamBase::encode);
            node->pack(packed);
            // The qualified name picks the id of ORB_proxy itself, whatever a derived class may
            // declare under that name. The state follows the identifier, as in replyBytes.
            out << node->ORB_proxy::id() << packed;
        }
        if (out.error()) state.SkipWithError("encoding failed");
        benchmark::DoNotOptimize(out.size());
    }
    releaseCachedStates();
}

void BM_PlainWrite(benchmark::State &state)
{
    int result = -1;
    std::vector<PlainNode> nodes;
    XDR in;
    xdrmem_create(&in, const_cast<char *>(reply().data()), static_cast<u_int>(reply().size()), XDR_DECODE);
    plainReply(&in, result, nodes);
    xdr_destroy(&in);
    // Scratch space for one state at a time. A state over 4096 bytes makes the XDR calls fail, and
    // plainNodeWrite then returns 0, which ends the pass with an error.
    std::vector<char> stateBuffer(4096);
    for (auto _ : state) {
        // One buffer large enough for the whole reply, as a writer that knows its size takes.
        std::vector<char> buffer(reply().size() + 4096);
        XDR x;
        xdrmem_create(&x, buffer.data(), static_cast<u_int>(buffer.size()), XDR_ENCODE);
        if (!plainWrite(&x, nodes, stateBuffer)) state.SkipWithError("encoding failed");
        // The position after the last write is the encoded length; it has to be taken before
        // xdr_destroy.
        benchmark::DoNotOptimize(xdr_getpos(&x));
        xdr_destroy(&x);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // Broker and plain functions alternate, and the two goal texts belong to the unpack pair and
    // the write pair in that order.
    return pim::runAgainstXdrmem(argc, argv, BM_BrokerUnpack, BM_PlainUnpack, BM_BrokerWrite, BM_PlainWrite,
                                 {" (goal: 1.5)", " (goal: 1.5)"});
}
