#pragma once

// The levels at which a node is met on its upright line at the level itself, whatever the other
// point: a lifeline's levels that no node on it reaches, that its line spans and that lie below
// its head (EvTraceNode takes them, and its attachPoint and connectionPoint ask them before
// looking at the nodes on the line): a sequence diagram clips thousands of ends in a row, most of
// them at such levels.
//
// They hold while the drawing stays in the picture they were taken in and the picture's count of
// node geometry (GrPicture::nodeGeometryChanges) and the record's count of list changes
// (FIGraphComponent::listChanges) stay as they were then: those counts see every change of the
// line, the head and the nodes' boxes.

#include "diagram/components/sequence/lifelineindex.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "graphics/geometry/fpoint.h"
#include "graphics/objects/grnode.h"
#include "graphics/objects/grpicture.h"

#include <cstddef>
#include <vector>

namespace pim {

class FreeLevels {
public:
    // The line's point at the level, when the level is free and the counts still hold.
    bool pointAt(float level, FPoint &point) const
    {
        if (!holds(level) || !current()) return false;
        point = FPoint(x_, level);
        return true;
    }

    // To be filled anew: disjoint stretches, lowest first. Then taken() with the line's x and
    // the node's drawing and record, whose counts hold them from now on.
    std::vector<LifelineIndex::Stretch> &stretches() { return levels_; }
    void taken(float x, const GrNode *drawing, const FIGraphComponent *record)
    {
        x_ = x;
        drawing_ = drawing;
        record_ = record;
        picture_ = drawing->picture();
        geometryChanges_ = picture_->nodeGeometryChanges();
        listChanges_ = record->listChanges();
    }

private:
    // Ends come level after level, mostly in the stretch of the one before, which is asked
    // first. The stretches are disjoint and lowest first: else only the first that ends below
    // the level may hold it.
    bool holds(float level) const
    {
        if (lastHeld_ < levels_.size() && levels_[lastHeld_].holds(level)) return true;
        for (std::size_t i = 0; i < levels_.size(); ++i)
            if (level < levels_[i].below) {
                lastHeld_ = i;
                return levels_[i].holds(level);
            }
        return false;
    }
    bool current() const
    {
        return drawing_->picture() == picture_ && picture_->nodeGeometryChanges() == geometryChanges_ &&
               record_->listChanges() == listChanges_;
    }

    std::vector<LifelineIndex::Stretch> levels_;  // none until taken
    mutable std::size_t lastHeld_ = 0;  // the stretch that held the level asked last
    float x_ = 0;
    const GrNode *drawing_ = nullptr;
    const FIGraphComponent *record_ = nullptr;
    const GrPicture *picture_ = nullptr;
    ChangeCount geometryChanges_;
    ChangeCount listChanges_;
};

}  // namespace pim
