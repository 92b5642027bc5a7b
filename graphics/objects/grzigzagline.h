#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/objects/grendlevelwatch.h"
#include "graphics/objects/grobject.h"
#include "graphics/attributes/pen.h"

#include <memory>

namespace pim {

class GrLineSelection;
class GrVertexSelection;

// The poly-line every connecting line of a diagram is drawn with. It owns its points; callers
// keep pointers to them (an end point, the bend under the mouse) and hand them back to
// movePoint and removePoint. Two points live in the line itself (most lines have no more), so an
// end move reads no block but the line's and its point list's. Lines do not know their nodes:
// whoever moves a node moves the ends of its lines, and the line then re-places what hangs on it.
//
// Virtual operations in slot order: 0 to 10 those of GrObject, then
//   11 movePoint  12 insertPoint  13 removePoint  14 updateAttachments  15 drawShape
//   16 vertexAt  17 segmentAt  18 movePoints
class GrZigZagLine : public GrObject {
public:
    // Squared distance within which a bend is grabbed, and distance within which a segment is hit.
    static constexpr float vertexGrabSquared = 100.0f;
    static constexpr float hitDistance = 10.0f;

    explicit GrZigZagLine(GrPicture *picture) : GrObject(picture) {}
    // Detaches the selections; deletes the line selection, not the vertex selections (their
    // owners do).
    ~GrZigZagLine() override;

    using GrObject::draw;
    int draw() override;
    void erase() override;
    void show() override;
    void hide() override;
    bool contains(const FPoint &point) override { return segmentAt(point) >= 0; }
    // The points' extent, at least one unit thick on each axis.
    FRectangle boundingBox() override;

    // Nonzero without any change when the point already is at the position.
    virtual int movePoint(FPoint *point, const FPoint &position);
    virtual FPoint *insertPoint(const FPoint &position, int index);
    virtual void removePoint(FPoint *point);
    // Re-places everything attached after the points changed.
    virtual void updateAttachments();
    virtual void drawShape(const Pen *pen);
    // The inner point (never an end) near the position, or null.
    virtual FPoint *vertexAt(const FPoint &position);
    // The index of the first segment near the position, or -1.
    virtual int segmentAt(const FPoint &position);
    // Two different points of the line (both ends of a segment, say) at once: one erase, one
    // re-placement of what hangs on the line and one damage, where two movePoint calls would do
    // each twice and place the attachments once at a shape the line never shows. A point already
    // at its position is left as it is; nonzero without any change when both are.
    virtual int movePoints(FPoint *first, const FPoint &firstPosition, FPoint *second, const FPoint &secondPosition);

    FPoint *appendPoint(const FPoint &position) { return insertPoint(position, points_.count()); }
    // After the existing point (which must be the line's), or first when it is null.
    FPoint *insertPointAfter(const FPoint &position, const FPoint *existing);
    void translate(const FPoint &offset);

    // Nothing is redrawn. A line is given its pen before it is shown.
    void setPen(const Pen *pen) { pen_ = pen; }
    // Told after every change of the point set or of a point that may move the first or the last
    // point to another level; null: none. Owned: installed from outside by whoever keeps the ends
    // of many lines, who finds it there again (endLevelWatch).
    void watchEndLevels(std::unique_ptr<GrEndLevelWatch> watch) { endLevelWatch_ = std::move(watch); }
    GrEndLevelWatch *endLevelWatch() const { return endLevelWatch_.get(); }
    const Pen *pen() const { return pen_; }
    const VtList<FPoint> &points() const { return points_; }
    int pointCount() const { return points_.count(); }
    FPoint *point(int index) const { return points_[index]; }
    GrLineSelection *selection() const { return selection_; }
    const VtList<GrVertexSelection> &vertexSelections() const;

private:
    friend class GrLineSelection;
    friend class GrVertexSelection;

    // After the point moved to another level: the watch (there is one), if it is an end.
    void noteLevelMoved(const FPoint *point);
    // After a change that may have made another point first or last: the watch.
    void noteEndsMaybeMoved();
    // A free slot of the line's own, else a new point; and its counterpart for a point leaving.
    FPoint *newPoint(const FPoint &position);
    void deletePoint(FPoint *point);
    bool isOwnSlot(const FPoint *point) const { return point == &ownSlots_[0] || point == &ownSlots_[1]; }

    GrLineSelection *selection_ = nullptr;  // owned
    const Pen *pen_ = nullptr;
    std::unique_ptr<GrEndLevelWatch> endLevelWatch_;
    // Made at the first selection of a bend: most lines never have one, and a diagram keeps
    // thousands of lines, every move of which reads the line.
    std::unique_ptr<VtList<GrVertexSelection>> vertexSelections_;
    // Owned: the points in ownSlots_ (a slot is taken while the list holds it) and new ones.
    VtList<FPoint> points_;
    FPoint ownSlots_[2];
};

}  // namespace pim
