/*
 * Lets the user drag a ghost rectangle and gives its box to the node at the release. The
 * constructor works out the limits once: the host's box holds the node in from outside, and the
 * carried nodes stop its edges from closing in on them. The press picks the handle, and each
 * motion then starts from the ghost's current box and chooses a way of resizing by the node's
 * resize and placement modes. A box that breaks a limit is dropped, so the ghost stays at the last
 * one accepted.
 */
#include "diagram/editor/commands/nodes/resizeobject.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/editor/commandmakers.h"
#include "diagram/editor/editorarea.h"
#include "graphics/events/graphicevent.h"
#include "graphics/objects/shapes/grrectangle.h"

#include <algorithm>
#include <cmath>

namespace pim {

namespace {

// Read together, the four side tests give the handle numbers: 0 bottom left, 1 top left, 2 top
// right, 3 bottom right, then 4 left, 5 right, 6 top and 7 bottom. A corner answers to two of the
// tests.
bool onLeftSide(int handle)
{
    return handle == 4 || handle == 1 || handle == 0;
}

bool onRightSide(int handle)
{
    return handle == 5 || handle == 2 || handle == 3;
}

bool onTopSide(int handle)
{
    return handle == 6 || handle == 1 || handle == 2;
}

bool onBottomSide(int handle)
{
    return handle == 7 || handle == 0 || handle == 3;
}

// The comparisons of the limits forgive less than a unit.
bool atLeast(float value, float limit)
{
    // With a limit of 100, 99.5 passes and 99 does not.
    return value > limit - 1;
}

bool atMost(float value, float limit)
{
    return value < limit + 1;
}

// The offset of the pointer from the centre in units of the size; 0 for a box without extent
// on that axis, so that no edge becomes NaN.
float shareOf(float offset, float size)
{
    return size == 0 ? 0.0f : offset / size;
}

// The box whose edges give the enclosure limits before any carried node widens them: a
// connected node's resizeBox (a region's neighbours narrow it), else the node's box.
FRectangle ownLimitsOf(EGraphNode *node)
{
    auto *coNode = rttiCast<EditorCoNode>(node);
    return coNode ? coNode->resizeBox() : node->boundingBox();
}

}  // namespace

ResizeObject::ResizeObject(EditorArea *area, EGraphNode *node)
    : EditorCommand(area), minWidth_(node->minWidth()), minHeight_(node->minHeight()), node_(node)
{
    takeLimits();
    FRectangle start = node->boundingBox();
    // Thin nodes get a ghost that can be seen.
    if (node->resizeMode() == NodeConoFact::widthOnly) {
        // With minHeight_ 4, a node at y = 50 and 2 high gets a ghost from y = 46 that is 10 high.
        // finish() takes the node's own values on this axis, so the padding never reaches the
        // node.
        start.origin.y -= minHeight_;
        start.height += 2 * minHeight_;
    } else if (node->resizeMode() == NodeConoFact::heightOnly) {
        start.origin.x -= minWidth_;
        start.width += 2 * minWidth_;
    }
    CompCollection *collection = area->collection();
    ghost_ = std::make_unique<GrRectangle>(collection, start.origin, start.width, start.height);
    ghost_->setPen(collection->pen(1));
    ghost_->show();
}

ResizeObject::~ResizeObject()
{
    // finish() resets ghost_, so there is something to hide here only when the command goes away
    // before a release.
    if (ghost_) ghost_->hide();
}

std::unique_ptr<EditorCommand> ResizeObject::make(const CommandStart &start)
{
    auto *node = rttiCast<EGraphNode>(start.component);
    if (!node || !start.area || !start.area->collection()) return nullptr;
    return std::make_unique<ResizeObject>(start.area, node);
}

void ResizeObject::takeLimits()
{
    auto *coNode = rttiCast<EditorCoNode>(node_);
    // The host limits apply only when the owner is itself an EGraphNode. A connected node on
    // another kind of component is not held inside it.
    if (coNode && rttiCast<EGraphNode>(coNode->owner())) {
        insideHost_ = 1;
        const FRectangle host = coNode->ownerBox();
        hostLeft_ = host.x();
        hostRight_ = host.x() + host.width;
        hostTop_ = host.y();
        hostBottom_ = host.y() + host.height;
    }
    const FIGraphComponent *record = node_->fiGraphComponent();
    const bool carries = record && !record->connectedNodes().isEmpty();
    // Without a host or carried nodes the enclosure limits stay unset, and withinLimits() returns
    // before it would read them.
    if (!insideHost_ && !carries) return;
    const FRectangle own = ownLimitsOf(node_);
    // maxLeft_ is the furthest right the left edge may go, so it starts at the right edge and
    // carried nodes pull it left; the other three work alike. A node from x = 100 to 300 that
    // carries one from 150 to 180 ends with maxLeft_ 150 and minRight_ 180.
    maxLeft_ = own.x() + own.width;
    minRight_ = own.x();
    maxTop_ = own.y() + own.height;
    minBottom_ = own.y();
    if (!carries) return;
    hasEnclosed_ = 1;
    for (FIConnectedNode *each : record->connectedNodes()) {
        auto *carried = rttiCast<EditorCoNode>(each);
        if (!carried || carried->isEmbedded()) continue;
        const FRectangle extent = carried->extentBox();
        // A box without extent sets no limit. One lying at the origin would otherwise pull
        // maxLeft_ and maxTop_ down to 0 and block the left and top edges from moving in.
        if (extent.width == 0 && extent.height == 0) continue;
        maxLeft_ = std::min(maxLeft_, extent.x());
        minRight_ = std::max(minRight_, extent.x() + extent.width);
        maxTop_ = std::min(maxTop_, extent.y());
        minBottom_ = std::max(minBottom_, extent.y() + extent.height);
    }
}

int ResizeObject::handleEvent(GraphicEvent &event)
{
    switch (event.kind) {
        case LeftButtonPress: handle_ = node_->handleAt(event.position); return goOn;
        case PointerMotion: reshape(event.position); return goOn;
        case LeftButtonRelease: return finish();
        default: return goOn;
    }
}

void ResizeObject::reshape(const FPoint &pointer)
{
    if (!ghost_) return;
    // Left and top edges take the snapped point and right and bottom edges the raw pointer, so the
    // origin keeps to the grid while the size stays free. Resizing about the centre uses the raw
    // pointer alone.
    const FPoint snapped = snapToGrid(pointer);
    const int mode = node_->resizeMode();
    const int placement = node_->placementMode();
    const bool freeMode = mode == NodeConoFact::free || mode == NodeConoFact::proportional;
    // A pair of modes that matches none of these branches leaves the ghost as it is.
    if (freeMode && placement == NodeConoFact::centre)
        resizeCentred(pointer, mode == NodeConoFact::proportional);
    else if (freeMode && placement == NodeConoFact::topLeft)
        resizeAnchored(snapped, pointer);
    else if (mode == NodeConoFact::widthOnly && placement == NodeConoFact::middleOfLeftEdge)
        resizeAlongOneAxis(0, snapped, pointer);
    else if (mode == NodeConoFact::heightOnly && placement == NodeConoFact::middleOfTopEdge)
        resizeAlongOneAxis(1, snapped, pointer);
}

void ResizeObject::resizeAlongOneAxis(int vertical, const FPoint &snapped, const FPoint &pointer)
{
    const FRectangle g = ghost_->getBox();
    Edges edges = {g.x(), g.y(), g.x() + g.width, g.y() + g.height};
    // Both are references into edges, so one body serves both axes and a write through them
    // changes the box given to setGhost().
    float &nearEdge = vertical ? edges.top : edges.left;
    float &farEdge = vertical ? edges.bottom : edges.right;
    // minWidth_ and minHeight_ act as half sizes, hence the doubling: with minWidth_ 10 the left
    // edge must stay more than 21 units left of the right one.
    const float minimum = 2 * (vertical ? minHeight_ : minWidth_) + 1;
    const float nearTo = vertical ? snapped.y : snapped.x;
    const float farTo = vertical ? pointer.y : pointer.x;
    if (vertical ? onTopSide(handle_) : onLeftSide(handle_)) {
        // The limits are compared exactly here, without the tolerance of withinLimits(). Each
        // applies only when its flag says it was set.
        if (nearTo < farEdge - minimum && (!insideHost_ || nearTo >= (vertical ? hostTop_ : hostLeft_)) &&
            (!hasEnclosed_ || nearTo <= (vertical ? maxTop_ : maxLeft_))) {
            nearEdge = nearTo;
            setGhost(edges);
        }
    } else if (vertical ? onBottomSide(handle_) : onRightSide(handle_)) {
        if (farTo > nearEdge + minimum && (!insideHost_ || farTo <= (vertical ? hostBottom_ : hostRight_)) &&
            (!hasEnclosed_ || farTo >= (vertical ? minBottom_ : minRight_))) {
            farEdge = farTo;
            setGhost(edges);
        }
    }
}

void ResizeObject::resizeAnchored(const FPoint &snapped, const FPoint &pointer)
{
    const FRectangle g = ghost_->getBox();
    const Edges was = {g.x(), g.y(), g.x() + g.width, g.y() + g.height};
    // Each test asks whether the moved edge would keep the minimum distance from the opposite one.
    // With minWidth_ 10 and the right edge at 200, the left one must stay below 179.
    const bool leftInside = snapped.x < was.right - 2 * minWidth_ - 1;
    const bool rightInside = pointer.x > was.left + 2 * minWidth_ + 1;
    const bool topInside = snapped.y < was.bottom - 2 * minHeight_ - 1;
    const bool bottomInside = pointer.y > was.top + 2 * minHeight_ + 1;
    // Edges that do not move are cut to whole units; the moved ones are overwritten below.
    Edges edges = {std::trunc(was.left), std::trunc(was.top), std::trunc(was.right), std::trunc(was.bottom)};
    // The corners must be tried before the sides. A corner that meets only one of its two
    // conditions falls through to a side branch, so handle 1 without topInside still moves the
    // left edge alone.
    if (handle_ == 1 && leftInside && topInside) {
        edges.left = snapped.x;
        edges.top = snapped.y;
    } else if (handle_ == 0 && leftInside && bottomInside) {
        edges.left = snapped.x;
        edges.bottom = pointer.y;
    } else if (handle_ == 2 && rightInside && topInside) {
        edges.right = pointer.x;
        edges.top = snapped.y;
    } else if (handle_ == 3 && rightInside && bottomInside) {
        edges.right = pointer.x;
        edges.bottom = pointer.y;
    } else if (onLeftSide(handle_) && leftInside) {
        edges.left = snapped.x;
    } else if (onRightSide(handle_) && rightInside) {
        edges.right = pointer.x;
    } else if (onTopSide(handle_) && topInside) {
        edges.top = snapped.y;
    } else if (onBottomSide(handle_) && bottomInside) {
        edges.bottom = pointer.y;
    } else {
        return;
    }
    if (withinLimits(edges)) setGhost(edges);
}

void ResizeObject::resizeCentred(const FPoint &pointer, int keepRatio)
{
    const FRectangle g = ghost_->getBox();
    const FPoint c = g.center();
    // x1 to x2 and y1 to y2 mark the smallest box about the centre. A pointer within that band on
    // an axis does not count as pulling on it, so the box cannot shrink below the minimum that
    // way.
    const float x1 = c.x - minWidth_, x2 = c.x + minWidth_;
    const float y1 = c.y - minHeight_, y2 = c.y + minHeight_;
    const float fx = shareOf(pointer.x - c.x, g.width);
    const float fy = shareOf(pointer.y - c.y, g.height);
    FPoint corner = pointer;
    // The axis on which the pointer is further out in proportion leads and the other follows. For
    // a 100 by 40 ghost centred at (100, 100) and a pointer at (160, 90), fx is 0.6 and fy -0.25,
    // so the corner becomes (160, 124) and the box 120 by 48.
    if (keepRatio)
        corner = std::fabs(fy) < std::fabs(fx) ? FPoint(pointer.x, c.y + fx * g.height)
                                               : FPoint(c.x + fy * g.width, pointer.y);
    const bool left = pointer.x<x1, right = pointer.x> x2, up = pointer.y<y1, down = pointer.y> y2;
    float xa = g.x(), xb = g.x() + g.width, ya = g.y(), yb = g.y() + g.height;
    if ((handle_ == 1 && left && up) || (handle_ == 0 && left && down) || (handle_ == 2 && right && up) ||
        (handle_ == 3 && right && down)) {
        xa = corner.x;
        ya = corner.y;
        // The opposite corner is the mirror image through the centre, which is what keeps the
        // centre in place: 160 about 100 gives 40.
        xb = 2 * c.x - corner.x;
        yb = 2 * c.y - corner.y;
    } else if ((onLeftSide(handle_) && left) || (onRightSide(handle_) && right)) {
        xa = pointer.x;
        xb = 2 * c.x - pointer.x;
        if (keepRatio) {
            ya = c.y + fx * g.height;
            yb = 2 * c.y - ya;
        }
    } else if ((onTopSide(handle_) && up) || (onBottomSide(handle_) && down)) {
        ya = pointer.y;
        yb = 2 * c.y - pointer.y;
        if (keepRatio) {
            xa = c.x + fy * g.width;
            xb = 2 * c.x - xa;
        }
    } else {
        return;
    }
    // The dragged point may lie on either side of the centre, so the pairs come in any order and
    // are sorted before they serve as left, top, right and bottom.
    const Edges edges = {std::trunc(std::min(xa, xb)), std::trunc(std::min(ya, yb)), std::trunc(std::max(xa, xb)),
                         std::trunc(std::max(ya, yb))};
    if (withinLimits(edges)) setGhost(edges);
}

bool ResizeObject::withinLimits(const Edges &edges) const
{
    // Whatever the type's way of resizing, the node keeps off negative points, which no scroll
    // shows: a box grown about its centre would otherwise pass the origin.
    if (edges.left < 0 || edges.top < 0) return false;
    if (insideHost_ && !(atLeast(edges.left, hostLeft_) && atMost(edges.right, hostRight_) &&
                         atLeast(edges.top, hostTop_) && atMost(edges.bottom, hostBottom_)))
        return false;
    // A node inside a host that carries nothing goes on to the last test, where takeLimits() has
    // set the limits from its resizeBox().
    if (!insideHost_ && !hasEnclosed_) return true;
    return atMost(edges.left, maxLeft_) && atLeast(edges.right, minRight_) && atMost(edges.top, maxTop_) &&
           atLeast(edges.bottom, minBottom_);
}

void ResizeObject::setGhost(const Edges &edges)
{
    ghost_->setCorners(FPoint(edges.left, edges.top), FPoint(edges.right, edges.bottom));
}

FRectangle ResizeObject::ghostBox() const
{
    // The box is empty once finish() has let the ghost go.
    return ghost_ ? ghost_->getBox() : FRectangle();
}

int ResizeObject::finish()
{
    FRectangle taken = ghost_->getBox();
    const int mode = node_->resizeMode();
    // In the one-axis modes only the dragged axis comes from the ghost; the other keeps the node's
    // position and size.
    if (mode == NodeConoFact::widthOnly) {
        taken.origin.y = node_->position().y;
        taken.height = node_->height();
    } else if (mode == NodeConoFact::heightOnly) {
        taken.origin.x = node_->position().x;
        taken.width = node_->width();
    }
    // The ghost is hidden and released before the node changes, so the destructor finds nothing
    // left to do.
    ghost_->hide();
    ghost_.reset();
    node_->setBox(taken);
    area()->markModified();
    return endKept;
}

}  // namespace pim
