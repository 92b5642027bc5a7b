#pragma once

// A cast that is remembered, for the casts asked again at every move of a line or change of a
// record: it is made again only for another object, or for one of another class at the same
// address (one of the same class there casts alike). The class is read as typeid reads it, from
// the object itself. Objects of the RTTI hierarchy are cast through it, others (a record's
// image) by dynamic_cast.

#include "foundation/rtti.h"

#include <type_traits>
#include <typeinfo>

namespace pim {

template <class T, class From = RTTI> class CastMemo {
public:
    T *operator()(From *object) const
    {
        const std::type_info *type = object ? &typeid(*object) : nullptr;
        if (object != object_ || type != type_) {
            object_ = object;
            type_ = type;
            cast_ = castOf(object);
        }
        return cast_;
    }

private:
    static T *castOf(From *object)
    {
        if constexpr (std::is_base_of_v<RTTI, From>)
            return rttiCast<T>(object);
        else
            return dynamic_cast<T *>(object);
    }

    mutable const From *object_ = nullptr;
    mutable const std::type_info *type_ = nullptr;
    mutable T *cast_ = nullptr;
};

}  // namespace pim
