#pragma once

// What the collections of the kinds whose components need no classes of their own (class
// communication, data flow, message generalization and use case diagrams) hold in data: each
// node type's drawing, pen, fill and component class, each connector type's line, pen, end
// symbols and connector class, and the owner types whose labels are bold. It builds, for the
// collection it is asked by, the drawings and components those rows give; a type without a row
// raises 251001 or 251002 with the kind's code and builds nothing.
//
//     constexpr SimpleKind::NodeRow nodes[] = {{"use_case", SimpleKind::Shape::ellipse}, ...};
//     const SimpleKind useCases{"UCD", nodes, lines, boldOwners};
//     EditorNode *node = useCases.newNode(*this, "use_case", FPoint(10, 10));

#include "diagram/components/knowledge/typevocabulary.h"

#include <span>

namespace pim {

class CompCollection;
class CompLabel;
class Connector;
class EditorComponent;
class EditorConnector;
class EditorNode;
class FIComponent;
class FILabel;
class FPoint;
class GrLabeledLine;
class GrNode;
class LabelFact;
class Node;
class NodeConoFact;
class String;

class SimpleKind {
public:
    enum class Shape {
        rectangle,
        overlappedRectangle,
        subject,
        fourSegment,
        twoSegment,
        ellipse,
        nothing,
        bar,
        stickFigure,
        note
    };
    enum class NodeClass { plain, note, rake };
    enum class ConnectorClass { plain, rake, generalization };
    // The pens and brushes by their numbers from 1; 0 for none.
    struct NodeRow {
        ComponentTypeWord type;
        Shape shape;
        int pen = 1;
        int fill = 0;
        NodeClass nodeClass = NodeClass::plain;
        // The labels' vertical anchor mode; 0 keeps the node's own.
        int labelsVertically = 0;
    };
    // A triangle's size 0 is none; the paired size is the paired type's default width, the
    // triangle upside down, and only on a line that does not start at a component of that type.
    static constexpr float pairedSize = -1;
    struct LineRow {
        ComponentTypeWord type;
        int pen = 1;
        float endTriangle = 0;
        int endFill = 1;
        bool startTriangle = false;  // the same triangle at the start too
        ConnectorClass connectorClass = ConnectorClass::plain;
        bool ownText = false;  // a text of the line's own at 0,0 in the normal style
    };

    // The tables outlive the kind.
    constexpr SimpleKind(const char *code, std::span<const NodeRow> nodes, std::span<const LineRow> lines,
                         std::span<const ComponentTypeWord> boldOwners = {})
        : code_(code), nodes_(nodes), lines_(lines), boldOwners_(boldOwners)
    {}

    // The drawing of a node type at the position in the fact's default size; null with 251001.
    GrNode *nodeDrawing(CompCollection &collection, const String &type, const NodeConoFact *fact,
                        const FPoint &position) const;
    // The line of a connector type starting at a component of the start type; null with 251002.
    GrLabeledLine *lineDrawing(CompCollection &collection, const String &type, const String &startType) const;

    // A new node with its missing labels, a note sized to them at once; null when not made.
    EditorNode *newNode(CompCollection &collection, const String &type, const FPoint &point) const;
    EditorNode *loadNode(CompCollection &collection, const Node &node, int copy) const;
    // A new connector, still without its labels; null when not made.
    EditorConnector *newConnector(CompCollection &collection, const String &type, const FPoint &start,
                                  EditorComponent *from, EditorComponent *to) const;
    EditorConnector *loadConnector(CompCollection &collection, const Connector &connector, int copy) const;
    // Note texts in the annotation style, the labels of the bold owners in the bold one, every
    // other in the normal one; all but the note texts syntax checked.
    FILabel *newLabel(CompCollection &collection, FIComponent *component, const LabelFact *fact) const;
    FILabel *loadLabel(CompCollection &collection, const CompLabel &label, int copy) const;

private:
    const NodeRow *nodeRow(const String &type) const;
    const LineRow *lineRow(const String &type) const;
    EditorNode *makeNode(CompCollection &collection, const NodeRow &row, const NodeConoFact *fact, GrNode *drawing,
                         const Node *stored, int copy) const;
    EditorConnector *makeConnector(CompCollection &collection, const LineRow &row, GrLabeledLine *line,
                                   const Connector *stored, int copy, const FPoint &start, EditorComponent *from,
                                   EditorComponent *to) const;
    // The style number of a label's display text; its editing style follows it.
    int styleOf(const String &ownerType, const String &labelType) const;

    const char *code_;
    std::span<const NodeRow> nodes_;
    std::span<const LineRow> lines_;
    std::span<const ComponentTypeWord> boldOwners_;
};

}  // namespace pim
