// Super states and concurrent regions: separators built from stored region boxes (shared sides
// merged, crossings split, ends on the rounded outline), regions inserted by splitting the one
// under the point, removed by letting neighbours grow and restored exactly, sides dragged with
// their separators, the three limit boxes, the hit tests and the name growing upward; and
// destroying super states, regions and collection in any order.

#include "diagram/components/state/concurrentstateseparator.h"
#include "diagram/components/tests/statefixture.h"
#include "graphics/devices/grrecordingdevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pim {
namespace {

std::string pointText(const FPoint &point)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g,%g", point.x, point.y);
    return text;
}

// "v 100,20-100,200": the orientation and the two ends.
std::vector<std::string> separatorsOf(EncloseNode *state)
{
    std::vector<std::string> described;
    for (ConcurrentStateSeparator *separator : state->concurrentSeparators())
        described.push_back(std::string(separator->vertical() ? "v " : "h ") + pointText(separator->start()) + "-" +
                            pointText(separator->end()));
    return described;
}

std::string boxText(const FRectangle &box)
{
    return pointText(box.origin) + " " + pointText(FPoint(box.width, box.height));
}

std::vector<std::string> boxesOf(const std::vector<StateRegion *> &regions)
{
    std::vector<std::string> boxes;
    for (StateRegion *region : regions) boxes.push_back(boxText(region->boundingBox()));
    return boxes;
}

// In text order: the order in which separators join the list is no part of the layout.
std::vector<std::string> sorted(std::vector<std::string> texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

using Boxes = std::vector<FRectangle>;
using Texts = std::vector<std::string>;

FRectangle box(float x, float y, float w, float h)
{
    return FRectangle(FPoint(x, y), w, h);
}

// Region layouts of the 200 x 200 super state whose body is (0, 20) 200 x 180.
const Boxes sideBySide = {box(0, 20, 100, 180), box(100, 20, 100, 180)};
const Boxes columnAndTwo = {box(0, 20, 100, 180), box(100, 20, 100, 90), box(100, 110, 100, 90)};
const Boxes quadrants = {box(0, 20, 100, 90), box(100, 20, 100, 90), box(0, 110, 100, 90), box(100, 110, 100, 90)};

// Stored records as the load of a diagram brings them, their state at hand: a super state and
// regions on it, in the graph the image tests load.
testing::StateBytes graphPartState(const char *type, const char *section)
{
    testing::StateBytes state = testing::partState(testing::graphId);
    state.section("Component").text(type).section("GraphComponent").section(section);
    return state;
}

Node storedSuperState(const testing::Ident &ident, const FRectangle &at)
{
    testing::StateBytes state = graphPartState("super_state", "Node");
    state.real(at.x()).real(at.y()).real(at.width).real(at.height);
    return testing::loadedHandle<Node>(ident, std::move(state));
}

ConnectedNode storedRegionRecord(const testing::Ident &ident, const testing::Ident &owner, const FRectangle &at)
{
    testing::StateBytes state = graphPartState("state_region", "ConnectedNode");
    state.real(at.x()).real(at.y()).real(at.width).real(at.height).ref(owner);
    return testing::loadedHandle<ConnectedNode>(ident, std::move(state));
}

struct SuperStateTest : testing::StateFixture {
    // A super state and its regions loaded through the collection from their records, the
    // regions joined to it as the image's load does, then everything prepared and shown.
    EncloseNode *loaded(const FRectangle &at, const Boxes &regionBoxes, std::vector<StateRegion *> &regions)
    {
        const testing::Ident stateId{"Node", 40};
        auto *state = rttiCast<EncloseNode>(collection->loadNode(storedSuperState(stateId, at), 0));
        std::uint32_t serial = 41;
        for (const FRectangle &regionBox : regionBoxes) {
            FIConnectedNode *record =
                collection->loadConnectedNode(storedRegionRecord({"ConnectedNode", serial++}, stateId, regionBox), 0);
            record->resolveComponent();
            regions.push_back(rttiCast<StateRegion>(record));
        }
        collection->prepareAll();
        return state;
    }
};

TEST_F(SuperStateTest, StoredRegionsGiveMergedSeparatorsSplitWhereTheyCross)
{
    const struct {
        const char *name;
        Boxes regions;
        Texts separators;
    } cases[] = {
        {"one region", {box(0, 20, 200, 180)}, {}},
        {"side by side", sideBySide, {"v 100,20-100,200"}},
        {"a T-junction", columnAndTwo, {"v 100,20-100,200", "h 100,110-200,110"}},
        {"a crossing", quadrants, {"v 100,20-100,110", "h 0,110-100,110", "v 100,110-100,200", "h 100,110-200,110"}},
        // Ends near the rounded corners (radius 40) lie on the outline, in whole units once the
        // two sides of the neighbours merged.
        {"narrow at the left", {box(0, 20, 20, 180), box(20, 20, 180, 180)}, {"v 20,20-20,194"}},
        {"low at the bottom", {box(0, 20, 200, 170), box(0, 190, 200, 10)}, {"h 13,190-186,190"}},
        {"inserted pieces", {box(0, 20, 100, 180)}, {"v 100,20-100,200"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EncloseNode *state = superState();
        const std::vector<StateRegion *> regions = layout(state, c.regions);
        EXPECT_EQ(sorted(separatorsOf(state)), sorted(c.separators));
        EXPECT_EQ(state->regions().count(), int(regions.size()));
        for (StateRegion *region : regions) EXPECT_EQ(region->separatorsPending(), 0);
    }
}

TEST_F(SuperStateTest, StoredRegionRecordsRebuildTheirSuperStatesSeparatorsOnPrepare)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char *name;
        Boxes regions;
        Texts boxes;  // after the prepare, in load order
        Texts separators;
    } cases[] = {
        {"a T-junction",
         columnAndTwo,
         {"0,20 100,180", "100,20 100,90", "100,110 100,90"},
         {"v 100,20-100,200", "h 100,110-200,110"}},
        {"one region", {box(0, 20, 200, 180)}, {"0,20 200,180"}, {}},
        // Kept as stored (the not-a-number box at the origin), all on the super state.
        {"hostile: not a number, huge, overflowing, overlapping",
         {box(nan, 20, 100, nan), box(1e30f, -1e30f, 3e38f, 3e38f), box(3e38f, 20, 3e38f, 10), box(0, 20, 150, 180),
          box(50, 20, 150, 180)},
         {},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        renewCollection();
        std::vector<StateRegion *> regions;
        EncloseNode *state = loaded(box(0, 0, 200, 200), c.regions, regions);
        ASSERT_NE(state, nullptr);
        for (StateRegion *region : regions) {
            ASSERT_NE(region, nullptr);
            EXPECT_EQ(region->superState(), state);
            EXPECT_EQ(region->separatorsPending(), 0);
        }
        EXPECT_EQ(state->regions().count(), int(regions.size()));
        if (!c.boxes.empty()) {
            EXPECT_EQ(boxesOf(regions), c.boxes);
            EXPECT_EQ(sorted(separatorsOf(state)), sorted(c.separators));
        }
        for (ConcurrentStateSeparator *separator : state->concurrentSeparators()) {
            for (StateRegion *region : separator->regionsBefore())
                EXPECT_GE(region->separatorsAfter().indexOf(separator), 0);
            for (StateRegion *region : separator->regionsAfter())
                EXPECT_GE(region->separatorsBefore().indexOf(separator), 0);
        }
        // A second prepare builds the same separators again.
        const Texts first = sorted(separatorsOf(state));
        collection->prepareAll();
        EXPECT_EQ(sorted(separatorsOf(state)), first);
        // The next save writes numbers only.
        collection->commitAll();
        for (StateRegion *region : regions)
            EXPECT_FALSE(std::isnan(region->x() + region->y() + region->sizeX() + region->sizeY()));
    }
}

TEST_F(SuperStateTest, SeparatorsAreDrawnWithTheSeparatorPenAndKeptInTheOmtLook)
{
    testing::ScopedSetting look("Q5_diagram_look", "OMT");
    EncloseNode *state = superState();
    layout(state, sideBySide);
    device.clear();
    state->draw();
    int separatorLines = 0;
    for (const GrRecordedCall &call : device.calls())
        if (call.describe() == "lines (100,20) (100,200)") ++separatorLines;
    EXPECT_EQ(separatorLines, 1);
    const GrZigZagLine *nameLine = state->separators()[0];
    EXPECT_NE(nameLine->point(0)->x, nameLine->point(1)->x);  // a super state keeps its line
}

TEST_F(SuperStateTest, InsertingSplitsTheRegionUnderThePointOnItsNearerSide)
{
    const struct {
        float x;
        int vertical;
        Texts boxes;  // the first region, then the new one
        Texts separators;
    } cases[] = {
        {80, 1, {"80,20 120,180", "0,20 80,180"}, {"v 80,20-80,200"}},
        {120, 1, {"0,20 120,180", "120,20 80,180"}, {"v 120,20-120,200"}},
        {0, 1, {"30,20 170,180", "0,20 30,180"}, {"v 30,20-30,198.73"}},  // clamped; near the corner
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        EncloseNode *state = superState();
        StateRegion *inserted = insert(state, FPoint(c.x, 100), c.vertical);
        ASSERT_NE(inserted, nullptr);
        ASSERT_EQ(state->regions().count(), 2);
        EXPECT_EQ(boxesOf({state->regions()[0], inserted}), c.boxes);
        EXPECT_EQ(separatorsOf(state), c.separators);
    }
    EncloseNode *state = superState();
    StateRegion *upper = insert(state, FPoint(50, 60), 0);
    EXPECT_EQ(boxText(upper->boundingBox()), "0,20 200,40");
    EXPECT_EQ(separatorsOf(state), (Texts{"h 0,60-200,60"}));
}

// The first region made for an insertion into a body without width has no width either: shown
// again it is no insertion, so preparing the diagram ends.
TEST_F(SuperStateTest, AnInsertionIntoABodyWithoutWidthEnds)
{
    EncloseNode *state = superState();
    state->setBox(box(0, 0, 0, 200));
    collection->newConnectedNode("state_region", FPoint(0, 100), state)->show();
    ASSERT_EQ(state->regions().count(), 2);
    collection->prepareAll();
    EXPECT_EQ(state->regions().count(), 2);
}

TEST_F(SuperStateTest, ARegionTooSmallForTwoRefusesAnInsertionAndOneJustLargeEnoughTakesItsMiddle)
{
    EncloseNode *state = superState();
    layout(state, {box(0, 20, 59, 180), box(59, 20, 60, 180), box(119, 20, 81, 180)});
    collection->setVerticalSeparator(1);
    FPoint point(30, 100);
    EXPECT_EQ(state->acceptsInside(point), 0);
    point = FPoint(65, 10);  // above the body: lowered to it
    EXPECT_EQ(state->acceptsInside(point), 1);
    EXPECT_EQ(point, FPoint(89, 20));
}

TEST_F(SuperStateTest, RemovingARegionAndShowingItAgainRestoresBoxesAndSeparatorsExactly)
{
    const struct {
        const char *name;
        Boxes stored;
        FPoint inserted;  // none at x < 0: the first stored region is removed
        int vertical;
        Texts whileRemoved;
    } cases[] = {
        {"the first half", {}, FPoint(80, 100), 1, {}},
        {"the second half", {}, FPoint(120, 100), 1, {}},
        {"a column with a T-junction on its side", columnAndTwo, FPoint(-1, 0), 1, {"h 0,110-200,110"}},
        {"a quarter", quadrants, FPoint(-1, 0), 1, {"h 0,110-200,110", "v 100,110-100,200"}},
        {"an upper half inside a quarter",
         quadrants,
         FPoint(150, 50),
         0,
         {"h 0,110-100,110", "h 100,110-200,110", "v 100,110-100,200", "v 100,20-100,110"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EncloseNode *state = superState();
        std::vector<StateRegion *> regions = layout(state, c.stored);
        StateRegion *removed = c.inserted.x < 0 ? regions.front() : insert(state, c.inserted, c.vertical);
        ASSERT_NE(removed, nullptr);
        regions.clear();
        for (StateRegion *region : state->regions()) regions.push_back(region);
        const Texts boxes = boxesOf(regions);
        const Texts separators = separatorsOf(state);
        removed->hide();
        EXPECT_EQ(state->regions().indexOf(removed), -1);
        EXPECT_NE(removed->keptSeparator(), nullptr);
        EXPECT_EQ(sorted(separatorsOf(state)), c.whileRemoved);
        removed->show();
        EXPECT_EQ(boxesOf(regions), boxes);
        EXPECT_EQ(sorted(separatorsOf(state)), sorted(separators));
        EXPECT_EQ(removed->keptSeparator(), nullptr);
        EXPECT_TRUE(removed->coveringRegions().isEmpty());
    }
}

TEST_F(SuperStateTest, DraggingASharedSideResizesBothNeighboursAndABorderSideStays)
{
    EncloseNode *state = superState();
    std::vector<StateRegion *> regions = layout(state, columnAndTwo);
    regions[1]->setBox(box(100, 20, 100, 120));  // its bottom down by 30
    EXPECT_EQ(boxesOf(regions), (Texts{"0,20 100,180", "100,20 100,120", "100,140 100,60"}));
    EXPECT_EQ(separatorsOf(state), (Texts{"v 100,20-100,200", "h 100,140-200,140"}));
    regions[0]->setBox(box(0, 20, 130, 180));  // the column's right side: the T-junction follows
    EXPECT_EQ(boxesOf(regions), (Texts{"0,20 130,180", "130,20 70,120", "130,140 70,60"}));
    EXPECT_EQ(separatorsOf(state), (Texts{"h 130,140-200,140", "v 130,20-130,200"}));
    regions[0]->setBox(box(-20, 0, 150, 200));  // sides on the border do not move
    EXPECT_EQ(boxText(regions[0]->boundingBox()), "0,20 130,180");
}

TEST_F(SuperStateTest, TheThreeLimitBoxesOfARegion)
{
    EncloseNode *state = superState();
    std::vector<StateRegion *> regions = layout(state, columnAndTwo);
    StateRegion *upperRight = regions[1];
    upperRight->updateBorderFlags();
    // Its right and top sides lie on the border; the box is given by two corners.
    EXPECT_EQ(boxText(upperRight->resizeBox()), "200,50 -30,-30");
    EXPECT_EQ(boxText(upperRight->ownerBox()), "30,20 170,150");
    EXPECT_EQ(boxText(upperRight->extentBox()), "100,60 30,50");
    StateRegion *column = regions[0];
    column->updateBorderFlags();
    EXPECT_EQ(boxText(column->resizeBox()), "30,200 -30,-180");
    EXPECT_EQ(boxText(column->ownerBox()), "0,20 170,180");
}

TEST_F(SuperStateTest, AClickInsideTheOutlineBandHitsTheSuperStateAndFurtherInReachesWhatLiesThere)
{
    EncloseNode *state = superState();
    EXPECT_TRUE(state->contains(FPoint(5, 100)));
    EXPECT_FALSE(state->contains(FPoint(7, 100)));
    EXPECT_TRUE(state->contains(FPoint(100, 10)));  // the name
    EXPECT_TRUE(state->enclosesPoint(FPoint(100, 100)));
    auto box = [this](float x, float y) {
        return std::make_unique<EditorNode>(collection, CompKnowledgeDB::findCompFact("state"),
                                            new GrRectangle(collection, FPoint(x, y), 40, 20));
    };
    EXPECT_TRUE(state->enclosesNode(box(50, 50).get()));
    EXPECT_FALSE(state->enclosesNode(box(180, 50).get()));  // its right side sticks out
    std::vector<StateRegion *> regions = layout(state, sideBySide);
    EXPECT_TRUE(regions[0]->contains(FPoint(97, 100)));  // the band inside the region's side
    EXPECT_FALSE(regions[0]->contains(FPoint(50, 100)));
    EXPECT_EQ(state->regionAt(FPoint(150, 100)), regions[1]);
}

TEST_F(SuperStateTest, ItEnclosesItsOwnRegionsWhereverTheyLieAndOtherNodesByTheirSideMidpoints)
{
    EncloseNode *outer = superState();
    const std::vector<StateRegion *> own = layout(outer, sideBySide);
    StateRegion *strayOwn = storedRegion(outer, box(300, 300, 40, 40));
    // A super state inside the outer one, with regions of its own.
    auto *inner = state<EncloseNode>("super_state", box(40, 60, 100, 100));
    const std::vector<StateRegion *> innerRegions = layout(inner, {box(40, 80, 50, 80), box(90, 80, 50, 80)});
    auto plain = [this](const FRectangle &at) {
        return std::make_unique<EditorNode>(collection, CompKnowledgeDB::findCompFact("state"),
                                            new GrRectangle(collection, at.origin, at.width, at.height));
    };
    const auto inside = plain(box(50, 50, 40, 20));
    const auto stickingOut = plain(box(180, 50, 40, 20));
    const auto inTheRoundedCorner = plain(box(2, 2, 20, 20));  // its box's corner is, its midpoints not
    const auto around = plain(box(-10, -10, 220, 220));
    const struct {
        const char *name;
        EncloseNode *state;
        EGraphNode *node;
        int encloses;
    } cases[] = {
        {"an own region", outer, own[0], 1},
        {"the other own region", outer, own[1], 1},
        {"an own region outside the drawing", outer, strayOwn, 1},
        {"a region of the super state inside", outer, innerRegions[0], 0},
        {"the inner one's region, asked of it", inner, innerRegions[1], 1},
        {"a region of the outer one, asked of the inner", inner, own[0], 0},
        {"the super state inside", outer, inner, 1},
        {"a node inside", outer, inside.get(), 1},
        {"a node sticking out", outer, stickingOut.get(), 0},
        {"a node in the rounded corner", outer, inTheRoundedCorner.get(), 0},
        {"a node around it", outer, around.get(), 0},
        {"itself, from the inner one", inner, outer, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.state->enclosesNode(c.node), c.encloses);
    }
    // Through the framework's entry the same answers, for regions too.
    EGraphNode *asked = outer;
    EXPECT_EQ(asked->enclosesNode(inner), 1);
    EXPECT_EQ(asked->enclosesNode(stickingOut.get()), 0);
    EXPECT_EQ(asked->enclosesNode(own[0]), 1);
}

// What a group move gathers with a super state: the shown states inside it (itself among them:
// its side midpoints lie on its outline), the inner super state, and none of the regions.
// Those come with what they lie on (collectAttached), and the super state's move takes its
// regions along once.
TEST_F(SuperStateTest, ItGathersTheShownStatesInsideAndCarriesItsRegions)
{
    EncloseNode *outer = superState();
    const std::vector<StateRegion *> own = layout(outer, sideBySide);
    auto *inner = state<EncloseNode>("super_state", box(20, 40, 70, 120));
    layout(inner, {box(20, 60, 35, 100), box(55, 60, 35, 100)});
    auto plain = [this](const FRectangle &at) {
        auto made = std::make_unique<EditorNode>(collection, CompKnowledgeDB::findCompFact("state"),
                                                 new GrRectangle(collection, at.origin, at.width, at.height));
        made->show();
        return made;
    };
    const auto inside = plain(box(110, 50, 60, 40));
    const auto hidden = plain(box(110, 120, 60, 40));
    hidden->hide();
    const auto outside = plain(box(250, 50, 60, 40));
    std::set<EditorNode *> nodes;
    std::set<EditorSegment *> segments;
    outer->collectEnclosed(nodes, segments);
    EXPECT_EQ(nodes, (std::set<EditorNode *>{outer, inner, inside.get()}));
    EXPECT_TRUE(segments.empty());
    std::set<EditorConnector *> connectors;
    std::set<EditorCoNode *> carried;
    outer->collectAttached(connectors, carried);
    EXPECT_EQ(carried, (std::set<EditorCoNode *>(own.begin(), own.end())));
    outer->moveTo(FPoint(10, 0));
    EXPECT_EQ(boxesOf(own), (std::vector<std::string>{"10,20 100,180", "110,20 100,180"}));
}

TEST_F(SuperStateTest, AGrowingNameMovesTheTopUpAndTheBodyAndRegionsStay)
{
    EncloseNode *state = superState();
    std::vector<StateRegion *> regions = layout(state, sideBySide);
    const FRectangle body = state->body();
    state->nameLabel()->setText("Busy\nworking");
    state->labelEdited(state->nameLabel());
    EXPECT_EQ(state->body(), body);
    EXPECT_FLOAT_EQ(state->boundingBox().y(), -12.5f);
    EXPECT_EQ(boxesOf(regions), (Texts{"0,20 100,180", "100,20 100,180"}));
    state->moveTo(FPoint(10, -2.5f));  // everything moves along
    EXPECT_EQ(boxesOf(regions), (Texts{"10,30 100,180", "110,30 100,180"}));
    EXPECT_EQ(separatorsOf(state), (Texts{"v 110,30-110,210"}));
    state->setBox(FRectangle(FPoint(10, -2.5f), 250, 222.5f));  // the border sides follow the body
    EXPECT_EQ(boxesOf(regions), (Texts{"10,30 100,190", "110,30 150,190"}));
    EXPECT_EQ(separatorsOf(state), (Texts{"v 110,30-110,220"}));
}

TEST_F(SuperStateTest, ANameGrowingUpAndWideTakesTheRegionsOnTheRightBorderAlong)
{
    EncloseNode *state = superState();
    std::vector<StateRegion *> regions = layout(state, sideBySide);
    state->nameLabel()->setText("Busy\nworking through every order of the whole long day");
    state->labelEdited(state->nameLabel());
    const FRectangle body = state->body();
    ASSERT_GT(body.width, 200.0f);
    EXPECT_EQ(regions[0]->boundingBox(), FRectangle(FPoint(0, 20), 100, 180));
    EXPECT_EQ(regions[1]->boundingBox(), FRectangle(FPoint(100, 20), body.x() + body.width - 100, 180));
}

// A super state replaced or copied takes the other's whole box, its raised top included, so it
// stands where the other stood at its size, and its own regions keep their places in its body.
TEST_F(SuperStateTest, AdoptingAnotherSuperStatesGeometryKeepsTheRaisedTopAndMovesTheRegionsAlong)
{
    EncloseNode *stored = superState();
    const std::vector<StateRegion *> theirs = layout(stored, sideBySide);
    stored->nameLabel()->setText("Busy\nworking");
    stored->labelEdited(stored->nameLabel());
    stored->moveTo(FPoint(40, 30));
    auto *adopting = state<EncloseNode>("super_state", box(300, 300, 200, 200));
    const std::vector<StateRegion *> own = layout(adopting, {box(300, 320, 100, 180), box(400, 320, 100, 180)});
    adopting->nameLabel()->setText("Busy\nworking");
    adopting->labelEdited(adopting->nameLabel());
    EXPECT_EQ(adopting->adoptGeometry(stored), 0);
    EXPECT_EQ(boxText(adopting->boundingBox()), boxText(stored->boundingBox()));
    EXPECT_EQ(boxText(adopting->body()), boxText(stored->body()));
    EXPECT_EQ(boxesOf(own), boxesOf(theirs));
}

// Every order in which a super state, its regions (one of them removed, keeping a separator
// and the neighbour that grew over it) and the collection go; AddressSanitizer watches.
TEST_F(SuperStateTest, DestroyingInAnyOrderIsClean)
{
    for (int order = 0; order < 4; ++order) {
        SCOPED_TRACE(order);
        renewCollection();
        EncloseNode *state = superState();
        std::vector<StateRegion *> regions = layout(state, quadrants);
        regions[0]->hide();
        ASSERT_EQ(regions[0]->coveringRegions().count(), 1);
        StateRegion *grown = regions[0]->coveringRegions().first();
        switch (order) {
            case 0: delete state; break;
            case 1:
                for (StateRegion *region : regions) delete region;
                EXPECT_TRUE(state->regions().isEmpty());
                for (ConcurrentStateSeparator *separator : state->concurrentSeparators()) {
                    EXPECT_TRUE(separator->regionsBefore().isEmpty());
                    EXPECT_TRUE(separator->regionsAfter().isEmpty());
                }
                break;
            case 2:
                delete grown;
                EXPECT_TRUE(regions[0]->coveringRegions().isEmpty());
                regions[0]->show();
                delete state;
                break;
            default: break;  // the collection takes everything
        }
        renewCollection();
    }
}

}  // namespace
}  // namespace pim
