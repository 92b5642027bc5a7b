#pragma once

// The process-wide vocabulary of semantic types: the built-in types, made on first use, and
// the two special types NIL and ANY, held apart. Every type lives until the process ends.

#include "foundation/text/string.h"
#include "repository/context/semantic/smtype.h"

#include <cstddef>

namespace pim {

class SMTypeDB {
public:
    // The type of the name; ANY for "ANY"; NIL for any other name it does not hold.
    static SMType &find(const String &name);
    // The default type of a component type; NIL when none.
    static SMType &findDefault(const String &componentType);
    static SMType &nil();
    static SMType &any();
    static const String &nilName();
    static const String &anyName();
    // Builds the types once per process, failed or not: 0; -1 when a component type or a
    // default was refused (with report, the messages are printed and cleared).
    static int load(int report);
    // What makes every type from now on; null for plain SMType objects.
    static void setTypeCreator(SMType *(*creator)());
    static SMType *create();

    // The types in the order they were entered, for the iterator.
    static std::size_t count();
    static SMType *at(std::size_t index);
};

// The types of the database that have a component type (every type for an empty one).
class SMTypeIter : public virtual RTTI {
public:
    explicit SMTypeIter(const String &componentType);
    ~SMTypeIter() override = default;

    void *castTo(const std::type_info &type) override;

    SMType *first();
    SMType *next();
    SMType *current() const;
    // current() and next(), with NIL at the end.
    SMType &value() const;
    SMType &advance();

private:
    SMType *settle();

    String filter_;
    std::size_t position_ = 0;
};

}  // namespace pim
