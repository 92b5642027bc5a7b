#pragma once

// The knowledge of one component type: its kind, the type it pairs with, the diagram file type
// it was entered for, and its labels in table order.

#include "diagram/components/knowledge/compkind.h"
#include "diagram/components/knowledge/factdictionary.h"
#include "diagram/components/knowledge/labelfact.h"
#include "foundation/text/string.h"

#include <memory>

namespace pim {

class CompFact {
public:
    CompFact() = default;
    CompFact(const CompFact &) = delete;
    CompFact &operator=(const CompFact &) = delete;
    virtual ~CompFact();

    // Enters the label fact under its label type; a type already present gets the new fact.
    void addLabelFact(const String &labelType, std::unique_ptr<LabelFact> fact);
    // Null when the type has no label of that type.
    const LabelFact *findLabelFact(const String &labelType) const { return labelFacts.find(labelType); }
    // The display name of the type; empty when it has none.
    String longName() const;

    String type;  // the component type name: the key in the knowledge base
    String pairedType;  // rake node and rake connector, vertex and flow; empty for other kinds
    int kind = NONE;  // a CompKind
    String fileType;  // "cad", "std", ...; empty for the connectors' vertices
    FactDictionary<LabelFact> labelFacts;
};

}  // namespace pim
