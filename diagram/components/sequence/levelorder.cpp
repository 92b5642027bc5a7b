/*
 * Each entry stands in one of two lists: pairs of level and number, sorted, or the unsorted list
 * for NaN. levels_ keeps the level by entry, from which retake rebuilds the old pair and finds it
 * by binary search. So take comes first, and retake accepts only entries below the size taken.
 */
#include "diagram/components/sequence/levelorder.h"

#include <algorithm>
#include <cmath>

namespace pim {

void LevelOrder::take(const std::vector<float> &levels)
{
    levels_ = levels;
    ordered_.clear();
    unordered_.clear();
    // A NaN among the pairs would break the strict order that sort and the binary searches need.
    for (unsigned entry = 0; entry < levels_.size(); ++entry)
        if (std::isnan(levels_[entry]))
            unordered_.push_back(entry);
        else
            ordered_.push_back({levels_[entry], entry});
    std::sort(ordered_.begin(), ordered_.end());
}

// An end is mostly carried a little way with its box: the entries between its old and its new
// place shift by one, not all after them.
void LevelOrder::retake(unsigned entry, float level)
{
    const float old = levels_[entry];
    // NaN equals nothing, itself included, so it passes on to the branch below.
    if (old == level) return;
    levels_[entry] = level;
    if (std::isnan(old) || std::isnan(level)) {
        if (std::isnan(old))
            unordered_.erase(std::find(unordered_.begin(), unordered_.end(), entry));
        else
            ordered_.erase(std::lower_bound(ordered_.begin(), ordered_.end(), Level{old, entry}));
        if (std::isnan(level))
            unordered_.push_back(entry);
        else
            ordered_.insert(std::upper_bound(ordered_.begin(), ordered_.end(), Level{level, entry}), {level, entry});
        return;
    }
    const Level moved{level, entry};
    const auto from = std::lower_bound(ordered_.begin(), ordered_.end(), Level{old, entry});
    if (level > old) {
        const auto to = std::upper_bound(from + 1, ordered_.end(), moved);
        // With levels 10, 20, 30, 40, moving 10 to 35 gives 20, 30, 10, 40; then 35 overwrites the
        // 10.
        std::rotate(from, from + 1, to);
        *(to - 1) = moved;
    } else {
        const auto to = std::upper_bound(ordered_.begin(), from, moved);
        std::rotate(to, from, from + 1);
        *to = moved;
    }
}

void LevelOrder::within(float low, float high, std::vector<unsigned> &entries) const
{
    // Compares levels alone, so entries exactly at low are found whatever their number.
    auto level = std::lower_bound(ordered_.begin(), ordered_.end(), low,
                                  [](const Level &entry, float bound) { return entry.first < bound; });
    for (; level != ordered_.end() && level->first <= high; ++level) entries.push_back(level->second);
    entries.insert(entries.end(), unordered_.begin(), unordered_.end());
}

}  // namespace pim
