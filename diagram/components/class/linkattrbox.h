#pragma once

// The attribute box of an association ("link_attr_box"): one text, one attribute per line, in
// the attribute grammar of the class definition matrix. Each attribute lives in a hidden
// "link_attrib" node on the box, which keeps the attribute's repository item across edits;
// the names are qualified by the name of the association the box hangs on.
//
// The box's label shows the attributes' texts (prepare) and is parsed back into the nodes
// (commit): a text that does not parse is refused while edited, and at commit leaves every
// node in place.

#include "diagram/components/nodes/ednonosnode.h"
#include "diagram/components/class/omtattrparser.h"

namespace pim {

class LinkAttrBox : public EdNonosNode, public OmtAttrParser {
public:
    // The text starts below the drawing's dividing line.
    LinkAttrBox(FIFileInfo *image, const CompFact *fact, GrNode *drawing);
    LinkAttrBox(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing);
    void *castTo(const std::type_info &type) override;

    // The label goes into the one compartment, with the box as its verifier.
    void addLabel(FILabel *label) override;
    // The label shows the attribute nodes' texts in their stored order.
    void prepare() override;
    void commit() override;
    // 0 when the whole text parses; else 251007 and -1. Apply mode writes the nodes.
    int rebuild(const String &text, int apply) override;
    FIComponent *rowFor(const String &name) override;
    // The defining reference of the name of what the box's first incoming connector starts
    // at; empty without one.
    QualSpec qualifier() override;

    // The attribute nodes follow the label's text: the result of rebuildFrom, -1 when the text
    // does not parse (then nothing is deleted).
    int commitAttributes();

private:
    void setTextMargin();
};

}  // namespace pim
