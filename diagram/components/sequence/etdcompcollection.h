#pragma once

// The component collection of sequence diagrams ("etd"): lifelines of objects and initiators,
// timing constraints, notes, messages, note lines, activation boxes and terminations. It
// decides the component class, the drawing and the label class of every new component and of
// every stored record; the rest is the base collection's.
//
// A lifeline's drawing is a composite whose first part is the line; in the "UML" look at
// creation a head follows (an object's box, sized later around its name, or an initiator's
// stick figure of 30 by 50). New messages get the kind of the area's current message tool as
// their "msg_type".
//
// A stored record is read only when its state is present: a record that came without one is
// fetched once, and one whose fetch fails builds nothing (the broker's message stays raised).
// A type the kind does not know raises 251001, 251002 or 251003 with the type and "ETD" and
// builds nothing.

#include "diagram/components/framework/compcollection.h"
#include "foundation/text/string.h"

namespace pim {

class CompFact;
class GrLabeledLine;
class GrNode;
class NodeConoFact;

class ETDCompCollection : public CompCollection {
public:
    // The four extra resources belong to the area and outlive the collection.
    ETDCompCollection(const DisplayResources &resources, const FontColor *underlinedText,
                      const FontColor *underlinedEditText, const Pen *initiatorPen, const Pen *terminationPen);

    EditorComponent *newNode(const String &type, const FPoint &point) override;
    EditorConnector *newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                  EditorComponent *to) override;
    EditorComponent *newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner) override;
    FILabel *loadLabel(const CompLabel &label, int copy) override;
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override;
    FIConnector *loadConnector(const Connector &connector, int copy) override;
    FINode *loadNode(const Node &node, int copy) override;
    FIConnectedNode *loadConnectedNode(const ConnectedNode &node, int copy) override;

    // The drawings of the kind's types at their default sizes; null with 251001 or 251002 for
    // another type (a connected-node type that is not a box gets the termination's cross).
    GrNode *makeNodeDrawing(const NodeConoFact *fact, const FPoint &position);
    GrLabeledLine *makeLineDrawing(const CompFact *fact);
    GrNode *makeConnectedNodeDrawing(const NodeConoFact *fact, const FPoint &position);

    // The kind of the next messages: "nested" (also empty), "flat", "asynchronous", "return".
    const String &newMessageType() const { return newMessageType_; }
    void setNewMessageType(const String &type) { newMessageType_ = type; }
    const FontColor *underlinedText() const { return underlinedText_; }
    const FontColor *underlinedEditText() const { return underlinedEditText_; }
    const Pen *initiatorPen() const { return initiatorPen_; }
    const Pen *terminationPen() const { return terminationPen_; }

private:
    // The fact of a node or connected-node type, null with the message for one the knowledge
    // lacks or that is not of that family; the same for a connector type with 251002.
    const NodeConoFact *nodeFactOf(const String &type, int message);
    const CompFact *connectorFactOf(const String &type);
    // The two text styles of a label of the type on a component of the owner's type.
    void stylesOf(const String &labelType, const String &ownerType, const FontColor *&display,
                  const FontColor *&editing);

    String newMessageType_;
    const FontColor *underlinedText_;  // not owned
    const FontColor *underlinedEditText_;  // not owned
    const Pen *initiatorPen_;  // not owned
    const Pen *terminationPen_;  // not owned
};

}  // namespace pim
