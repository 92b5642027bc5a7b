#include "diagram/components/sequence/lifelineindex.h"

#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/sequence/connectorendwatch.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/grnode.h"
#include "graphics/objects/grpicture.h"

#include <algorithm>
#include <limits>

namespace pim {

namespace {

// Levels are compared by their coordinates: a box taken again for a tiny change costs nothing
// but the time.
bool sameBox(const FRectangle &a, const FRectangle &b)
{
    return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.width == b.width && a.height == b.height;
}

}  // namespace

// FRectangle::contains finds a coordinate outside an interval of positive coordinates when it
// lies beyond it by more than twice its tolerance of the larger coordinate, and a point is
// asked almost always far from a box: the levels beyond which that holds, one unit further out
// against rounding, spare the full test. Other boxes (at negative or huge coordinates, not
// finite) exclude no level.
LifelineIndex::Levels LifelineIndex::levelsOutside(const FRectangle &box)
{
    constexpr float unbounded = std::numeric_limits<float>::infinity();
    constexpr float largest = 1e6f;
    constexpr float shrink = 1 - 2 * geometryTolerance;
    const float top = box.y();
    const float bottom = box.y() + box.height;
    if (!(top >= 1 && box.height >= 0 && bottom < largest)) return {-unbounded, unbounded};
    return {top * shrink - 1, (bottom + 1) / shrink};
}

LifelineIndex::Node LifelineIndex::entry(EditorCoNode *node)
{
    const FRectangle hit = node->hitBox();
    return {node, node->drawing(), node->drawing()->getBox(), hit, levelsOutside(hit)};
}

void LifelineIndex::rebuild(const FIGraphComponent &record)
{
    listChanges_ = record.listChanges();
    nodes_.clear();
    for (FIConnectedNode *onThis : record.connectedNodes())
        if (auto *node = rttiCast<EditorCoNode>(onThis)) nodes_.push_back(entry(node));
    picture_ = nodes_.empty() ? nullptr : nodes_.front().drawing->picture();
    for (const Node &node : nodes_)
        if (node.drawing->picture() != picture_) picture_ = nullptr;
    geometryChanges_ = picture_ ? std::optional(picture_->nodeGeometryChanges()) : std::nullopt;
    ending_ = editorConnectors(record.connectorsTo());
    starting_ = editorConnectors(record.connectorsFrom());
    endVertices_.clear();
    for (const EditorConnector *connector : ending_) endVertices_.push_back(connector->endVertex());
    startLines_.clear();
    for (const EditorConnector *connector : starting_) startLines_.push_back(connector->line());
    levelsTaken_ = false;
    ++answers_;
}

void LifelineIndex::refreshBoxes()
{
    for (Node &node : nodes_)
        if (!sameBox(node.drawing->getBox(), node.box)) node = entry(node.node);
    if (picture_) geometryChanges_ = picture_->nodeGeometryChanges();
}

void LifelineIndex::refreshBoxesIfMoved()
{
    if (!picture_ || geometryChanges_ != picture_->nodeGeometryChanges()) refreshBoxes();
}

EditorCoNode *LifelineIndex::nodeAt(const FIGraphComponent &record, const FPoint &point, bool *free)
{
    update(record);
    refreshBoxesIfMoved();
    bool everyExcludes = true;
    EditorCoNode *found = nullptr;
    for (auto entry = nodes_.rbegin(); entry != nodes_.rend() && !found; ++entry) {
        if (entry->outside.excludes(point.y)) continue;
        everyExcludes = false;
        if (entry->node->shown() && entry->hit.contains(point) && entry->node->contains(point)) found = entry->node;
    }
    if (free) *free = everyExcludes;
    return found;
}

// The nodes' levels by their low ends: a level lies beyond all those before one that it lies
// above, so a stretch opens between the highest of them and the next low end above it. Levels
// that overlap or meet leave none between them.
void LifelineIndex::freeStretches(const FIGraphComponent &record, std::vector<Stretch> &stretches)
{
    update(record);
    refreshBoxesIfMoved();
    sortedLevels_.clear();
    for (const Node &node : nodes_) sortedLevels_.push_back(node.outside);
    std::sort(sortedLevels_.begin(), sortedLevels_.end(),
              [](const Levels &a, const Levels &b) { return a.low < b.low; });
    constexpr float unbounded = std::numeric_limits<float>::infinity();
    stretches.clear();
    float above = -unbounded;
    for (const Levels &levels : sortedLevels_) {
        if (levels.low > above) stretches.push_back({above, levels.low});
        above = std::max(above, levels.high);
    }
    stretches.push_back({above, unbounded});
}

const std::vector<EditorConnector *> &LifelineIndex::ending(const FIGraphComponent &record)
{
    update(record);
    return ending_;
}

const std::vector<EditorConnector *> &LifelineIndex::starting(const FIGraphComponent &record)
{
    update(record);
    return starting_;
}

const std::vector<const FPoint *> &LifelineIndex::endVertices(const FIGraphComponent &record)
{
    update(record);
    return endVertices_;
}

const std::vector<const GrLabeledLine *> &LifelineIndex::startLines(const FIGraphComponent &record)
{
    update(record);
    return startLines_;
}

float LifelineIndex::endLevel(unsigned position) const
{
    return endVertices_[position]->y;
}

float LifelineIndex::startLevel(unsigned position) const
{
    return startLines_[position]->points().first()->y;
}

// The lines tell from now on, so nothing changes between a level taken and the watch set.
void LifelineIndex::takeLevels()
{
    std::vector<float> levels;
    for (unsigned i = 0; i < ending_.size(); ++i) {
        ConnectorEndWatch::of(*ending_[i]->line()).watchEnd(log_, endTag(i));
        levels.push_back(endLevel(i));
    }
    endLevels_.take(levels);
    levels.clear();
    for (unsigned i = 0; i < starting_.size(); ++i) {
        ConnectorEndWatch::of(*starting_[i]->line()).watchStart(log_, startTag(i));
        levels.push_back(startLevel(i));
    }
    startLevels_.take(levels);
    levelsTaken_ = true;
}

void LifelineIndex::catchUpLevels()
{
    if (!levelsTaken_ || log_->overflowed()) {
        takeLevels();
    } else {
        // A connector that left the lists since still tells by its old position: that end is
        // taken again for nothing, or none is at it.
        for (unsigned tag : log_->entries())
            if (const unsigned position = tag / 2; tag == endTag(position)) {
                if (position < ending_.size()) endLevels_.retake(position, endLevel(position));
            } else if (position < starting_.size()) {
                startLevels_.retake(position, startLevel(position));
            }
    }
    log_->clear(std::max<std::size_t>(16, 2 * (ending_.size() + starting_.size())));
    logSeen_ = 0;
    ++answers_;
}

const std::vector<unsigned> &LifelineIndex::within(const LevelOrder &order, const Levels &levels)
{
    within_.clear();
    order.within(levels.low, levels.high, within_);
    std::sort(within_.begin(), within_.end());
    return within_;
}

const std::vector<unsigned> &LifelineIndex::endingWithin(const FIGraphComponent &record, const Levels &levels)
{
    update(record);
    catchUpLevels();
    return within(endLevels_, levels);
}

const std::vector<unsigned> &LifelineIndex::startingWithin(const FIGraphComponent &record, const Levels &levels)
{
    update(record);
    catchUpLevels();
    return within(startLevels_, levels);
}

bool LifelineIndex::movedBeside(unsigned tag, unsigned answer)
{
    if (answer != answers_ || log_->overflowed()) return true;
    const std::vector<unsigned> &told = log_->entries();
    for (; logSeen_ < told.size(); ++logSeen_)
        if (told[logSeen_] != tag && told[logSeen_] % 2 == tag % 2) return true;
    return false;
}

}  // namespace pim
