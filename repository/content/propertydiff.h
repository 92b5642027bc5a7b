#pragma once

// One property that differs between two property objects: its value object on either side (null
// where the side has none) and its name. The server fills it; the client only hands it on.
//
// On the wire: PropertyValue firstValue, PropertyValue secondValue, string propertyName.

#include "foundation/text/string.h"
#include "repository/model/propertyvalue.h"

namespace pim {

class MemRecStream;
class ORB_ostream;

class PropertyDiff {
public:
    PropertyValue firstValue;
    PropertyValue secondValue;
    String propertyName;
};

// The coders follow ItemDelta's rules.
ORB_ostream &operator<<(ORB_ostream &stream, const PropertyDiff &diff);
MemRecStream &operator>>(MemRecStream &stream, PropertyDiff &diff);

}  // namespace pim
