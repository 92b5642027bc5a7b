#pragma once

// Arguments of value types. Each points to the caller's value (null until the caller sets
// it): an input is encoded from it, an output or result decoded into it in place.

#include "foundation/text/string.h"
#include "orb/calls/orb_abstractargument.h"
#include "orb/calls/orb_sequence.h"
#include "orb/calls/packedobject.h"
#include "orb/wire/memrecstream.h"

#include <cstdint>

namespace pim {

template <class T> class ORB_Arg : public ORB_AbstractArgument {
public:
    explicit ORB_Arg(int direction, T *value = nullptr) : ORB_AbstractArgument(direction), value_(value) {}

    void setValue(T *value) { value_ = value; }
    T *value() const { return value_; }

    // Without a value the argument still takes its place on the wire, as a default value,
    // so that the arguments after it are read where they were written.
    void encode(ORB_ostream &stream) override
    {
        if (value_)
            stream << *value_;
        else
            stream << T();
    }
    // Decoded in place: the stream operators leave a value they cannot read in full as it was.
    void decode(MemRecStream &stream) override
    {
        if (value_) {
            stream >> *value_;
            return;
        }
        T discarded = T();
        stream >> discarded;
    }
    void releaseValue() override
    {
        delete value_;
        value_ = nullptr;
    }

private:
    T *value_;
};

// A packed state travels as counted bytes and is read into the caller's state directly.
template <> class ORB_Arg<PackedObject> : public ORB_AbstractArgument {
public:
    explicit ORB_Arg(int direction, PackedObject *value = nullptr) : ORB_AbstractArgument(direction), value_(value) {}

    void setValue(PackedObject *value) { value_ = value; }
    PackedObject *value() const { return value_; }

    void encode(ORB_ostream &stream) override;
    void decode(MemRecStream &stream) override;
    void releaseValue() override
    {
        delete value_;
        value_ = nullptr;
    }

private:
    PackedObject *value_;
};

using ORB_IntArg = ORB_Arg<std::int32_t>;
using ORB_StringArg = ORB_Arg<String>;
using ORB_IntSeqArg = ORB_Arg<ORB_Sequence<std::int32_t>>;
using ORB_StringSeqArg = ORB_Arg<ORB_Sequence<String>>;

}  // namespace pim
