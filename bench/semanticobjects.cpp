// A semantic model query answering 10,000 semantic nodes, each reference with its nested packed
// state (the sections SMRepObject with the type name "Class", origin, item and work item, and
// SMRepNode with one graph component), decoded by the query's result argument; the model then
// makes one client object per repository object, and every object is asked for again. Against
// the same decoding with a std::unordered_map keyed by OBID in place of the model's table.
// Prints the time ratio.

#include "bench/plainxdr.h"
#include "bench/ratioreporter.h"
#include "orb/calls/orb_args.h"
#include "orb/wire/memrecstream.h"
#include "repository/context/interfaces.h"
#include "repository/context/semantic/smmodel.h"
#include "repository/context/semantic/smnode.h"
#include "repository/context/semantic/smtypedb.h"
#include "repository/model/cachedstate.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace {

using namespace pim;
using namespace pim::plainxdr;

constexpr int objectCount = 10000;

std::vector<char> replyBytes()
{
    std::vector<char> reply;
    Writer w(reply);
    w.record([&] {
        w.word(objectCount);
        for (int i = 0; i < objectCount; ++i) {
            w.id("SMRepNode", 100 + i);
            w.counted([i](Writer &s) {
                s.record([&] {
                    s.text("SMRepObject");
                    s.text("Class");
                    s.word(0);
                    s.id("Item", 20000 + i);
                    s.id("WorkItem", 40000 + i);
                });
                s.record([&] {
                    s.text("SMRepNode");
                    s.word(1);
                    s.id("Node", 60000 + i);
                });
            });
        }
    });
    return reply;
}

const std::vector<char> &reply()
{
    static const std::vector<char> bytes = replyBytes();
    return bytes;
}

ORB_Sequence<SMRepObject> answered()
{
    MemRecStream results(ORB_streamBase::decode);
    results.setPackedStates(true);
    results.appendBytes(reply().data(), static_cast<std::uint32_t>(reply().size()));
    results.skipRecord();
    ORB_Sequence<SMRepObject> objects;
    ORB_SMRepObjectSeqArg argument(ORB_AbstractArgument::out, &objects);
    argument.decode(results);
    return objects;
}

// A model without a remote one: the table alone.
class TableModel : public SMModel {
public:
    TableModel() : SMModel(ConfigVersion()) {}
    SMRepModel getRepModel() const override { return {}; }
};

void BM_ModelTable(benchmark::State &state)
{
    for (auto _ : state) {
        const ORB_Sequence<SMRepObject> objects = answered();
        TableModel model;
        VtList<SMObject> list;
        if (model.appendObjects(objects, ExceptionHandler::current()->count(), list) != 0 ||
            list.count() != objectCount)
            state.SkipWithError("the query failed");
        for (int i = 0; i < objects.count(); ++i)
            if (model.objectFor(objects.elementAt(i)) != list.at(i)) state.SkipWithError("another object");
        benchmark::DoNotOptimize(list);
    }
    releaseCachedStates();
}

struct ObidHash {
    std::size_t operator()(const OBID &id) const { return id.hash(); }
};

void BM_UnorderedMap(benchmark::State &state)
{
    TableModel owner;
    for (auto _ : state) {
        const ORB_Sequence<SMRepObject> objects = answered();
        std::unordered_map<OBID, std::unique_ptr<SMNode>, ObidHash> table;
        std::vector<SMNode *> list;
        auto objectFor = [&](const SMRepObject &repObject) {
            auto &slot = table[repObject.proxy()->id()];
            if (!slot && SMTypeDB::find(repObject->typeName()).getObjectKind() == SMType::nodeObject)
                slot = std::make_unique<SMNode>(owner);
            return slot.get();
        };
        for (int i = 0; i < objects.count(); ++i) list.push_back(objectFor(objects.elementAt(i)));
        for (int i = 0; i < objects.count(); ++i)
            if (objectFor(objects.elementAt(i)) != list[i]) state.SkipWithError("another object");
        benchmark::DoNotOptimize(list);
    }
    releaseCachedStates();
}

}  // namespace

int main(int argc, char **argv)
{
    pim::runAgainstPeer(argc, argv, "model/objects", BM_ModelTable, "unordered_map/objects", BM_UnorderedMap,
                        "objects: semantic model table / std::unordered_map by OBID");
    return 0;
}
