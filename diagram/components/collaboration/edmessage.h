#pragma once

// A message of a collaboration diagram ("cod_message"): a propagation arrow beside a link,
// labelled with the message text
//
//     [predecessors /] [sequence expression :] [result :=] name [(argument, ...)]
//
// e.g. "A1,B2/1.2:r:=find(key,n)". The message checks the edited text itself (its label is an
// ExtVerifiedLabel) and at commit stores it with its item references: the name refers to a
// process element ("pe"), the result and the arguments to data elements ("de"); the
// predecessors and the sequence expression go into the properties "msg_pred" and
// "msg_seq_expr", which are absent when the text has none.
//
// Its arrowhead follows the properties "msg_type" (nested: a filled triangle, flat: a full
// stick arrow, else a half one) and "msg_direction" (only "forward" puts it at the end of the
// line; otherwise it points back from the start). It is made once, when the message is created
// or prepared, and again when the message takes the place of another message.

#include "diagram/components/nodes/edpropagation.h"
#include "diagram/components/labels/labelverifier.h"

namespace pim {

class EdMessage : public LabelVerifier, public EdPropagation {
public:
    using EdPropagation::EdPropagation;
    void *castTo(const std::type_info &type) override;

    // Accepts a text that parses to its end; a refusal raises 251007.
    int verify(const String &labelType, const String &text) override;
    // The shown text of the first label, parsed with its references and properties.
    void commitLabels() override;
    void restoreLabels() override;
    void prepare() override;
    void addLabel(FILabel *label) override;
    // Another message hands over its direction and kind, and the arrowhead is made again.
    int adoptGeometry(EGraphNode *other) override;

    // The arrowhead, once per message.
    void setUpArrow();
    // 0 when the whole text parses, else -1 with 251007. With references set the first label
    // takes the text, its references and the two properties.
    int checkText(const String &text, int withReferences);
    // 0 with pos at the end when the text from pos is a message text to its end; -1 and pos
    // unchanged otherwise.
    int parseText(const String &text, unsigned &pos, int withReferences);
    // The name and the arguments from pos, with their references on the first label.
    void parseCall(const String &text, unsigned &pos);

    int arrowMade() const { return arrowMade_; }

private:
    // The result variable's reference when the action from pos assigns one; pos then lies
    // after the assignment, else it stays.
    void parseResult(const String &text, unsigned &pos);
    void addReference(const char *itemType, unsigned begin, unsigned end);
    void removeArrow();

    int arrowMade_ = 0;
};

}  // namespace pim
