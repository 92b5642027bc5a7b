#pragma once

// A cast through RTTI that is remembered: it is made again only for another object, or for one
// of another class at the same address (one of the same class there casts alike). For the
// casts that every move of a line asks again. The class is read as typeid reads it, from the
// object itself, which is what RTTI::typeInfo answers, without the call.

#include "foundation/rtti.h"

namespace pim {

template <class T> class CastMemo {
public:
    T *operator()(RTTI *object)
    {
        const std::type_info *type = object ? &typeid(*object) : nullptr;
        if (object != object_ || type != type_) {
            object_ = object;
            type_ = type;
            cast_ = rttiCast<T>(object);
        }
        return cast_;
    }

private:
    const RTTI *object_ = nullptr;
    const std::type_info *type_ = nullptr;
    T *cast_ = nullptr;
};

}  // namespace pim
