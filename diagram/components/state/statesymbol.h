#pragma once

// A state with a text ("state"): below its name a second compartment holds one editable text
// in which the user writes the state's activities ('do: name', 'do/ name' in the UML look) and
// internal transitions ('event [guard] / actions ^ send'), one after the other. On commit the
// text is parsed and every entry is held by a hidden connected node on the state, an "activity"
// or a "state_action" whose hidden labels carry the item references; on prepare the text is
// built again from those nodes in their stored order. A node survives a commit when its entry
// does, so the properties attached to it survive an edit:
//
//     activity       reused when its name label refers to the activity's name as a "pe";
//                    'do' alone, when it has no reference
//     state_action   reused when the first reference of its "event" label names the event
//                    ('e(a) [x] / f' names 'e'), or, for an event that no reference names,
//                    when that label holds the same event text
//
// Entries of one name are claimed in list order. A text that cannot be read to its end is
// refused with 251007 and leaves the hidden nodes as they were.

#include "diagram/components/state/activityparser.h"
#include "diagram/components/state/statenode.h"
#include "diagram/components/state/transitparser.h"

namespace pim {

class CompCollection;
class ExtVerifiedLabel;

// The two parsers ask for their components under one name; these bridges tell them apart.
class StateActivityParser : public ActivityParser {
public:
    FIComponent *componentFor(const String &activity) final { return activityComponent(activity); }
    virtual FIComponent *activityComponent(const String &activity) = 0;
};

class StateTransitParser : public TransitParser {
public:
    using TransitParser::TransitParser;
    FIComponent *componentFor(const String &event) final { return transitionComponent(event); }
    virtual FIComponent *transitionComponent(const String &event) = 0;
};

class StateSymbol : public StateActivityParser, public StateTransitParser, public StateNode {
public:
    // Both build the two compartments.
    StateSymbol(CompCollection *collection, const CompFact *fact, GrNode *drawing);
    StateSymbol(CompCollection *collection, const Node &node, int copy, const CompFact *fact, GrNode *drawing);
    void *castTo(const std::type_info &type) override;

    // An "editor_only" label becomes the text of compartment 1, verified by this node; others
    // as for every state.
    void addLabel(FILabel *label) override;
    void removeLabel(FILabel *label) override;
    // The stored geometry and texts, then the text rebuilt from the hidden nodes (only the
    // shown text: the stored one is not touched).
    void prepare() override;
    // The geometry and texts, then the hidden nodes brought in line with the shown text.
    void commit() override;
    // Two compartments.
    void createCompartments() override;
    // 0 when the text reads to its end as activities and internal transitions; else -1 with
    // 251007. With apply set every entry goes to the hidden node it claims or makes.
    int rebuild(const String &text, int apply) override;

    FIComponent *activityComponent(const String &activity) override;
    FIComponent *transitionComponent(const String &event) override;
    // The diagram's item, for both parsers.
    QualSpec qualification() override;

    // The name an internal transition's entry is known by: its event text up to the first of
    // ':', '(', ')', '[', ']', ',', '/' or a line break, without blanks around it.
    static String eventName(const String &event);

    ExtVerifiedLabel *textLabel() const { return textLabel_; }

private:
    ExtVerifiedLabel *textLabel_ = nullptr;  // not owned: a record of the image
};

}  // namespace pim
