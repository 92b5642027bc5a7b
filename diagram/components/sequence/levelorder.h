#pragma once

// Levels of numbered entries, kept in order, so that those within bounds are found without
// reading all: a lifeline's box move sets again only its message ends level with the box.
// Levels that are no number lie within any bounds, as no comparison excludes them.

#include <utility>
#include <vector>

namespace pim {

class LevelOrder {
public:
    // Entry i at levels[i], for all.
    void take(const std::vector<float> &levels);
    void retake(unsigned entry, float level);
    // Appends the entries whose level lies within low and high (bounds included, numbers), in
    // no order.
    void within(float low, float high, std::vector<unsigned> &entries) const;

private:
    using Level = std::pair<float, unsigned>;

    std::vector<float> levels_;  // by entry
    std::vector<Level> ordered_;  // the levels that are numbers, lowest first
    std::vector<unsigned> unordered_;  // entries at levels that are none
};

}  // namespace pim
