#pragma once

// A Tcl object held without owning it: it answers null once the object is gone or has lost its
// command (deleted, its program part waiting for the loop to free it), also when a new object
// took its address.

#include "tclobj/objects/tclobject.h"

#include <cstdint>

namespace pim {

class WeakTclObject {
public:
    WeakTclObject() = default;
    explicit WeakTclObject(TclObject *object) : object_(object), serial_(object ? object->serial() : 0) {}

    TclObject *get() const
    {
        return object_ && TclObject::isLive(object_) && object_->serial() == serial_ && object_->hasCommand() ? object_
                                                                                                              : nullptr;
    }

private:
    TclObject *object_ = nullptr;
    std::uint64_t serial_ = 0;
};

}  // namespace pim
