// The index a lifeline keeps of the nodes on it and the connectors at it: it follows every
// change of the lists and of a node's box without being told, reads whether a node is shown
// at every use, and the levels it excludes before the full hit test are never levels at which
// the box could be hit. The levels a lifeline keeps as met only by its line, in every stretch
// between its boxes, follow the same changes, and those of the line and the head; where the
// levels it publishes answer for the clip of an end, they answer as the lifeline itself.

#include "diagram/components/sequence/freelevels.h"
#include "diagram/components/sequence/lifelineindex.h"
#include "diagram/components/tests/sequencefixture.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/grnode.h"
#include "graphics/objects/grpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace pim {
namespace {

struct LifelineIndexTest : testing::SequenceFixture {
    // A lifeline 3 wide at x 100 from y 100 down to 700, a box on it from 150 to 240.
    LifelineIndexTest() : lifeline(object(100, "a:Order", 600)), box(activation(lifeline, 150)) {}

    // What the clip of a message end gets there; the free levels the node kept must agree with
    // it wherever they answer.
    static FPoint metByClip(EvTraceNode *node, const FPoint &toward)
    {
        FPoint free;
        const bool known = node->atFreeLevel(toward.y, free);
        const FPoint met = node->attachPoint(toward);
        if (known) {
            EXPECT_EQ(free, met) << toward.x << " " << toward.y;
        }
        return met;
    }

    EvTraceObject *lifeline;
    EdNodeNode *box;
    LifelineIndex index;
};

TEST_F(LifelineIndexTest, FindsTheNodeAtALevelAfterItMovesHidesAndGoes)
{
    const FPoint inBox(101.5f, 200), below(101.5f, 300);
    EXPECT_EQ(index.nodeAt(*lifeline, inBox), box);
    EXPECT_EQ(index.nodeAt(*lifeline, below), nullptr);
    box->moveTo(FPoint(99, 260));  // 260 to 350
    EXPECT_EQ(index.nodeAt(*lifeline, inBox), nullptr);
    EXPECT_EQ(index.nodeAt(*lifeline, below), box);
    box->drawing()->setBox(FRectangle(FPoint(99, 150), 5, 90));  // behind the node's back
    EXPECT_EQ(index.nodeAt(*lifeline, inBox), box);
    box->hide();
    EXPECT_EQ(index.nodeAt(*lifeline, inBox), nullptr);
    box->show();
    EdNodeNode *later = activation(lifeline, 180);  // overlaps: the later one answers
    EXPECT_EQ(index.nodeAt(*lifeline, inBox), later);
    delete later;
    EXPECT_EQ(index.nodeAt(*lifeline, inBox), box);
    delete box;
    EXPECT_EQ(index.nodeAt(*lifeline, inBox), nullptr);
}

TEST_F(LifelineIndexTest, KnowsTheConnectorsAddedAndRemovedSinceItsLastUse)
{
    EvTraceObject *sender = object(300, "s:Shop", 600);
    EventConnector *first = message(sender, lifeline, 300);
    EXPECT_EQ(index.ending(*lifeline), std::vector<EditorConnector *>{first});
    EXPECT_TRUE(index.starting(*lifeline).empty());
    EventConnector *answer = message(lifeline, sender, 320);
    EventConnector *second = message(sender, lifeline, 340);
    EXPECT_EQ(index.ending(*lifeline), (std::vector<EditorConnector *>{first, second}));
    EXPECT_EQ(index.starting(*lifeline), std::vector<EditorConnector *>{answer});
    delete first;
    EXPECT_EQ(index.ending(*lifeline), std::vector<EditorConnector *>{second});
}

// A message added, and a box hidden, after the lifeline last moved: the next move takes the
// new end along and clips it to the line where the box was.
TEST_F(LifelineIndexTest, ALifelineMoveSeesWhatChangedSinceTheLastOne)
{
    EvTraceObject *sender = object(300, "s:Shop", 600);
    EventConnector *early = message(sender, lifeline, 200);
    ASSERT_EQ(*early->line()->points().last(), FPoint(104, 200));  // the box's right side
    lifeline->moveTo(lifeline->position() + FPoint(10, 0));
    EventConnector *late = message(sender, lifeline, 400);
    box->hide();
    lifeline->moveTo(lifeline->position() + FPoint(10, 0));
    EXPECT_EQ(*early->line()->points().last(), FPoint(121.5f, 200));
    EXPECT_EQ(*late->line()->points().last(), FPoint(121.5f, 400));
}

// The line and the head part changed behind the node's back: the next end set clips to the line
// where it is now, and a point at the head snaps to the head where it is now.
TEST_F(LifelineIndexTest, MessageEndsMeetTheLineAndTheHeadWhereTheirPartsAreNow)
{
    EvTraceObject *sender = object(300, "s:Shop", 600);
    EventConnector *early = message(sender, lifeline, 400);
    ASSERT_EQ(*early->line()->points().last(), FPoint(101.5f, 400));
    lifeline->linePart()->setBox(FRectangle(FPoint(120, 100), 3, 600));
    early->setEndPoint(early->endPoint());
    EXPECT_EQ(*early->line()->points().last(), FPoint(121.5f, 400));
    const FRectangle head = lifeline->headPart()->getBox();
    lifeline->headPart()->setBox(FRectangle(FPoint(500, head.y()), head.width, head.height));
    EXPECT_EQ(lifeline->connectionPoint(FPoint(510, head.y() + 20), 1).x, 500 + head.width / 2);
}

// Each change is made after an end was met at the level, where no node reached it, so that
// the lifeline keeps the level as met by the line alone; the next end there meets what is there
// now.
TEST_F(LifelineIndexTest, AnEndAtALevelOnlyTheLineMetMeetsWhatChangedThereSince)
{
    const FPoint fromRight(400, 300), fromLeft(-200, 300);
    auto metAt = [&](const FPoint &toward) { return metByClip(lifeline, toward); };
    ASSERT_EQ(metAt(fromRight), FPoint(101.5f, 300));
    FPoint kept;
    ASSERT_TRUE(lifeline->atFreeLevel(300, kept));  // kept at the first end met there
    box->drawing()->setBox(FRectangle(FPoint(99, 260), 5, 90));  // behind the node's back
    EXPECT_EQ(metAt(fromRight), FPoint(104, 300));  // the box's side
    box->drawing()->setBox(FRectangle(FPoint(99, 150), 5, 90));
    ASSERT_EQ(metAt(fromLeft), FPoint(101.5f, 300));
    lifeline->linePart()->setBox(FRectangle(FPoint(120, 100), 3, 600));
    EXPECT_EQ(metAt(fromLeft), FPoint(121.5f, 300));
    EXPECT_EQ(lifeline->connectionPoint(FPoint(0, 300), 1), FPoint(121.5f, 300));
    lifeline->headPart()->setBox(FRectangle(FPoint(60, 50), 120, 300));  // down to 350
    EXPECT_EQ(metAt(fromRight), FPoint(180, 300));  // the head's right side
    EXPECT_EQ(lifeline->connectionPoint(FPoint(130, 300), 1).x, 120);  // the head's centre line

    // A box that another lifeline at the same place hands over: the lists change, no geometry.
    EvTraceObject *twin = object(100, "b:Order", 600);
    EdNodeNode *handed = activation(twin, 400);
    const FPoint low(400, 450);
    ASSERT_EQ(metAt(low), FPoint(121.5f, 450));
    lifeline->linePart()->setBox(FRectangle(FPoint(100, 100), 3, 600));
    ASSERT_EQ(metAt(low), FPoint(101.5f, 450));
    handed->setComponent(lifeline);
    EXPECT_EQ(metAt(low), FPoint(104, 450));
}

// A box drawn in another picture moves uncounted in the lifeline's: no level is kept free of it.
TEST_F(LifelineIndexTest, AnEndMeetsABoxOfAnotherPictureWhereItIsNow)
{
    GrPicture elsewhere;
    box->drawing()->setPicture(&elsewhere);
    EvTraceObject *sender = object(300, "s:Shop", 600);
    EventConnector *late = message(sender, lifeline, 300);  // the lists are taken again
    ASSERT_EQ(*late->line()->points().last(), FPoint(101.5f, 300));
    box->drawing()->setBox(FRectangle(FPoint(99, 260), 5, 90));
    EXPECT_EQ(metByClip(lifeline, FPoint(400, 300)), FPoint(104, 300));
    box->drawing()->setPicture(lifeline->drawing()->picture());
}

// An end met at a level that only the line meets, then one beyond each bound of the levels
// kept around it: beside the box above and below, beyond the line's ends, at the head.
TEST_F(LifelineIndexTest, AnEndBeyondTheLevelsOnlyTheLineMeetsMeetsWhatIsThere)
{
    auto *initiator = SequenceFixture::lifeline<EvTraceInitiator>("etd_initiator", FPoint(300, 100), "c:Customer", 600);
    const FRectangle head = lifeline->headBox();
    const float bottom = head.y() + head.height;
    struct Case {
        EvTraceNode *node;
        float freeLevel;
        FPoint toward, met;
    } cases[] = {
        {lifeline, 300, FPoint(400, 200), FPoint(104, 200)},  // the box's side
        {lifeline, 130, FPoint(400, 200), FPoint(104, 200)},
        {lifeline, 300, FPoint(400, 800), FPoint(101.5f, 700)},  // the line's end
        {lifeline, 130, FPoint(400, bottom - 1), FPoint(head.x() + head.width, bottom - 1)},  // the head's side
        {initiator, 300, FPoint(600, 50), FPoint(301.5f, 100)},  // the line's top
    };
    for (const Case &c : cases) {
        ASSERT_EQ(metByClip(c.node, FPoint(c.toward.x, c.freeLevel)).y, c.freeLevel);
        EXPECT_EQ(metByClip(c.node, c.toward), c.met) << c.freeLevel << " " << c.toward.y;
    }
}

// The lifeline keeps every stretch between its boxes at once: an end met in one stretch, then
// one in another, in a box, or in a box that lies within another, meets what is there; so does
// one where a box moved behind the node's back.
TEST_F(LifelineIndexTest, AnEndInAnotherStretchBetweenTheBoxesMeetsWhatIsThere)
{
    activation(lifeline, 400);  // 400 to 490
    activation(lifeline, 410)->setBox(FRectangle(FPoint(99, 410), 5, 30));  // within the one before
    struct Case {
        float freeLevel, level, x;
    } cases[] = {
        {300, 450, 104},    {300, 600, 101.5f}, {600, 470, 104},    {600, 200, 104},
        {130, 300, 101.5f}, {300, 130, 101.5f}, {600, 300, 101.5f}, {130, 600, 101.5f},
    };
    const float toward = 400;
    for (const Case &c : cases) {
        ASSERT_EQ(metByClip(lifeline, FPoint(toward, c.freeLevel)), FPoint(101.5f, c.freeLevel));
        EXPECT_EQ(metByClip(lifeline, FPoint(toward, c.level)), FPoint(c.x, c.level)) << c.freeLevel << " " << c.level;
    }
    ASSERT_EQ(metByClip(lifeline, FPoint(toward, 130)), FPoint(101.5f, 130));
    box->drawing()->setBox(FRectangle(FPoint(99, 280), 5, 90));
    EXPECT_EQ(metByClip(lifeline, FPoint(toward, 300)), FPoint(104, 300));
    EXPECT_EQ(metByClip(lifeline, FPoint(toward, 200)), FPoint(101.5f, 200));
}

// In the plain look the head is the name's box, which moves uncounted: an end is met at the
// head wherever the name is now.
TEST_F(LifelineIndexTest, AnEndMeetsThePlainHeadWhereTheNameIsNow)
{
    testing::ScopedSetting look("Q5_diagram_look", "OMT");
    EvTraceObject *plain = object(300, "p:Part", 600);
    const FPoint toward(600, 300);
    ASSERT_EQ(metByClip(plain, toward), FPoint(301.5f, 300));
    EditorLabel *name = nameLabel(plain);
    name->moveTo(FPoint(280, 290));
    const FRectangle head = plain->headBox();
    ASSERT_GT(head.y() + head.height - 300, 1);
    EXPECT_EQ(metByClip(plain, toward), FPoint(head.x() + head.width, 300));
}

// Every box of the table against every level and a few x: where the levels exclude y, the
// box holds no point at y.
TEST(LifelineIndexLevels, ExcludeOnlyLevelsTheBoxDoesNotReach)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float nan = std::nanf("");
    const std::vector<FRectangle> boxes = {
        FRectangle(FPoint(99, 150), 5, 90),    FRectangle(FPoint(99, 1), 5, 0),
        FRectangle(FPoint(99, 0.5f), 5, 10),   FRectangle(FPoint(99, -300), 5, 90),
        FRectangle(FPoint(-50, 9000), 500, 1), FRectangle(FPoint(99, 999990), 5, 20),
        FRectangle(FPoint(99, 3e7f), 5, 1e7f), FRectangle(FPoint(99, 150), 5, -20),
        FRectangle(FPoint(99, nan), 5, 90),    FRectangle(FPoint(99, 150), 5, inf),
    };
    std::vector<float> levels = {-inf, -1e30f, -1000, -1, 0, 0.5f, 1, inf, nan, 1e30f};
    for (const FRectangle &box : boxes)
        for (float edge : {box.y(), box.y() + box.height})
            for (float offset : {0.0f, 1e-4f, 1e-2f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 10.0f, 1000.0f}) {
                levels.push_back(edge - offset);
                levels.push_back(edge + offset);
                levels.push_back(edge * (1 - 2e-4f) - offset);
                levels.push_back(edge * (1 + 2e-4f) + offset);
            }
    for (const FRectangle &box : boxes) {
        const LifelineIndex::Levels outside = LifelineIndex::levelsOutside(box);
        for (float y : levels)
            for (float x : {box.x(), box.center().x, box.x() + box.width, -1e6f})
                if (outside.excludes(y)) {
                    EXPECT_FALSE(box.contains(FPoint(x, y))) << box.y() << " " << box.height << " " << y;
                }
    }
    // And it is worth asking: far levels are excluded from a box of the usual kind.
    const LifelineIndex::Levels usual = LifelineIndex::levelsOutside(boxes[0]);
    EXPECT_TRUE(usual.excludes(140) && usual.excludes(250) && !usual.excludes(200));
}

}  // namespace
}  // namespace pim
