#pragma once

// The component collection of state transition diagrams ("std"). Beside the display resources
// of every collection it holds the pen of complex-transition bars, lent by its owner (the STD
// editor area or print-out, a solid pen of width 3), and the orientation of the separator that
// the next inserted concurrent region brings with it, which the editor area sets when the user
// picks a separator tool and the super states and regions read.
//
// Its factory builds, for every type of the kind's knowledge, the component class, its drawing
// and the class of each of its labels (tables in stdcompcollection.cpp); a type the kind does
// not know builds nothing and raises 251001 (nodes), 251002 (connectors) or 251003 (connected
// nodes) with the type and "STD". A stored record whose state cannot be fetched builds nothing
// either, with the broker's message.

#include "diagram/components/framework/compcollection.h"

namespace pim {

class GrLabeledLine;
class GrNode;
class Pen;

class STDCompCollection : public CompCollection {
public:
    // The eleven resources of every collection, then the thick pen (not owned).
    STDCompCollection(const DisplayResources &resources, const Pen *thickPen);

    // 1: the next region is split off to the left or right by a vertical separator; 0: above
    // or below by a horizontal one. Nothing reads it before the area first sets it.
    int verticalSeparator() const { return verticalSeparator_; }
    void setVerticalSeparator(int vertical) { verticalSeparator_ = vertical; }
    const Pen *thickPen() const { return thickPen_; }
    void setThickPen(const Pen *pen) { thickPen_ = pen; }

    using CompCollection::newConnectedNode;
    using CompCollection::newConnector;
    using CompCollection::newLabel;
    using CompCollection::newNode;
    // New components with the labels they need; a state and a note fit their box to them.
    EditorComponent *newNode(const String &type, const FPoint &point) override;
    EditorConnector *newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                  EditorComponent *to) override;
    // The connected node sits on the owner; a history state within it.
    EditorComponent *newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner) override;
    // Stored components get no labels here: theirs are stored too, and prepare adds the missing.
    FINode *loadNode(const Node &node, int copy) override;
    FIConnector *loadConnector(const Connector &connector, int copy) override;
    FIConnectedNode *loadConnectedNode(const ConnectedNode &node, int copy) override;
    // The class by the label type and the owner's type (a segment's connector's, for a label on
    // a segment); never null for a label whose state is at hand.
    FILabel *loadLabel(const CompLabel &label, int copy) override;
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override;

    // The drawings of the types at the point with the type's default size; null with 251001,
    // 251002 and 251003 for a type the kind does not know.
    GrNode *makeNodeDrawing(const String &type, const FPoint &point);
    GrLabeledLine *makeLineDrawing(const String &type);
    GrNode *makeConnectedNodeDrawing(const String &type, const FPoint &point);

private:
    int verticalSeparator_ = 1;
    const Pen *thickPen_;  // not owned
};

}  // namespace pim
