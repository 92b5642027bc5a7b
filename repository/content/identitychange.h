#pragma once

// What a rename on the server brings back for one object: the identifier it had and the one of
// the object that takes its place. On the wire the two identifiers follow each other.

#include "orb/wire/obid.h"

namespace pim {

class ORB_istream;
class ORB_ostream;

struct IdentityChange {
    OBID oldId;
    OBID newId;
};

ORB_ostream &operator<<(ORB_ostream &stream, const IdentityChange &change);
// Both identifiers or neither: a change read only in part keeps what it held.
ORB_istream &operator>>(ORB_istream &stream, IdentityChange &change);

}  // namespace pim
