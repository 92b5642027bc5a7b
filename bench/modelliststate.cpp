// A ModelList of 10,000 models as a reply brings it: the list's reference with its nested
// packed state (the controlled-object sections, "ControlledList", "ModelList" with 10,000
// references), then the sequence of the 10,000 models, each reference with its nested state
// ("Model": three strings, a date, an int, a date, two strings). Unpacked into the proxies and
// written again (the list's packed state) against plain libtirpc memory-stream code that reads
// the same bytes into plain records and writes the same list state. Prints the time ratios and
// the unpacking's goal.

#include "bench/plainxdr.h"
#include "bench/ratioreporter.h"
#include "orb/calls/packedobject.h"
#include "orb/wire/receivestream.h"
#include "repository/interfaces.h"
#include "repository/model/cachedstate.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <rpc/xdr.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace pim;
using namespace pim::plainxdr;

constexpr int modelCount = 10000;

// --- the plain side: its own records and coders ------------------------------------------

struct PlainModel {
    PlainId id;
    std::string text, name, type, creator, reserveUser, reserveComments;
    PlainId corporate, securityLevel;
    u_int actions = 0;
    int hasRights = 0, createTime = 0, reserved = 0, reserveTime = 0;
};

bool plainControlled(XDR *x, PlainModel &m)
{
    return plainSection(x, "RepositoryObject") && plainText(x, m.text) && plainId(x, m.corporate) &&
           plainSection(x, "PropertyObject") && plainSection(x, "Controlled") && xdr_u_int(x, &m.actions) &&
           xdr_int(x, &m.hasRights) && plainId(x, m.securityLevel) && plainSection(x, "ControlledObject");
}

struct PlainList {
    PlainId id;
    PlainModel list;  // its controlled-object part
    int hasNewChildRights = 0;
    PlainId owner;
    std::vector<PlainId> models;
};

bool plainListState(XDR *x, PlainList &l)
{
    u_int none = 0;
    if (!plainControlled(x, l.list) || !plainSection(x, "ControlledList") || !xdr_int(x, &l.hasNewChildRights) ||
        !plainId(x, l.owner) || !xdr_u_int(x, &none) || !plainSection(x, "ModelList"))
        return false;
    u_int count = 0;
    if (!xdr_u_int(x, &count) || count > modelCount) return false;
    l.models.resize(count);
    for (PlainId &id : l.models)
        if (!plainId(x, id)) return false;
    return true;
}

bool plainModelState(XDR *x, PlainModel &m)
{
    return plainControlled(x, m) && plainSection(x, "Model") && plainText(x, m.name) && plainText(x, m.type) &&
           plainText(x, m.creator) && xdr_int(x, &m.createTime) && xdr_int(x, &m.reserved) &&
           xdr_int(x, &m.reserveTime) && plainText(x, m.reserveUser) && plainText(x, m.reserveComments);
}

bool plainReply(XDR *x, PlainList &list, std::vector<PlainModel> &models)
{
    u_int mark = 0;
    if (!xdr_u_int(x, &mark) || !plainId(x, list.id) ||
        !plainNested(x, [&](XDR *inner) { return plainListState(inner, list); }))
        return false;
    u_int count = 0;
    if (!xdr_u_int(x, &count) || count > modelCount) return false;
    models.resize(count);
    for (PlainModel &m : models)
        if (!plainId(x, m.id) || !plainNested(x, [&](XDR *inner) { return plainModelState(inner, m); })) return false;
    return true;
}

// --- the bytes both sides read --------------------------------------------------------------

std::vector<char> replyBytes()
{
    std::vector<char> reply;
    Writer w(reply);
    w.record([&] {
        w.id("ModelList", 10);
        w.counted([](Writer &s) {
            s.controlled("the models");
            s.record([&] {
                s.text("ControlledList");
                s.word(0);
                s.id("Corporate", 1);
                s.word(0);
            });
            s.record([&] {
                s.text("ModelList");
                s.word(modelCount);
                for (int i = 0; i < modelCount; ++i) s.id("Model", 100 + i);
            });
        });
        w.word(modelCount);
        for (int i = 0; i < modelCount; ++i) {
            w.id("Model", 100 + i);
            w.counted([i](Writer &s) {
                s.controlled("a model");
                s.record([&] {
                    s.text("Model");
                    s.text("model " + std::to_string(i));
                    s.text("uml");
                    s.text("ann");
                    s.word(1000 + i);
                    s.word(i % 2);
                    s.word(2000 + i);
                    s.text("bob");
                    s.text("reserved for the review");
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

// --- the broker side -----------------------------------------------------------------------

bool brokerUnpack(ModelList &list, ORB_Sequence<Model> &models)
{
    // The stream a reply's results are read into, as a request receives them.
    const ReceiveStream results;
    results->setPackedStates(true);
    results->appendBytes(reply().data(), static_cast<std::uint32_t>(reply().size()));
    results->skipRecord();
    ORB_ModelListArg listArgument(ORB_AbstractArgument::out, "orb__retval", 0);
    listArgument.setValue(&list);
    ORB_ModelSeqArg modelsArgument(ORB_AbstractArgument::out, &models);
    listArgument.decode(*results);
    modelsArgument.decode(*results);
    return !results->error() && models.count() == modelCount && list.proxy()->storedState() == ORB_proxy::loaded;
}

void BM_BrokerUnpack(benchmark::State &state)
{
    for (auto _ : state) {
        ModelList list;
        ORB_Sequence<Model> models;
        if (!brokerUnpack(list, models)) state.SkipWithError("unpacking failed");
        benchmark::DoNotOptimize(models);
    }
}

void BM_PlainUnpack(benchmark::State &state)
{
    for (auto _ : state) {
        PlainList list;
        std::vector<PlainModel> models;
        XDR x;
        xdrmem_create(&x, const_cast<char *>(reply().data()), static_cast<u_int>(reply().size()), XDR_DECODE);
        if (!plainReply(&x, list, models)) state.SkipWithError("decoding failed");
        xdr_destroy(&x);
        benchmark::DoNotOptimize(models);
    }
}

void BM_BrokerWrite(benchmark::State &state)
{
    ModelList list;
    ORB_Sequence<Model> models;
    brokerUnpack(list, models);
    for (auto _ : state) {
        PackedObject packed(ORB_streamBase::encode);
        list.proxy()->pack(packed);
        benchmark::DoNotOptimize(packed.size());
    }
    releaseCachedStates();
}

// Writes the list's state as the broker does: records with their marks patched in.
u_int plainWrite(XDR *x, char *buffer, PlainList &l)
{
    RecordWriter records(x, buffer);
    auto open = [&](const char *name) { return records.open(name); };
    auto close = [&] { return records.close(); };
    u_int none = 0;
    bool ok = open("RepositoryObject") && plainText(x, l.list.text) && plainId(x, l.list.corporate) && close() &&
              open("PropertyObject") && close() && open("Controlled") && xdr_u_int(x, &l.list.actions) &&
              xdr_int(x, &l.list.hasRights) && plainId(x, l.list.securityLevel) && close() &&
              open("ControlledObject") && close() && open("ControlledList") && xdr_int(x, &l.hasNewChildRights) &&
              plainId(x, l.owner) && xdr_u_int(x, &none) && close() && open("ModelList");
    u_int count = static_cast<u_int>(l.models.size());
    ok = ok && xdr_u_int(x, &count);
    for (PlainId &id : l.models) ok = ok && plainId(x, id);
    return ok && close() ? xdr_getpos(x) : 0;
}

void BM_PlainWrite(benchmark::State &state)
{
    PlainList list;
    std::vector<PlainModel> models;
    XDR in;
    xdrmem_create(&in, const_cast<char *>(reply().data()), static_cast<u_int>(reply().size()), XDR_DECODE);
    plainReply(&in, list, models);
    xdr_destroy(&in);
    for (auto _ : state) {
        // One buffer large enough for the whole state, as a writer that knows its size takes.
        std::vector<char> buffer(1 << 20);
        XDR x;
        xdrmem_create(&x, buffer.data(), static_cast<u_int>(buffer.size()), XDR_ENCODE);
        const u_int written = plainWrite(&x, buffer.data(), list);
        xdr_destroy(&x);
        if (!written) state.SkipWithError("encoding failed");
        benchmark::DoNotOptimize(written);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // The list's unpacking is the row with a goal.
    return pim::runAgainstXdrmem(argc, argv, BM_BrokerUnpack, BM_PlainUnpack, BM_BrokerWrite, BM_PlainWrite,
                                 {" (goal: 1.5)", ""});
}
