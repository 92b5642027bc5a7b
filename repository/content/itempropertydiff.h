#pragma once

// The property differences of one work item between two item keepers. The server fills it; the
// client only hands it on.
//
// On the wire: WorkItem workItem, then the sequence of its PropertyDiff records.

#include "repository/content/propertydiff.h"
#include "orb/calls/orb_sequence.h"
#include "repository/content/workitem.h"

namespace pim {

class ItemPropertyDiff {
public:
    WorkItem workItem;
    ORB_Sequence<PropertyDiff> diffs;
};

// The coders follow ItemDelta's rules.
ORB_ostream &operator<<(ORB_ostream &stream, const ItemPropertyDiff &diff);
MemRecStream &operator>>(MemRecStream &stream, ItemPropertyDiff &diff);

}  // namespace pim
