/*
 * Streams a server's statistics and its process entries, with matching field order in both
 * directions. An entry is read into a local copy first and assigned only without an error.
 */
#include "orb/services/serverstatistics.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const ORBProcessInfo &info)
{
    return stream << info.number << info.first << info.second;
}

ORB_istream &operator>>(ORB_istream &stream, ORBProcessInfo &info)
{
    ORBProcessInfo read;
    stream >> read.number >> read.first >> read.second;
    if (!stream.error()) info = read;
    return stream;
}

ORB_ostream &operator<<(ORB_ostream &stream, const ServerStatistics &s)
{
    // The process list sits between the second and third value, and the reader must keep that
    // place.
    stream << s.number << s.name << s.object << s.values[0] << s.values[1] << s.processes;
    return stream << s.values[2] << s.values[3];
}

ORB_istream &operator>>(ORB_istream &stream, ServerStatistics &s)
{
    stream >> s.number >> s.name >> s.object >> s.values[0] >> s.values[1] >> s.processes;
    return stream >> s.values[2] >> s.values[3];
}

}  // namespace pim
