#include "diagram/components/framework/hitindex.h"

#include "diagram/components/framework/editorcomponent.h"

#include <algorithm>

namespace pim {

namespace {

// About a class box: a point's cell lists a few members, and a member meets a few cells.
constexpr float cellSize = 128;
// A piece meeting more cells than this (a frame around half of a large diagram) is looked at by
// every answer instead.
constexpr std::size_t cellLimit = 4096;

void removeFrom(std::vector<int> &slots, int slot)
{
    const auto found = std::find(slots.begin(), slots.end(), slot);
    if (found == slots.end()) return;
    *found = slots.back();
    slots.pop_back();
}

}  // namespace

HitIndex::~HitIndex()
{
    for (Entry &entry : entries_)
        if (entry.member) entry.member->hitIndex_ = nullptr;
}

void HitIndex::setOrder(const std::vector<EditorComponent *> &members)
{
    for (Entry &entry : entries_) entry.place = -1;
    for (int place = 0; place < int(members.size()); ++place) {
        EditorComponent *member = members[std::size_t(place)];
        if (member->hitIndex_ != this) join(member);
        entries_[std::size_t(member->hitSlot_)].place = place;
    }
}

const std::vector<HitIndex::Candidate> &HitIndex::at(const FPoint &point)
{
    update();
    answer_.clear();
    const auto take = [&](int slot) {
        ++membersLookedAt_;
        const Entry &entry = entries_[std::size_t(slot)];
        if (entry.place >= 0 && entry.region.holds(point)) answer_.push_back({entry.member, entry.place});
    };
    if (const auto cell = cells_.find(HitRegion::cellAt(point, cellSize)); cell != cells_.end())
        for (int slot : cell->second) take(slot);
    for (int slot : wide_) take(slot);
    std::sort(answer_.begin(), answer_.end(), [](const Candidate &a, const Candidate &b) { return a.place < b.place; });
    return answer_;
}

void HitIndex::changed(int slot)
{
    Entry &entry = entries_[std::size_t(slot)];
    if (entry.changed) return;
    entry.changed = true;
    changed_.push_back(slot);
}

void HitIndex::leave(int slot)
{
    lift(slot);
    entries_[std::size_t(slot)] = Entry();
    free_.push_back(slot);
}

void HitIndex::join(EditorComponent *member)
{
    int slot = int(entries_.size());
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        entries_.emplace_back();
    }
    entries_[std::size_t(slot)].member = member;
    member->hitIndex_ = this;
    member->hitSlot_ = slot;
    changed(slot);
}

void HitIndex::update()
{
    // Taken out first: a region asked for must not grow the list being walked.
    updating_.swap(changed_);
    for (int slot : updating_) {
        Entry &entry = entries_[std::size_t(slot)];
        // A slot that was left, and maybe taken again, since its change.
        if (!entry.changed) continue;
        entry.changed = false;
        lift(slot);
        entry.region.clear();
        entry.member->addHitRegion(entry.region);
        ++regionsAsked_;
        lay(slot);
    }
    updating_.clear();
}

void HitIndex::lay(int slot)
{
    Entry &entry = entries_[std::size_t(slot)];
    entry.wide = !entry.region.cellsMet(cellSize, cellLimit, met_);
    if (entry.wide) {
        wide_.push_back(slot);
        return;
    }
    for (HitRegion::Cell cell : met_) cells_[cell].push_back(slot);
}

// The cells are found again from the region they were laid by.
void HitIndex::lift(int slot)
{
    Entry &entry = entries_[std::size_t(slot)];
    if (entry.wide) {
        removeFrom(wide_, slot);
        entry.wide = false;
        return;
    }
    entry.region.cellsMet(cellSize, cellLimit, met_);
    for (HitRegion::Cell cell : met_) {
        const auto found = cells_.find(cell);
        if (found == cells_.end()) continue;
        removeFrom(found->second, slot);
        if (found->second.empty()) cells_.erase(found);
    }
}

}  // namespace pim
