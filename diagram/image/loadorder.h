#pragma once

// The order in which an image's load makes records: each sequence of the reply from its last
// element to its first, through the image's factory; the records are kept in the sequence's
// order for the links resolved after.

#include "orb/calls/orb_sequence.h"

#include <vector>

namespace pim {

template <class Record, class Handle, class Factory>
std::vector<Record *> recordsOf(const ORB_Sequence<Handle> &handles, Factory make)
{
    std::vector<Record *> records(handles.count(), nullptr);
    for (int i = handles.count() - 1; i >= 0; --i) records[i] = make(handles.elementAt(i));
    return records;
}

}  // namespace pim
