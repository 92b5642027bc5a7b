#pragma once

// A change notice for one object, sent in both directions: the client tells the server which
// objects it released, the server tells the client which changed or were deleted. A delta list
// is an ORB_Sequence<ObjectDelta>.

#include "orb/wire/obid.h"

#include <cstdint>

namespace pim {

class ObjectDelta {
public:
    enum Kind { released = 0, changed = 3, deleted = 4 };
    // Kinds from this value up (and, read unsigned, every negative one) mean nothing.
    static constexpr std::uint32_t firstUnknownKind = 5;

    ObjectDelta() = default;
    ObjectDelta(const OBID &object, std::int32_t kind) : object(object), kind(kind) {}

    OBID object;
    std::int32_t kind = released;
};

ORB_ostream &operator<<(ORB_ostream &stream, const ObjectDelta &delta);
// An unknown kind raises ERROR 120036 and sets bit 2.
ORB_istream &operator>>(ORB_istream &stream, ObjectDelta &delta);

}  // namespace pim
