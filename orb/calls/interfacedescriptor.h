#pragma once

// The constant description of one interface that every request names: the name shown in
// messages, the class name used on the wire, and the method table. Requests are built by row
// number and send the row's method index, which need not equal the row number.

namespace pim {

struct MethodRow {
    const char *signature;  // "_packObject()", shown in messages and usage texts
    int index;  // sent on the wire
    int reserved;
};

struct InterfaceDescriptor {
    const char *displayName;
    const char *className;
    int rowCount;
    const MethodRow *rows;
    int reserved[2];

    // The row serving a received method index; an index without a row is FATAL 120045.
    const MethodRow *rowOfIndex(int index) const;
};

// Row 0 of every interface.
constexpr const char *packObjectSignature = "_packObject()";

// The untyped base: display name "ORB_class", class name "ORB", no rows.
extern const InterfaceDescriptor ORB_classDescriptor;

}  // namespace pim
