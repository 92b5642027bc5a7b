#pragma once

// The order in which an image's load makes records: each sequence of the reply from its last
// element to its first, through the image's factory; the records are kept in the sequence's
// order for the links resolved after. A reply that names one part twice makes none: its two
// records would be saved as two conflicting changes of the one part.

#include "diagram/image/handleidentity.h"
#include "orb/calls/orb_sequence.h"

#include <unordered_set>
#include <vector>

namespace pim {

template <class Record, class Handle, class Factory>
std::vector<Record *> recordsOf(const ORB_Sequence<Handle> &handles, Factory make)
{
    std::vector<Record *> records(handles.count(), nullptr);
    for (int i = handles.count() - 1; i >= 0; --i) records[i] = make(handles.elementAt(i));
    return records;
}

// Whether one identity stands twice among the elements of the sequences.
template <class... Handles> bool namesAPartTwice(const ORB_Sequence<Handles> &...sequences)
{
    struct IdentityHash {
        std::size_t operator()(const OBID &id) const { return id.hash(); }
    };
    std::unordered_set<OBID, IdentityHash> seen;
    const auto repeats = [&seen](const auto &sequence) {
        for (int i = 0; i < sequence.count(); ++i)
            if (!seen.insert(identityOf(sequence.elementAt(i))).second) return true;
        return false;
    };
    return (repeats(sequences) || ...);
}

}  // namespace pim
