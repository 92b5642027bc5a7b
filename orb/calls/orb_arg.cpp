/*
 * Moves packed-state arguments to and from the wire, keeping the place of a missing value.
 */
#include "orb/calls/orb_arg.h"

namespace pim {

void ORB_Arg<PackedObject>::encode(ORB_ostream &stream)
{
    if (value_) {
        stream << *value_;
        return;
    }
    stream.writeBytes(nullptr, 0);
}

void ORB_Arg<PackedObject>::decode(MemRecStream &stream)
{
    if (value_) {
        stream >> *value_;
        return;
    }
    // Reading into a throwaway state advances the stream to the next argument.
    PackedObject discarded(ORB_streamBase::decode);
    stream >> discarded;
}

}  // namespace pim
