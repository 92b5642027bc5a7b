#pragma once

// The mixin of every Tcl object made for a customisation object: it holds the object (not
// owned). Holder and object unlink whichever goes first: a holder that goes clears the
// object's link to it, an object that goes clears the holder's.

#include "foundation/rtti.h"

namespace pim {

class CustomizeObject;

class ObjectHolder : public virtual RTTI {
public:
    ObjectHolder() = default;
    ~ObjectHolder() override;
    ObjectHolder(const ObjectHolder &) = delete;
    ObjectHolder &operator=(const ObjectHolder &) = delete;

    void *castTo(const std::type_info &type) override;

    CustomizeObject *object() const { return object_; }
    void setObject(CustomizeObject *object) { object_ = object; }

private:
    CustomizeObject *object_ = nullptr;
};

}  // namespace pim
