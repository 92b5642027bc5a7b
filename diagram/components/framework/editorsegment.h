#pragma once

// One segment of a connector: it owns the line vertex where it starts and ends where the next
// shown segment starts, or at the connector's end point. Hiding a segment removes its vertex
// (the previous shown segment takes over its attachments, at the same place on the merged
// stretch); showing one inserts it. While live, every change of its geometry carries along the
// ends of the connectors that end on it and the connected nodes on it; loaded segments become
// live at their first show, so stored positions stay as loaded.
//
// Segments are known by their class: the editor's own are of type "Segment", but the type is
// not looked at. Their component knowledge is that of the type "Vertex".
//
// Ratios over a zero length (a degenerate segment) leave the attachments in place, and
// clipped ends that would not be finite fall back to the unclipped points.

#include "foundation/castmemo.h"
#include "diagram/components/framework/editorcomponent.h"
#include "diagram/image/graph/fisegment.h"

namespace pim {

class EditorConnector;

// The record comes first, so that its chain links lie next to the shown flag and the own fields
// that a refresh reads: every message end moved reads a segment from memory again.
class EditorSegment : public FISegment, public EditorComponent {
public:
    // A new live segment of the connector starting at the vertex, after `after` in the chain
    // (null: first).
    EditorSegment(FIFileInfo *image, const String &type, const FPoint &vertex, EditorConnector *connector,
                  EditorSegment *after);
    // A stored segment at its record's point, not live until shown.
    EditorSegment(FIFileInfo *image, const Segment &segment, int copy);
    ~EditorSegment() override;
    using FIComponent::type;
    void *castTo(const std::type_info &type) override;

    // Handles on the vertex; the first vertex (the connector's start) has none.
    void select() override;
    // Inserts the vertex into the line; hide removes it.
    void show() override;
    void hide() override;
    // Counted by the connector with the changes of its chain: its first and last shown
    // segments depend on it.
    void setShown(int shown) override;
    int contains(const FPoint &point) override;
    void addLabel(FILabel *label) override;
    // The line draws the first label at this segment.
    void updateLabelLayout() override;
    // Only the segment that carries the connector's segment labels makes those it lacks.
    void addMissingLabels() override;
    // The labels, then the vertex.
    void commit() override;
    FIComponent *fiComponent() override { return this; }
    const FIComponent *fiComponent() const override { return this; }
    FIGraphComponent *fiGraphComponent() override { return this; }
    const FIGraphComponent *fiGraphComponent() const override { return this; }
    // Shown: the point of the segment nearest to the wanted one.
    FPoint connectionPoint(const FPoint &wanted, int side) override;
    // With a label given or none of its own: the connector's; else the own first label.
    FILabel *primaryLabel(FILabel *given) override;
    FILabel *secondaryLabel(FILabel *given) override;
    void addToSelectionList() override;
    void removeFromSelectionList() override;
    // Takes over a stored segment's label texts, gathering the connector's segment labels here
    // when the stored one has a labelled first label.
    virtual void copyStoredLabel(EditorSegment *stored);

    // 0 near the start vertex, 2 near the end, 1 in the middle third (its bounds included).
    int partAt(const FPoint &point);
    void setStartPoint(const FPoint &point);
    void setEndPoint(const FPoint &point);
    // Before a new segment after this one is shown at its vertex: the label, and the ends and
    // the segment nodes that lie beyond the new vertex, go to it.
    void splitAttachments(EditorSegment *inserted);
    // After the vertex moved, or after a show or hide.
    void refresh();
    // The ends on this segment follow its new geometry, keeping their share of the old length;
    // then the connected nodes on it follow.
    void carryAttachments(const FPoint &oldStart, float oldLength);

    EditorConnector *connector() const;
    // The nearest shown segments before and after it in the chain. Inline where the chain ends,
    // as it does at both sides of most segments: every end move asks for both.
    EditorSegment *previous() const { return FISegment::previous() ? shownBefore() : nullptr; }
    EditorSegment *next() const { return FISegment::next() ? shownAfter() : nullptr; }
    FPoint endPoint() const;
    FPoint *endVertex() const;
    // The index of its vertex in the line.
    int lineIndex() const;
    // The start and end where the line meets the end components.
    FPoint clippedStart() const;
    FPoint clippedEnd() const;
    // Connectors end or start on it, or connected nodes sit on it.
    bool hasAttachments() const;
    // The end point and the vertex differ by less than 0.0001 in y (horizontal), in x.
    bool isHorizontal() const;
    bool isVertical() const;

    const FPoint &vertex() const { return vertex_; }
    FPoint *lineVertex() const { return lineVertex_; }
    int live() const { return live_; }

protected:
    // The connector, whose region takes in the segment's labels.
    void othersMayTakeIn() override;

private:
    // previous() and next() along a chain that goes on.
    EditorSegment *shownBefore() const;
    EditorSegment *shownAfter() const;
    // The connector's readers of the chain take it again (FIConnector::segmentChanges).
    void noteChainChange();
    // A refresh during which the segment carries nothing unless `carry`.
    void refreshCarrying(bool carry);
    // endPoint, clippedStart and clippedEnd with the connector and the neighbours already
    // found, as a refresh has them; endPoint reads the connector only without a segment after.
    FPoint endPoint(EditorConnector *owner, const EditorSegment *after) const;
    FPoint clippedStart(EditorConnector *owner, const EditorSegment *before, const EditorSegment *after) const;
    FPoint clippedEnd(EditorConnector *owner, const EditorSegment *before, const EditorSegment *after) const;
    // The hidden segment's attachments pass to the previous one, which now spans from its
    // start to this segment's old end; c and b are the old lengths of both.
    void handOverAttachments(EditorSegment *previous, float c, float b);

    // What a refresh reads lies together, after the record's chain.
    FPoint vertex_;
    FPoint *lineVertex_ = nullptr;  // a point of the line while shown
    int live_;
    // The record's count of list changes when nothing hung on it (any other count at first):
    // every refresh asks, and the lists lie apart from what else it reads.
    mutable ChangeCount bareAt_ = listChanges().other();
    mutable CastMemo<EditorConnector> connector_;  // the record's connector as the editor's
    bool carrying_ = false;  // stops a cycle of connectors ending on each other's segments
};

// The segment record as the editor's segment; null for another kind of segment.
inline EditorSegment *asSegment(FISegment *segment)
{
    return rttiCast<EditorSegment>(segment);
}

}  // namespace pim
