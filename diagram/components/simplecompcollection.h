#pragma once

// The component collection of a kind whose components need no classes of their own (class
// communication, data flow, message generalization, use case diagrams): every factory builds
// what the kind's tables (simplekind.h) give the type, for new components and stored records;
// a connected node is refused with 251006 as in every collection without them.

#include "diagram/components/compcollection.h"

namespace pim {

class GrLabeledLine;
class GrNode;
class NodeConoFact;
class SimpleKind;

class SimpleCompCollection : public CompCollection {
public:
    // The area's resources, none owned; the kind outlives the collection.
    SimpleCompCollection(const DisplayResources &resources, const SimpleKind &kind);

    EditorComponent *newNode(const String &type, const FPoint &point) override;
    // With its missing labels.
    EditorConnector *newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                  EditorComponent *to) override;
    FILabel *loadLabel(const CompLabel &label, int copy) override;
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override;
    FINode *loadNode(const Node &node, int copy) override;
    FIConnector *loadConnector(const Connector &connector, int copy) override;

    // The drawings of the types: null with 251001 and 251002 for a type without one here (the
    // fact is the type's, null when the knowledge lacks it). Only a message generalization's
    // line depends on the type of the component it starts at.
    GrNode *makeNodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &position);
    GrLabeledLine *makeLineDrawing(const String &type, const String &startType = String());

protected:
    // The connector of the type without its labels, null when none was made.
    EditorConnector *newBareConnector(const String &type, const FPoint &start, EditorComponent *from,
                                      EditorComponent *to);

private:
    const SimpleKind &kind_;
};

}  // namespace pim
