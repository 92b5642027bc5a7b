#pragma once

// A part that several bases of a proxy reach (a virtual base such as the controlled-object part
// of the levels and versions) is packed and unpacked once per packed state, by whichever base
// comes to it first; the state's table of parts already visited remembers it.

#include "orb/calls/packedobject.h"
#include "orb/wire/memrecstream.h"

namespace pim {

template <class Part> void packSharedPart(PackedObject &state, Part &part)
{
    if (state.firstVisit(&part)) part.Part::pack(state);
}

template <class Part> void unpackSharedPart(MemRecStream &state, Part &part)
{
    if (state.firstVisit(&part)) part.Part::unpack(state);
}

}  // namespace pim
