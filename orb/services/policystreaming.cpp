/*
 * Casts a start policy to a 32-bit integer for the wire and back, storing it only when the stream
 * reports no error.
 */
#include "orb/services/policystreaming.h"

#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

#include <cstdint>

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, Policy policy)
{
    return stream << static_cast<std::int32_t>(policy);
}

ORB_istream &operator>>(ORB_istream &stream, Policy &policy)
{
    std::int32_t value = 0;
    stream >> value;
    if (!stream.error()) policy = static_cast<Policy>(value);
    return stream;
}

}  // namespace pim
