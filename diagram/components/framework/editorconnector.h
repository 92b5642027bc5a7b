#pragma once

// A connector of a graph diagram: it joins a start and an end component (a node, a connected
// node or a segment of another connector; none for a free end), is drawn as one labelled
// poly-line and stored as a connector record with a chain of segments. Each segment owns one
// vertex of the line, its start vertex: the first shown segment's vertex is the connector's
// start point, the connector holds its end point. Moving, inserting (splitting) and removing
// (hiding) vertices keep the line clipped at the end components and carry along the ends of
// other connectors and the connected nodes on the segments.
//
// The line's label is the first label of the one segment that carries the connector's
// segment labels; the line draws it at the middle of that segment but does not own it.

#include "foundation/castmemo.h"
#include "diagram/components/framework/editorcomponent.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraphcomponent.h"

#include <set>
#include <vector>

namespace pim {

class CompCollection;
class EditorConnector;
class EditorSegment;
class GrLabeledLine;

// What a group move moves: nodes, connectors, connected nodes and segments.
struct MovedSets {
    std::set<EditorComponent *> nodes;
    std::set<EditorConnector *> connectors;
    std::set<EditorComponent *> connectedNodes;
    std::set<EditorSegment *> segments;
};

class EditorConnector : public FIConnector, public EditorComponent {
public:
    // A new connector of the fact's type between the components (either may be null), with
    // its first segment shown at the start point; the line is owned from now on.
    EditorConnector(CompCollection *collection, const CompFact *fact, GrLabeledLine *line, const FPoint &start,
                    EditorComponent *from, EditorComponent *to);
    // A stored connector ending at its record's point; the segments are loaded on their own.
    EditorConnector(FIFileInfo *image, const Connector &connector, int copy, const CompFact *fact, GrLabeledLine *line);
    ~EditorConnector() override;
    using FIComponent::type;
    void *castTo(const std::type_info &type) override;

    void select() override;
    void show() override;
    void hide() override;
    void draw() override;
    int contains(const FPoint &point) override;
    // The line's stretches as far as they are hit, the own labels and the shown segments'.
    void addHitRegion(HitRegion &region) override;
    // Labels of its own or on a segment.
    int hasLabels() override;
    // The segment label first, else the only own label.
    FILabel *labelAt(const FPoint &point) override;
    // What hangs on its shown segments; the connector itself carries nothing.
    void collectAttached(std::set<EditorConnector *> &connectors, std::set<EditorCoNode *> &nodes) override;
    void updateAttached() override {}
    // The own labels, the end point, then every segment of the chain, first to last.
    void commit() override;
    // Every segment of the chain in order prepared and shown, then the own labels; stored
    // points that are not finite are replaced by sound neighbours.
    void prepare() override;
    FIComponent *fiComponent() override { return this; }
    const FIComponent *fiComponent() const override { return this; }
    // Whatever is given: the segment label.
    FILabel *primaryLabel(FILabel *given) override;
    FILabel *secondaryLabel(FILabel *given) override;
    void addToSelectionList() override;
    void removeFromSelectionList() override;

    // The label texts, then every property of the other that this one lacks. 0.
    virtual int copyFrom(EditorConnector *other);
    // Told that the first or the last segment of the line changed.
    virtual void lineChanged() {}
    virtual FPoint startPoint();
    virtual FPoint endPoint() { return endPoint_; }
    // The end joins the component (null: a free end), then goes to the point.
    virtual void connectFrom(EditorComponent *component, const FPoint &point);
    virtual void connectTo(EditorComponent *component, const FPoint &point);

    // The point as the end component takes it, then the first shown segment's vertex.
    void setStartPoint(const FPoint &point);
    // The point as the end component takes it, then the last shown segment follows.
    void setEndPoint(const FPoint &point);
    // The point as it stands, unclipped: where a record of the connector says the end lay.
    void placeEndPoint(const FPoint &point);
    EditorComponent *fromComponent() const;
    EditorComponent *toComponent() const;
    // The end components that are graph nodes, whose borders clip the line; else null. Inline:
    // an end move asks for both ends several times.
    EGraphNode *fromNode() const { return fromNode_(from()); }
    EGraphNode *toNode() const { return toNode_(to()); }
    // The ends of the chain, shown or not, and the first and last shown segments (looked up
    // again only after the chain changed: every end move asks).
    EditorSegment *headSegment() const;
    EditorSegment *tailSegment() const;
    EditorSegment *firstSegment() const
    {
        if (shownAt_ != segmentChanges()) findShownSegments();
        return firstShown_;
    }
    EditorSegment *lastSegment() const
    {
        if (shownAt_ != segmentChanges()) findShownSegments();
        return lastShown_;
    }
    // The shown segments in chain order.
    std::vector<EditorSegment *> shownSegments() const;
    // The line point that draws the start (null without a shown segment) and the end.
    FPoint *startVertex() const;
    FPoint *endVertex() const { return endVertex_; }
    // The shown segment under the point, or null; the one whose vertex is grabbed there.
    EditorSegment *segmentAt(const FPoint &point);
    EditorSegment *segmentAtVertex(const FPoint &point);
    // The first segment of the chain that carries labels, or null.
    EditorSegment *labelledSegment() const;
    int hasSegmentLabels() const { return labelledSegment() ? 1 : 0; }
    // The line label: the only label of the labelled segment, or null.
    FILabel *segmentLabelAt(const FPoint &point);
    // An empty line label moves to the segment under the point, where the user edits it.
    void moveLabelToSegmentAt(const FPoint &point);
    // A group move: both drag points start at the start point; each step moves what the group
    // does not move itself. A fixed end on a component of attach mode 1 stops the step; a free
    // end moves with the group.
    void initDrag();
    void dragTo(const FPoint &point, const MovedSets &moved);

    GrLabeledLine *line() const { return line_; }
    const FPoint &dragPoint() const { return dragPoint_; }
    const FPoint &previousDragPoint() const { return previousDragPoint_; }

protected:
    // The end components.
    void othersMayTakeIn() override;

private:
    // Whether an end on the component moves with the group; a free end (null) does.
    static bool movesWithGroup(EditorComponent *component, const MovedSets &moved);
    // The first and last shown segments looked up along the chain.
    void findShownSegments() const;

    // What every end move reads lies together, right after the record's ends and chain and the
    // shown flag, in as few cache lines as it fits: the first and last shown segments as they
    // were at a count of the chain's changes (FIConnector::segmentChanges; any other count at
    // first), the end, the line and the end records as graph nodes. A node move may move
    // thousands of connector ends in a row, and each connector's lines are read from memory again.
    mutable ChangeCount shownAt_ = segmentChanges().other();
    mutable EditorSegment *firstShown_ = nullptr;
    mutable EditorSegment *lastShown_ = nullptr;
    FPoint endPoint_;
    FPoint *const endVertex_;  // a point of the line
    GrLabeledLine *const line_;  // owned
    mutable CastMemo<EGraphNode> fromNode_;
    mutable CastMemo<EGraphNode> toNode_;
    // Ends that are no graph nodes (segments) as the editor's components: apart, since an end
    // at a node never reads them.
    mutable CastMemo<EditorComponent> fromComponent_;
    mutable CastMemo<EditorComponent> toComponent_;
    FPoint dragPoint_;
    FPoint previousDragPoint_;
};

// The editor's connectors among the records, in their order; copied, since moving an end may
// change the records' list.
std::vector<EditorConnector *> editorConnectors(const VtList<FIConnector> &records);

}  // namespace pim
