// The levels kept in order answer, after any series of changes, exactly the entries whose
// present level lies within the bounds, levels that are no number within any, infinite ones
// by their sign.

#include "diagram/components/sequence/levelorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace pim {
namespace {

std::vector<unsigned> sortedWithin(const LevelOrder &order, float low, float high)
{
    std::vector<unsigned> entries;
    order.within(low, high, entries);
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::vector<unsigned> plainWithin(const std::vector<float> &levels, float low, float high)
{
    std::vector<unsigned> entries;
    for (unsigned entry = 0; entry < levels.size(); ++entry)
        if (!(levels[entry] < low || levels[entry] > high)) entries.push_back(entry);
    return entries;
}

// Few distinct levels, so that many entries share one, and a level moves past its equals both
// ways; bounds (numbers, as a box's levels are) that fall on levels and between them.
TEST(LevelOrderTest, AnswersAsAPlainWalkOverThePresentLevelsAfterEveryChange)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> choices = {nan, -inf, inf, -0.0f, 0, 1, 2, 2.5f, 3, 7, 100};
    std::mt19937 random(7);
    auto pick = [&] { return choices[random() % choices.size()]; };
    auto pickBound = [&] { return choices[1 + random() % (choices.size() - 1)] - 0.5f * (random() % 2); };
    std::vector<float> levels(40);
    for (float &level : levels) level = pick();
    LevelOrder order;
    order.take(levels);
    for (int change = 0; change < 2000; ++change) {
        const unsigned entry = random() % levels.size();
        levels[entry] = pick();
        order.retake(entry, levels[entry]);
        const float a = pickBound(), b = pickBound();
        const float low = std::min(a, b), high = std::max(a, b);
        ASSERT_EQ(sortedWithin(order, low, high), plainWithin(levels, low, high))
            << "change " << change << " bounds " << low << " " << high;
    }
    order.take({5, nan, 5});
    EXPECT_EQ(sortedWithin(order, 5, 5), (std::vector<unsigned>{0, 1, 2}));
    EXPECT_EQ(sortedWithin(order, 6, 7), (std::vector<unsigned>{1}));
}

}  // namespace
}  // namespace pim
