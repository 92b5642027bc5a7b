#pragma once

// A server's report to its broker, which the client only carries, and the processes it lists.

#include "orb/calls/orb_sequence.h"
#include "orb/wire/obid.h"

#include "foundation/text/string.h"

#include <cstdint>

namespace pim {

// One process of a statistics report.
class ORBProcessInfo {
public:
    // Of the first string and the number; equal values hash alike.
    std::uint32_t hash() const { return first.hash() + static_cast<std::uint32_t>(number); }
    bool operator==(const ORBProcessInfo &other) const
    {
        return number == other.number && first == other.first && second == other.second;
    }

    std::int32_t number = -1;  // -1 when unset
    String first;
    String second;
};

ORB_ostream &operator<<(ORB_ostream &stream, const ORBProcessInfo &info);
ORB_istream &operator>>(ORB_istream &stream, ORBProcessInfo &info);

class ServerStatistics {
public:
    std::uint32_t number = 0;
    String name;
    OBID object;
    std::int32_t values[4] = {0, 0, 0, 0};  // fields 4, 5, 7 and 8 of the report
    ORB_Sequence<ORBProcessInfo> processes;
};

ORB_ostream &operator<<(ORB_ostream &stream, const ServerStatistics &statistics);
// The process list is replaced only when all its elements were read.
ORB_istream &operator>>(ORB_istream &stream, ServerStatistics &statistics);

}  // namespace pim
