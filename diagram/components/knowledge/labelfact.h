#pragma once

// One label type of a component type: how its text refers to items, where it sits, which
// configuration variable holds the syntax of its words, and the item types it names.

#include "diagram/components/knowledge/factdictionary.h"
#include "diagram/components/knowledge/itemfact.h"
#include "foundation/text/string.h"

#include <memory>

namespace pim {

class LabelFact {
public:
    // How the text refers to items.
    enum ItemRefMode : int {
        noItems = 0,
        wholeTextIsOneItem = 1,  // when not blank
        commaSeparatedItems = 2,
        ownGrammar = 3,  // the label's parser finds the names
    };

    // Enters the item fact under its item type; a type already present gets the new fact.
    void addItemFact(const String &itemType, std::unique_ptr<ItemFact> fact);
    // Null when the label names no item of the type.
    const ItemFact *findItemFact(const String &itemType) const { return itemFacts.find(itemType); }
    // The first in table order, the one labels of modes 1 and 2 use for every name; null when none.
    const ItemFact *firstItemFact() const;

    String type;  // "name", "role_start", ...: the key in the component's label facts
    int itemRefMode = noItems;
    int hAlign = 1;  // 0 left, 1 centre, 2 right
    int vAlign = 1;  // 0 top, 1 middle, 2 bottom
    int onSegment = 0;  // 1: a segment of the connector carries it rather than the component
    String syntaxVariable;  // empty when the words are not checked
    FactDictionary<ItemFact> itemFacts;
};

}  // namespace pim
