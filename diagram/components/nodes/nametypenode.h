#pragma once

// A node whose first label reads 'name : type': the name refers to a data element ("de"), the
// type to a class ("cl"). Accepted are the empty text, 'name', 'name :' and 'name : type',
// where neither part holds ':' or '/'. The node verifies its label itself (the collections give
// it an ExtVerifiedLabel) and stores the text with its references at commit, when it differs
// from the text shown for the stored one or last stored; a text that does not parse is refused
// with 251007 and the stored text stays.

#include "diagram/components/framework/editornode.h"
#include "diagram/components/labels/labelverifier.h"

namespace pim {

class NameTypeNode : public LabelVerifier, public EditorNode {
public:
    using EditorNode::EditorNode;
    void *castTo(const std::type_info &type) override;

    int verify(const String &labelType, const String &text) override;
    // The first label's text, checked and stored with its references unless it is the one stored:
    // storing it again would replace the references by new ones without their items.
    void commitLabels() override;
    // The first label's stored text back on screen.
    void restoreLabels() override;
    // Installs the node as the label's verifier.
    void addLabel(FILabel *label) override;

    // 0 with pos at the end when the text from pos is a name-and-type text to its end, else -1
    // and pos unchanged. With store set the first label takes that text and its references.
    virtual int parseLabel(const String &text, unsigned &pos, int store);
    // 0, or -1 with 251007.
    int checkLabel(const String &text, int store);

protected:
    // The first label shows the text of its stored value: a commit leaves that text alone.
    void noteStoredText();

private:
    String storedText_;
};

}  // namespace pim
