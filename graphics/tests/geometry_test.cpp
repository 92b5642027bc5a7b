#include "graphics/geometry/fangle.h"
#include "graphics/geometry/fbezier.h"
#include "graphics/geometry/fline.h"
#include "graphics/geometry/flinesegment.h"
#include "graphics/geometry/frectangle.h"
#include "graphics/tests/grfixture.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace pim {
namespace {

constexpr double pi = M_PI;

TEST(FAngleTest, NormalisesIntoOneTurn)
{
    struct Case {
        double radians;
        float expected;
    };
    const Case cases[] = {
        {0, 0.0f},           {-pi / 2, float(3 * pi / 2)}, {2 * pi, FAngle::twoPi},  // a full turn stays a full turn
        {5 * pi, float(pi)}, {-5 * pi, float(pi)},
    };
    for (const Case &c : cases) EXPECT_NEAR(FAngle(float(c.radians)).radians(), c.expected, 1e-5) << c.radians;
    EXPECT_EQ(FAngle(FAngle::twoPi).radians(), FAngle::twoPi);
}

TEST(FAngleTest, DirectionsAndQuadrants)
{
    struct Case {
        float dx, dy;
        float radians;
        int quadrant;
    };
    const Case cases[] = {
        {0, 0, float(pi / 4), 1},  // no direction: a quarter of a half turn
        {1, 0, 0.0f, 2},  // right
        {0, 1, float(pi / 2), 1},  // y grows downwards: down
        {-1, 0, float(pi), 3},  // left
        {0, -1, float(3 * pi / 2), 0},
        {1, -1, float(7 * pi / 4), 2},  // the upper limit of quadrant 0 belongs to 2
        {1, 0.999f, float(std::atan2(0.999, 1.0)), 2},
    };
    for (const Case &c : cases) {
        FAngle angle(c.dx, c.dy);
        EXPECT_NEAR(angle.radians(), c.radians, 1e-6) << c.dx << "," << c.dy;
        EXPECT_EQ(angle.quadrant(), c.quadrant) << c.dx << "," << c.dy;
    }
    EXPECT_EQ(FAngle(float(7 * pi / 4)).quadrant(), 2);
    EXPECT_EQ(FAngle(float(3 * pi / 4)).quadrant(), 3);
}

TEST(FAngleTest, Degrees)
{
    FAngle angle;
    angle.setDegrees(-90);
    EXPECT_NEAR(angle.radians(), 3 * pi / 2, 1e-5);
    EXPECT_NEAR(angle.degrees(), 270, 1e-3);
}

TEST(FRectangleTest, ContainsWithRelativeTolerance)
{
    struct Case {
        FRectangle rectangle;
        FPoint point;
        bool inside;
    };
    const FRectangle box(FPoint(10, 10), 20, 20);
    const FRectangle atZero(FPoint(0, 0), 20, 20);
    const FRectangle far(FPoint(100000, 100000), 10, 10);
    const Case cases[] = {
        {box, FPoint(30, 30), true},  // the border belongs to it
        {box, FPoint(10, 10), true},
        {box, FPoint(30.01f, 20), false},  // 0.01 / 30 exceeds the tolerance
        {box, FPoint(30.002f, 20), true},  // 0.002 / 30 does not
        {box, FPoint(9.99f, 20), false},  // 0.01 / 10
        {box, FPoint(20, 30.01f), false},
        {atZero, FPoint(-5, 5), false},  // the scale never falls below 1 near the origin
        {atZero, FPoint(5, -5), false},
        {atZero, FPoint(-0.00005f, 5), true},  // within the tolerance of a scale of 1
        {atZero, FPoint(21, 5), false},
        {far, FPoint(100010.5f, 100005), true},  // large coordinates accept a larger excess
        {far, FPoint(100030, 100005), false},
    };
    for (const Case &c : cases) EXPECT_EQ(c.rectangle.contains(c.point), c.inside) << c.point.x << "," << c.point.y;
}

// The same 10 by 10 box in each quadrant, and a degenerate one: every answer must agree with the
// box's own side of the origin.
TEST(FRectangleTest, HitTestsInEveryQuadrant)
{
    struct Quadrant {
        float sx;
        float sy;
    };
    const Quadrant quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    struct Case {
        float x;  // offset from the box's near corner, away from the origin
        float y;
        bool inside;
    };
    const Case cases[] = {
        {5, 5, true},        {0, 5, true},  // near edge
        {10, 5, true},       {5, 0, true},      {5, 10, true},      {10, 10, true},  // far corner
        {-0.5f, 5, false},   {10.5f, 5, false},  // just outside each side
        {5, -0.5f, false},   {5, 10.5f, false}, {10.005f, 5, true},  // inside the tolerance of 100
        {-900, -900, false}, {900, 5, false},  // far outside
    };
    for (const Quadrant &q : quadrants) {
        // The box spans 100..110 away from the origin along each axis.
        auto at = [&](float x, float y) { return FPoint(q.sx * (100 + x), q.sy * (100 + y)); };
        const FRectangle box(at(0, 0), at(10, 10));
        for (const Case &c : cases)
            EXPECT_EQ(box.contains(at(c.x, c.y)), c.inside) << q.sx << "," << q.sy << ": " << c.x << "," << c.y;

        EXPECT_TRUE(box.intersects(FRectangle(at(10, 10), at(20, 20))));  // touching at a corner
        EXPECT_TRUE(box.intersects(FRectangle(at(2, 2), at(3, 3))));  // lying inside
        EXPECT_FALSE(box.intersects(FRectangle(at(11, 0), at(20, 10))));
        EXPECT_FALSE(box.intersects(FRectangle(at(-1000, -1000), at(-990, -990))));

        FRectangle grown = box;
        grown.include(at(-5, 20));
        EXPECT_EQ(grown, FRectangle(at(-5, 0), at(10, 20)));
        EXPECT_TRUE(grown.contains(at(-5, 20)));
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const FRectangle box(FPoint(-100, -100), 10, 10);
    EXPECT_FALSE(box.contains(FPoint(-1000, -1000)));
    EXPECT_FALSE(box.contains(FPoint(nan, -95)));
    EXPECT_FALSE(box.contains(FPoint(-95, nan)));
    EXPECT_FALSE(FRectangle(FPoint(nan, 0), 10, 10).contains(FPoint(5, 5)));

    // An empty rectangle holds its own point, a line holds the points along it, and neither holds
    // more than the tolerance beside it.
    const FRectangle empty(FPoint(-3, 4), 0, 0);
    EXPECT_TRUE(empty.contains(FPoint(-3, 4)));
    EXPECT_FALSE(empty.contains(FPoint(-3.01f, 4)));
    EXPECT_FALSE(empty.contains(FPoint(-3, 3.99f)));
    const FRectangle line(FPoint(-50, -7), 100, 0);
    EXPECT_TRUE(line.contains(FPoint(-20, -7)));
    EXPECT_FALSE(line.contains(FPoint(-20, -7.1f)));
    EXPECT_TRUE(line.intersects(FRectangle(FPoint(0, -10), 1, 3)));
    EXPECT_TRUE(empty.intersects(empty));
    FRectangle fromEmpty = empty;
    fromEmpty.include(FPoint(-8, 9));
    EXPECT_EQ(fromEmpty, FRectangle(FPoint(-8, 4), 5, 5));
}

TEST(FRectangleTest, IntersectsAlsoWhenTouching)
{
    FRectangle box(FPoint(0, 0), 10, 10);
    EXPECT_TRUE(box.intersects(FRectangle(FPoint(10, 0), 5, 5)));  // shares an edge
    EXPECT_TRUE(box.intersects(FRectangle(FPoint(10, 10), 5, 5)));  // shares a corner
    EXPECT_FALSE(box.intersects(FRectangle(FPoint(10.5f, 0), 5, 5)));
}

TEST(FRectangleTest, GrowingAndCorners)
{
    FRectangle fromCorners(FPoint(30, 5), FPoint(10, 25));
    EXPECT_EQ(fromCorners, FRectangle(FPoint(10, 5), 20, 20));

    FRectangle box(FPoint(10, 10), 10, 10);
    box.include(FPoint(5, 30));
    EXPECT_EQ(box, FRectangle(FPoint(5, 10), 15, 20));

    // The extra amount only widens to the right.
    FRectangle extended(FPoint(10, 10), 10, 10);
    extended.extendX(FPoint(18, 0), 5);
    EXPECT_EQ(extended, FRectangle(FPoint(10, 10), 13, 10));
    extended.extendX(FPoint(4, 0), 5);
    EXPECT_EQ(extended, FRectangle(FPoint(4, 10), 19, 10));

    FRectangle united(FPoint(0, 0), 10, 10);
    united.unite(FRectangle(FPoint(-5, 5), 10, 20));
    EXPECT_EQ(united, FRectangle(FPoint(-5, 0), 15, 25));
}

TEST(FRectangleTest, CrossingPoint)
{
    struct Case {
        FLineSegment segment;
        FPoint expected;
    };
    const FRectangle box(FPoint(0, 0), 20, 10);
    const Case cases[] = {
        {FLineSegment(FPoint(10, 5), FPoint(40, 5)), FPoint(20, 5)},  // centre to the right
        {FLineSegment(FPoint(10, 5), FPoint(10, -20)), FPoint(10, 0)},  // centre upwards
        {FLineSegment(FPoint(10, 5), FPoint(-10, 15)), FPoint(0, 10)},  // through the corner
        {FLineSegment(FPoint(40, 5), FPoint(10, 5)), FPoint(20, 5)},  // from outside inwards
        {FLineSegment(FPoint(2, 2), FPoint(8, 8)), FPoint(2, 2)},  // wholly inside: its start
        {FLineSegment(FPoint(30, 30), FPoint(40, 50)), FPoint(10, 5)},  // misses the box: the centre
        {FLineSegment(FPoint(10, 5), FPoint(10, 40)), FPoint(10, 10)},  // straight down
        {FLineSegment(FPoint(10.00005f, 5), FPoint(10, 40)), FPoint(10, 10)},  // all but straight down
        {FLineSegment(FPoint(0, 5), FPoint(-30, 5)), FPoint(0, 5)},  // from the left side outwards: its start
        {FLineSegment(FPoint(0, 5), FPoint(30, 5)), FPoint(20, 5)},  // from the left side across
        {FLineSegment(FPoint(10, 5), FPoint(20, 5)), FPoint(20, 5)},  // ending on the right side
        {FLineSegment(FPoint(-10, -5), FPoint(30, 15)), FPoint(0, 0)},  // through two corners: the first met
        {FLineSegment(FPoint(25, 5), FPoint(25, 40)), FPoint(10, 5)},  // steep beside the box: the centre
    };
    for (const Case &c : cases) {
        FPoint crossing = box.crossingPoint(c.segment);
        EXPECT_NEAR(crossing.x, c.expected.x, 1e-4) << c.segment.end.x << "," << c.segment.end.y;
        EXPECT_NEAR(crossing.y, c.expected.y, 1e-4) << c.segment.end.x << "," << c.segment.end.y;
    }
}

// The crossing by its definition: each edge's general crossing in order, the first that is not
// the segment's start; else the start when the box holds it, else the centre.
FPoint crossingByEveryEdge(const FRectangle &box, const FLineSegment &segment)
{
    for (const FLineSegment &edge : box.edges()) {
        const FPoint crossing = edge.crossing(segment);
        if (crossing != FPoint::invalidPoint && crossing != segment.start) return crossing;
    }
    return box.contains(segment.start) ? segment.start : box.center();
}

bool sameBits(const FPoint &a, const FPoint &b)
{
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}

// Boxes that are wide, thin or narrower than the tolerance, fractional or not finite; segments
// from the centre, from corners and sides, steep, all but steep, level, degenerate and wild: the
// shortcuts of crossingPoint must give every bit of the general answer.
TEST(FRectangleTest, CrossingPointGivesTheCrossingOfTheFirstEdgeToTheBit)
{
    std::mt19937 random(20261216);
    std::uniform_real_distribution<float> coordinate(-300, 300);
    std::uniform_int_distribution<int> pick(0, 7);
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<FRectangle> boxes = {
        FRectangle(FPoint(0, 0), 20, 10),       FRectangle(FPoint(-37.3f, 12.9f), 81.7f, 0.3f),
        FRectangle(FPoint(5, 5), 0.00005f, 40), FRectangle(FPoint(4400.25f, -0.1f), 133, 57.5f),
        FRectangle(FPoint(1, 1), 0, 0),         FRectangle(FPoint(-inf, 0), 10, 10),
        FRectangle(FPoint(0, 0), inf, 10),
    };
    for (const FRectangle &box : boxes) {
        const std::array<FLineSegment, 4> edges = box.edges();
        // Points the cases start or end at: anywhere, on the box's corners and sides, near them.
        auto point = [&] {
            const FPoint anywhere(coordinate(random), coordinate(random));
            const FPoint corner = edges[pick(random) % 4].start;
            switch (pick(random)) {
                case 0: return corner;
                case 1: return box.center();
                case 2: return FPoint(corner.x, anywhere.y);
                case 3: return FPoint(anywhere.x, corner.y);
                case 4: return FPoint(corner.x + 0.00005f, corner.y - 0.00003f);
                default: return anywhere + box.center();
            }
        };
        for (int k = 0; k < 4000; ++k) {
            const FPoint start = point();
            FPoint end = point();
            switch (pick(random)) {
                case 0: end.x = start.x; break;  // steep
                case 1: end.x = start.x + 0.00009f; break;  // all but steep
                case 2: end.y = start.y; break;  // level
                case 3: end = start; break;  // degenerate
                default: break;
            }
            const FLineSegment segment(start, end);
            const FPoint expected = crossingByEveryEdge(box, segment);
            const FPoint crossing = box.crossingPoint(segment);
            EXPECT_TRUE(sameBits(crossing, expected))
                << describe(box) << " from " << start.x << "," << start.y << " to " << end.x << "," << end.y << ": "
                << crossing.x << "," << crossing.y << " instead of " << expected.x << "," << expected.y;
        }
    }
}

TEST(FRectangleTest, LineBorderPointOnTheStartSide)
{
    const FRectangle box(FPoint(0, 0), 20, 10);
    // The line through a segment inside the box meets the border twice; the answer lies behind
    // the start as seen from the end.
    EXPECT_EQ(box.lineBorderPoint(FLineSegment(FPoint(12, 5), FPoint(15, 5))), FPoint(0, 5));
    EXPECT_EQ(box.lineBorderPoint(FLineSegment(FPoint(15, 5), FPoint(12, 5))), FPoint(20, 5));
    EXPECT_EQ(box.lineBorderPoint(FLineSegment(FPoint(30, 30), FPoint(30, 30))), box.center());
}

TEST(FLineTest, ParallelLinesHaveNoIntersection)
{
    FLine vertical(FPoint(0, 0), 0, 1);
    FLine farVertical(FPoint(1000, 50), 0, -3);
    EXPECT_TRUE(vertical.isParallel(farVertical));
    EXPECT_EQ(vertical.intersection(farVertical), FPoint::invalidPoint);

    FLine rising(FPoint(0, 0), 2, 1);
    FLine risingElsewhere(FPoint(0, 7), 4, 2);
    EXPECT_TRUE(rising.isParallel(risingElsewhere));
    EXPECT_EQ(rising.intersection(risingElsewhere), FPoint::invalidPoint);
    EXPECT_FALSE(rising.isParallel(vertical));
}

TEST(FLineTest, Intersections)
{
    struct Case {
        FLine a, b;
        FPoint expected;
    };
    const Case cases[] = {
        {FLine(FPoint(0, 0), FPoint(10, 10)), FLine(FPoint(0, 10), FPoint(10, 0)), FPoint(5, 5)},
        {FLine(FPoint(3, 0), 0, 1), FLine(FPoint(0, 1), FPoint(1, 2)), FPoint(3, 4)},  // this vertical
        {FLine(FPoint(0, 1), FPoint(1, 2)), FLine(FPoint(3, 0), 0, 1), FPoint(3, 4)},  // the other
    };
    for (const Case &c : cases) {
        FPoint point = c.a.intersection(c.b);
        EXPECT_NEAR(point.x, c.expected.x, 1e-5);
        EXPECT_NEAR(point.y, c.expected.y, 1e-5);
    }
}

TEST(FLineTest, DistancesAndFeet)
{
    FLine diagonal(FPoint(0, 0), 1, 1);
    EXPECT_NEAR(diagonal.distance(FPoint(0, 2)), std::sqrt(2.0f), 1e-5);
    EXPECT_EQ(FLine(FPoint(3, 0), 0, 1).footOf(FPoint(7, 9)), FPoint(3, 9));
    EXPECT_EQ(FLine(FPoint(0, 4), 1, 0).footOf(FPoint(7, 9)), FPoint(7, 4));
    FPoint foot = diagonal.footOf(FPoint(0, 2));
    EXPECT_NEAR(foot.x, 1, 1e-5);
    EXPECT_NEAR(foot.y, 1, 1e-5);
    EXPECT_TRUE(diagonal.contains(FPoint(5, 5)));
    EXPECT_FALSE(diagonal.contains(FPoint(5, 5.001f)));
    EXPECT_EQ(FLine(FPoint(0, 0), 1, 1), FLine(FPoint(3, 3), 2, 2));
    EXPECT_NE(FLine(FPoint(0, 0), 1, 1), FLine(FPoint(3, 3), -2, -2));  // opposite direction
}

TEST(FLineTest, WalkingAlongAndBeside)
{
    FLine diagonal(FPoint(0, 0), 3, 4);
    FPoint along = diagonal.pointAlong(FPoint(0, 0), 5);
    EXPECT_NEAR(along.x, 3, 1e-5);
    EXPECT_NEAR(along.y, 4, 1e-5);
    // A direction pointing left walks left for positive distances.
    FPoint backwards = FLine(FPoint(0, 0), -3, -4).pointAlong(FPoint(0, 0), 5);
    EXPECT_NEAR(backwards.x, -3, 1e-5);
    EXPECT_NEAR(backwards.y, -4, 1e-5);
    EXPECT_EQ(FLine(FPoint(2, 0), 0, -1).pointAlong(FPoint(2, 6), 4), FPoint(2, 2));
    // Beside goes along (-dy, dx): for a line to the right that is downwards.
    EXPECT_EQ(FLine(FPoint(0, 0), 1, 0).pointBeside(FPoint(5, 0), 2), FPoint(5, 2));
}

// Walking along a line takes shortcuts on level lines; the results are, to the bit, the
// probe-and-scale computation along yAt that the walk is defined by.
TEST(FLineTest, WalkingAlongALevelLineGivesWhatTheFullComputationGives)
{
    auto defined = [](const FLine &line, const FPoint &point, float distance) {
        if (std::fabs(distance) < geometryFineTolerance) return point;
        float step = line.dx < 0.0f ? -distance : distance;
        FPoint probe(point.x + step, line.yAt(point.x + step));
        float x = point.x + (probe.x - point.x) * std::fabs(step) / point.distance(probe);
        return FPoint(x, line.yAt(x));
    };
    auto bits = [](const FPoint &p) { return std::pair(std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y)); };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-3000, 3000);
    const float scales[] = {1e-30f, 1e-6f, 1, 1e3f, 1e20f};
    for (int i = 0; i < 20000; ++i) {
        const float scale = scales[i % 5];
        const FPoint origin(coordinate(random) * scale, i % 7 == 0 ? -0.0f : coordinate(random));
        const FPoint point(coordinate(random) * scale, i % 3 == 0 ? origin.y : coordinate(random));
        const float dx = coordinate(random) * scale, dy = i % 2 ? (i % 4 == 1 ? 0.0f : -0.0f) : coordinate(random);
        const float distance = coordinate(random) / 100 * scale;
        const FLine line(origin, dx, dy);
        if (line.isVertical()) continue;
        EXPECT_EQ(bits(line.pointAlong(point, distance)), bits(defined(line, point, distance)))
            << origin.x << " " << origin.y << " " << dx << " " << dy << " " << point.x << " " << point.y << " "
            << distance;
    }
}

TEST(FLineSegmentTest, NearestPoint)
{
    FLineSegment segment(FPoint(0, 0), FPoint(10, 0));
    EXPECT_EQ(segment.nearestPoint(FPoint(4, 3)), FPoint(4, 0));
    EXPECT_EQ(segment.nearestPoint(FPoint(15, 3)), FPoint(10, 0));
    EXPECT_EQ(segment.nearestPoint(FPoint(-2, -3)), FPoint(0, 0));
    EXPECT_FLOAT_EQ(segment.distance(FPoint(13, 4)), 5);
    // A vertical segment tests its range on y, whichever way it runs and however far the point
    // lies beside it; beyond its ends the nearer end (the end itself at equal distances).
    FLineSegment vertical(FPoint(0, 0), FPoint(0, 10));
    EXPECT_EQ(vertical.nearestPoint(FPoint(3, 12)), FPoint(0, 10));
    const float nan = std::nanf("");
    const struct {
        FLineSegment segment;
        FPoint point;
        FPoint nearest;
    } upright[] = {
        {{FPoint(5, 20), FPoint(5, 10)}, FPoint(1e6f, 15), FPoint(5, 15)},
        {{FPoint(5, 20), FPoint(5, 10)}, FPoint(0, 20), FPoint(5, 20)},
        {{FPoint(5, 20), FPoint(5, 10)}, FPoint(0, 25), FPoint(5, 20)},
        {{FPoint(5, 20), FPoint(5, 10)}, FPoint(-3, 0), FPoint(5, 10)},
        {{FPoint(5, 10), FPoint(5, 20)}, FPoint(9, 10.5f), FPoint(5, 10.5f)},
        {{FPoint(5, 10), FPoint(5, 10)}, FPoint(9, 10), FPoint(5, 10)},
        {{FPoint(5, 10), FPoint(5, 20)}, FPoint(5, nan), FPoint(5, 20)},
    };
    for (const auto &c : upright)
        EXPECT_EQ(c.segment.nearestPoint(c.point), c.nearest) << c.point.x << " " << c.point.y;
    // A degenerate segment: both ends at the same distance give the end point.
    FLineSegment dot(FPoint(1, 1), FPoint(1, 1));
    EXPECT_EQ(dot.nearestPoint(FPoint(5, -3)), dot.end);
}

TEST(FLineSegmentTest, CrossingNeedsBothRanges)
{
    FLineSegment a(FPoint(0, 0), FPoint(10, 10));
    EXPECT_EQ(a.crossing(FLineSegment(FPoint(0, 10), FPoint(10, 0))), FPoint(5, 5));
    EXPECT_EQ(a.crossing(FLineSegment(FPoint(0, 10), FPoint(4, 6))), FPoint::invalidPoint);
    EXPECT_EQ(a.crossing(FLineSegment(FPoint(1, 0), FPoint(11, 10))), FPoint::invalidPoint);
    EXPECT_EQ(a.intersection(FLine(FPoint(20, 0), 0, 1)), FPoint::invalidPoint);
    EXPECT_EQ(a.intersection(FLine(FPoint(4, 0), 0, 1)), FPoint(4, 4));
}

// The points of a list the test owns.
class PointList {
public:
    explicit PointList(std::initializer_list<FPoint> points)
    {
        for (const FPoint &point : points) add(point);
    }
    void add(const FPoint &point)
    {
        owned.push_back(std::make_unique<FPoint>(point));
        list.append(owned.back().get());
    }
    void repeatLast() { list.append(list.last()); }

    VtList<FPoint> list;

private:
    std::vector<std::unique_ptr<FPoint>> owned;
};

void expectNear(const FPoint &actual, const FPoint &expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << "expected " << expected.x << "," << expected.y;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << "expected " << expected.x << "," << expected.y;
}

TEST(FBezierTest, ClosedListIsSmoothAtItsStart)
{
    PointList square({FPoint(0, 0), FPoint(10, 0), FPoint(10, 10), FPoint(0, 0)});
    FBezier bezier(square.list, 5);
    std::vector<FPoint> controls = pointsOf(bezier.controlPoints());
    std::vector<FPoint> curve = pointsOf(bezier.curvePoints());

    ASSERT_EQ(controls.size(), 1u + 3 * 3);  // three pieces
    expectNear(controls.front(), FPoint(5, 5));  // the midpoint of the last edge
    expectNear(controls[1], FPoint(0.167f * 10, 0.167f * 10));
    expectNear(controls[2], FPoint(0.167f * 10, 0));
    expectNear(controls[3], FPoint(5, 0));
    ASSERT_EQ(curve.size(), 1u + 3 * 5);
    expectNear(curve.front(), FPoint(5, 5));
    expectNear(curve.back(), FPoint(5, 5));
    expectNear(curve[5], FPoint(5, 0));  // each piece ends on an edge's midpoint
    expectNear(curve[10], FPoint(10, 5));
}

TEST(FBezierTest, OpenListsRunFromEndToEnd)
{
    PointList three({FPoint(0, 0), FPoint(30, 30), FPoint(60, 0)});
    FBezier piece(three.list, 4);
    std::vector<FPoint> controls = pointsOf(piece.controlPoints());
    ASSERT_EQ(controls.size(), 4u);
    expectNear(controls[0], FPoint(0, 0));
    expectNear(controls[1], FPoint(0.667f * 30, 0.667f * 30));  // two thirds towards the middle
    expectNear(controls[2], FPoint(30 + 0.333f * 30, 0.667f * 30));
    expectNear(controls[3], FPoint(60, 0));
    std::vector<FPoint> curve = pointsOf(piece.curvePoints());
    ASSERT_EQ(curve.size(), 5u);
    expectNear(curve.front(), FPoint(0, 0));
    expectNear(curve.back(), FPoint(60, 0));

    PointList two({FPoint(0, 0), FPoint(5, 5)});
    FBezier straight(two.list, 5);
    EXPECT_TRUE(straight.controlPoints().isEmpty());
    ASSERT_EQ(straight.curvePoints().count(), 1);
    EXPECT_EQ(*straight.curvePoints().first(), FPoint(0, 0));
}

TEST(FBezierTest, RepeatedElementMakesACorner)
{
    // The same point element twice in a row skips the curve around it; equal coordinates alone
    // do not.
    PointList corner({FPoint(0, 0), FPoint(10, 0)});
    corner.repeatLast();
    corner.add(FPoint(10, 10));
    FBezier withCorner(corner.list, 5);

    PointList equal({FPoint(0, 0), FPoint(10, 0), FPoint(10, 0), FPoint(10, 10)});
    FBezier withoutCorner(equal.list, 5);

    EXPECT_EQ(withCorner.curvePoints().count(), 3);  // P0 and the two pieces' end points
    EXPECT_TRUE(withCorner.controlPoints().isEmpty());
    EXPECT_EQ(withoutCorner.curvePoints().count(), 1 + 2 * 5);
    EXPECT_EQ(withoutCorner.controlPoints().count(), 1 + 2 * 3);
}

}  // namespace
}  // namespace pim
