#pragma once

// Where the members of one diagram (its components, or its segments) may answer a hit test: a
// grid of square cells, each listing the members whose region (EditorComponent::addHitRegion)
// meets it, so that a hit test asks the few members at the point instead of every one. Members
// tell the index when their region may have changed (EditorComponent::regionChanged, told by
// their drawing objects); it asks them again before its next answer. The owner gives the order
// answers come in (setOrder), which also brings in new members; a member leaves when it dies,
// and forgets the index when the index dies first.

#include "diagram/components/framework/hitregion.h"

#include <unordered_map>
#include <vector>

namespace pim {

class EditorComponent;

class HitIndex {
public:
    // A member that may answer at the point, and its place in the owner's order.
    struct Candidate {
        EditorComponent *member;
        int place;
    };

    HitIndex() = default;
    HitIndex(const HitIndex &) = delete;
    HitIndex &operator=(const HitIndex &) = delete;
    ~HitIndex();

    // Each listed component takes its place in the list, joining the index when it is new;
    // members not listed stay, left out of the answers until they are listed again.
    void setOrder(const std::vector<EditorComponent *> &members);
    // The listed members whose region holds the point, by place; valid until the next call.
    const std::vector<Candidate> &at(const FPoint &point);
    // Every changed member's region asked again and laid on the cells anew; each answer does it
    // first.
    void update();

    // How often a member was asked for its region (once when it joins, once after each change),
    // and how many members the answers looked at, in all: what a hit test costs.
    long regionsAsked() const { return regionsAsked_; }
    long membersLookedAt() const { return membersLookedAt_; }
    int memberCount() const { return int(entries_.size() - free_.size()); }

private:
    friend class EditorComponent;

    struct Entry {
        EditorComponent *member = nullptr;
        HitRegion region;
        int place = -1;
        bool changed = false;
        // On no cell but in the list of wide members, which every answer looks at.
        bool wide = false;
    };

    // From the member: its region may have changed; it died.
    void changed(int slot);
    void leave(int slot);

    void join(EditorComponent *member);
    void lay(int slot);
    void lift(int slot);

    std::vector<Entry> entries_;
    std::vector<int> free_;
    std::vector<int> changed_;
    std::vector<int> updating_;
    std::unordered_map<HitRegion::Cell, std::vector<int>> cells_;
    std::vector<int> wide_;
    std::vector<HitRegion::Cell> met_;
    std::vector<Candidate> answer_;
    long regionsAsked_ = 0;
    long membersLookedAt_ = 0;
};

}  // namespace pim
