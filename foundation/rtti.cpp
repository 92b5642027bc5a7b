/*
 * Ends the chain of castTo() calls at the root class, and merges the answers of several bases into
 * one pointer.
 */
#include "foundation/rtti.h"

#include <initializer_list>

namespace pim {

namespace {

void *agreedCandidate(std::initializer_list<void *> candidates)
{
    void *found = nullptr;
    for (void *candidate : candidates) {
        // One part reached through two bases, as with a shared virtual base, counts once: {p, p,
        // null} gives p, while {p, q} gives null.
        if (!candidate || candidate == found) continue;
        if (found) return nullptr;
        found = candidate;
    }
    return found;
}

}  // namespace

const std::type_info &RTTI::typeInfo() const
{
    return typeid(*this);
}

void *RTTI::castTo(const std::type_info &t)
{
    return isClass<RTTI>(t) ? this : nullptr;
}

void *RTTI::uniqueCast(const std::type_info &, void *a, void *b)
{
    return agreedCandidate({a, b});
}

void *RTTI::uniqueCast(const std::type_info &, void *a, void *b, void *c)
{
    return agreedCandidate({a, b, c});
}

void *RTTI::uniqueCast(const std::type_info &, void *a, void *b, void *c, void *d)
{
    return agreedCandidate({a, b, c, d});
}

}  // namespace pim
