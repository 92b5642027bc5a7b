/*
 * Keeps property values by name; bulk filling passes through add(), and text lookup through
 * find().
 */
#include "repository/context/semantic/propertycache.h"

namespace pim {

void PropertyCache::add(const PropertyValue &value)
{
    values_.set(value->name(), value);
}

void PropertyCache::addAll(const ORB_Sequence<PropertyValue> &values)
{
    // Null elements are skipped, because add() reads the name from the value itself.
    for (int i = 0; i < values.count(); ++i)
        if (values.elementAt(i)) add(values.elementAt(i));
}

PropertyValue PropertyCache::find(const String &name) const
{
    const PropertyValue *value = values_.find(name);
    return value ? *value : PropertyValue();
}

String PropertyCache::valueOf(const String &name) const
{
    const PropertyValue value = find(name);
    return value ? value->value() : String();
}

ORB_Sequence<PropertyValue> PropertyCache::properties() const
{
    ORB_Sequence<PropertyValue> all;
    ValueDictIter<String, PropertyValue> iter(values_);
    // Index count() is one past the end, so the sequence grows by one per value.
    for (auto *entry = iter.first(); entry; entry = iter.next()) all.elementAt(all.count(), 1) = entry->value;
    return all;
}

}  // namespace pim
