#pragma once

// The properties of one semantic object by name, filled once from its work item or its first
// component.

#include "foundation/text/string.h"
#include "foundation/containers/valuedict.h"
#include "repository/model/propertyvalue.h"

namespace pim {

class PropertyCache {
public:
    int count() const { return values_.count(); }
    // Stored under its name; a present name's value is replaced.
    void add(const PropertyValue &value);
    void addAll(const ORB_Sequence<PropertyValue> &values);
    // Null when the name is not cached.
    PropertyValue find(const String &name) const;
    // The value text of the property, or the empty string.
    String valueOf(const String &name) const;
    // Every cached value, in the dictionary's order.
    ORB_Sequence<PropertyValue> properties() const;

private:
    ValueDict<String, PropertyValue> values_{hashString, 2};
};

}  // namespace pim
