#pragma once

// A class of a class diagram: a box of three compartments, the class name on top, then the
// attributes, then the operations. The two lower texts are not stored in the diagram: they live
// in the class's definition matrix (file type "cdm", named after the class), which the symbol
// reads for display and opens for editing once the user edits one of them:
//
//     none  --unfold, prepare-->  read (a read-only load)  --edit a text-->  open (DiagramInfo)
//     open  --save: closeDefinition-->  read;   any  --rename: detachDefinition-->  none
//
// A folded class shows only its name; the fold is stored as the node's property "is_folded"
// ("1", absent when open). A "cad_container" keeps 12 units of room right of and above its
// content for the classes drawn inside it.

#include "diagram/components/class/definition/classdefmatrix.h"
#include "diagram/components/nodes/compartmentnode.h"
#include "diagram/components/labels/labelverifier.h"
#include "orb/calls/orb_sequence.h"
#include "repository/interfaces.h"

namespace pim {

class DiagramCollection;
class DiagramInfo;
class EditorLabel;

class ClassSymbol : public CompartmentNode, public LabelVerifier {
public:
    enum Compartment : int { nameCompartment = 0, attributesCompartment = 1, operationsCompartment = 2 };

    // A new class: folded when Q5_initial_fold (of "cad") holds a non-zero number.
    ClassSymbol(FIFileInfo *image, const CompFact *fact, GrNode *drawing);
    // A stored class: open until prepare reads "is_folded".
    ClassSymbol(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing);
    // An open matrix is released: the diagram keeps its entry for an undo.
    ~ClassSymbol() override;
    void *castTo(const std::type_info &type) override;

    // Three compartments; a container's margins.
    void createCompartments() override;
    // The "name", "attributes" and "methods" labels take their compartments; the two lower ones
    // are verified by the symbol.
    void addLabel(FILabel *label) override;
    void removeLabel(FILabel *label) override;
    // Nothing while folded; else the definition's rows, each followed by its cells, the matrix
    // opened first when asked to (a failure clears the flag).
    void containedComponents(VtList<FIComponent> &components, int &open) override;
    // The drawing's whole box: a container's takes in the rear rectangle, 12 right and up,
    // which is the form its drawing's setBox reads.
    FRectangle boundingBox() override;
    // The whole box is stored, so that prepare gives it back; the open definition takes the
    // two texts; the fold is stored.
    void commit() override;
    // The fold from the record; the texts from the definition, read when not yet.
    void prepare() override;
    // -1 after 251008 when the replaced class's matrix is open; else its fold is taken over and
    // the definition read.
    int adoptGeometry(EGraphNode *other) override;
    void setFoldState(int folded) override;
    int hasFoldState(int folded) override { return folded_ == folded ? 1 : 0; }
    // Only an open definition accepts a text, and only one its production parses.
    int verify(const String &labelType, const String &text) override;
    // Asking opens the definition: editable exactly when it is, or becomes, open.
    int isReadOnly() override;

    // 0 when the matrix is open for editing (opened now or before); -1 after 251010 without a
    // class name, or when the diagram cannot open it.
    int openDefinition();
    // The texts from a read-only load, once; nothing while folded, open or without a name.
    int readDefinition();
    // The two labels show the definition image's texts.
    void showDefinition();
    // Before a save: the open matrix is saved (or dropped) and forgotten; -1 when that fails.
    int closeDefinition();
    // Before the class name changes: the texts are kept and emptied, the matrix let go.
    void detachDefinition();
    // The name change is undone: the matrix reopened when it was open (-1 when it cannot be),
    // the kept texts back.
    int reattachDefinition();
    // The open matrix, for the files a rename must leave to the diagram.
    void appendOpenDefinition(ORB_Sequence<Diagram> &files) const;

    // The name the class's item reference gives; empty without one.
    String className() const;
    int folded() const { return folded_; }
    ClassDefMatrix &definition() { return definition_; }
    DiagramInfo *definitionInfo() const { return definitionInfo_; }
    int definitionRead() const { return definitionRead_; }
    EditorLabel *nameLabel() const { return nameLabel_; }
    EditorLabel *attributesLabel() const { return attributesLabel_; }
    EditorLabel *operationsLabel() const { return operationsLabel_; }

private:
    // The diagram that opens the class definitions; null outside a class diagram.
    DiagramCollection *diagramCollection() const;
    void showLowerCompartments(bool shown);
    void commitName();
    void setTexts(const String &attributes, const String &operations);
    static int initialFold();

    ClassDefMatrix definition_;
    int folded_ = 0;
    String keptAttributes_;
    String keptOperations_;
    int hadDefinition_ = 0;
    int definitionRead_ = 0;
    DiagramInfo *definitionInfo_ = nullptr;  // owned by the diagram
    EditorLabel *operationsLabel_ = nullptr;  // the labels belong to the image
    EditorLabel *attributesLabel_ = nullptr;
    EditorLabel *nameLabel_ = nullptr;
};

}  // namespace pim
