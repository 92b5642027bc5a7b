#pragma once

// The records of the property information that the bulk property calls carry. The records,
// their stream forms and the two stubs that send them belong to the diagram images and
// property information, which call them; this library only names them. A save sends its
// records as record lists, which refer to them.

#include "orb/calls/orb_recordlist.h"

namespace pim {

class PIProperty;
class PIPropItemRef;
class ItemDelta;
class PropertyDiff;

}  // namespace pim
