// Placing nodes and connected nodes with the mouse in every kind's area: the diagram after the
// edit, after its undo and after its redo; what a second command does to an undone one; the
// drawing's borders; the hosts of connected nodes and the rules that refuse them.

#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/knowledge/checks/stdcheck.h"
#include "diagram/components/knowledge/compkind.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/ccdarea.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/areas/mgdarea.h"
#include "diagram/editor/areas/ucdarea.h"
#include "diagram/editor/commands/nodes/insertconode.h"
#include "diagram/editor/commands/nodes/insertnode.h"
#include "diagram/editor/editorcheck.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/tests/editorfixture.h"
#include "diagram/editor/tests/savetext.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using namespace editormessages;
using testing::AreaFixture;
using testing::saveText;

// A drawing of 800 x 600 without a grid, so that a node's origin is the pointer less half its
// size.
template <class Kind> struct PlacingFixture : AreaFixture<Kind> {
    PlacingFixture()
    {
        this->area().setDrawingSize(800, 600);
        this->area().setGridDelta(0);
    }
    std::string text() { return saveText(this->collection()); }
    // A press, a drag by (dx, dy) and the release with the tool.
    void place(const char *tool, const FPoint &at, const FPoint &by = FPoint(0, 0))
    {
        this->area().setCurrentSymbol(tool);
        this->move(at);
        this->press(at);
        this->move(at + by, LeftButtonHeld);
        this->release(at + by);
    }
    // The edit, undone and redone, gives back exactly the diagram before and after it.
    void expectUndoAndRedo(const std::string &before, const std::string &after)
    {
        ASSERT_NE(this->area().undoCommand(), nullptr);
        EXPECT_NE(before, after);
        EXPECT_EQ(this->area().toggleUndo(), 0);
        EXPECT_EQ(text(), before);
        EXPECT_EQ(this->area().toggleUndo(), 0);
        EXPECT_EQ(text(), after);
    }
};

// Every node tool of the kind places its node where the drag ended; each insertion undoes and
// redoes alone.
template <class Kind> void expectEveryNodeToolPlaces(const char *kindCode)
{
    SCOPED_TRACE(kindCode);
    PlacingFixture<Kind> fixture;
    fixture.area().setDrawingSize(1600, 1600);
    float x = 150;
    float y = 150;
    int tools = 0;
    for (const CompFact *fact : CompKnowledgeDB::current()->facts().inOrder()) {
        if (fact->kind != NODE || fact->fileType != kindCode) continue;
        SCOPED_TRACE(fact->type.view());
        const std::string before = fixture.text();
        fixture.place(fact->type.text(), FPoint(x, y), FPoint(10, 20));
        const std::string after = fixture.text();
        auto *insert = dynamic_cast<InsertNode *>(fixture.area().undoCommand());
        ASSERT_NE(insert, nullptr);
        ASSERT_NE(insert->node(), nullptr);
        EXPECT_EQ(insert->node()->center().x, x + 10);
        EXPECT_EQ(insert->node()->center().y, y + 20);
        EXPECT_EQ(after.substr(0, before.size()), before) << after;
        fixture.expectUndoAndRedo(before, after);
        EXPECT_EQ(fixture.area().isChanged(), 1);
        // Far enough apart that no press lands on a node placed before.
        x += 250;
        if (x > 1400) x = 150, y += 250;
        ++tools;
    }
    EXPECT_GT(tools, 0);
}

TEST(InsertNodeTest, EveryNodeToolOfEveryKindPlacesUndoesAndRedoes)
{
    expectEveryNodeToolPlaces<STDArea>("std");
    expectEveryNodeToolPlaces<ETDArea>("etd");
    expectEveryNodeToolPlaces<CODArea>("cod");
    expectEveryNodeToolPlaces<DFDArea>("dfd");
    expectEveryNodeToolPlaces<MGDArea>("mgd");
    expectEveryNodeToolPlaces<UCDArea>("ucd");
    expectEveryNodeToolPlaces<CADArea>("cad");
    expectEveryNodeToolPlaces<CCDArea>("ccd");
}

TEST(InsertNodeTest, ASecondInsertionDeletesTheFirstNodeOnlyWhenItWasUndone)
{
    PlacingFixture<STDArea> fixture;
    fixture.place("state", FPoint(200, 200));
    const std::string one = fixture.text();
    fixture.place("state", FPoint(400, 200));
    const std::string two = fixture.text();
    EXPECT_EQ(fixture.collection().componentCount(), 2);
    ASSERT_EQ(fixture.area().toggleUndo(), 0);  // the second hidden
    EXPECT_EQ(fixture.text(), one);
    fixture.place("state", FPoint(600, 200));
    // The undone node is gone from the diagram, the first one stays.
    EXPECT_EQ(fixture.collection().componentCount(), 2);
    EXPECT_EQ(fixture.text(), one + "state 540,170 120x60 '' ''\n");
    EXPECT_NE(two, fixture.text());
}

TEST(InsertNodeTest, APressWhereTheNodeWouldLeaveTheDrawingCreatesNothing)
{
    // A state is 120 x 60 with its labels; its origin lies at the pointer less (60, 30).
    const struct {
        const char *border;
        FPoint at;
        bool created;
    } presses[] = {
        {"left, inside", {60, 300}, true},    {"left, outside", {59, 300}, false},
        {"top, inside", {400, 30}, true},     {"top, outside", {400, 29}, false},
        {"right, inside", {740, 300}, true},  {"right, outside", {741, 300}, false},
        {"bottom, inside", {400, 570}, true}, {"bottom, outside", {400, 571}, false},
    };
    for (const auto &p : presses) {
        SCOPED_TRACE(p.border);
        PlacingFixture<STDArea> fixture;
        fixture.area().setCurrentSymbol("state");
        fixture.press(p.at);
        fixture.release(p.at);
        EXPECT_EQ(fixture.collection().componentCount(), p.created ? 1 : 0);
        EXPECT_EQ(fixture.area().undoCommand() != nullptr, p.created);
        EXPECT_EQ(fixture.area().currentCommand(), nullptr);
    }
}

TEST(InsertNodeTest, ADragStopsWhereTheNodeStillLiesStrictlyInside)
{
    const struct {
        FPoint to;
        FPoint origin;
    } drags[] = {
        {{739, 300}, {679, 270}},  // the right edge at 799
        {{740, 300}, {340, 270}},  // the right edge would touch the border: it stays
        {{400, 31}, {340, 1}},    {{400, 30}, {340, 270}},  {{61, 300}, {1, 270}},
        {{60, 300}, {340, 270}},  {{400, 569}, {340, 539}}, {{400, 570}, {340, 270}},
    };
    for (const auto &d : drags) {
        PlacingFixture<STDArea> fixture;
        fixture.area().setCurrentSymbol("state");
        fixture.press(FPoint(400, 300));
        fixture.move(d.to, LeftButtonHeld);
        auto *insert = dynamic_cast<InsertNode *>(fixture.area().currentCommand());
        ASSERT_NE(insert, nullptr);
        EXPECT_EQ(insert->node()->position(), d.origin) << d.to.x << "," << d.to.y;
        fixture.release(d.to);
    }
}

// The super state at (100, 100), 200 x 200, a plain state beside it joined by a transition to
// one below, and a narrow super state.
struct ConnectedNodeFixture : PlacingFixture<STDArea> {
    ConnectedNodeFixture()
    {
        superState = node("super_state", FPoint(100, 100));
        state = node("state", FPoint(500, 100));
        EditorComponent *below = node("state", FPoint(500, 300));
        transition = connect("transition", state, below, FPoint(560, 160), FPoint(560, 300));
        narrow = rttiCast<EGraphNode>(node("super_state", FPoint(100, 400)));
        narrow->setBox(FRectangle(FPoint(100, 400), 50, 150));
    }
    InsertCoNode *inserted() { return dynamic_cast<InsertCoNode *>(area().undoCommand()); }

    EditorComponent *superState;
    EditorComponent *state;
    EditorConnector *transition;
    EGraphNode *narrow;  // too narrow for a region
};

TEST(InsertCoNodeTest, ARegionGoesIntoTheSuperStateAndUndoesAndRedoesTwice)
{
    ConnectedNodeFixture fixture;
    const std::string before = fixture.text();
    fixture.place("state_region", FPoint(200, 250));
    const std::string after = fixture.text();
    InsertCoNode *insert = fixture.inserted();
    ASSERT_NE(insert, nullptr);
    ASSERT_GE(insert->created().count(), 1);
    EXPECT_EQ(insert->created().first()->owner(), fixture.superState);
    const int created = insert->created().count();
    for (int round = 0; round < 2; ++round) {
        fixture.expectUndoAndRedo(before, after);
        EXPECT_EQ(insert->created().count(), created);  // each node listed once
    }
    for (int i = 0; i < created; ++i)
        for (int j = i + 1; j < created; ++j) EXPECT_NE(insert->created().at(i), insert->created().at(j));
}

// A press near the side of a region splits it no closer than the region margin, and the drag
// after the split leaves the new region where it split: the regions still tile the body, so
// undo gives the neighbour its box back and redo leaves no region without height. The body
// is 100,130 200x170; the first press halves it, the second splits the first half.
TEST(InsertCoNodeTest, ARegionSplitsItsNeighbourByTheMarginAndIgnoresTheDrag)
{
    const struct {
        const char *tool;
        FPoint first, second;
        std::vector<const char *> regions;
    } splits[] = {
        {"ver_state_sep", {200, 250}, {110, 250}, {"100,130 30x170", "130,130 70x170", "200,130 100x170"}},
        {"hor_state_sep", {200, 215}, {200, 140}, {"100,130 200x30", "100,160 200x55", "100,215 200x85"}},
    };
    for (const auto &split : splits) {
        SCOPED_TRACE(split.tool);
        ConnectedNodeFixture fixture;
        fixture.place(split.tool, split.first);
        const std::string before = fixture.text();
        fixture.place(split.tool, split.second, FPoint(40, -30));
        const std::string after = fixture.text();
        for (const char *region : split.regions) {
            const std::string line = std::string("state_region ") + region + " ''\n";
            EXPECT_NE(after.find(line), std::string::npos) << line << after;
        }
        for (int round = 0; round < 2; ++round) fixture.expectUndoAndRedo(before, after);
    }
}

// A press on the grid that snaps past the body's bottom still splits the region there: the
// point lay in no region, and the insertion laid a second pair over the whole body, whose undo
// then gave the first pair the second pair's boxes.
TEST(InsertCoNodeTest, ARegionSnappedPastTheBodySplitsTheRegionThere)
{
    ConnectedNodeFixture fixture;
    fixture.area().setGridDelta(16);
    fixture.place("state_region", FPoint(200, 250));
    const std::string before = fixture.text();
    fixture.place("state_region", FPoint(150, 298));
    const std::string after = fixture.text();
    InsertCoNode *insert = fixture.inserted();
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->created().count(), 1) << after;
    for (int round = 0; round < 2; ++round) fixture.expectUndoAndRedo(before, after);
}

// A history state dragged past its super state's side while it is placed stays inside, as a
// move keeps it; left outside, the super state's next layout (a line added to its name) pulled
// it in, and undoing that edit did not put it out again.
TEST(InsertCoNodeTest, AHistoryStateDraggedOutOfItsSuperStateStaysInside)
{
    ConnectedNodeFixture fixture;
    fixture.place("history_state", FPoint(150, 250), FPoint(300, 200));
    InsertCoNode *insert = fixture.inserted();
    ASSERT_NE(insert, nullptr);
    FRectangle within = rttiCast<EGraphNode>(fixture.superState)->boundingBox();
    within.unite(insert->created().first()->boundingBox());
    EXPECT_EQ(within, rttiCast<EGraphNode>(fixture.superState)->boundingBox());
    auto *name = dynamic_cast<EditorLabel *>(fixture.superState->fiComponent()->labels().first());
    ASSERT_NE(name, nullptr);
    const std::string before = fixture.text();
    fixture.area().setCurrentSymbol("Select");
    fixture.press(name->boundingBox().center());
    fixture.key(CharacterKey, 'a');
    fixture.key(ReturnKey);
    fixture.key(CharacterKey, 'b');
    ASSERT_EQ(fixture.area().endCurrentCommand(0, 0), 0);
    fixture.expectUndoAndRedo(before, fixture.text());
}

TEST(InsertCoNodeTest, AnUndoneInsertionReplacedOrLeftInADestroyedAreaDeletesOnlyWhatItMade)
{
    {
        ConnectedNodeFixture fixture;
        const int before = fixture.collection().componentCount();
        fixture.place("state_region", FPoint(200, 250));
        ASSERT_EQ(fixture.area().toggleUndo(), 0);
        fixture.place("state", FPoint(600, 400));  // replaces the undone command
        EXPECT_EQ(fixture.text().find("state_region"), std::string::npos) << fixture.text();
        EXPECT_EQ(fixture.collection().componentCount(), before + 1);
        // The super state keeps no region that went.
        EXPECT_EQ(fixture.superState->fiGraphComponent()->connectedNodes().count(), 0);
        fixture.move(FPoint(200, 250));
        fixture.press(FPoint(200, 250));
        fixture.release(FPoint(200, 250));
    }
    {
        ConnectedNodeFixture fixture;
        fixture.place("state_region", FPoint(200, 250));
        ASSERT_EQ(fixture.area().toggleUndo(), 0);
    }  // the area goes with the undone command: clean under the address sanitizer
}

TEST(InsertCoNodeTest, TheRulesRefuseAtThePressWithTheirMessage)
{
    const struct {
        const char *what;
        const char *tool;
        FPoint at;
        int refusal;
    } presses[] = {
        {"an action on a transition", "state_action", {560, 230}, mayNotPlace},
        {"a region in a super state too narrow", "state_region", {125, 500}, mustLieInside},
        {"a second history state", "history_state", {250, 250}, onlyOneAllowed},
    };
    for (const auto &p : presses) {
        SCOPED_TRACE(p.what);
        ConnectedNodeFixture fixture;
        fixture.place("history_state", FPoint(150, 250));
        ASSERT_NE(fixture.inserted(), nullptr);
        UndoCommand *first = fixture.area().undoCommand();
        const int count = fixture.collection().componentCount();
        fixture.messenger.reported.clear();
        fixture.place(p.tool, p.at);
        EXPECT_EQ(fixture.messenger.times(p.refusal), 1);
        EXPECT_EQ(fixture.area().undoCommand(), first);
        EXPECT_EQ(fixture.collection().componentCount(), count);
    }
}

// Rules that allow no connected node of any type on any host.
class NoneOnAnyHost : public STDCheck {
public:
    int maxCount(const String &, const String &) const override { return 0; }
};

TEST(InsertCoNodeTest, AHostThatMayCarryNoneRefusesWith250004)
{
    ConnectedNodeFixture fixture;
    std::unique_ptr<DiagramCheck> kept(
        fixture.area().editorCheck()->setDiagramCheck(std::make_unique<NoneOnAnyHost>()));
    fixture.place("history_state", FPoint(150, 250));
    EXPECT_EQ(fixture.messenger.times(noneAllowed), 1);
    EXPECT_EQ(fixture.area().undoCommand(), nullptr);
    std::unique_ptr<DiagramCheck> none(fixture.area().editorCheck()->setDiagramCheck(std::move(kept)));
}

// The link's line runs from the left instance's border at (191, 140) to its bend at (360, 250)
// and on to the right one's at (529, 140).
TEST(InsertCoNodeTest, AMessageOnABentLinkGoesOnTheSegmentUnderThePointer)
{
    const struct {
        const char *piece;
        FPoint at;
        bool onBend;
    } presses[] = {{"before the bend", {275, 195}, false}, {"after the bend", {445, 195}, true}};
    for (const auto &p : presses) {
        SCOPED_TRACE(p.piece);
        PlacingFixture<CODArea> fixture;
        EditorComponent *left = fixture.node("instance", FPoint(100, 100));
        EditorComponent *right = fixture.node("instance", FPoint(500, 100));
        EditorConnector *link = fixture.connect("link", left, right, FPoint(220, 120), FPoint(500, 120));
        EditorSegment *bent = fixture.bend(link, FPoint(360, 250));
        const std::string before = fixture.text();
        fixture.place("cod_message", p.at);
        InsertCoNode *insert = dynamic_cast<InsertCoNode *>(fixture.area().undoCommand());
        ASSERT_NE(insert, nullptr);
        ASSERT_EQ(insert->created().count(), 1);
        EXPECT_EQ(insert->created().first()->owner(), p.onBend ? bent : link->firstSegment());
        fixture.expectUndoAndRedo(before, fixture.text());
    }
}

}  // namespace
}  // namespace pim
