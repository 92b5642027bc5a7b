#pragma once

// One graph diagram open in an editor area or a print-out: at once the diagram's picture (what
// is drawn, damaged and repainted) and its file image (the stored records and their change
// lists). Every record of the image is a component, so loading the image builds the
// components hidden and prepareAll shows them; commitAll writes the editing state back before
// a save.
//
// The hit test asks the collection for what may answer at a point: its hit indexes of the
// components and of the segments know where each one's region lies (HitIndex), each in the
// order the hit test walks them.
//
// The collection keeps the selection in four lists (nodes, connectors, segments, connected
// nodes) that hold exactly the selected components that are shown; the components enter and
// leave them themselves. It lends the area's display resources to the components it creates
// and offers the factories through which the editor creates components: the base creates none
// (251004 to 251006); each diagram kind's collection fills them in, and builds the component
// class that each stored record's type names.
//
// Slots after GrPicture's (0 destructor, 1 run, 2 layoutAll) and FIGraph's: newNode,
// newConnector, newConnectedNode, newSegment, loadLabel, newLabel, lockedFiles, loadSegment,
// then loadNode, loadConnector and loadConnectedNode.

#include "diagram/components/framework/hitindex.h"
#include "diagram/image/graph/figraph.h"
#include "graphics/geometry/fpoint.h"
#include "graphics/objects/grpicture.h"

#include <vector>

namespace pim {

class Brush;
class ConfigVersion;
class EditorComponent;
class EditorConnector;
class EditorSegment;
class FontColor;
class LabelFact;
class Pen;

// The display resources of an area, in its order: three pairs of a display and an editing text
// style; the foreground, background and selection brushes; two pens. None is owned.
struct DisplayResources {
    const FontColor *textStyles[6] = {};
    const Brush *brushes[3] = {};
    const Pen *pens[2] = {};

    // One style, brush and pen in every slot: enough for a collection that is never shown.
    static DisplayResources uniform(const FontColor &style, const Brush &brush, const Pen &pen)
    {
        DisplayResources made;
        for (const FontColor *&each : made.textStyles) each = &style;
        for (const Brush *&each : made.brushes) each = &brush;
        for (const Pen *&each : made.pens) each = &pen;
        return made;
    }
};

class CompCollection : public GrPicture, public FIGraph {
public:
    // An empty picture, an empty image, no selection.
    explicit CompCollection(const DisplayResources &resources);
    // Deselects everything first: the components die with the image, after the lists they
    // would leave.
    ~CompCollection() override;

    // The picture's layout pass, then every component's relayout.
    void layoutAll() override;
    // The factories of the editor's insert commands; null with 251004, 251005 and 251006 here.
    virtual EditorComponent *newNode(const String &type, const FPoint &point);
    virtual EditorConnector *newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                          EditorComponent *to);
    virtual EditorComponent *newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner);
    // A new segment starting at the vertex, after `after` in the connector's chain (null: first),
    // with the labels it misses.
    virtual FISegment *newSegment(const String &type, const FPoint &vertex, EditorConnector *connector,
                                  EditorSegment *after);
    // A label of the kind's class for a stored label, and a new one of the fact's type.
    virtual FILabel *loadLabel(const CompLabel &label, int copy) = 0;
    virtual FILabel *newLabel(FIComponent *component, const LabelFact *fact) = 0;
    // The diagrams a rename may change with this one: its own.
    virtual ORB_Sequence<Diagram> lockedFiles();
    // A hidden segment of the stored record.
    virtual FISegment *loadSegment(const Segment &segment, int copy);
    // The component classes of the stored records' types; the kinds build their own, the base
    // the plain records.
    virtual FINode *loadNode(const Node &node, int copy);
    virtual FIConnector *loadConnector(const Connector &connector, int copy);
    virtual FIConnectedNode *loadConnectedNode(const ConnectedNode &node, int copy);

    // Loading makes its records through these, which hand them to the loaders above.
    FINode *newNode(const Node &node, int copy) override { return loadNode(node, copy); }
    FIConnector *newConnector(const Connector &connector, int copy) override { return loadConnector(connector, copy); }
    FIConnectedNode *newConnectedNode(const ConnectedNode &node, int copy) override
    {
        return loadConnectedNode(node, copy);
    }
    FISegment *newSegment(const Segment &segment, int copy) override { return loadSegment(segment, copy); }
    FILabel *newLabel(const CompLabel &label, int copy) override { return loadLabel(label, copy); }

    // The nodes in the image's order, then the connectors, then the connected nodes; null past
    // the end. Segments are not counted.
    EditorComponent *componentAt(int index) const
    {
        const bool known = orderVersion_ == contentsVersion() && index >= 0 && index < int(order_.size());
        return known && order_[index] ? order_[index] : findComponentAt(index);
    }
    int componentCount() const;
    // The components whose regions hold the point, each with its place: first the places of
    // componentAt's order, below walkedPlaces(); then the connected nodes that order does not
    // reach (past a record that is no component). From firstConnectedPlace() on, the places are
    // those of the connected nodes, in the order of connectedNodes(). Valid until the next call.
    const std::vector<HitIndex::Candidate> &componentsAt(const FPoint &point);
    int walkedPlaces() const { return walkedPlaces_; }
    int firstConnectedPlace() const { return firstConnectedPlace_; }
    // The segments whose labels may hold the point, in the order of segments().
    const std::vector<HitIndex::Candidate> &segmentsAt(const FPoint &point);
    // For the tests of the indexes: how often they asked their members for regions.
    const HitIndex &componentIndex() const { return componentIndex_; }
    const HitIndex &segmentIndex() const { return segmentIndex_; }
    // Every component prepared and shown, then the layout pass. 0.
    int prepareAll();
    // Every node, connector (with its segments) and connected node writes its state back.
    void commitAll();
    // Empties the four selection lists: nodes, connectors, segments, connected nodes.
    void deselectAll();
    // Renames the item and every reference to it, with the diagram among the locked files: the
    // repository's changes reach the image, which is then prepared again. -1 when the
    // repository refuses, the image unchanged.
    int renameRefs(const Item &item, const String &newSpacedName, int useOld, const ConfigVersion &context);

    // The collection whose image holds the record; null for none.
    static CompCollection *holding(const FIComponent *record);
    // Takes the component out of the picture and deletes it with its record: the one way a
    // component made for the diagram leaves it before the image goes. A record that goes takes
    // itself out of what it ends or sits on, so those must still be there.
    static void destroy(EditorComponent *component);
    // The type a label's class is chosen by: its component's, a segment's connector's.
    static String labelOwnerType(const FIComponent *component);

    // The node lists hold the nodes as components: EditorNode and EditorCoNode enter them.
    VtList<EditorComponent> &selectedNodes() { return selectedNodes_; }
    VtList<EditorConnector> &selectedConnectors() { return selectedConnectors_; }
    VtList<EditorSegment> &selectedSegments() { return selectedSegments_; }
    VtList<EditorComponent> &selectedConnectedNodes() { return selectedConnectedNodes_; }
    // The resources by their numbers from 1: text styles 1 to 6, brushes 1 to 3, pens 1 and 2.
    const FontColor *textStyle(int number) const { return resources_.textStyles[number - 1]; }
    const Brush *brush(int number) const { return resources_.brushes[number - 1]; }
    const Pen *pen(int number) const { return resources_.pens[number - 1]; }

private:
    // componentAt's answer when the order must be found again, or the record's component first.
    EditorComponent *findComponentAt(int index) const;
    // The component of the record at the index of componentAt's order, which must be in range.
    EditorComponent *recordAt(int index) const;
    // The hit indexes' orders taken again after the lists changed.
    void orderComponentIndex();
    void orderSegmentIndex();

    VtList<EditorComponent> selectedNodes_;
    VtList<EditorConnector> selectedConnectors_;
    VtList<EditorSegment> selectedSegments_;
    VtList<EditorComponent> selectedConnectedNodes_;
    DisplayResources resources_;
    // componentAt's answers, found once for as long as the image's lists stay as they are: a
    // hit test asks for every component in turn. A record asked for while it is being built,
    // before its component part is, is asked again.
    mutable std::vector<EditorComponent *> order_;
    mutable ChangeCount orderVersion_ = contentsVersion().other();
    HitIndex componentIndex_;
    ChangeCount componentIndexOrder_ = contentsVersion().other();
    int walkedPlaces_ = 0;
    int firstConnectedPlace_ = 0;
    HitIndex segmentIndex_;
    ChangeCount segmentIndexOrder_ = segmentsVersion().other();
};

}  // namespace pim
