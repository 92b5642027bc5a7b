/*
 * Lays out and maintains the concurrent regions inside a super state, below its name. Regions
 * carry the geometry: layoutRegions derives the separators from their boxes, and insertSeparator,
 * mergeSeparator and splitCrossings reduce these to lines that meet but neither overlap nor cross.
 * When the state's box changes, the old body and the regions' border flags are taken first, then
 * followBody stretches the border regions and the separator ends. moveSeparator works the other
 * way round, from a shifted line to the regions on both sides. The separators in separators_ are
 * owned here, the regions are not.
 */
#include "diagram/components/state/enclosenode.h"

#include "diagram/components/framework/componentwords.h"
#include "diagram/components/nodes/compartinfo.h"
#include "diagram/components/state/concurrentstateseparator.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/state/stateregion.h"
#include "diagram/components/state/stdcompcollection.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/filabel.h"
#include "graphics/objects/shapes/grroundedrectangle.h"

#include <algorithm>
#include <cmath>

namespace pim {

namespace {

const ComponentTypeWord regionType = "state_region";

// The band of the super state's outline that a click inside still hits.
constexpr float outlineBand = 6.0f;

bool sameBox(const FRectangle &a, const FRectangle &b)
{
    return a.origin == b.origin && a.width == b.width && a.height == b.height;
}

// The value moved into [low, high]; a range too small to hold it gives its low end.
float clampInto(float value, float low, float high)
{
    // Unlike std::clamp, this is defined for an inverted range: 5 in the range 10 to 4 gives 10.
    return std::max(low, std::min(value, high));
}

}  // namespace

EncloseNode::EncloseNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing) : StateNode(image, fact, drawing)
{
    createCompartments();
}

EncloseNode::EncloseNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing)
    : StateNode(image, node, copy, fact, drawing)
{
    createCompartments();
}

EncloseNode::~EncloseNode()
{
    // The regions outlive it or die later; their separator lists empty as the separators go.
    regions_.clear();
    separators_.deleteAll();
}

void *EncloseNode::castTo(const std::type_info &type)
{
    return castToSelfOr<EncloseNode, StateNode>(this, type);
}

void EncloseNode::createCompartments()
{
    // The count has to be set before the base class builds the compartments from it.
    setCompartmentCount(2);
    EdNonosNode::createCompartments();
}

void EncloseNode::addLabel(FILabel *label)
{
    StateNode::addLabel(label);
    // The other label types don't trigger a resize here.
    if (label->type() == componentwords::nameLabel) resizeToLabels(2);
}

// The operation must not add or remove separators, as the list is being walked.
template <class Operation> void EncloseNode::eachSeparator(Operation operation)
{
    for (ConcurrentStateSeparator *separator : separators_) operation(separator);
}

void EncloseNode::show()
{
    StateNode::show();
    eachSeparator([](ConcurrentStateSeparator *separator) { separator->show(); });
}

void EncloseNode::hide()
{
    StateNode::hide();
    eachSeparator([](ConcurrentStateSeparator *separator) { separator->hide(); });
}

void EncloseNode::draw()
{
    if (!shown()) return;
    StateNode::draw();
    // The separators are drawn after the state so that they lie on top of it.
    eachSeparator([](ConcurrentStateSeparator *separator) { separator->draw(); });
}

float EncloseNode::nameHeight()
{
    // Measures from the top of the box to the first line of separators(), which must therefore
    // have an entry before anyone asks for body(). This is not the list separators_ of lines
    // between regions.
    return separators()[0]->point(0)->y - boundingBox().y();
}

FRectangle EncloseNode::body()
{
    // A box at y 100 with height 80 and a name height of 20 gives a body at y 120 with height 60.
    FRectangle box = boundingBox();
    const float name = nameHeight();
    box.origin.y += name;
    box.height -= name;
    return box;
}

int EncloseNode::contains(const FPoint &point)
{
    if (!shown() || !drawing()->contains(point)) return 0;
    const FRectangle box = boundingBox();
    const float name = nameHeight();
    // A hit is inside the outline but outside this inner shape, so the name part and the band
    // along the sides respond while the interior is left to what lies in it. A box 100 by 80 with
    // a name height of 20 has an inner area 88 by 54, and thus a radius of 10.8.
    const FRectangle inner(box.origin + FPoint(outlineBand, name), box.width - 2 * outlineBand,
                           box.height - outlineBand - name);
    const float radius = 0.2f * std::min(inner.width, inner.height);
    return GrRoundedRectangle::roundedContains(inner, radius, point) ? 0 : 1;
}

int EncloseNode::enclosesPoint(const FPoint &point)
{
    return drawing()->contains(point) ? 1 : 0;
}

int EncloseNode::enclosesNode(EGraphNode *node)
{
    // For a region, belonging decides and not position, so a region of another super state is not
    // enclosed even if it lies inside.
    if (auto *region = rttiCast<StateRegion>(node)) return region->superState() == this ? 1 : 0;
    const FRectangle box = node->boundingBox();
    // The middles of the four sides are tested instead of the corners, so a box whose corners
    // reach into the rounded corners of the outline still counts as enclosed.
    const FPoint midpoints[] = {
        FPoint(box.x() + box.width / 2, box.y()), FPoint(box.x() + box.width, box.y() + box.height / 2),
        FPoint(box.x() + box.width / 2, box.y() + box.height), FPoint(box.x(), box.y() + box.height / 2)};
    for (const FPoint &midpoint : midpoints)
        if (!drawing()->contains(midpoint)) return 0;
    return 1;
}

int EncloseNode::enclosesSegment(EditorSegment *segment)
{
    // A segment without a predecessor is not counted, wherever its vertex lies.
    return segment->previous() && drawing()->contains(segment->vertex()) ? 1 : 0;
}

FPoint EncloseNode::attachPoint(const FPoint &toward)
{
    // From a target inside the outline, the attach point is taken on the line from the centre
    // through the drawing; other targets get the usual one.
    if (!drawing()->contains(toward)) return StateNode::attachPoint(toward);
    return drawing()->lineAttachPoint(FLineSegment(center(), toward));
}

// The point is changed in place, even when the answer is 0.
int EncloseNode::acceptsInside(FPoint &point)
{
    // Within the body on both axes: a point past its side lies in no region, and the insertion
    // would lay a second tiling of the whole body over the regions there.
    const FRectangle inside = body();
    point.x = clampInto(point.x, inside.x(), inside.x() + inside.width);
    point.y = clampInto(point.y, inside.y(), inside.y() + inside.height);
    StateRegion *under = regionAt(point);
    const FRectangle area = under ? under->boundingBox() : body();
    const auto *states = dynamic_cast<STDCompCollection *>(collection());
    // Without a state diagram collection to ask, the new separator is taken as vertical.
    const bool vertical = !states || states->verticalSeparator();
    const float start = vertical ? area.x() : area.y();
    const float size = vertical ? area.width : area.height;
    // The area to be divided must hold a margin on both sides of the new line. If regionMargin
    // were 10, a size of 15 would be refused, and in an area from 0 to 100 a point at 3 would move
    // to 10.
    if (!(size >= 2 * regionMargin)) return 0;
    float &coordinate = vertical ? point.x : point.y;
    coordinate = clampInto(coordinate, start + regionMargin, start + size - regionMargin);
    return 1;
}

void EncloseNode::updateRegionBorderFlags()
{
    // Has to run while the regions still fit the old body, because followBody relies on these
    // flags after the body has changed.
    for (StateRegion *region : regions_) region->updateBorderFlags();
}

void EncloseNode::prepare()
{
    StateNode::prepare();
    layoutRegions();
}

void EncloseNode::relayout()
{
    updateRegionBorderFlags();
    const FRectangle oldBody = body();
    StateNode::relayout();
    followBody(oldBody, body());
}

void EncloseNode::labelEdited(FILabel *label)
{
    updateRegionBorderFlags();
    const FRectangle oldBody = body();
    // This may push the body down as the name grows. If the body top goes from 120 to 130, growth
    // is 10: the box is then raised by 10 and made 10 higher, so the body is at 120 again and its
    // bottom has not moved.
    resizeToLabels(1);
    const FRectangle newBody = body();
    const float growth = newBody.y() - oldBody.y();
    if (std::fabs(growth) < 0.0001f) {
        followBody(oldBody, newBody);
        return;
    }
    FRectangle box = boundingBox();
    box.origin.y -= growth;
    box.height += growth;
    // The base version is called directly, as the setBox of this class would refresh the flags and
    // move the regions for an intermediate body.
    StateNode::setBox(box);
    // The body is back at its top; the name may have widened it, and the regions on its right
    // border go along.
    followBody(oldBody, body());
}

void EncloseNode::moveTo(const FPoint &point)
{
    // The offset must be taken before the state moves. Regions and separators shift by the same
    // amount, so their relations stay valid and need no relinking.
    const FPoint offset = point - position();
    StateNode::moveTo(point);
    for (StateRegion *region : regions_) region->EditorCoNode::moveTo(region->position() + offset);
    eachSeparator([&offset](ConcurrentStateSeparator *separator) { separator->translate(offset); });
}

void EncloseNode::setBox(const FRectangle &box)
{
    updateRegionBorderFlags();
    const FRectangle oldBody = body();
    StateNode::setBox(box);
    followBody(oldBody, body());
}

int EncloseNode::adoptGeometry(EGraphNode *other)
{
    // Moves to the other's origin first, taking regions and separators along unchanged, so that
    // the base class has just the size left to adapt.
    moveTo(position() + (other->boundingBox().origin - boundingBox().origin));
    return StateNode::adoptGeometry(other);
}

float EncloseNode::minContentWidth()
{
    // Reports the present width, and below the present height, as the minimum for the content.
    return width();
}

float EncloseNode::minContentHeight()
{
    return height();
}

StateRegion *EncloseNode::regionAt(const FPoint &point)
{
    // If a point lies in more than one region, as on a common border, the first in the list wins.
    for (StateRegion *region : regions_)
        if (region->enclosesPoint(point)) return region;
    return nullptr;
}

void EncloseNode::addRegion(StateRegion *region)
{
    if (regions_.indexOf(region) < 0) regions_.append(region);
}

void EncloseNode::removeRegion(StateRegion *region)
{
    regions_.remove(region);
}

ConcurrentStateSeparator *EncloseNode::makeSeparator(const FPoint &from, const FPoint &to)
{
    // The new line is shown but not listed in separators_, so the caller must store it or delete
    // it. It keeps its default pen when the state is in no collection.
    auto *separator = new ConcurrentStateSeparator(drawing()->picture(), from, to);
    if (CompCollection *owner = collection()) separator->setPen(owner->pen(2));
    separator->show();
    return separator;
}

void EncloseNode::insertSeparator(const FPoint &from, const FPoint &to)
{
    ConcurrentStateSeparator *separator = makeSeparator(from, to);
    const FRectangle area = body();
    const bool vertical = separator->vertical();
    const float startEdge = vertical ? area.y() : area.x();
    const float endEdge = vertical ? area.y() + area.height : area.x() + area.width;
    // The flags are judged by the points as given and must be set before moveBorderEnds, which
    // moves flagged ends alone.
    separator->setStartOnBorder(ConcurrentStateSeparator::same(vertical ? from.y : from.x, startEdge));
    separator->setEndOnBorder(ConcurrentStateSeparator::same(vertical ? to.y : to.x, endEdge));
    moveBorderEnds(separator);
    // Comes last, because merging may delete the separator.
    mergeSeparator(separator);
}

// A separator absorbed after it had taken the place of the new one is in the list: it leaves
// the list before it is deleted, so the walk never meets it again.
ConcurrentStateSeparator *EncloseNode::mergeSeparator(ConcurrentStateSeparator *separator)
{
    // With 0 to 50 and 60 to 100 listed on one line, a new piece from 45 to 65 first extends the
    // former to 0 to 65 and is deleted. That one then overlaps the latter, which grows to 0 to 100
    // and replaces it. Callers must go on with the returned line, as the one passed in may be
    // gone.
    ConcurrentStateSeparator *current = separator;
    bool listed = false;
    for (int i = 0; i < separators_.count(); ++i) {
        ConcurrentStateSeparator *existing = separators_[i];
        if (existing == current || !existing->overlaps(*current)) continue;
        existing->extendOver(*current);
        if (listed) {
            const int at = separators_.indexOf(current);
            separators_.removeAt(at);
            // Removing an earlier entry shifts the rest down by one; stepping back keeps the walk
            // from skipping the next.
            if (at < i) --i;
        }
        current->hide();
        delete current;
        current = existing;
        listed = true;
    }
    if (!listed) separators_.append(separator);
    return current;
}

void EncloseNode::removeSeparator(ConcurrentStateSeparator *separator)
{
    // The separator is taken off the list but not deleted, so it stays with the caller.
    separators_.remove(separator);
    for (const FPoint end : {separator->start(), separator->end()}) {
        ConcurrentStateSeparator *starting = nullptr;
        ConcurrentStateSeparator *ending = nullptr;
        auto at = [&end](const FPoint &point) {
            return ConcurrentStateSeparator::same(point.x, end.x) && ConcurrentStateSeparator::same(point.y, end.y);
        };
        // Looks for two perpendicular pieces that meet at this end, one ending and one starting
        // there. With the separator gone they can be one line again: pieces at x 50 from 0 to 40
        // and from 40 to 100 become 0 to 100.
        for (ConcurrentStateSeparator *other : separators_) {
            if (other->vertical() == separator->vertical()) continue;
            if (at(other->start())) starting = other;
            if (at(other->end())) ending = other;
        }
        if (!starting || !ending || starting == ending) continue;
        // Extending before the deletion also carries the border flag of the absorbed piece over.
        starting->extendOver(*ending);
        ending->hide();
        separators_.remove(ending);
        delete ending;
    }
}

void EncloseNode::splitCrossings()
{
    for (int i = 0; i < separators_.count(); ++i) {
        // The counts are read anew on each pass, so appended pieces are checked as well. This
        // comes to an end because a cut leaves the crossing point at the ends of all four pieces,
        // where crossing() no longer reports it.
        for (int j = 0; j < separators_.count(); ++j) {
            if (i == j) continue;
            ConcurrentStateSeparator *p = separators_[i];
            ConcurrentStateSeparator *q = separators_[j];
            FPoint point;
            if (!q->crossing(*p, point)) continue;
            ConcurrentStateSeparator *pPiece = p->splitAt(this, point);
            ConcurrentStateSeparator *qPiece = q->splitAt(this, point);
            separators_.append(pPiece);
            separators_.append(qPiece);
        }
    }
}

void EncloseNode::layoutRegions()
{
    // The separators are rebuilt from scratch, so pointers to earlier ones are invalid afterwards.
    // Without a record the list stays empty.
    separators_.deleteAll();
    const FIGraphComponent *record = fiGraphComponent();
    if (!record) return;
    const FRectangle area = body();
    const float right = area.x() + area.width;
    const float bottom = area.y() + area.height;
    for (FIConnectedNode *node : record->connectedNodes()) {
        auto *region = rttiCast<StateRegion>(node);
        if (!region || node->type() != regionType) continue;
        region->setSeparatorsPending(1);
        region->EditorCoNode::prepare();
        const FRectangle box = region->boundingBox();
        const float x = box.x(), y = box.y(), w = box.width, h = box.height;
        // Sides on the body's border get no separator. Neighbours both contribute their common
        // side: with regions from 0 to 50 and 50 to 100, x 50 is inserted twice and merged into
        // one line.
        if (!ConcurrentStateSeparator::same(x, area.x())) insertSeparator(FPoint(x, y), FPoint(x, y + h));
        if (!ConcurrentStateSeparator::same(y, area.y())) insertSeparator(FPoint(x, y), FPoint(x + w, y));
        if (!ConcurrentStateSeparator::same(y + h, bottom)) insertSeparator(FPoint(x, y + h), FPoint(x + w, y + h));
        if (!ConcurrentStateSeparator::same(x + w, right)) insertSeparator(FPoint(x + w, y), FPoint(x + w, y + h));
        region->setSeparatorsPending(0);
    }
    eachSeparator([](ConcurrentStateSeparator *separator) { separator->show(); });
    // Runs after all regions are in, when the merged lines have their full length.
    splitCrossings();
}

void EncloseNode::followBody(const FRectangle &oldBody, const FRectangle &newBody)
{
    // The comparison is exact, so even a tiny change of the body is passed on.
    if (sameBox(oldBody, newBody) || regions_.isEmpty()) return;
    const float dx = newBody.x() - oldBody.x();
    const float dr = newBody.x() + newBody.width - oldBody.x() - oldBody.width;
    const float dy = newBody.y() - oldBody.y();
    const float db = newBody.y() + newBody.height - oldBody.y() - oldBody.height;
    for (StateRegion *region : regions_) {
        FRectangle box = region->boundingBox();
        if (region->onLeftBorder()) {
            // Width gives up what the origin gains, so the right side stays put: a left border
            // moving from 0 to -10 makes a region 10 wider. If the right border goes from 100 to
            // 120, dr is 20 and a region from 50 to 100 becomes 50 to 120. Sides not on the border
            // don't move.
            box.origin.x += dx;
            box.width -= dx;
        }
        if (region->onRightBorder()) box.width += dr;
        if (region->onTopBorder()) {
            box.origin.y += dy;
            box.height -= dy;
        }
        if (region->onBottomBorder()) box.height += db;
        region->setPlainBox(box);
    }
    // The separators follow after the regions; ends without a border flag stay where they are.
    eachSeparator([this](ConcurrentStateSeparator *separator) { moveBorderEnds(separator); });
}

float EncloseNode::inset(float distance)
{
    return cornerInset(distance, cornerRadius());
}

FPoint EncloseNode::borderStart(const ConcurrentStateSeparator &separator)
{
    const FRectangle box = boundingBox();
    const FRectangle area = body();
    if (separator.vertical()) {
        const float x = separator.across();
        // The distance to the nearer side decides how far the rounded corner cuts in: at x 4 in a
        // body from 0 to 100 it is 4. The line starts at the lower of the body's top and the
        // outline, cut to whole units.
        const float d = std::min(x - area.x(), area.x() + area.width - x);
        return FPoint(x, std::trunc(std::max(area.y(), box.y() + inset(d))));
    }
    const float y = separator.across();
    // Measured from the top of the box and not of the body, since the upper corners belong to the
    // whole outline.
    const float d = std::min(y - box.y(), area.y() + area.height - y);
    return FPoint(area.x() + inset(d), y);
}

FPoint EncloseNode::borderEnd(const ConcurrentStateSeparator &separator)
{
    const FRectangle box = boundingBox();
    const FRectangle area = body();
    if (separator.vertical()) {
        const float x = separator.across();
        const float d = std::min(x - area.x(), area.x() + area.width - x);
        return FPoint(x, area.y() + area.height - inset(d));
    }
    const float y = separator.across();
    const float d = std::min(y - box.y(), box.y() + box.height - y);
    return FPoint(box.x() + box.width - inset(d), y);
}

void EncloseNode::moveBorderEnds(ConcurrentStateSeparator *separator)
{
    // Moves an end along the line, never across it, so borderEnd below still finds the same across
    // coordinate.
    if (separator->startOnBorder()) separator->setStart(borderStart(*separator));
    if (separator->endOnBorder()) separator->setEnd(borderEnd(*separator));
}

// Applies delta as given, so keeping it within the neighbouring regions is up to the caller.
void EncloseNode::moveSeparator(ConcurrentStateSeparator *separator, float delta)
{
    // Taking the line off the list first joins the perpendicular pieces that met at its old ends;
    // mergeSeparator puts it back at the new place.
    removeSeparator(separator);
    // The regions must be found before any box changes, as adjacency compares them with the old
    // position. A vertical line at 50 moved by 10 then turns regions 0 to 50 and 50 to 100 into 0
    // to 60 and 60 to 100.
    separator->relinkRegions(this);
    const bool vertical = separator->vertical();
    for (StateRegion *region : separator->regionsBefore()) {
        FRectangle box = region->boundingBox();
        (vertical ? box.width : box.height) += delta;
        region->setPlainBox(box);
    }
    for (StateRegion *region : separator->regionsAfter()) {
        FRectangle box = region->boundingBox();
        (vertical ? box.origin.x : box.origin.y) += delta;
        (vertical ? box.width : box.height) -= delta;
        region->setPlainBox(box);
    }
    // Attached lines are found by where they touch this one, so they are dragged before it is
    // translated itself.
    separator->dragAttached(this, delta);
    separator->translate(vertical ? FPoint(delta, 0) : FPoint(0, delta));
    moveBorderEnds(separator);
    // The separator may be deleted here if it lands on another one, so it must not be used
    // afterwards. Splitting follows because the new position can cross lines that the old one did
    // not.
    mergeSeparator(separator);
    splitCrossings();
}

}  // namespace pim
