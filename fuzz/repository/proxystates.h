#pragma once

// What the repository state targets share: the bytes unpacked into each proxy, once as a packed
// state of its own and once nested after a reference in a results record, then read as a call's
// results.

#include "foundation/messages/exceptionhandler.h"
#include "orb/calls/orb_object.h"
#include "orb/calls/orb_proxy.h"
#include "orb/calls/packedobject.h"
#include "orb/wire/memrecstream.h"
#include "repository/model/cachedstate.h"

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

namespace pim::fuzzing {

// The results record the bytes begin with, or false when they hold none.
inline bool resultsOf(MemRecStream &results, const char *bytes, std::size_t size)
{
    results.setPackedStates(true);
    results.appendBytes(bytes, static_cast<std::uint32_t>(size));
    return results.skipRecord() == 0;
}

inline void unpackIntoEach(const std::vector<ORB_object> &proxies, const char *bytes, std::size_t size)
{
    for (const ORB_object &object : proxies) {
        PackedObject state(1);
        state.appendBytes(bytes, static_cast<std::uint32_t>(size));
        object->unpack(state);

        MemRecStream results(1);
        if (resultsOf(results, bytes, size)) object->readNestedState(results);
    }
}

// One input of a target: the bytes unpacked into every proxy `proxies` makes, then read as a
// results record into the Results (references of whatever class and state the bytes name);
// afterwards the cached states are released and the errors raised cleared, as at a call's end.
template <class... Results>
int fuzzProxyStates(std::vector<ORB_object> (*proxies)(), const std::uint8_t *data, std::size_t size)
{
    if (size > 65536) return 0;
    const char *bytes = reinterpret_cast<const char *>(data);
    {
        unpackIntoEach(proxies(), bytes, size);
        MemRecStream results(1);
        if (resultsOf(results, bytes, size)) {
            std::tuple<Results...> read;
            std::apply([&results](Results &...each) { (results >> ... >> each); }, read);
        }
    }
    releaseCachedStates();
    ExceptionHandler::current()->clear();
    return 0;
}

}  // namespace pim::fuzzing
