#include "diagram/components/sequence/evtracenode.h"

#include "diagram/components/framework/componentwords.h"
#include "diagram/components/knowledge/syntax/labident.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "graphics/geometry/flinesegment.h"
#include "graphics/objects/grcomposite.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/grpicture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pim {

namespace {

using componentwords::classItem;

// Whether the label's first reference names a class.
bool namesClassFirst(const FILabel *label)
{
    const VtList<FICompItemRef> &itemRefs = label->itemRefs();
    return !itemRefs.isEmpty() && itemRefs.first()->initialType() == classItem;
}

// Whether an identifier is followed by a ":".
bool hasNameColon(const String &text)
{
    LabIdent name(1, ":/");
    LabPunctuation colon(1, ':');
    unsigned pos = 0;
    return name.match(text, pos) == 0 && colon.match(text, pos) == 0;
}

// Setting an end again where nothing moved since gives every point as it is, and a segment
// carries what hangs on it again by its share of its length, which need not give the same
// point: only an end whose segment carries nothing is left as it was set.
bool setAlready(const IdentSet<EditorConnector> *set, EditorConnector *connector, const EditorSegment *segment)
{
    return set && set->contains(connector) && !(segment && segment->hasAttachments());
}

// The connectors at the positions (near), in order, are refreshed; once a line told of a change
// of another one, every one after it in the list instead. By position: a nested answer may
// change the list, and the walk then stops using it.
template <class Moved, class Refresh> void refreshInOrder(const std::vector<unsigned> &near,
                                                          const std::vector<EditorConnector *> &all, Moved movedBeside,
                                                          Refresh refresh)
{
    for (std::size_t k = 0; k < near.size(); ++k) {
        const unsigned position = near[k];
        refresh(position);
        if (movedBeside(position)) {
            for (std::size_t i = position + 1; i < all.size(); ++i) refresh(i);
            return;
        }
    }
}

// A part that is no node, or lies in another picture, changes uncounted.
bool countedIn(const GrPicture *picture, const GrPositional *part)
{
    return !part || (part->picture() == picture && part->countsInPicture());
}

}  // namespace

void EvTraceNode::takeOutline()
{
    GrPositional *line = linePart();
    const FRectangle box = line ? line->getBox() : boundingBox();
    const float x = box.x() + box.width / 2;
    outline_.centreLine = FLineSegment(FPoint(x, box.y()), FPoint(x, box.y() + box.height));
    outline_.centreX = center().x;
    GrPositional *head = headPart();
    outline_.headBox = head ? std::optional(head->boundingBox()) : std::nullopt;
    const GrPicture *picture = drawing()->picture();
    const bool counted = picture && countedIn(picture, line) && countedIn(picture, head);
    outlineChanges_ = counted ? std::optional(picture->nodeGeometryChanges()) : std::nullopt;
}

const EvTraceNode::Outline &EvTraceNode::outline()
{
    const GrPicture *picture = drawing()->picture();
    if (!outlineChanges_ || !picture || *outlineChanges_ != picture->nodeGeometryChanges()) takeOutline();
    return outline_;
}

void *EvTraceNode::castTo(const std::type_info &type)
{
    return castToSelfOr<EvTraceNode, NameTypeNode>(this, type);
}

GrComposite *EvTraceNode::compositeOf(GrNode *drawing)
{
    return dynamic_cast<GrComposite *>(drawing);
}

GrPositional *EvTraceNode::linePart() const
{
    return composite_ && !composite_->parts().isEmpty() ? composite_->parts().first() : nullptr;
}

GrPositional *EvTraceNode::headPart() const
{
    return composite_ && composite_->parts().count() > 1 ? composite_->parts()[1] : nullptr;
}

FRectangle EvTraceNode::labelBox() const
{
    const EditorLabel *label = firstLabel();
    return label ? label->getBox() : FRectangle();
}

String EvTraceNode::displayText()
{
    const VtList<FILabel> &labels = fiComponent()->labels();
    if (labels.isEmpty()) return String();
    const String text = labels.first()->value();
    if (namesClassFirst(labels.first()) && !hasNameColon(text)) return String(":") + text;
    return text;
}

void EvTraceNode::restoreLabels()
{
    if (EditorLabel *label = firstLabel()) label->setText(displayText());
    noteStoredText();
}

FPoint EvTraceNode::connectionPoint(const FPoint &wanted, int)
{
    if (FPoint free; atFreeLevel(wanted.y, free)) return free;
    return outline().centreLine.nearestPoint(wanted);
}

// The line a message is drawn to arrives level with the far point: the line's own crossing
// from its centre would put every message end at the lifeline's middle.
FPoint EvTraceNode::attachPoint(const FPoint &toward)
{
    if (FPoint free; atFreeLevel(toward.y, free)) return free;
    return attachToLine(outline(), toward, -std::numeric_limits<float>::infinity());
}

FPoint EvTraceNode::attachToLine(const Outline &shape, const FPoint &toward, float headless)
{
    const FPoint at = shape.centreLine.nearestPoint(toward);
    bool free = false;
    EditorCoNode *node = index_.nodeAt(*this, at, &free);
    if (free) {
        keepFreeLevels(shape, headless);
        return at;
    }
    if (!node) return at;
    const FPoint side = node->attachPoint(toward);
    const FRectangle box = node->boundingBox();
    if (side.x > box.x() && side.x < box.x() + box.width) return FPoint(shape.centreX, at.y);
    return FPoint(side.x, at.y);
}

// nearestPoint answers the foot at the level on an upright line that spans the level: the
// line's x with the level itself. Inclusive bounds become strict ones a float further out.
void EvTraceNode::keepFreeLevels(const Outline &shape, float headless)
{
    constexpr float unbounded = std::numeric_limits<float>::infinity();
    const FLineSegment &line = shape.centreLine;
    const GrPicture *picture = drawing()->picture();
    if (!outlineChanges_ || !picture || !index_.countedIn(picture) || !(headless < unbounded)) return;
    if (!(line.start.x == line.end.x && std::isfinite(line.start.x))) return;
    const auto [top, bottom] = std::minmax(line.start.y, line.end.y);
    const float above = std::max(std::nextafter(top, -unbounded), std::nextafter(headless, -unbounded));
    const float below = std::nextafter(bottom, unbounded);
    std::vector<LifelineIndex::Stretch> &levels = free_.stretches();
    index_.freeStretches(*this, levels);
    auto kept = levels.begin();
    for (const LifelineIndex::Stretch &stretch : levels)
        if (const LifelineIndex::Stretch on{std::max(stretch.above, above), std::min(stretch.below, below)};
            on.above < on.below)
            *kept++ = on;
    levels.erase(kept, levels.end());
    free_.taken(line.start.x, drawing(), this);
}

void EvTraceNode::followDrawing(const FPoint &offset)
{
    placeLabels();
    updateAttached();
    moveEnds(offset);
}

// As EGraphNode::moveConnectorEnds, through the index. Moving an end changes no list, but the
// lists are read by position as that does, should it.
void EvTraceNode::moveEnds(const FPoint &offset)
{
    const std::vector<EditorConnector *> &ending = index_.ending(*this);
    for (std::size_t i = ending.size(); i-- > 0;)
        if (i < ending.size() && ending[i]->shown()) ending[i]->setEndPoint(ending[i]->endPoint() + offset);
    const std::vector<EditorConnector *> &starting = index_.starting(*this);
    for (std::size_t i = starting.size(); i-- > 0;)
        if (i < starting.size() && starting[i]->shown()) starting[i]->setStartPoint(starting[i]->startPoint() + offset);
}

// A node on the line is met where the end's level crosses the line (attachPoint), and a drawn
// end lies at that level; an end at the head meets no node. Of the ends in list order, those
// level with the region are set again, as they come: while no line tells of a change of level
// of another end, the index's answer holds them all; after that, every further end is asked.
void EvTraceNode::refreshConnectorEndsNear(const FRectangle &region, const SetEnds &done)
{
    const LifelineIndex::Levels outside = LifelineIndex::levelsOutside(region);
    const float middle = region.center().x;
    auto levelWithRegion = [&](const FPoint *end) {
        return !outside.excludes(end->y) && region.contains(FPoint(middle, end->y));
    };
    const std::vector<unsigned> &nearEnds = index_.endingWithin(*this, outside);
    unsigned answer = index_.answers();
    const std::vector<EditorConnector *> &ending = index_.ending(*this);
    const std::vector<const FPoint *> &ends = index_.endVertices(*this);
    auto refreshEnd = [&](std::size_t i) {
        if (EditorConnector *connector = ending[i]; levelWithRegion(ends[i]) && connector->shown() &&
                                                    !setAlready(done.ends, connector, connector->lastSegment()))
            connector->setEndPoint(connector->endPoint());
    };
    refreshInOrder(
        nearEnds, ending, [&](unsigned position) { return index_.movedBesideEnd(position, answer); }, refreshEnd);
    // The line's first point is where it starts (startVertex, without the walk along the chain).
    const std::vector<unsigned> &nearStarts = index_.startingWithin(*this, outside);
    answer = index_.answers();
    const std::vector<EditorConnector *> &starting = index_.starting(*this);
    const std::vector<const GrLabeledLine *> &lines = index_.startLines(*this);
    auto refreshStart = [&](std::size_t i) {
        if (EditorConnector *connector = starting[i]; levelWithRegion(lines[i]->points().first()) &&
                                                      connector->shown() &&
                                                      !setAlready(done.starts, connector, connector->firstSegment()))
            connector->setStartPoint(connector->startPoint());
    };
    refreshInOrder(
        nearStarts, starting, [&](unsigned position) { return index_.movedBesideStart(position, answer); },
        refreshStart);
}

void EvTraceNode::show()
{
    layoutHead();
    NameTypeNode::show();
}

void EvTraceNode::setLineBox(const FRectangle &box)
{
    if (GrPositional *line = linePart()) line->setBox(box);
    NameTypeNode::setBox(box);
}

void EvTraceNode::setBox(const FRectangle &box)
{
    setLineBox(box);
    layoutHead();
}

}  // namespace pim
