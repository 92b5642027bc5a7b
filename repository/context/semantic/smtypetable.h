#pragma once

// The built-in semantic types as data: name, whether an object of the type is a repository item
// (else a diagram's component), the item type code ("-" for none), whether the type is a
// candidate default, and its component types, each "component:label" ("-" where the component
// has no label that names the object), the first deciding the kind of the type's objects.

#include <cstddef>

namespace pim {

struct BuiltInType {
    const char *name;
    bool item;
    const char *itemType;
    bool isDefault;
    const char *components;
};

inline constexpr std::size_t builtInTypeCount = 115;
extern const BuiltInType builtInTypes[builtInTypeCount];

}  // namespace pim
