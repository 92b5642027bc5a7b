/*
 * Keeps a poly-line's points and changes them in a fixed sequence: erase at the old shape, alter
 * the points, re-place the attachments, tell the level watch, invalidate the new shape. Erasing
 * paints with the current points, so it has to come before the change. The watch comes after the
 * attachments and so sees the line settled. Points come from two slots in the line or from the
 * heap, and the point list itself records which slots are taken. Vertex selections are listed but
 * not owned, so a dying line or a removed bend cuts their back pointers.
 */
#include "graphics/objects/grzigzagline.h"

#include "graphics/devices/grdevice.h"
#include "graphics/objects/grlineselection.h"
#include "graphics/objects/grpicture.h"
#include "graphics/objects/grvertexselection.h"

#include <algorithm>
#include <cfloat>

namespace pim {

GrZigZagLine::~GrZigZagLine()
{
    // Vertex selections may outlive the line; with a null line their destructor skips the list
    // that is destroyed here.
    for (GrVertexSelection *vertexSelection : vertexSelections()) vertexSelection->line_ = nullptr;
    if (selection_) {
        selection_->line_ = nullptr;
        delete selection_;
    }
    for (FPoint *point : points_) deletePoint(point);
    points_.clear();
}

int GrZigZagLine::draw()
{
    if (!shown || !device()) return 0;
    drawShape(pen_);
    return 1;
}

void GrZigZagLine::erase()
{
    if (!shown || !device()) return;
    if (pen_) {
        // The same shape is painted over in the background colour, with the pen's own style and
        // width so that it covers the same strokes.
        Pen erasePen(pen_->style, pen_->width, picture()->background());
        drawShape(&erasePen);
    }
    invalidate();
}

void GrZigZagLine::show()
{
    GrObject::show();
    if (selection_) selection_->show();
    for (GrVertexSelection *vertexSelection : vertexSelections()) vertexSelection->show();
}

void GrZigZagLine::hide()
{
    GrObject::hide();
    if (selection_) selection_->hide();
    for (GrVertexSelection *vertexSelection : vertexSelections()) vertexSelection->hide();
}

const VtList<GrVertexSelection> &GrZigZagLine::vertexSelections() const
{
    // One shared empty list stands in while no bend was ever selected, so callers can loop without
    // a null test and without the line making a list.
    static const VtList<GrVertexSelection> none;
    return vertexSelections_ ? *vertexSelections_ : none;
}

FRectangle GrZigZagLine::boundingBox()
{
    // A line without points has no extent; the empty box keeps infinities out of the damage.
    if (points_.isEmpty()) return FRectangle();
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    for (const FPoint *point : points_) {
        minX = std::min(minX, point->x);
        minY = std::min(minY, point->y);
        maxX = std::max(maxX, point->x);
        maxY = std::max(maxY, point->y);
    }
    // A horizontal line at y = 20 has no height and gets 19.5 to 20.5. An extent of 0.6 also grows
    // by a whole unit, to 1.6.
    if (maxX - minX < 1) {
        minX -= 0.5f;
        maxX += 0.5f;
    }
    if (maxY - minY < 1) {
        minY -= 0.5f;
        maxY += 0.5f;
    }
    return FRectangle(FPoint(minX, minY), FPoint(maxX, maxY));
}

int GrZigZagLine::movePoint(FPoint *point, const FPoint &position)
{
    if (*point == position) return 1;
    // Against the old level, before the point takes the new one.
    const bool told = endLevelWatch_ && point->y != position.y;
    erase();
    *point = position;
    updateAttachments();
    if (told) noteLevelMoved(point);
    return invalidate();
}

int GrZigZagLine::movePoints(FPoint *first, const FPoint &firstPosition, FPoint *second, const FPoint &secondPosition)
{
    const bool firstMoves = *first != firstPosition;
    const bool secondMoves = *second != secondPosition;
    if (!firstMoves && !secondMoves) return 1;
    const bool firstTold = endLevelWatch_ && first->y != firstPosition.y;
    const bool secondTold = endLevelWatch_ && second->y != secondPosition.y;
    erase();
    if (firstMoves) *first = firstPosition;
    if (secondMoves) *second = secondPosition;
    updateAttachments();
    // Both points and the attachments are in their final place before the watch hears of either
    // end.
    if (firstTold) noteLevelMoved(first);
    if (secondTold) noteLevelMoved(second);
    return invalidate();
}

FPoint *GrZigZagLine::insertPoint(const FPoint &position, int index)
{
    // The new point is not yet in the list while a slot is sought, and the insertion below is what
    // marks the slot as taken.
    FPoint *point = newPoint(position);
    erase();
    points_.insertAt(index, point);
    updateAttachments();
    noteEndsMaybeMoved();
    invalidate();
    return point;
}

void GrZigZagLine::removePoint(FPoint *point)
{
    erase();
    // A selection of the bend lets go of it before it is deleted, and stays empty.
    for (int i = vertexSelections().count() - 1; i >= 0; i--) {
        GrVertexSelection *vertexSelection = (*vertexSelections_)[i];
        if (vertexSelection->vertex_ != point) continue;
        vertexSelection->hide();
        vertexSelection->vertex_ = nullptr;
        // With no line left, the selection's destructor will not try to leave the list a second
        // time.
        vertexSelection->line_ = nullptr;
        // Counting down keeps the indices still to be visited valid after this removal.
        vertexSelections_->remove(vertexSelection);
    }
    // Leaving the list is what frees an own slot; a heap point must be out of it before it is
    // deleted, as the calls below read the list.
    points_.remove(point);
    deletePoint(point);
    updateAttachments();
    noteEndsMaybeMoved();
    invalidate();
}

void GrZigZagLine::updateAttachments()
{
    if (selection_) selection_->refresh();
    if (vertexSelections_)
        for (GrVertexSelection *vertexSelection : *vertexSelections_) vertexSelection->refresh();
}

FPoint *GrZigZagLine::newPoint(const FPoint &position)
{
    // With both slots in the list a third point goes to the heap. When a slot's point is removed,
    // the next insertion reuses that slot.
    for (FPoint &slot : ownSlots_)
        if (points_.indexOf(&slot) < 0) {
            slot = position;
            return &slot;
        }
    return new FPoint(position);
}

void GrZigZagLine::deletePoint(FPoint *point)
{
    // Slots are members of the line and must never reach delete.
    if (!isOwnSlot(point)) delete point;
}

// Only a move to another level is told: a line's ends are mostly moved sideways with the node
// they join, or along it.
void GrZigZagLine::noteLevelMoved(const FPoint *point)
{
    // Two separate tests, because the point of a one-point line is both first and last and is then
    // told twice.
    if (point == points_.first()) endLevelWatch_->endLevelChanged(true);
    if (point == points_.last()) endLevelWatch_->endLevelChanged(false);
}

void GrZigZagLine::noteEndsMaybeMoved()
{
    if (!endLevelWatch_) return;
    // After an insertion or removal the old ends are not compared, so both are told, even if
    // neither level changed.
    endLevelWatch_->endLevelChanged(true);
    endLevelWatch_->endLevelChanged(false);
}

void GrZigZagLine::drawShape(const Pen *pen)
{
    if (pen && device()) device()->drawLines(points_, *pen);
}

FPoint *GrZigZagLine::vertexAt(const FPoint &position)
{
    // Starting at 1 and stopping before the last index leaves out the ends; a line of two points
    // yields null. The bound is strict: a bend exactly 10 units away is not grabbed.
    for (int i = 1; i < points_.count() - 1; i++)
        if (points_[i]->squaredDistance(position) < vertexGrabSquared) return points_[i];
    return nullptr;
}

int GrZigZagLine::segmentAt(const FPoint &position)
{
    // Segment i - 1 joins points i - 1 and i, so a hit between points 1 and 2 returns 1. Where
    // segments meet, the lower index wins.
    for (int i = 1; i < points_.count(); i++)
        if (FLineSegment(*points_[i - 1], *points_[i]).distance(position) < hitDistance) return i - 1;
    return -1;
}

FPoint *GrZigZagLine::insertPointAfter(const FPoint &position, const FPoint *existing)
{
    // Zero puts the point first; an existing point at index 1 gives 2.
    int index = 0;
    if (existing) {
        for (int i = 0; i < points_.count(); i++)
            if (points_[i] == existing) index = i + 1;
    }
    return insertPoint(position, index);
}

void GrZigZagLine::translate(const FPoint &offset)
{
    if (offset == FPoint(0, 0)) return;
    erase();
    for (FPoint *point : points_) *point = *point + offset;
    updateAttachments();
    // A sideways shift leaves every level as it was, so the watch is not called.
    if (offset.y != 0) noteEndsMaybeMoved();
    invalidate();
}

}  // namespace pim
