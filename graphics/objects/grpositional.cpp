/*
 * Manages an object's box and the handles that follow it. Both moveTo and setBox return early for
 * an unchanged box; otherwise they erase the old figure, change the box, count the change, refresh
 * the handles and invalidate the new area. Showing, hiding and deleting the object carry over to
 * its selection.
 */
#include "graphics/objects/grpositional.h"

#include "graphics/objects/grnodeselection.h"
#include "graphics/objects/grpicture.h"

namespace pim {

GrPositional::GrPositional(GrPicture *picture, const FPoint &origin, float width, float height)
    : GrObject(picture), box(origin, width, height)
{}

GrPositional::GrPositional(GrPicture *picture, const FPoint &corner, const FPoint &otherCorner)
    : GrObject(picture), box(corner, otherCorner)
{}

GrPositional::~GrPositional()
{
    if (selection_) {
        // Cut first, so that the selection's destructor does not write back into this object.
        selection_->node_ = nullptr;
        delete selection_;
    }
}

void GrPositional::show()
{
    GrObject::show();
    if (selection_) selection_->show();
}

void GrPositional::hide()
{
    GrObject::hide();
    if (selection_) selection_->hide();
}

bool GrPositional::contains(const FPoint &point)
{
    // The qualified call bypasses overrides: a subclass's own hitBox does not alter this test.
    return GrPositional::hitBox().contains(point);
}

FRectangle GrPositional::hitBox()
{
    const int minW = minWidth();
    const int minH = minHeight();
    FRectangle grown = box;
    if (box.width < minW) {
        // A box at x 100 with width 4 and minimum 20 becomes x 92 with width 20, still centred on
        // 102.
        grown.origin.x = box.x() + box.width / 2 - minW / 2.0f;
        grown.width = float(minW);
    }
    if (box.height < minH) {
        grown.origin.y = box.y() + box.height / 2 - minH / 2.0f;
        grown.height = float(minH);
    }
    return grown;
}

void GrPositional::moveTo(const FPoint &origin)
{
    if (origin == box.origin) return;
    erase();
    box.origin = origin;
    noteBoxChange();
    refreshSelection();
    invalidate();
    refreshSelection();
}

FPoint GrPositional::lineAttachPoint(const FLineSegment &segment)
{
    return box.lineBorderPoint(segment);
}

FPoint GrPositional::attachPoint(const FLineSegment &segment)
{
    return box.crossingPoint(segment);
}

int GrPositional::setBox(const FRectangle &rectangle)
{
    if (rectangle == box) return 1;
    // Erasing needs the old box, so it precedes the assignment.
    erase();
    box = rectangle;
    noteBoxChange();
    refreshSelection();
    // Zero for a hidden object, although its box has changed.
    return invalidate();
}

void GrPositional::noteBoxChange()
{
    if (countsInPicture_ && picture()) picture()->noteNodeGeometryChange();
}

void GrPositional::refreshSelection()
{
    if (selection_) selection_->refresh();
}

}  // namespace pim
