#pragma once

// The actor that starts a sequence ("etd_initiator"): a lifeline under a stick figure in the
// "UML" look, a bare lifeline in the plain one. In the "UML" look only the class part of the
// stored name is shown and edited; the object name with its ":" is held as the prefix and put
// back in front of the edited class at commit:
//
//     stored "c:Customer"   shows "Customer"   edited "Client"   stores "c:Client"
//     stored "Customer"     shows ""           edited "Client"   stores "Customer:Client"
//
// The look is read at each use; the drawing keeps the form it was made with.

#include "diagram/components/sequence/evtracenode.h"
#include "foundation/text/string.h"

namespace pim {

class EvTraceInitiator : public EvTraceNode {
public:
    using EvTraceNode::EvTraceNode;
    void *castTo(const std::type_info &type) override;

    // In the "UML" look one identifier to the end of the text, stored after the prefix with
    // one class reference; else the name-and-type parse.
    int parseLabel(const String &text, unsigned &pos, int store) override;
    // The figure stands centred above the name, the label gap above its top.
    void layoutHead() override;
    // In the "UML" look the text after the prefix, which it sets.
    String displayText() override;

    const String &namePrefix() const { return namePrefix_; }

private:
    int parseClassPart(const String &text, unsigned &pos, int store);

    String namePrefix_;
};

}  // namespace pim
