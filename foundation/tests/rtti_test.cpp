/*
 * Checks rttiCast on small class hierarchies whose castTo overrides pass a request up to their
 * bases until a class recognises the type. Classes with one base delegate through castToSelfOr,
 * while Both and Twice merge the answers of their two bases with uniqueCast. The expected values
 * come from static_cast, because a base part may lie at another address than the whole object. A
 * last case feeds uniqueCast plain addresses, without any hierarchy.
 */
#include "foundation/rtti.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

// A diamond over a virtual base: Shape is reached through Left and Right but is one part.
class Shape : public virtual RTTI {
public:
    void *castTo(const std::type_info &t) override { return castToSelfOr<Shape, RTTI>(this, t); }
};

class Left : public virtual Shape {
public:
    void *castTo(const std::type_info &t) override { return castToSelfOr<Left, Shape>(this, t); }
};

class Right : public virtual Shape {
public:
    void *castTo(const std::type_info &t) override { return castToSelfOr<Right, Shape>(this, t); }
};

class Both : public Left, public Right {
public:
    void *castTo(const std::type_info &t) override
    {
        // The own type has to be answered here, since neither base knows Both and the merge below
        // would give null for it.
        if (isClass<Both>(t)) return this;
        // Asked for Shape, both branches return the address of the one shared part, and equal
        // answers count as one.
        return uniqueCast(t, Left::castTo(t), Right::castTo(t));
    }
};

// Twice holds two distinct Counter parts, so a cast to Counter is ambiguous.
class Counter : public virtual RTTI {
public:
    void *castTo(const std::type_info &t) override { return castToSelfOr<Counter, RTTI>(this, t); }
    int value = 0;
};

class First : public Counter {
public:
    void *castTo(const std::type_info &t) override { return castToSelfOr<First, Counter>(this, t); }
};

class Second : public Counter {
public:
    void *castTo(const std::type_info &t) override { return castToSelfOr<Second, Counter>(this, t); }
};

class Twice : public First, public Second {
public:
    void *castTo(const std::type_info &t) override
    {
        if (isClass<Twice>(t)) return this;
        // Asked for Counter, the branches return two different addresses and the merge gives null.
        // RTTI is a virtual base, so for it they agree.
        return uniqueCast(t, First::castTo(t), Second::castTo(t));
    }
};

class Unrelated : public virtual RTTI {};

TEST(RTTI, CastsAcrossAVirtualDiamond)
{
    Both both;
    RTTI *object = &both;
    EXPECT_EQ(object->typeInfo(), typeid(Both));
    EXPECT_EQ(rttiCast<Both>(object), &both);
    EXPECT_EQ(rttiCast<Left>(object), static_cast<Left *>(&both));
    EXPECT_EQ(rttiCast<Right>(object), static_cast<Right *>(&both));
    EXPECT_EQ(rttiCast<Shape>(object), static_cast<Shape *>(&both));
    EXPECT_EQ(rttiCast<RTTI>(object), object);
    EXPECT_EQ(rttiCast<Unrelated>(object), nullptr);

    // From a base's view the cast reaches the whole object and its sibling.
    RTTI *fromRight = static_cast<Right *>(&both);
    // castTo is virtual, so the search starts in Both even though the pointer was made from Right.
    EXPECT_EQ(rttiCast<Left>(fromRight), static_cast<Left *>(&both));
}

TEST(RTTI, TwoDistinctPartsMakeTheCastAmbiguous)
{
    Twice twice;
    RTTI *object = static_cast<First *>(&twice);
    EXPECT_EQ(rttiCast<Counter>(object), nullptr);
    EXPECT_EQ(rttiCast<First>(object), static_cast<First *>(&twice));
    EXPECT_EQ(rttiCast<Second>(object), static_cast<Second *>(&twice));
    EXPECT_EQ(rttiCast<RTTI>(object), object);  // the virtual base is one part
    // Plain twice.value would not compile, as it could mean either Counter part, so the check
    // below names the one inside Second.
    rttiCast<Second>(object)->value = 7;
    EXPECT_EQ(static_cast<Second &>(twice).value, 7);
    EXPECT_EQ(rttiCast<Twice>(static_cast<RTTI *>(nullptr)), nullptr);
}

TEST(RTTI, UniqueCast)
{
    // Only the addresses matter: x and y play two distinct parts. Nulls are ignored and repeats of
    // one address agree, but a single differing address makes the result null, as in the last row.
    int x = 0, y = 0;
    const std::type_info &t = typeid(int);
    struct Case {
        void *result;
        void *expected;
    } cases[] = {
        {RTTI::uniqueCast(t, nullptr, &x), &x},
        {RTTI::uniqueCast(t, &x, &x), &x},
        {RTTI::uniqueCast(t, &x, &y), nullptr},
        {RTTI::uniqueCast(t, nullptr, nullptr), nullptr},
        {RTTI::uniqueCast(t, nullptr, &x, &x), &x},
        {RTTI::uniqueCast(t, &x, nullptr, &y), nullptr},
        {RTTI::uniqueCast(t, nullptr, nullptr, nullptr, &y), &y},
        {RTTI::uniqueCast(t, &x, &x, nullptr, &y), nullptr},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].result, cases[i].expected) << "case " << i;
}

}  // namespace
}  // namespace pim
