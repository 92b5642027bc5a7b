/*
 * Answers scripts' questions about one item reference of a label. setItemRef sets the record
 * shown, and the getters read it through readShown at each question, so they report its present
 * state and not a copy. allowedScopes alone goes on to the component knowledge, from the reference
 * to its label, the component, and then the facts of the component, the label and the item.
 */
#include "diagram/editor/tcl/extcompitemref.h"

#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/filabel.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/fisegment.h"
#include "diagram/image/scopecode.h"
#include "gui/tcl/kernel/guibinding.h"
#include "orb/scripting/tclobjectmembers.h"
#include "repository/interfaces.h"

namespace pim {

// Null until registerExtCompItemRefClass has run.
TclClass *ExtCompItemRef::tclClass = nullptr;

namespace {

constexpr char itemClass[] = "Item";
constexpr char workItemClass[] = "WorkItem";

// The allowed-scope bits of the knowledge, in the order scripts see their words.
struct ScopeBit {
    // Tested against the allowedScopes mask of the item's fact.
    int bit;
    // The key to the word in ScopeCode::names.
    int code;
};
constexpr ScopeBit scopeBits[] = {
    {phaseScopeBit, ScopeCode::scopePhase},
    {systemScopeBit, ScopeCode::scopeSystem},
    {fileScopeBit, ScopeCode::scopeFile},
};

// A segment's labels belong to its connector as far as the knowledge is concerned.
const FIComponent *knownComponentOf(const FILabel &label)
{
    const FIComponent *component = label.component();
    // A component that calls itself "Segment" but is no FISegment falls through and is returned as
    // it is. The result is null for a label without a component.
    if (component && component->type() == "Segment")
        if (auto *segment = dynamic_cast<const FISegment *>(component)) return segment->connector();
    return component;
}

// Each step tests the one before, so the first missing link gives null. The last lookup goes by
// the reference's initial type.
const ItemFact *itemFactOf(const FICompItemRef &itemRef)
{
    const FILabel *label = itemRef.label();
    const FIComponent *component = label ? knownComponentOf(*label) : nullptr;
    const CompFact *compFact = component ? CompKnowledgeDB::findCompFact(component->type()) : nullptr;
    const LabelFact *labelFact = compFact ? compFact->findLabelFact(label->type()) : nullptr;
    return labelFact ? labelFact->findItemFact(itemRef.initialType()) : nullptr;
}

// longName is inherited from ExtSnapshot; the other entries are defined in this class. The null
// row ends the table.
const TclMethodEntry members[] = {
    {"type", member<ExtCompItemRef, &ExtCompItemRef::type, TextResult>},
    {"longName", member<ExtCompItemRef, &ExtCompItemRef::longName, TextResult>},
    {"initialScope", member<ExtCompItemRef, &ExtCompItemRef::initialScope, TextResult>},
    {"item", member<ExtCompItemRef, &ExtCompItemRef::item, ObjectResult<itemClass>>},
    {"itemName", member<ExtCompItemRef, &ExtCompItemRef::itemName, TextResult>},
    {"spacedName", member<ExtCompItemRef, &ExtCompItemRef::spacedName, TextResult>},
    {"workItem",
     member<ExtCompItemRef, &ExtCompItemRef::workItem, ObjectResult<workItemClass>, ObjectWord<ConfigVersion>>},
    {"allowedScopes", member<ExtCompItemRef, &ExtCompItemRef::allowedScopes, TextListResult>},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

}  // namespace

void ExtCompItemRef::setItemRef(FICompItemRef *itemRef)
{
    showRecord(itemRef);
}

String ExtCompItemRef::type() const
{
    return readShown<FICompItemRef>([](FICompItemRef &shown) { return shown.initialType(); });
}

String ExtCompItemRef::initialScope() const
{
    return readShown<FICompItemRef>([](FICompItemRef &shown) {
        // A code without a word comes back as null, which becomes an empty text.
        const char *word = ScopeCode::names.nameOf(shown.initialScope());
        return word ? String(word) : String();
    });
}

Item ExtCompItemRef::item() const
{
    return readShown<FICompItemRef>([](FICompItemRef &shown) { return shown.resolveItem(); });
}

String ExtCompItemRef::itemName() const
{
    return readShown<FICompItemRef>([](FICompItemRef &shown) { return shown.name(); });
}

String ExtCompItemRef::spacedName() const
{
    return readShown<FICompItemRef>([](FICompItemRef &shown) { return shown.spacedName(); });
}

WorkItem ExtCompItemRef::workItem(const ConfigVersion &context) const
{
    // Capturing by reference is enough, as the lambda has run by the time readShown returns its
    // result.
    return readShown<FICompItemRef>([&context](FICompItemRef &shown) { return shown.workItem(context); });
}

std::vector<String> ExtCompItemRef::allowedScopes() const
{
    std::vector<String> words;
    const ItemFact *fact = readShown<FICompItemRef>([](FICompItemRef &shown) { return itemFactOf(shown); });
    // Without a fact the list is empty, the same answer as for a fact that allows none of the
    // scopes.
    if (!fact) return words;
    // The words come in table order: a mask with the phase and file bits gives "scopePhase",
    // "scopeFile".
    for (const ScopeBit &scope : scopeBits)
        if (fact->allowedScopes & scope.bit) words.emplace_back(ScopeCode::names.nameOf(scope.code));
    return words;
}

void registerExtCompItemRefClass()
{
    // Takes abstractCreator where ExtComponent has a creator of empty snapshots, so these are
    // filled from C++ through setItemRef.
    ExtCompItemRef::tclClass = registerGuiClass({"ExtCompItemRef", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
