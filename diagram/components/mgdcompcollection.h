#pragma once

// The component collection of message generalization diagrams ("mgd"): message definitions
// generalized through bars ("message_gen") and their connectors, and notes with their lines. A
// connector shows the generalization's triangle unless it starts at a bar. It decides the
// component class, the drawing and the label classes of every type, for new components and
// stored records; the kind has no connected nodes.

#include "diagram/components/compcollection.h"

namespace pim {

class GrLabeledLine;
class GrNode;
class NodeConoFact;

class MGDCompCollection : public CompCollection {
public:
    // The area's resources; none is owned.
    explicit MGDCompCollection(const DisplayResources &resources);

    EditorComponent *newNode(const String &type, const FPoint &point) override;
    EditorConnector *newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                  EditorComponent *to) override;
    FILabel *loadLabel(const CompLabel &label, int copy) override;
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override;
    FINode *loadNode(const Node &node, int copy) override;
    FIConnector *loadConnector(const Connector &connector, int copy) override;

    // The drawings of the types: null with 251001 and 251002 for a type without one here (the
    // fact is the type's, null when the knowledge lacks it).
    GrNode *makeNodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &position);
    GrLabeledLine *makeLineDrawing(const String &type, const String &startType);
};

}  // namespace pim
