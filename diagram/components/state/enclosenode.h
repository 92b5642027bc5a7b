#pragma once

// The super state ("super_state"): a state that encloses other states, drawn as a rounded
// rectangle with the name on top and, below a line, its body. The body may be divided into
// concurrent regions (StateRegion, connected nodes on it) by separator lines. The separators
// are not stored: every prepare builds them again from the stored region boxes, one along each
// side of a region that is not on the body's border (collinear pieces merge, so neighbours
// share one), split where they cross. Between preparations the region operations keep them up
// to date through the operations here.
//
// The super state owns its separators; its regions are components of the diagram and leave
// its list when they are destroyed. A separator end on the body's border lies on the rounded
// outline (borderStart, borderEnd).
//
// No region becomes narrower or lower than the region margin through these operations.

#include "diagram/components/state/statenode.h"

namespace pim {

class ConcurrentStateSeparator;
class StateRegion;

class EncloseNode : public StateNode {
public:
    static constexpr float regionMargin = 30.0f;

    EncloseNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing);
    EncloseNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing);
    // Deletes the separators; the regions forget it.
    ~EncloseNode() override;
    void *castTo(const std::type_info &type) override;

    // Two compartments: the name and the body.
    void createCompartments() override;
    int keepsSeparatorsInOmtLook() override { return 1; }
    bool mayEnclose() const override { return true; }
    // A name label also places the line under it.
    void addLabel(FILabel *label) override;
    // Those of the compartments, then the same on every separator.
    void show() override;
    void hide() override;
    void draw() override;
    // Inside the drawing but not inside the inner rounded rectangle 6 units within its sides
    // and bottom and below the name: a click far enough inside reaches what lies there.
    int contains(const FPoint &point) override;
    int enclosesPoint(const FPoint &point) override;
    // A region when it lies on this super state (wherever its box is); any other node when the
    // four midpoints of its box's sides lie inside the drawing.
    int enclosesNode(EGraphNode *node) override;
    // A segment that is not its connector's first whose start vertex lies inside.
    int enclosesSegment(EditorSegment *segment) override;
    // Toward a point inside, where the line crosses the outline.
    FPoint attachPoint(const FPoint &toward) override;
    // The insertion point of a new region, clamped into the region under it (or the body) by
    // the margin across the chosen separator and into the body along it; 0 when that region is
    // too small for two.
    int acceptsInside(FPoint &point) override;
    // The stored geometry, then the separators built again from the regions.
    void prepare() override;
    // The compartment layout with the regions following the body.
    void relayout() override;
    // The name fitted; when the body's top moved the box grows upward instead, so that the
    // body and the regions keep their places.
    void labelEdited(FILabel *label) override;
    // The regions and separators move along.
    void moveTo(const FPoint &point) override;
    // The regions on the border follow the body.
    void setBox(const FRectangle &box) override;
    // Moved onto the other's place first, regions and separators along, then sized: a new origin
    // given to setBox reads as the left and top sides dragged, which leaves the inner separators
    // where they were, outside the body or across its regions.
    int adoptGeometry(EGraphNode *other) override;
    float minWidth() override { return regionMargin / 2; }
    float minHeight() override { return (nameHeight() + regionMargin) * 0.5f; }
    // Fitting the compartments never shrinks a super state.
    float minContentWidth() override;
    float minContentHeight() override;

    // The drawing's box below the line under the name.
    FRectangle body();
    // The height of the name compartment: the line under it less the top.
    float nameHeight();
    // The first region, in list order, that encloses the point; null when none.
    StateRegion *regionAt(const FPoint &point);
    void addRegion(StateRegion *region);
    void removeRegion(StateRegion *region);
    // A shown separator from one point to the other with the collection's separator pen, not
    // yet in the list.
    ConcurrentStateSeparator *makeSeparator(const FPoint &from, const FPoint &to);
    // A new separator whose ends on the body's border go onto the outline, merged into the list.
    void insertSeparator(const FPoint &from, const FPoint &to);
    // The separator joins the list, or every separator it overlaps merges into the last of them
    // and the absorbed ones (it among them) are deleted. The survivor is answered.
    ConcurrentStateSeparator *mergeSeparator(ConcurrentStateSeparator *separator);
    // The separator leaves the list (it is not deleted); at each of its ends the two
    // perpendicular pieces that meet there join again.
    void removeSeparator(ConcurrentStateSeparator *separator);
    // Every two separators that cross are split there.
    void splitCrossings();
    // The separators built again from the regions' boxes.
    void layoutRegions();
    // The regions whose sides lie on the border follow it from the old body to the new one;
    // the border ends of the separators go onto the outline.
    void followBody(const FRectangle &oldBody, const FRectangle &newBody);
    // Where the separator's start (end) meets the outline.
    FPoint borderStart(const ConcurrentStateSeparator &separator);
    FPoint borderEnd(const ConcurrentStateSeparator &separator);
    // The ends flagged on the border moved there.
    void moveBorderEnds(ConcurrentStateSeparator *separator);
    // The region side on the separator dragged by delta: the regions on either side grow and
    // shrink with it, the separators that start or end on it are dragged along. The separator
    // may be merged into another one and deleted.
    void moveSeparator(ConcurrentStateSeparator *separator, float delta);

    const VtList<StateRegion> &regions() const { return regions_; }
    // The region separators (separators() are the compartment lines).
    const VtList<ConcurrentStateSeparator> &concurrentSeparators() const { return separators_; }

private:
    void updateRegionBorderFlags();
    float inset(float distance);
    // The whole separator list shown, hidden or drawn.
    template <class Operation> void eachSeparator(Operation operation);

    VtList<StateRegion> regions_;  // not owned: components of the diagram
    VtList<ConcurrentStateSeparator> separators_;  // owned
};

}  // namespace pim
