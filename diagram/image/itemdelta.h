#pragma once

// What a save reports back for an item reference that the server bound to an item: the item and
// the reference record, each by identity (the record's own, not the one it was copied from).
//
// On the wire: OBID itemId, OBID itemRefId.

#include "orb/wire/obid.h"

namespace pim {

class MemRecStream;
class ORB_ostream;

class ItemDelta {
public:
    OBID itemId;
    OBID itemRefId;
};

// Nothing is written to a stream that is not ready to encode, nothing read from one that is not
// ready to decode; a read that fails part-way keeps the fields read so far and the stream's
// error bits tell the caller.
ORB_ostream &operator<<(ORB_ostream &stream, const ItemDelta &delta);
MemRecStream &operator>>(MemRecStream &stream, ItemDelta &delta);

}  // namespace pim
