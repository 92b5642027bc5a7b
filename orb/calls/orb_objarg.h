#pragma once

// An argument whose value is a handle: it travels as an object reference. It carries the
// parameter's name for messages and whether a null handle may be sent.

#include "orb/calls/orb_abstractargument.h"
#include "orb/wire/memrecstream.h"
#include "orb/wire/obid.h"
#include "orb/wire/orb_ostream.h"

namespace pim {

template <class Handle> class ORB_ObjArg : public ORB_AbstractArgument {
public:
    explicit ORB_ObjArg(int direction, const char *name = nullptr, int required = 0)
        : ORB_AbstractArgument(direction), name_(name), required_(required)
    {}

    void setValue(Handle *value) { value_ = value; }
    Handle *value() const { return value_; }
    const char *name() const { return name_; }
    int required() const { return required_; }

    // A required null handle raises 120039 and marks the stream, so the request is not sent.
    void encode(ORB_ostream &stream) override
    {
        if (!value_) {
            stream << OBID::nil;
            return;
        }
        if (required_) checkRequiredObject(stream, *value_, name_);
        stream << *value_;
    }
    void decode(MemRecStream &stream) override
    {
        if (value_) {
            stream >> *value_;
            return;
        }
        Handle discarded;
        stream >> discarded;
    }
    void releaseValue() override
    {
        delete value_;
        value_ = nullptr;
    }

private:
    Handle *value_ = nullptr;
    const char *name_;
    int required_;
};

}  // namespace pim
