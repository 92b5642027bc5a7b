// The version tree area on an offscreen window: the layout, the cell rule, selection marks,
// merge arrows, the settings it reads, its colours on the screen, and drops.

#include "diagram/editor/tests/treefixture.h"
#include "foundation/configuration/q5environment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pim {
namespace {

using ShownTree = ShownArea<RecordingTreeArea>;

ButtonEvent press(const FPoint &at, int modifiers = 0)
{
    return ButtonEvent(LeftButtonPress, modifiers, at);
}

// A node takes one cell of 100 by 100, one row below its parent. A first child stays in its
// parent's column; a later one opens the column to the right of those used so far anywhere in the
// tree. So E, the second child of A in column 0, lands in column 3, because D already took column
// 2.
TEST(TreeArea, TheLayoutExamplePlacesEachNodeAndGrowsTheDrawing)
{
    ShownTree shown;
    RecordingTreeArea &area = *shown.area;
    std::unique_ptr<TrAreaNode> R = std::make_unique<TrAreaNode>(&area);
    struct Step {
        const char *name;
        int parent;  // index into made
        int x, y, width, height;
    } steps[] = {
        {"A", 0, 0, 100, 100, 200},   {"B", 0, 100, 100, 200, 200}, {"C", 1, 0, 200, 200, 300},
        {"D", 0, 200, 100, 300, 300}, {"E", 1, 300, 200, 400, 300},
    };
    std::vector<TrAreaNode *> made{R.get()};
    EXPECT_EQ(area.picture()->width(), 100);
    EXPECT_EQ(area.picture()->height(), 100);
    for (const Step &step : steps) {
        TrAreaNode *node = new TrAreaNode(made[step.parent]);
        made.push_back(node);
        EXPECT_EQ(node->x(), step.x) << step.name;
        EXPECT_EQ(node->y(), step.y) << step.name;
        EXPECT_EQ(area.picture()->width(), step.width) << step.name;
        EXPECT_EQ(area.picture()->height(), step.height) << step.name;
    }
    // The scrollable size follows, and the first child's arrow runs straight down.
    EXPECT_EQ(area.drawingWidth(), 400);
    EXPECT_EQ(area.drawingHeight(), 300);
    // Boxes fill their cell from 0.2 to 0.8, so the arrow leaves the root at 80 and meets A's top
    // edge at 100 + 20.
    EXPECT_EQ(made[1]->arrow()->from(), FPoint(50, 80));
    EXPECT_EQ(made[1]->arrow()->to(), FPoint(50, 120));
    EXPECT_EQ(R->arrow(), nullptr);
    EXPECT_EQ(R->children().count(), 3);

    // A second child of a node in column 0, after a branch reaching column 5, opens column 6.
    TrAreaNode *F = new TrAreaNode(made[4]);
    new TrAreaNode(made[4]);
    EXPECT_EQ(F->x(), 200);
    TrAreaNode *late = new TrAreaNode(R.get());
    EXPECT_EQ(late->x(), 500);
    new TrAreaNode(late);
    TrAreaNode *G = new TrAreaNode(made[3]);
    EXPECT_EQ(G->x(), 0);
    TrAreaNode *second = new TrAreaNode(made[3]);
    EXPECT_EQ(second->x(), 600);

    // A new root makes the drawing one cell, though the old boxes are still in the picture.
    TrAreaNode other(&area);
    EXPECT_EQ(area.picture()->width(), 100);
    EXPECT_EQ(area.picture()->height(), 100);
    EXPECT_EQ(area.root(), &other);
    // Constructing a second root on the area drops the first tree as a whole: the old root and E,
    // two levels down, both lose their area, but the nodes live on under R.
    EXPECT_EQ(R->area(), nullptr);
    EXPECT_EQ(made[5]->area(), nullptr);
}

// A corner is floor(coordinate / cell size) times the cell size: 130 with width 60 gives
// floor(2.17) = 2, hence 120. Rounding toward zero would put x = -30 into column 0 instead of at
// -100.
TEST(TreeArea, TheCellRuleFloorsToTheCorner)
{
    struct {
        float x, y;
        int width, height;
        bool found;
        int cornerX, cornerY;
    } cases[] = {
        {250.7f, 120.2f, 100, 100, true, 200, 100},
        {-30, 40, 100, 100, true, -100, 0},
        {99.99f, 0, 100, 100, true, 0, 0},
        {100, 199.5f, 100, 100, true, 100, 100},
        {130, 75, 60, 25, true, 120, 75},
        {1e30f, 0, 100, 100, false, 0, 0},
        {0, std::numeric_limits<float>::quiet_NaN(), 100, 100, false, 0, 0},
        {-std::numeric_limits<float>::infinity(), 0, 1, 1, false, 0, 0},
    };
    for (auto &c : cases) {
        int x = 0, y = 0;
        // False means that the point has no cell an int can name: NaN, an infinity, or 1e30, far
        // beyond the int range.
        EXPECT_EQ(TreeArea::cellCorner(FPoint(c.x, c.y), c.width, c.height, x, y), c.found) << c.x << "," << c.y;
        if (!c.found) continue;
        EXPECT_EQ(x, c.cornerX) << c.x;
        EXPECT_EQ(y, c.cornerY) << c.y;
    }

    ShownTree shown;
    ExampleTree tree(shown.area);
    // A hit needs the cell, not the box drawn inside it: (399, 299) lies outside E's box, which
    // ends at (380, 280), and still finds E.
    EXPECT_EQ(shown.area->nodeAt(FPoint(250.7f, 120.2f)), tree.D);
    EXPECT_EQ(shown.area->nodeAt(FPoint(-30, 40)), nullptr);
    EXPECT_EQ(shown.area->nodeAt(FPoint(50, 50)), nullptr);  // the root's box
    EXPECT_EQ(shown.area->nodeAt(FPoint(399, 299)), tree.E);
}

// Marks are written in the order A, B, D: 1 for a selected box, 2 for the second of two, a dash
// for an unselected one. With three selected, each shows 1.
TEST(TreeArea, ClicksSelectMarkAndTellOnceEachAlsoOnEmptySpace)
{
    ShownTree shown;
    RecordingTreeArea &area = *shown.area;
    ButtonEvent early = press(FPoint(150, 150));
    area.buttonEvent(early);
    EXPECT_EQ(area.events, "");  // no tree yet

    ExampleTree tree(&area);
    std::vector<TrAreaNode *> row{tree.A, tree.B, tree.D};
    struct {
        FPoint at;
        int modifiers;
        const char *marks;
        const char *order;
    } clicks[] = {
        {middleOf(tree.D), 0, "--1", "D"},
        {middleOf(tree.B), ControlModifier, "-21", "DB"},  // B before D in pre-order, yet last
        {middleOf(tree.A), ControlModifier, "111", "ABD"},
        {middleOf(tree.A), ControlModifier, "-21", "DB"},  // back to two: B is second again
        {middleOf(tree.B), ControlModifier, "--1", "D"},
        {FPoint(50, 50), 0, "---", ""},  // the root's box selects nothing
        {middleOf(tree.B), 0, "-1-", "B"},
        {FPoint(950, 950), ControlModifier, "---", ""},  // Control on empty space clears
    };
    for (auto &click : clicks) {
        area.events.clear();
        ButtonEvent event = press(click.at, click.modifiers);
        area.buttonEvent(event);
        EXPECT_EQ(area.events, "selectionChanged,") << click.order;
        EXPECT_EQ(marksOf(row), click.marks) << click.order;
        std::string order;
        // selectedNodes lists boxes in pre-order, except that with two selected the second
        // selection comes last: D, then Control with B, gives DB, and Control with A makes it ABD.
        for (TrAreaNode *node : area.selectedNodes()) order += node == tree.A ? "A" : node == tree.B ? "B" : "D";
        EXPECT_EQ(order, click.order);
        EXPECT_EQ(area.selectionCount(), int(order.size()));
    }

    // A double click activates the box it hits and leaves the selection; the root is never hit.
    area.events.clear();
    // The events of both double clicks gather in one string, so the single activation below is C's
    // and the root added none.
    ButtonEvent twice(LeftButtonDoubleClick, 0, middleOf(tree.C));
    area.buttonEvent(twice);
    ButtonEvent onRoot(LeftButtonDoubleClick, 0, FPoint(10, 10));
    area.buttonEvent(onRoot);
    EXPECT_EQ(area.events, "activated,");
    EXPECT_TRUE(area.selectedNodes().isEmpty());
}

// The second selection is set when a selection grows from one box to two, here by B. It is
// remembered while a third is selected, so B shows 2 again once C goes. Deselecting B forgets it
// and no other box takes its place: A and C then both show 1.
TEST(TreeArea, SelectingInTurnMovesTheSecondMark)
{
    ShownTree shown;
    TrAreaNode root(shown.area);
    std::vector<TrAreaNode *> nodes;
    for (int index = 0; index < 4; ++index) nodes.push_back(new TrAreaNode(&root));
    TrAreaNode *A = nodes[0], *B = nodes[1], *C = nodes[2], *D = nodes[3];
    struct {
        TrAreaNode *node;
        bool on;
        const char *marks;
        TrAreaNode *second;
    } steps[] = {
        {A, true, "1---", nullptr},  {B, true, "12--", B},        {C, true, "111-", B},
        {C, false, "12--", B},       {C, true, "111-", B},        {B, false, "1-1-", nullptr},
        {D, true, "1-11", nullptr},  {B, false, "1-11", nullptr},  // deselecting what is not selected changes nothing
        {D, false, "1-1-", nullptr}, {C, false, "1---", nullptr},
    };
    for (auto &step : steps) {
        step.node->select(step.on);
        EXPECT_EQ(marksOf(nodes), step.marks);
        EXPECT_EQ(shown.area->secondSelection(), step.second) << step.marks;
    }
    root.select(true);
    EXPECT_FALSE(root.isSelected());

    // Two listed nodes: the second listed is the second selection; roots are skipped.
    VtList<TrAreaNode> list;
    list.append(D);
    list.append(&root);
    list.append(B);
    shown.area->selectOnly(list);
    EXPECT_EQ(marksOf(nodes), "-2-1");
    VtList<TrAreaNode> selected = shown.area->selectedNodes();
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(selected[1], B);
}

// Nodes are read two by two, and each pair gives one curve between the middles of two box sides.
// Rightward it runs from right edge to left edge; leftward, or within one column, from left edge
// to right edge. From column 3 to column 1 that is 300 + 20 to 100 + 80.
TEST(TreeArea, MergeArrowsTakePairsFromTheirSidesAndAnOddNodeIsLeftOut)
{
    ShownTree shown;
    TrAreaNode root(shown.area);
    TrAreaNode *A = new TrAreaNode(&root);
    TrAreaNode *below = new TrAreaNode(A);
    TrAreaNode *B = new TrAreaNode(&root);
    // This unnamed child only takes column 2, so that D stands in column 3.
    new TrAreaNode(&root);
    TrAreaNode *D = new TrAreaNode(&root);
    ASSERT_EQ(D->x(), 300);
    struct {
        std::vector<TrAreaNode *> nodes;
        FPoint start, end;
    } cases[] = {
        {{A, B, D}, FPoint(80, 150), FPoint(120, 150)},  // rightward: 0.8 of the first, 0.2 of the second
        {{D, B}, FPoint(320, 150), FPoint(180, 150)},  // column 3 to column 1
        {{A, below}, FPoint(20, 150), FPoint(80, 250)},  // the same column
    };
    for (auto &c : cases) {
        VtList<TrAreaNode> list;
        for (TrAreaNode *node : c.nodes) list.append(node);
        // Each call replaces the arrows of the one before, and mergeNodes keeps the paired nodes
        // only: for A, B, D it holds A and B.
        shown.area->setMergeArrows(list);
        ASSERT_EQ(shown.area->mergeArrows().size(), 1u);
        ASSERT_EQ(shown.area->mergeNodes().count(), 2);
        EXPECT_EQ(shown.area->mergeNodes()[0], c.nodes[0]);
        EXPECT_EQ(shown.area->mergeNodes()[1], c.nodes[1]);
        const VtList<FPoint> &curve = shown.area->mergeArrows()[0]->curve();
        EXPECT_EQ(*curve[0], c.start);
        EXPECT_EQ(*curve[2], c.end);
    }
    shown.area->setMergeArrows(shown.area->mergeNodes());  // its own list, read while replaced
    EXPECT_EQ(shown.area->mergeNodes().count(), 2);
    shown.area->setMergeArrows(VtList<TrAreaNode>());
    EXPECT_TRUE(shown.area->mergeArrows().empty());
}

// A setting made for the test, then the one before.
struct Setting {
    // The old value is read before the new one is set; a name that was not there gives an empty
    // String. The object keeps the pointer to the name, not a copy, so the name must outlive it.
    Setting(const char *name, const char *value) : name(name)
    {
        Q5Var *old = Q5Environment::current()->find(name);
        before = old ? old->value() : String();
        Q5Environment::current()->set(name, value, Q5Var::RW);
    }
    ~Setting() { Q5Environment::current()->set(name, before, Q5Var::RW); }
    const char *name;
    String before;
};

TEST(TreeArea, SettingsOfTheVersionTreeSection)
{
    struct {
        const char *zoom;
        float scale;
    } zooms[] = {{"0", 1}, {"abc", 1}, {"0.5", 0.5f}, {"2", 2}, {"-0.0000001", 1}, {"1e300", 1}};
    for (auto &z : zooms) {
        // Declared before the area, whose constructor reads the setting, and undone at the end of
        // each turn, after the area is gone.
        Setting zoom("Q5_zoom", z.zoom);
        FixtureParent parent;
        RecordingTreeArea area(&parent, "tree");
        // Zero, text, a negative number however small, and 1e300, which a float cannot hold, fall
        // back to a scale of 1.
        EXPECT_EQ(area.zoom(), z.scale) << z.zoom;
    }
    // The plain selection colour is shadowed by the built-in entry of the section.
    Setting selection("Q5_sel_color", "#255#0#0");
    Setting node("Q5_node_color", "#1#2#3");
    FixtureParent parent;
    RecordingTreeArea area(&parent, "tree");
    EXPECT_EQ(area.selAColor().asString(), "#140#160#200");
    EXPECT_EQ(area.nodeColor().asString(), "#1#2#3");
    EXPECT_EQ(area.selBColor().asString(), "#160#200#240");
    EXPECT_EQ(area.mergeColor().asString(), "#255#0#0");
    EXPECT_EQ(area.fontASpec().asString(), "Times New Roman-bold-15-0");
    EXPECT_EQ(area.fontBSpec().asString(), "Times New Roman-italics-15-0");
    EXPECT_EQ(area.areaBackground().asString(), "#255#255#255");
    EXPECT_FALSE(area.setNodeSizeX(0));
    EXPECT_FALSE(area.setNodeSizeY(10001));
    EXPECT_TRUE(area.setNodeSizeX(10000));
    EXPECT_EQ(area.nodeSizeX(), 10000);
}

// The colour on the screen at a world point, after the area repainted what it shows.
std::string colorAt(MsDrawingArea &area, const FPoint &point)
{
    // Repainting first brings changes of colour or selection into the pixels; without it the old
    // picture could be read.
    area.redrawVisible();
    QColor color = area.contents().pixelColor(area.devicePoint(point));
    return "#" + std::to_string(color.red()) + "#" + std::to_string(color.green()) + "#" + std::to_string(color.blue());
}

// The mean of the three corners lies inside the triangle whatever its direction, so the pixel read
// there belongs to the head and not to the background. The list must hold at least three points.
FPoint headMiddle(const VtList<FPoint> &head)
{
    return FPoint((head[0]->x + head[1]->x + head[2]->x) / 3, (head[0]->y + head[1]->y + head[2]->y) / 3);
}

TEST(TreeArea, MergeColourReachesTheMergeArrowsAndTheForegroundDoesNot)
{
    ShownTree shown(600, 500);
    RecordingTreeArea &area = *shown.area;
    ExampleTree tree(&area);
    VtList<TrAreaNode> pair;
    pair.append(tree.A);
    pair.append(tree.B);
    area.setMergeArrows(pair);
    // At three times the size the small arrow heads cover more pixels, which makes their middles
    // reliable to sample.
    area.setScale(3);
    area.setPanX(0);
    area.setPanY(0);
    FPoint mergeHead = headMiddle(area.mergeArrows()[0]->head());
    FPoint parentHead = headMiddle(tree.A->arrow()->head());
    EXPECT_EQ(colorAt(area, mergeHead), "#255#0#0");
    EXPECT_EQ(colorAt(area, parentHead), "#0#0#0");
    area.setMergeColor(Color(0, 200, 0));
    EXPECT_EQ(colorAt(area, mergeHead), "#0#200#0");
    area.setAreaForeground(Color(0, 0, 200));
    EXPECT_EQ(colorAt(area, mergeHead), "#0#200#0");
    EXPECT_EQ(colorAt(area, parentHead), "#0#0#200");
    // A named background takes the colour's real components.
    area.setAreaBackground(Color("red"));
    EXPECT_EQ(area.areaBackground().asString(), "#255#0#0");
    // (180, 20) lies in the cell right of the root, which holds no box, so the background shows.
    EXPECT_EQ(colorAt(area, FPoint(180, 20)), "#255#0#0");
    // Boxes show the fill of their selection state.
    tree.B->select(true);
    // A single selected box has mark 1 and gets the first selection colour. A, unselected, is read
    // just inside its corner at (20, 120).
    EXPECT_EQ(colorAt(area, middleOf(tree.B)), "#140#160#200");
    EXPECT_EQ(colorAt(area, FPoint(25, 125)), "#192#192#192");
}

// The position arrives in screen pixels and has to come back through viewport, origin and scale to
// a world point before the cell is looked up.
TEST(TreeArea, DropsFindTheBoxAtTheirWorldPointAndPastesNone)
{
    ShownTree shown;
    RecordingTreeArea &area = *shown.area;
    MsTfrFormat format("STRING");
    area.dataArrived(format, "early", 0, 10, 10);
    EXPECT_TRUE(area.drops.empty());  // no tree, no call

    ExampleTree tree(&area);
    area.setScale(2);
    area.setPanX(350);
    area.setPanY(260);
    area.updateScrollBars();
    // With an origin of 0, a drop that ignored the panning would still find its box, and the loop
    // would prove nothing.
    ASSERT_NE(area.originX(), 0);
    for (TrAreaNode *node : {static_cast<TrAreaNode *>(tree.E), static_cast<TrAreaNode *>(tree.D)}) {
        QPoint screen = area.viewport()->mapToGlobal(area.devicePoint(middleOf(node)));
        area.dataArrived(format, "] ; exec x $y [z]", 1, screen.x(), screen.y());
        ASSERT_FALSE(area.drops.empty());
        EXPECT_EQ(area.drops.back().node, node);
        EXPECT_EQ(area.drops.back().data, "] ; exec x $y [z]");
        EXPECT_EQ(area.drops.back().dragStartedHere, 1);
    }
    // A paste has no position, which -1, -1 stands for; the call is still made, with a null node.
    // Two drops and this paste make the 3 counted below.
    area.dataArrived(format, "pasted", 0, -1, -1);
    EXPECT_EQ(area.drops.back().node, nullptr);
    EXPECT_EQ(area.drops.size(), 3u);
    String text;
    EXPECT_EQ(area.convert(format, text), -1);  // nothing drags out
}

}  // namespace
}  // namespace pim
