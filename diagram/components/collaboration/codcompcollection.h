#pragma once

// The component collection of collaboration diagrams ("cod"): instances ("instance") and
// actors ("cod_actor") joined by links ("link", "aggr_link", "qualif_link",
// "qualif_aggr_link"), n-ary links ("nary_link") with their legs ("nary_link_conn"), notes with
// their lines, and messages ("cod_message") placed on links. It decides the component class,
// the drawing and the label classes of every type, for new components and stored records.
//
// New messages and links take the values of the area's current tools: a message its direction
// ("forward", "backward") and kind ("nested", "flat", "asynchronous"), a link its stereotypes.
// Every value is stored as a property, also an empty one. A stored record whose state cannot
// be fetched builds nothing, with the broker's message.

#include "diagram/components/framework/compcollection.h"

namespace pim {

class EditorNode;
class GrLabeledLine;
class GrNode;
class NodeConoFact;

class CODCompCollection : public CompCollection {
public:
    // The area's resources, then its underlined pair of text styles (for instance and link
    // names); none is owned.
    CODCompCollection(const DisplayResources &resources, const FontColor *underlinedText,
                      const FontColor *underlinedEditText);

    EditorComponent *newNode(const String &type, const FPoint &point) override;
    EditorConnector *newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                  EditorComponent *to) override;
    EditorComponent *newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner) override;
    FILabel *loadLabel(const CompLabel &label, int copy) override;
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override;
    FINode *loadNode(const Node &node, int copy) override;
    FIConnector *loadConnector(const Connector &connector, int copy) override;
    FIConnectedNode *loadConnectedNode(const ConnectedNode &node, int copy) override;

    // The drawings of the types, null with 251001, 251002 and 251003 for a type without one
    // here (the fact is the type's, null when the knowledge lacks it).
    GrNode *makeNodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &position);
    GrLabeledLine *makeLineDrawing(const String &type);
    GrNode *makeConnectedNodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &position);

    // The tools' values for the components created from now on.
    String newMessageDirection;
    String newMessageType;
    String newStartStereotype;
    String newEndStereotype;

private:
    EditorNode *makeNode(const String &type, const NodeConoFact *fact, GrNode *drawing, const Node *stored, int copy);
    EditorConnector *makeConnector(const String &type, GrLabeledLine *line, const FPoint &start, EditorComponent *from,
                                   EditorComponent *to);
    EditorConnector *loadedConnector(const String &type, GrLabeledLine *line, const Connector &connector, int copy);
    // The label of the class that the label and owner types call for.
    FILabel *makeLabel(const String &labelType, const String &ownerType, FIComponent *component, const LabelFact *fact,
                       const CompLabel *stored, int copy);

    const FontColor *underlinedText_;
    const FontColor *underlinedEditText_;
};

}  // namespace pim
