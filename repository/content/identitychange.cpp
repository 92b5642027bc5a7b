/*
 * Codes a rename's two identifiers, old before new, in both directions.
 */
#include "repository/content/identitychange.h"

#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const IdentityChange &change)
{
    return stream << change.oldId << change.newId;
}

ORB_istream &operator>>(ORB_istream &stream, IdentityChange &change)
{
    // Read aside, so a failure at newId cannot leave a mixed pair.
    IdentityChange read;
    stream >> read.oldId >> read.newId;
    if (!stream.error()) change = read;
    return stream;
}

}  // namespace pim
