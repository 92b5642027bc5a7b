#pragma once

// The component collection of class diagrams ("cad"): the definition matrices of its classes
// (DiagramCollection first, so that the entries outlive the classes that release them) and a
// component collection building every class diagram type, new or stored, with the class
// diagram's drawings, component classes and label classes in both looks ("Q5_diagram_look").
// New associations take the two multiplicity kinds below. A save finishes the open matrices
// before the diagram; a rename keeps each class's matrix bound to the renamed file.
//
//     CADCompCollection diagram(resources);
//     ClassSymbol *order = diagram.newClass("cad_class", FPoint(0, 0));
//     diagram.associate("association", FPoint(120, 20), order, customer, FPoint(300, 20));

#include "diagram/components/compcollection.h"
#include "diagram/components/diagramcollection.h"

namespace pim {

class AssocConnector;
class ClassSymbol;
class CompFact;
class EditorNode;
class GrLabeledLine;
class GrNode;
class LinkAttrBox;
class NodeConoFact;
class RakeConnector;
class RakeNode;

class CADCompCollection : public DiagramCollection, public CompCollection {
public:
    // The label classes, chosen by the label's type and its component's.
    enum class LabelClass { plain, verified, hidden, derived, constraint, minWidth, syntax };

    explicit CADCompCollection(const DisplayResources &resources);

    EditorComponent *newNode(const String &type, const FPoint &point) override;
    FINode *loadNode(const Node &node, int copy) override;
    EditorConnector *newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                  EditorComponent *to) override;
    FIConnector *loadConnector(const Connector &connector, int copy) override;
    EditorComponent *newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner) override;
    FIConnectedNode *loadConnectedNode(const ConnectedNode &node, int copy) override;
    FILabel *loadLabel(const CompLabel &label, int copy) override;
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override;
    // The diagram, then the matrices its classes hold open.
    ORB_Sequence<Diagram> lockedFiles() override;

    // The image's clear, then every matrix entry goes.
    void clear() override;
    // Each class's open matrix is finished first, in turn: -1 at the first that fails, with
    // nothing of the diagram sent (the matrices finished before it stay saved). Then the
    // entries go and the diagram is saved.
    int save() override;
    // The image's renames; then each class's open matrix whose file was renamed is bound to the
    // new file, its entry standing under the class's new name, and each matrix image applies
    // the item changes itself.
    void applyChanges(const Item &ref, const String &newSpacedName, const ORB_Sequence<ItemChange> &changedItems,
                      const ORB_Sequence<FileChange> &fileChanges) override;

    // The first matching row of the class diagram's label table.
    static LabelClass labelClassFor(const String &componentType, const String &labelType);

    // Built and shown as the editor builds them.
    EditorComponent *node(const char *type, const FPoint &at);
    ClassSymbol *newClass(const char *type, const FPoint &at);
    RakeNode *rake(const FPoint &at, const char *type = "generalization");
    LinkAttrBox *linkAttributes(const FPoint &at);
    EditorConnector *connect(const char *type, const FPoint &start, EditorComponent *from, EditorComponent *to,
                             const FPoint &end);
    AssocConnector *associate(const char *type, const FPoint &start, EditorComponent *from, EditorComponent *to,
                              const FPoint &end);
    RakeConnector *generalize(EditorComponent *from, const FPoint &start, EditorComponent *to, const FPoint &end,
                              const char *type = "generalization_conn");
    // A connected node on the host at the point, shown.
    EditorComponent *place(const char *type, const FPoint &at, EditorComponent *host);

    // The kinds new associations get at their two ends.
    String startMultiplicityKind;
    String endMultiplicityKind;

private:
    GrNode *nodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &point);
    GrNode *shapeOf(const String &type, const NodeConoFact &fact, const FPoint &point);
    GrNode *moreClasses(const FPoint &point, float width, float height);
    EditorNode *makeNode(const String &type, const NodeConoFact *fact, GrNode *drawing, const Node *stored, int copy);
    // The line of a connector type starting at a component of the start type, or null (251002
    // for a known type without one here).
    GrLabeledLine *lineDrawing(const String &type, const String &startType);
    GrLabeledLine *lineOf(const String &type);
    // The connector class of the type around its line, new (stored null) or stored.
    EditorConnector *connectorOf(const String &type, GrLabeledLine *drawn, const CompFact *fact,
                                 const Connector *stored, int copy, const FPoint &start, EditorComponent *from,
                                 EditorComponent *to);
    // The triangle of a generalisation that does not start at its rake.
    void addTriangle(GrLabeledLine *line, const String &type, const String &startType);
    GrNode *connectedNodeDrawing(const String &type, const NodeConoFact *fact, const FPoint &point);
    // The label of the class with the owner's (new) or the record's (stored) leading arguments.
    FILabel *makeLabel(LabelClass kind, int style, FIComponent *component, const LabelFact *fact,
                       const CompLabel *stored, int copy);
    // The matrix of the symbol follows a rename of its file.
    void rebindMatrix(ClassSymbol *symbol, const ORB_Sequence<FileChange> &fileChanges);
};

}  // namespace pim
