#pragma once

// The pieces of the repository's peer tests: identifiers on the peer's implementations, the
// text form of handles and sequences, reply records in the peer's hexadecimal form, and one
// sample call per interface with the argument bytes it must send.

#include "repository/interfaces.h"

#include "orb/tests/peerfixture.h"
#include "repository/model/cachedstate.h"
#include "repository/model/tests/proxystates.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace pim::testing::samples {

constexpr std::uint32_t repository = 0x00030001;  // TCP, on the peer's own host
constexpr std::uint32_t datagrams = 0x00040001;  // UDP, which gives up after its short time-out

inline const char *const implementations = R"(
  "implementations": [
    {"id": 131073, "name": "NameServer", "protocol": "udp"},
    {"id": 196609, "name": "repository", "protocol": "tcp", "host": "127.0.0.1", "flags": 1},
    {"id": 262145, "name": "datagrams", "protocol": "udp", "host": "127.0.0.1", "flags": 1}
  ])";

inline Ident ident(const char *className, std::uint32_t serial)
{
    return {className, serial, 0, repository};
}

template <class Handle> Handle handleOf(const char *className, std::uint32_t serial)
{
    return Handle(idOf(ident(className, serial)));
}

// "Class serial" of a handle, "null" for the null handle.
template <class Proxy> std::string describe(const ORB_Handle<Proxy> &handle)
{
    if (handle.isNull()) return "null";
    const OBID &id = static_cast<ORB_proxy *>(handle.proxy())->id();
    return std::string(id.className().text()) + " " + std::to_string(id.serial());
}

template <class T> std::string describe(const ORB_Sequence<T> &sequence)
{
    std::string text = "[";
    for (int i = 0; i < sequence.count(); ++i) text += (i ? ", " : "") + describe(sequence.elementAt(i));
    return text + "]";
}

inline std::string describe(std::int32_t value)
{
    return std::to_string(value);
}

// A reply's results record holding `fields`, as hexadecimal text with its record mark.
inline std::string resultsRecord(const StateBytes &fields)
{
    StateBytes record;
    record.word(0x80000000u | static_cast<std::uint32_t>(fields.fields().size()));
    return record.hexFields() + fields.hexFields();
}

inline StateBytes intResult(std::int32_t value)
{
    return std::move(StateBytes().integer(value));
}
inline StateBytes refResult(const Ident &id)
{
    return std::move(StateBytes().ref(id).noState());
}
inline StateBytes nilResult()
{
    return std::move(StateBytes().ref(testing::nilIdent).noState());
}

// The packed state of a controlled object whose own section follows, in a results record.
inline StateBytes packedResult(const std::function<void(StateBytes &)> &own, const std::vector<std::string> &bases = {})
{
    StateBytes state;
    state.controlled("sample", ident("Corporate", 1), testing::nilIdent);
    for (const std::string &base : bases) state.section(base);
    own(state);
    return std::move(StateBytes().bytesOf(state.bytes()));
}

struct Sample {
    const char *interface;
    int method;
    std::function<std::string()> call;
    StateBytes arguments;
    StateBytes results;
    std::string expected;
};

// The peer's scenario: each sample's method answers with its results record; `more` adds rules.
inline std::string scenario(const std::vector<Sample> &cases, const std::string &more = "")
{
    std::string rules;
    for (const Sample &one : cases)
        rules += std::string(rules.empty() ? "" : ",\n") + R"({"iface": ")" + one.interface + R"(", "method": )" +
                 std::to_string(one.method) + R"(, "answer": {"resultsBytes": ")" + resultsRecord(one.results) + "\"}}";
    return std::string("{") + implementations + ", \"rules\": [" + rules + more + "]}";
}

// Runs every sample against the peer: its reply decoded, its argument bytes as logged, nothing
// raised; the samples cover `interfaces` interfaces.
inline void checkSamples(PeerFixture &fixture, const std::vector<Sample> &cases, std::size_t interfaces)
{
    std::set<std::string> covered;
    for (const Sample &one : cases) {
        SCOPED_TRACE(std::string(one.interface) + "." + std::to_string(one.method));
        covered.insert(one.interface);
        EXPECT_EQ(one.call(), one.expected);
        EXPECT_TRUE(wire::raisedNumbers().empty());
        ExceptionHandler::current()->clear();
        const std::vector<LoggedRequest> sent = fixture.peer.requestsTo(one.interface, one.method);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field("args"), one.arguments.hexFields());
    }
    EXPECT_EQ(covered.size(), interfaces);
    releaseCachedStates();
}

}  // namespace pim::testing::samples
