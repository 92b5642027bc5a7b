#pragma once

#include <typeinfo>

namespace pim {

// A virtual base through which an object answers whether it is, or contains, a part of a given
// class, also across multiple and virtual inheritance. typeInfo() is the object's own class.
// Every class that derives from it overrides castTo(): with one base through castToSelfOr, with
// several by returning `this` for its own type and otherwise merging its bases' answers with
// uniqueCast, e.g.
//
//     void *Both::castTo(const std::type_info &t)
//     {
//         if (isClass<Both>(t))
//             return this;
//         return uniqueCast(t, Left::castTo(t), Right::castTo(t));
//     }
//
// The pointer returned points to the part of class t, so it converts back with static_cast.
class RTTI {
public:
    virtual ~RTTI() = default;
    virtual const std::type_info &typeInfo() const;
    virtual void *castTo(const std::type_info &t);

    // The one part that the candidates agree on: null when none is non-null, or when two
    // different parts of the asked class exist (the cast would be ambiguous).
    static void *uniqueCast(const std::type_info &t, void *a, void *b);
    static void *uniqueCast(const std::type_info &t, void *a, void *b, void *c);
    static void *uniqueCast(const std::type_info &t, void *a, void *b, void *c, void *d);
};

// Whether two type informations name one class. Each class has one type information object in
// the process, its address the class's tag: the toolkit module binds its data to the program's
// copies (see program/CMakeLists.txt), so a cast that misses costs a comparison of addresses per
// level instead of a comparison of mangled names.
inline bool sameClass(const std::type_info &a, const std::type_info &b)
{
    return &a == &b;
}

// Whether the asked class is T.
template <class T> bool isClass(const std::type_info &asked)
{
    return sameClass(asked, typeid(T));
}

// castTo of a class with one base: `self` for its own class, else the base's answer.
template <class Self, class Base> void *castToSelfOr(Self *self, const std::type_info &type)
{
    return isClass<Self>(type) ? static_cast<void *>(self) : self->Base::castTo(type);
}

// The part of `object` that is of class T, or null.
template <class T> T *rttiCast(RTTI *object)
{
    return object ? static_cast<T *>(object->castTo(typeid(T))) : nullptr;
}

}  // namespace pim
