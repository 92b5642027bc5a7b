#pragma once

// Mixed into a label whose text is an event, an action list or a send clause of a state
// diagram or message: storing a text rebuilds the label's item references from it. An event
// name refers to a process element ("pe"), made through the caller's qualification; its
// arguments, assignment targets and a send target to data elements ("de"), unqualified.
//
//     "e(a, b)"              "pe" e, "de" a, "de" b                   (event)
//     "/ y := f(b), g"       "de" y, "pe" f, "de" b, "pe" g           (action)
//     "^ t.s(c)"             "de" t, "pe" s (unqualified), "de" c     (send_clause)
//
// A reference covers its name as the token matched it, with the white space around it.

#include "foundation/text/string.h"

namespace pim {

class FILabel;
class LabelFact;
class QualSpec;

class EvActLabel {
public:
    // With multiLine 0 a line feed ends every name, so each line is a clause of its own; with 1
    // names run on over lines (the line feed is white space, taken out of the name).
    explicit EvActLabel(int multiLine) : multiLine_(multiLine) {}
    virtual ~EvActLabel() = default;

    // Nothing when the text is the stored one and its event references carry the QualSpec's
    // qualification (so a message whose target changed is qualified anew); else the text is
    // stored and the references rebuilt from it.
    virtual void storeText(const String &text, const QualSpec &spec);
    // The reference of an event name: through the QualSpec, except on a send clause, where it is
    // unqualified. Nothing for an empty name.
    virtual void addEventRef(const String &name, const QualSpec &spec, int begin, int length);
    // The label this part works on, and its fact.
    virtual FILabel *label() = 0;
    virtual const LabelFact *labelFact() const = 0;

    // One event and its argument list at pos, with their references.
    void parseEvent(const QualSpec &spec, const String &text, unsigned &pos);

    int multiLine() const { return multiLine_; }

protected:
    // An unqualified reference of the label, with the scope its fact gives the item type.
    void addDirectRef(const String &itemType, int begin, int length);

private:
    // The delimiters of names here: the given ones, and the line feed unless names run on.
    String delimiters(const char *given) const;
    bool carriesQualification(const QualSpec &spec);
    void parseSendTarget(const String &text, unsigned &pos);
    void parseActions(const QualSpec &spec, const String &text, unsigned &pos);

    int multiLine_;
};

}  // namespace pim
