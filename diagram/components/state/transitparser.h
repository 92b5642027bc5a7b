#pragma once

// Mixed into a component that owns a transition text, 'event(args) [guard] / actions ^
// target.event(args)': a parse splits the text into its four parts and hands them to the
// "event", "condition", "action" and "send_clause" labels of the component that receives
// them; transitionText joins them again. The parts keep their blanks, so joined they are the
// consumed characters exactly. A send clause is recognised only after a '/'.
//
//     'e(a) [x > 0] / y := f(b), g ^ t.s(c)'  ->  'e(a) ', '[x > 0] ', '/ y := f(b), g ', '^ t.s(c)'

#include "foundation/text/string.h"

namespace pim {

class EditorLabel;
class ExtVerifiedLabel;
class FIComponent;
class FILabel;
class QualSpec;

class TransitParser {
public:
    // multiLine as for the event-action labels: 0 for the clauses inside states (one a line).
    explicit TransitParser(int multiLine) : multiLine_(multiLine) {}
    virtual ~TransitParser() = default;

    // The component whose labels receive the parts of a transition with this event part.
    virtual FIComponent *componentFor(const String &event) = 0;
    // The qualification of the references the parts make.
    virtual QualSpec qualification() = 0;

    // 0 when at least one character was consumed (pos then stands behind the transition), -1
    // with pos unchanged otherwise; with store set the parts go to the labels.
    int parseTransition(const String &text, unsigned &pos, int store);
    // The event, action and send parts through the labels' qualified store, the guard plain.
    // A label the component lacks, or one that is no hidden label, is left out.
    void storeLabels(FIComponent *component, const String &event, const String &guard, const String &actions,
                     const String &send);
    // Appends the stored texts of the component's four labels, in order, nothing between them.
    static void transitionText(const FIComponent *component, String &result);

    // The whole text as one transition, for the components that carry one (a transition, a
    // complex transition): 0, and with store set the parts go to the labels, where an empty
    // text clears all four. A text that does not parse to its end raises 251007 and answers
    // -1, the labels untouched.
    int parseTransitionText(const String &text, int store);
    // The parts the labels hold, joined, as the label's shown text.
    void showTransitionText(EditorLabel *label);
    // The label when it is the drawn text label of such a component ("editor_only"), else null.
    static ExtVerifiedLabel *textLabelOf(FILabel *label);

    int multiLine() const { return multiLine_; }

private:
    int multiLine_;
};

}  // namespace pim
