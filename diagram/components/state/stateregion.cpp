/*
 * Keeps the concurrent regions of a super state fitted together: inserting a region cuts an
 * existing one in two, hiding it lets its neighbours grow over the gap, and showing it again takes
 * the gap back. Regions and separators hold links to each other, and the hiding and resizing code
 * renews them with relinkSeparators before reading them. A hidden region keeps its box, the
 * separator taken away and the list of regions covering it, which is what restore works from.
 * Resizing goes through the separators, so that the regions on both sides change together.
 */
#include "diagram/components/state/stateregion.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/state/enclosenode.h"
#include "diagram/components/state/stdcompcollection.h"

#include <algorithm>
#include <cmath>

namespace pim {

namespace {

using Side = ConcurrentStateSeparator::Side;

constexpr float margin = EncloseNode::regionMargin;
// The band inside a region's box in which a click hits the region.
constexpr float hitBand = 6.0f;

bool same(float a, float b)
{
    return ConcurrentStateSeparator::same(a, b);
}

// a lies before b, or equal with the tolerance.
bool notAfter(float a, float b)
{
    return a <= b || same(a, b);
}

// a lies before b and is not equal with the tolerance.
bool before(float a, float b)
{
    return a < b && !same(a, b);
}

float right(const FRectangle &box)
{
    return box.x() + box.width;
}

float bottom(const FRectangle &box)
{
    return box.y() + box.height;
}

// The region's name sits inside at its top, centred.
void placeNameAtTop(EGraphNode *region)
{
    region->setLabelAlign(2, 1);
}

}  // namespace

StateRegion::StateRegion(CompCollection *collection, const CompFact *fact, GrNode *drawing, EditorComponent *owner)
    : EditorCoNode(collection, fact, drawing, owner), separatorsPending_(0), userCreated_(1)
{
    placeNameAtTop(this);
}

// A stored region starts with its separators pending, so setBox takes the stored box as it is
// instead of dragging separators. It also has no split of its own to remember: firstHalf_ and
// splitVertically_ are consulted only for a region with userCreated_ set.
StateRegion::StateRegion(CompCollection *collection, const ConnectedNode &node, int copy, const CompFact *fact,
                         GrNode *drawing)
    : EditorCoNode(collection, node, copy, fact, drawing), separatorsPending_(1), userCreated_(0)
{
    placeNameAtTop(this);
}

// Each link is held at both ends, so the region takes itself out of the super state, the
// separators and both covering lists, or they would keep a dangling pointer. The kept separator is
// deleted here because it left the super state's list when it was taken away.
StateRegion::~StateRegion()
{
    deselect();
    if (EncloseNode *state = superState()) state->removeRegion(this);
    unlinkSeparators();
    delete keptSeparator_;
    forgetCovering();
    for (StateRegion *removed : coveredRegions_) removed->coveringRegions_.remove(this);
}

void *StateRegion::castTo(const std::type_info &type)
{
    return castToSelfOr<StateRegion, EditorCoNode>(this, type);
}

void StateRegion::prepare()
{
    if (!superState()) EditorCoNode::prepare();
}

EncloseNode *StateRegion::superState() const
{
    return rttiCast<EncloseNode>(owner());
}

// The names are seen from opposite ends: a region that lies after a separator has that separator
// before it, on its left or top side. Mirroring the same separator twice leaves one entry.
void StateRegion::mirror(ConcurrentStateSeparator *separator, Side side)
{
    VtList<ConcurrentStateSeparator> &list =
        side == ConcurrentStateSeparator::regionAfter ? separatorsBefore_ : separatorsAfter_;
    if (list.indexOf(separator) < 0) list.append(separator);
}

void StateRegion::forget(ConcurrentStateSeparator *separator)
{
    separatorsBefore_.remove(separator);
    separatorsAfter_.remove(separator);
}

void StateRegion::unlinkSeparators()
{
    for (ConcurrentStateSeparator *separator : separatorsBefore_) separator->unlink(this);
    for (ConcurrentStateSeparator *separator : separatorsAfter_) separator->unlink(this);
    separatorsBefore_.clear();
    separatorsAfter_.clear();
}

// Both directions are recorded, since either region may be destroyed first and must then be able
// to erase itself from the other.
void StateRegion::addCovering(StateRegion *region)
{
    coveringRegions_.append(region);
    region->coveredRegions_.append(this);
}

void StateRegion::forgetCovering()
{
    for (StateRegion *region : coveringRegions_) region->coveredRegions_.remove(this);
    coveringRegions_.clear();
}

// Compared with the tolerance of same, so a small rounding difference still counts as lying on the
// border. Without a super state the flags keep their last values.
void StateRegion::updateBorderFlags()
{
    EncloseNode *state = superState();
    if (!state) return;
    const FRectangle area = state->body();
    const FRectangle box = boundingBox();
    onTopBorder_ = same(box.y(), area.y());
    onBottomBorder_ = same(bottom(box), bottom(area));
    onLeftBorder_ = same(box.x(), area.x());
    onRightBorder_ = same(right(box), right(area));
}

// The old links are dropped at both ends first, so a separator that the region no longer touches
// does not go on listing it. Adjacency is then tested afresh against every separator of the super
// state.
void StateRegion::relinkSeparators()
{
    unlinkSeparators();
    EncloseNode *state = superState();
    if (!state) return;
    VtList<ConcurrentStateSeparator> found;
    for (ConcurrentStateSeparator *separator : state->concurrentSeparators())
        if (Side side; separator->adjacency(*this, side)) found.append(separator);
    for (ConcurrentStateSeparator *separator : found) separator->relinkRegions(state);
}

// Only a region the user is inserting splits another: a stored one of width 0 (a damaged file)
// would change its neighbours on load, and the first region made for an insertion, already
// among the regions, would split off one more whenever the body has no width.
void StateRegion::show()
{
    EditorCoNode::show();
    EncloseNode *state = superState();
    if (width() == 0 && userCreated_ && state && state->regions().indexOf(this) < 0)
        splitOff();
    else
        restore();
}

StateRegion *StateRegion::firstRegion(EncloseNode *state)
{
    CompCollection *owner = collection();
    auto *first = owner ? rttiCast<StateRegion>(owner->newConnectedNode("state_region", position(), state)) : nullptr;
    if (!first) return nullptr;
    // The qualified call bypasses StateRegion::show, so this region neither splits another one nor
    // goes through restore; it is given the whole body below.
    first->EditorCoNode::show();
    state->addRegion(first);
    first->setPlainBox(state->body());
    return first;
}

// Cuts the region under the position in two and takes the smaller piece. For a box from x 0 to 100
// and a vertical cut at 30, the middle 50 lies beyond the cut, so the new region gets 0 to 30 and
// the old one keeps 30 to 100. A cut exactly in the middle gives the new region the second half.
void StateRegion::splitOff()
{
    EncloseNode *state = superState();
    if (!state) return;
    const FPoint p = position();
    StateRegion *split = state->regionAt(p);
    if (!split) split = firstRegion(state);
    if (!split) return;
    const FRectangle b = split->boundingBox();
    const auto *states = dynamic_cast<STDCompCollection *>(collection());
    const bool vertical = !states || states->verticalSeparator();
    firstHalf_ = vertical ? b.x() + b.width * 0.5f > p.x : b.y() + b.height * 0.5f > p.y;
    splitVertically_ = vertical ? 1 : 0;
    FRectangle first = b;
    FRectangle second = b;
    if (vertical) {
        first.width = p.x - b.x();
        second.origin.x = p.x;
        second.width = b.width - first.width;
        state->insertSeparator(FPoint(p.x, b.y()), FPoint(p.x, bottom(b)));
    } else {
        first.height = p.y - b.y();
        second.origin.y = p.y;
        second.height = b.height - first.height;
        state->insertSeparator(FPoint(b.x(), p.y), FPoint(right(b), p.y));
    }
    setPlainBox(firstHalf_ ? first : second);
    split->setPlainBox(firstHalf_ ? second : first);
    // The region joins the list only now, after regionAt has searched it and both boxes are set;
    // otherwise the search could meet the new region itself.
    state->addRegion(this);
    state->splitCrossings();
}

void StateRegion::restore()
{
    EncloseNode *state = superState();
    if (!state) return;
    // Asked before addRegion, after which the list would no longer be empty. With no other region
    // there is nothing to take space back from.
    const bool othersThere = !state->regions().isEmpty();
    state->addRegion(this);
    if (!keptSeparator_ || !othersThere) return;
    ConcurrentStateSeparator *kept = keptSeparator_;
    keptSeparator_ = nullptr;  // the super state's again
    kept->restoreAttached();
    kept->show();
    // The merge may delete the kept separator, so the pointer must not be used after this call.
    state->mergeSeparator(kept);
    state->splitCrossings();
    // Each covering region gives up the strip it had taken, and the link is erased at both ends,
    // so a later hide starts with an empty list.
    while (!coveringRegions_.isEmpty()) {
        StateRegion *region = coveringRegions_.first();
        region->uncover(this);
        coveringRegions_.removeAt(0);
        region->coveredRegions_.remove(this);
    }
}

void StateRegion::hide()
{
    // remove chooses the separator to take away from these links, so they have to be current
    // before the region leaves the super state.
    relinkSeparators();
    EditorCoNode::hide();
    EncloseNode *state = superState();
    if (!state) return;
    state->removeRegion(this);
    if (state->regions().isEmpty()) return;
    remove();
}

// Closes the gap by taking away one separator that has this region alone on its near side; the
// regions across it grow over the box. When no side qualifies, nothing is covered and no separator
// is kept. The separator before the region is preferred, unless the user's split made this region
// the first half and there is one after it.
void StateRegion::remove()
{
    EncloseNode *state = superState();
    ConcurrentStateSeparator *after = aloneBeside(separatorsAfter_, true);
    ConcurrentStateSeparator *before = aloneBeside(separatorsBefore_, false);
    if (!after && !before) return;
    const bool useAfter = !before || (after && userCreated_ && firstHalf_);
    ConcurrentStateSeparator *taken = useAfter ? after : before;
    // The neighbours are copied first: they grow, and taking the separator away relinks nothing.
    const VtList<StateRegion> neighbours = useAfter ? taken->regionsAfter() : taken->regionsBefore();
    forgetCovering();
    for (StateRegion *neighbour : neighbours) {
        if (neighbour == this) continue;
        neighbour->cover(this);
        addCovering(neighbour);
    }
    state->removeSeparator(taken);
    taken->hide();
    const FRectangle box = boundingBox();
    const float size = taken->vertical() ? box.width : box.height;
    // What is attached to the separator follows to the far side of the gap: with a box from 0 to
    // 30 and the separator taken at 30, the shift is -30, to 0.
    taken->dragAttached(state, useAfter ? -size : size);
    delete keptSeparator_;
    // The region owns the separator from here on, until restore hands it back or the destructor
    // deletes it.
    keptSeparator_ = taken;
}

// A separator shared with another region on the near side is passed over, because taking it away
// would open that region too. For a user's region the direction of its original split wins at
// once; otherwise the last candidate in the list is used.
ConcurrentStateSeparator *StateRegion::aloneBeside(const VtList<ConcurrentStateSeparator> &separators, bool after) const
{
    ConcurrentStateSeparator *found = nullptr;
    for (ConcurrentStateSeparator *separator : separators) {
        const VtList<StateRegion> &side = after ? separator->regionsBefore() : separator->regionsAfter();
        if (side.count() != 1 || side.first() != this) continue;
        if (userCreated_ && separator->vertical() == splitVertically_) return separator;
        found = separator;
    }
    return found;
}

// Grows over the removed box in one direction only. If that box spans this one's full width, the
// two are stacked and the height grows; otherwise the width does. A box from x 30 to 100 beside a
// removed one from 0 to 30 becomes 0 to 100.
void StateRegion::cover(StateRegion *removed)
{
    FRectangle box = boundingBox();
    const FRectangle gone = removed->boundingBox();
    if (notAfter(gone.x(), box.x()) && notAfter(right(box), right(gone))) {
        const float top = std::trunc(std::min(box.y(), gone.y()));
        const float low = std::trunc(std::max(bottom(box), bottom(gone)));
        box = FRectangle(FPoint(box.x(), top), box.width, low - top);
    } else {
        const float left = std::trunc(std::min(box.x(), gone.x()));
        const float far = std::trunc(std::max(right(box), right(gone)));
        box = FRectangle(FPoint(left, box.y()), far - left, box.height);
    }
    setPlainBox(box);
}

// Reverses cover, relying on the removed region's box being unchanged while hidden. If this box
// reaches above or below the removed one, height is given back, otherwise width: 0 to 100 less a
// removed 0 to 30 leaves width 70, and since both start at 0 the origin moves to 30.
void StateRegion::uncover(StateRegion *removed)
{
    FRectangle box = boundingBox();
    const FRectangle gone = removed->boundingBox();
    if (before(box.y(), gone.y()) || before(bottom(gone), bottom(box))) {
        box.height -= gone.height;
        if (same(gone.y(), box.y())) box.origin.y = bottom(gone);
    } else {
        box.width -= gone.width;
        if (same(gone.x(), box.x())) box.origin.x = right(gone);
    }
    setPlainBox(box);
}

// Only the name and a band along the border count as a hit, so a click further inside is left to
// what lies in the region.
int StateRegion::contains(const FPoint &point)
{
    if (!shown()) return 0;
    if (EditorLabel *label = firstLabel(); label && static_cast<GrText *>(label)->contains(point)) return 1;
    const FRectangle box = boundingBox();
    if (!box.contains(point)) return 0;
    const FRectangle inner(box.origin + FPoint(hitBand, hitBand), box.width - 2 * hitBand, box.height - 2 * hitBand);
    return inner.contains(point) ? 0 : 1;
}

int StateRegion::enclosesPoint(const FPoint &point)
{
    return boundingBox().contains(point) ? 1 : 0;
}

// Positions matter only while the region has no width, that is during insertion, where
// acceptsInside corrects the point in place. Later moves are ignored.
void StateRegion::moveTo(const FPoint &point)
{
    if (width() != 0) return;
    FPoint clamped = point;
    if (EncloseNode *state = superState()) state->acceptsInside(clamped);
    EditorCoNode::moveTo(clamped);
}

ConcurrentStateSeparator *StateRegion::firstOf(const VtList<ConcurrentStateSeparator> &separators, int vertical)
{
    for (ConcurrentStateSeparator *separator : separators)
        if (separator->vertical() == vertical) return separator;
    return nullptr;
}

void StateRegion::setBox(const FRectangle &box)
{
    EncloseNode *state = superState();
    if (separatorsPending_ || !state) {
        setPlainBox(box);
        return;
    }
    const FRectangle old = boundingBox();
    // All four differences are taken from the box before the first drag, because moving a
    // separator changes the region's box. Widening 0 to 100 into 0 to 120 gives 0 and 20 for left
    // and right, so only the separator after the region is dragged. Sides on the body's border are
    // skipped.
    const float deltas[] = {box.x() - old.x(), right(box) - right(old), box.y() - old.y(), bottom(box) - bottom(old)};
    relinkSeparators();
    updateBorderFlags();
    const int onBorder[] = {onLeftBorder_, onRightBorder_, onTopBorder_, onBottomBorder_};
    for (int side = 0; side < 4; ++side) {
        if (deltas[side] == 0 || onBorder[side]) continue;
        const int vertical = side < 2 ? 1 : 0;
        const bool leading = side % 2 == 0;
        if (ConcurrentStateSeparator *separator = firstOf(leading ? separatorsBefore_ : separatorsAfter_, vertical))
            state->moveSeparator(separator, deltas[side]);
    }
}

// Packs the limits for shrinking into one rectangle: the origin is the least right and bottom
// side, the opposite corner the greatest left and top side. The width or height can therefore be
// negative. For a region from 0 to 100 on the left border, alone before its separator, the result
// has x 30 and width -30.
FRectangle StateRegion::resizeBox()
{
    const FRectangle box = boundingBox();
    float minRight = onRightBorder_ ? right(box) : box.x();
    float maxLeft = onLeftBorder_ ? box.x() : right(box);
    float minBottom = onBottomBorder_ ? bottom(box) : box.y();
    float maxTop = onTopBorder_ ? box.y() : bottom(box);
    relinkSeparators();
    for (ConcurrentStateSeparator *separator : separatorsBefore_)
        for (StateRegion *region : separator->regionsAfter()) {
            const FRectangle other = region->boundingBox();
            if (separator->vertical())
                maxLeft = std::min(maxLeft, right(other) - margin);
            else
                maxTop = std::min(maxTop, bottom(other) - margin);
        }
    // Dragging this separator also narrows the other regions ending at it, so the one that starts
    // furthest along decides: starts at 0 and 40 give a least right side of 70.
    for (ConcurrentStateSeparator *separator : separatorsAfter_)
        for (StateRegion *region : separator->regionsBefore()) {
            const FRectangle other = region->boundingBox();
            if (separator->vertical())
                minRight = std::max(minRight, other.x() + margin);
            else
                minBottom = std::max(minBottom, other.y() + margin);
        }
    minRight = std::trunc(minRight);
    maxLeft = std::trunc(maxLeft);
    minBottom = std::trunc(minBottom);
    maxTop = std::trunc(maxTop);
    return FRectangle(FPoint(minRight, minBottom), maxLeft - minRight, maxTop - minBottom);
}

// Gives the furthest the sides may be dragged outwards, leaving each neighbour the margin. With a
// neighbour from 0 to 100 before a region from 100 to 200, the left limit is 30. A neighbour from
// 80 to 100 would give 110, so the limit stays at the region's own side, 100.
FRectangle StateRegion::ownerBox()
{
    const FRectangle box = boundingBox();
    EncloseNode *state = superState();
    const FRectangle area = state ? state->body() : box;
    float left = std::trunc(std::min(box.x(), area.x()));
    float far = std::trunc(std::max(right(box), right(area)));
    float top = std::trunc(std::min(box.y(), area.y()));
    float low = std::trunc(std::max(bottom(box), bottom(area)));
    relinkSeparators();
    for (ConcurrentStateSeparator *separator : separatorsBefore_)
        for (StateRegion *region : separator->regionsBefore()) {
            const FRectangle other = region->boundingBox();
            if (separator->vertical())
                left = std::min(std::max(left, other.x() + margin), box.x());
            else
                top = std::min(std::max(top, other.y() + margin), box.y());
        }
    for (ConcurrentStateSeparator *separator : separatorsAfter_)
        for (StateRegion *region : separator->regionsAfter()) {
            const FRectangle other = region->boundingBox();
            if (separator->vertical())
                far = std::max(std::min(far, right(other) - margin), right(box));
            else
                low = std::max(std::min(low, bottom(other) - margin), bottom(box));
        }
    return FRectangle(FPoint(left, top), FPoint(far, low));
}

// Limits for the sides on the body's border, packed like resizeBox. A box from 0 to 100 touching
// both left and right gets x 70 and width 60 - 100 = -40, so the left side may come to 70 and the
// right side to 30.
FRectangle StateRegion::extentBox()
{
    FRectangle box = boundingBox();
    const float boxRight = right(box);
    const float boxBottom = bottom(box);
    if (onLeftBorder_ && box.width > margin) {
        box.origin.x = boxRight - margin;
        box.width = onRightBorder_ ? 2 * margin - box.width : margin;
    } else if (onRightBorder_ && box.width > margin) {
        box.width = margin;
    }
    if (onTopBorder_ && box.height > margin) {
        box.origin.y = boxBottom - margin;
        box.height = onBottomBorder_ ? 2 * margin - box.height : margin;
    } else if (onBottomBorder_ && box.height > margin) {
        box.height = margin;
    }
    // The super state's top lies above the body by the name's height, so the top limit is raised
    // by it while the bottom limit stays.
    if (onTopBorder_) {
        const float name = superState() ? superState()->nameHeight() : 0;
        box.origin.y -= name;
        box.height += name;
    }
    return box;
}

}  // namespace pim
