#pragma once

// What the semantic types read of the component knowledge base: the kind and the diagram code
// of a component type. The knowledge base lives in a higher library and installs its own
// facts; until one is installed, the facts are a table of the kinds of the component types
// the built-in semantic types name, without diagram codes.

#include "foundation/text/string.h"

namespace pim {

// The kinds of component facts.
enum ComponentKind : int {
    compNone = 0,
    compNode = 1,
    compRakeNode = 2,
    compDivConvNode = 3,
    compConn = 4,
    compRakeConn = 5,
    compDivConvConn = 6,
    compCono = 7,
    compVertex = 8,
    compRow = 9,
    compCell = 10,
};

class ComponentFacts {
public:
    virtual ~ComponentFacts() = default;

    // Builds whatever the facts need, once; called before every question.
    virtual void prepare() = 0;
    // The kind of a component type; compNone for a type without a fact.
    virtual int kindOf(const String &componentType) const = 0;
    // The diagram code ("cad", "std", ...) of a type's fact; empty when unknown.
    virtual String fileTypeOf(const String &componentType) const = 0;

    // The facts installed, else the table of kinds.
    static ComponentFacts &current();
    // Installs facts the caller keeps alive; null goes back to the table of kinds.
    static void install(ComponentFacts *facts);
};

}  // namespace pim
