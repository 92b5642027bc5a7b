#pragma once

// The step the repository state targets share: the bytes unpacked into each proxy, once as a
// packed state of its own and once nested after a reference in a results record.

#include "orb/calls/orb_object.h"
#include "orb/calls/orb_proxy.h"
#include "orb/calls/packedobject.h"
#include "orb/wire/memrecstream.h"

#include <cstddef>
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

}  // namespace pim::fuzzing
