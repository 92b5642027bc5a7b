// What the area makes of presses, drags and keys that no running command takes: by the tool, the
// place hit and the modifiers, a command starts or the selection changes.

#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/tests/editorfixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace pim {
namespace {

using testing::AreaFixture;
using testing::CommandLog;
using testing::MakerRows;

// Two states joined by a transition with one bend, and a super state below them.
struct DispatchTest : AreaFixture<STDArea>, ::testing::Test {
    DispatchTest()
    {
        first = node("state", FPoint(100, 100));
        second = node("state", FPoint(400, 100));
        transition = connect("transition", first, second, FPoint(220, 120), FPoint(400, 120));
        vertex = bend(transition, FPoint(300, 200));
        super = node("super_state", FPoint(100, 400));
        // Building the diagram may leave components selected; the tests count selections and need
        // to start from none.
        collection().deselectAll();
        // From here on, the commands the area starts are test commands, with their kinds and start
        // data recorded in rows and their events in log.
        rows.fillAll(&log);
    }
    // Gathers selected nodes, connectors and segments and returns the component only if it is the
    // single one. None and several both give null, so a null result does not by itself mean an
    // empty selection.
    const EditorComponent *selectedOnly() const
    {
        CompCollection &diagram = *shown.area->collection();
        std::vector<const EditorComponent *> all;
        for (EditorComponent *each : diagram.selectedNodes()) all.push_back(each);
        for (EditorConnector *each : diagram.selectedConnectors()) all.push_back(each);
        for (EditorSegment *each : diagram.selectedSegments()) all.push_back(each);
        return all.size() == 1 ? all.front() : nullptr;
    }
    // The kind started last since the list was cleared, or nothing. Tests clear rows.started
    // before the gesture they look at.
    std::optional<CommandKind> started() const
    {
        return rows.started.empty() ? std::nullopt : std::optional<CommandKind>(rows.started.back());
    }

    EditorComponent *first, *second, *super;
    EditorConnector *transition;
    EditorSegment *vertex;
    CommandLog log;
    MakerRows rows;
};

TEST_F(DispatchTest, ALeftPressStartsWhatTheToolAndThePlaceAskFor)
{
    // onVertex is the transition's bend, and onLine lies 30 units to its right on the segment
    // toward the second state. insideSuper falls within the super state, clear of the two states
    // above it.
    const FPoint empty(900, 900), onFirst(110, 130), onLine(330, 184.4f), onVertex(300, 200), insideSuper(200, 520);
    const struct {
        const char *what;
        const char *tool;
        FPoint at;
        int modifiers;
        std::optional<CommandKind> starts;
        EditorComponent *selects;
        int hitKind;
    } cases[] = {
        {"empty space", "Select", empty, 0, CommandKind::SelectArea, nullptr, 0},
        {"empty space with a node tool", "state", empty, 0, CommandKind::InsertNode, nullptr, 0},
        {"a node", "Select", onFirst, 0, std::nullopt, first, 1},
        {"a node with a connector tool", "transition", onFirst, 0, CommandKind::InsertConnector, nullptr, 1},
        {"a line with the vertex tool", "Vertex", onLine, 0, CommandKind::InsertVertex, nullptr, 2},
        {"a line with a connected-node tool", "history_state", onLine, 0, CommandKind::InsertCoNode, nullptr, 2},
        {"a line where its tool may not start", "transition", onLine, 0, std::nullopt, transition, 2},
        {"a line", "Select", onLine, 0, std::nullopt, transition, 2},
        {"a vertex", "Select", onVertex, 0, std::nullopt, vertex, 4},
        {"inside a super state", "Select", insideSuper, 0, std::nullopt, super, 7},
        {"inside a super state with a node tool", "state", insideSuper, 0, CommandKind::InsertNode, nullptr, 7},
        {"inside a super state with a connected-node tool", "history_state", insideSuper, 0, CommandKind::InsertCoNode,
         nullptr, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A command left from the previous row would take the press itself, and an old selection
        // or record would pass for this row's result, so all three are cleared before the tool is
        // set.
        area().endCurrentCommand(0, 0);
        collection().deselectAll();
        rows.started.clear();
        area().setCurrentSymbol(c.tool);
        press(c.at, c.modifiers);
        EXPECT_EQ(area().hitKind(), c.hitKind);
        EXPECT_EQ(started(), c.starts);
        // The selection is compared when the row names a component or expects no command. A row
        // that starts a command and names none, such as empty space with Select, leaves the
        // selection open.
        if (c.selects || !c.starts) {
            EXPECT_EQ(selectedOnly(), c.selects);
        }
    }
}

TEST_F(DispatchTest, ControlTogglesOneComponentAndLeavesTheRest)
{
    // With two nodes selected, the first press takes one out and the second adds the vertex. The
    // second state stays selected throughout, which a plain press would not allow, and no command
    // starts.
    first->select();
    second->select();
    press(FPoint(110, 130), ControlModifier);
    EXPECT_FALSE(first->selection());
    EXPECT_TRUE(second->selection());
    press(FPoint(300, 200), ControlModifier);
    EXPECT_TRUE(vertex->selection());
    EXPECT_TRUE(second->selection());
    EXPECT_TRUE(rows.started.empty());
}

TEST_F(DispatchTest, ANodeToolOnAReadOnlyDiagramSelectsByArea)
{
    // quit gives up editing and leaves the diagram read-only. The same tool at the same point
    // starts InsertNode in an editable diagram, as the press table shows.
    ASSERT_EQ(area().quit(), 0);
    area().setCurrentSymbol("state");
    press(FPoint(900, 900));
    EXPECT_EQ(started(), CommandKind::SelectArea);
}

TEST_F(DispatchTest, ADragStartsAMoveOncePastEightPixels)
{
    // The distance counts in pixels, world units times zoom. At zoom 2 a drag of 3.5 units is 7
    // pixels and starts nothing, while 4 units make 8 and start the move; at zoom 1 that takes 8
    // units. The component is the one handed to the command, null where the selection is moved.
    const struct {
        const char *what;
        float zoom;
        FPoint press;
        FPoint to;
        bool selectedFirst;
        std::optional<CommandKind> starts;
        EditorComponent *component;
    } cases[] = {
        {"7 pixels", 1, FPoint(110, 130), FPoint(117, 130), false, std::nullopt, nullptr},
        // The press selected the node: the drag moves the selection.
        {"8 pixels", 1, FPoint(110, 130), FPoint(118, 130), false, CommandKind::MoveGroup, nullptr},
        {"7 pixels at zoom 2", 2, FPoint(110, 130), FPoint(113.5f, 130), false, std::nullopt, nullptr},
        {"8 pixels at zoom 2", 2, FPoint(110, 130), FPoint(114, 130), false, CommandKind::MoveGroup, nullptr},
        {"a selected node", 1, FPoint(110, 130), FPoint(130, 130), true, CommandKind::MoveGroup, nullptr},
        {"a vertex", 1, FPoint(300, 200), FPoint(320, 200), false, CommandKind::MoveGroup, nullptr},
        {"a line", 1, FPoint(330, 184.4f), FPoint(350, 184.4f), false, CommandKind::MoveGroup, nullptr},
        {"the start of a line", 1, FPoint(212.6f, 162), FPoint(240, 162), false, CommandKind::UntieStart, transition},
        {"inside a super state", 1, FPoint(200, 520), FPoint(220, 520), false, CommandKind::MoveGroup, super},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        area().endCurrentCommand(0, 0);
        collection().deselectAll();
        // The zoom is set before the press, since press and motion must be measured on the same
        // scale.
        area().setScale(c.zoom);
        if (c.selectedFirst) first->select();
        press(c.press);
        area().endCurrentCommand(0, 0);  // a press on a line starts editing its label
        // Whatever the press started is forgotten here, so that the checks see only what the
        // motion starts.
        rows.started.clear();
        rows.starts.clear();
        move(c.to, LeftButtonHeld);
        EXPECT_EQ(started(), c.starts);
        // The second condition keeps back() from being called on an empty list when the expected
        // command did not start; the check above has then already reported it.
        if (c.starts && !rows.starts.empty()) {
            EXPECT_EQ(rows.starts.back().component, c.component);
            EXPECT_EQ(area().dragging(), 1);
        }
    }
    area().setScale(1);
}

TEST_F(DispatchTest, ATinyZoomNeedsAFarDrag)
{
    area().setScale(1e-4f);
    press(FPoint(110, 130));
    rows.started.clear();
    move(FPoint(100000, 120), LeftButtonHeld);
    EXPECT_TRUE(rows.started.empty());  // the threshold is 6.4e9 world units squared, not an overflow
    area().setScale(1);
}

TEST_F(DispatchTest, APressOnALabelStartsItsEditAndARightPressPassesTheEditBy)
{
    auto *label = dynamic_cast<EditorLabel *>(first->fiComponent()->labels().first());
    // The label gets a text before the press, so that the box whose centre is pressed is that of a
    // label with something to show.
    label->setText("idle");
    press(label->boundingBox().center());
    EXPECT_EQ(started(), CommandKind::ModifyText);
    EXPECT_EQ(rows.starts.back().label, label);
    EXPECT_TRUE(area().textEditing());
    // The press on the label also selects the component that owns it.
    EXPECT_EQ(selectedOnly(), first);
    // With the log emptied, any event the right press passed to the running edit would show up.
    // The edit must get none and stay open.
    log.events.clear();
    press(label->boundingBox().center(), 0, RightButtonPress);
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(area().textEditing());
}

// A hidden connector (an undone drawing) keeps its segment's label, which no press may reach:
// an edit of it would outlive the label once the drawing went with its connector.
TEST_F(DispatchTest, APressWhereAHiddenConnectorsLabelLiesStartsNoEdit)
{
    ASSERT_NE(transition->labelledSegment(), nullptr);
    auto *label = dynamic_cast<EditorLabel *>(transition->labelledSegment()->labels().first());
    ASSERT_NE(label, nullptr);
    label->setText("go");
    // The point is taken while the connector is still shown, so the press lands exactly where the
    // label was drawn.
    const FPoint at = label->boundingBox().center();
    transition->hide();
    press(at);
    // Only a text edit is ruled out: the press may still start whatever the place asks for once
    // the connector is hidden.
    EXPECT_NE(started(), CommandKind::ModifyText);
    EXPECT_FALSE(area().textEditing());
}

TEST_F(DispatchTest, TabStartsTheEditAgainOnTheNeighbouringLabel)
{
    auto *label = dynamic_cast<EditorLabel *>(first->fiComponent()->labels().first());
    label->setText("idle");
    // This maker replaces the recording one for text edits, so it has to note the kind and the
    // start data itself.
    rows.fill(CommandKind::ModifyText, [this](const CommandStart &start) {
        rows.started.push_back(CommandKind::ModifyText);
        rows.starts.push_back(start);
        // The edit ends on Tab and leaves it to the area.
        return std::make_unique<testing::TestCommand>(start.area, &log, std::deque<int>{0, 5});
    });
    press(label->boundingBox().center());
    key(TabKey, '\t');
    // One start comes from the press and one from Tab. The count is asserted because the checks
    // below read the last record as the one from Tab.
    ASSERT_EQ(rows.started.size(), 2u);
    EXPECT_EQ(rows.starts.back().label, first->secondaryLabel(label));
    // Rules out that secondaryLabel merely gave back the same label, in which case the check above
    // would prove nothing.
    EXPECT_NE(rows.starts.back().label, label);
    EXPECT_TRUE(area().textEditing());
}

TEST_F(DispatchTest, ADoubleClickRunsTheHookAfterAPress)
{
    // A double click follows an ordinary press, as it does from the window system. The hook must
    // run once, and the node selected by the first press must stay the only selection.
    press(FPoint(110, 130));
    press(FPoint(110, 130), 0, LeftButtonDoubleClick);
    EXPECT_EQ(area().doubleClicks, 1);
    EXPECT_EQ(selectedOnly(), first);
}

TEST_F(DispatchTest, HoverSetsTheCursorOfWhatLiesUnderThePointer)
{
    const struct {
        FPoint at;
        int cursor;
    } cases[] = {
        {FPoint(110, 130), EditorArea::nodeCursor},       {FPoint(330, 184.4f), EditorArea::arrowCursor},
        {FPoint(300, 200), EditorArea::nodeCursor},       {FPoint(900, 900), EditorArea::crossCursor},
        {FPoint(5000, 5000), EditorArea::readOnlyCursor},
    };
    // The size puts (900, 900) inside the drawing and (5000, 5000) outside it, which is what
    // separates the cross cursor from the read-only one in the table.
    area().setDrawingSize(1600, 1600);
    for (const auto &c : cases) {
        move(c.at);
        EXPECT_EQ(area().cursorKind(), c.cursor) << c.at.x;
    }
    // The handles are looked for on a selected node; the rows above hover over the same state
    // while it is not selected.
    first->select();
    auto *state = rttiCast<EGraphNode>(first);
    int handle = -1;
    FPoint onHandle;
    // Scans the surroundings of the state in steps of one unit until handleAt gives an index of 0
    // or more. The condition on handle ends both loops at the first hit, so onHandle belongs to
    // that handle.
    for (float x = 80; x < 240 && handle < 0; x += 1)
        for (float y = 80; y < 160 && handle < 0; y += 1)
            if ((handle = state->handleAt(FPoint(x, y))) >= 0) onHandle = FPoint(x, y);
    ASSERT_GE(handle, 0);
    move(onHandle);
    EXPECT_EQ(area().hitKind(), EditorArea::hitHandle);
    // The cursor kind for each handle, by the handle's index: handle 0 expects 15, handle 7
    // expects 10. Only the handle found by the scan is checked.
    const int sizing[8] = {15, 13, 14, 16, 11, 12, 9, 10};
    EXPECT_EQ(area().cursorKind(), sizing[handle]);
}

// The hover asks the labels a component has now, not those it had at the last motion: a label
// deleted is hit no more, one added is hit at once.
TEST_F(DispatchTest, HoverFindsTheLabelsAComponentHasNow)
{
    const FPoint away(700, 500);
    // Gives the label a text and moves it far from its node, so that a hit at that place can come
    // only from the label and not from the node beneath it.
    auto placedAway = [&](FILabel *label) {
        auto *text = dynamic_cast<EditorLabel *>(label);
        text->setText("idle");
        text->moveTo(away);
        return text;
    };
    EditorLabel *name = placedAway(first->fiComponent()->findLabel("name"));
    const FPoint onIt = away + FPoint(3, 3);
    move(onIt);
    EXPECT_EQ(area().hitLabel(), name);
    // The pointer leaves the label before it is deleted, so the next motion has to find afresh
    // what lies there. The pointer name must not be used after the delete.
    move(FPoint(900, 900));
    delete name;
    move(onIt);
    EXPECT_EQ(area().hitLabel(), nullptr);
    // The component makes a new label in place of the deleted one and shows it. It is then found
    // by the same type name and put at the same place, where the next motion must hit it.
    first->addMissingLabels();
    first->showLabels();
    EditorLabel *again = placedAway(first->fiComponent()->findLabel("name"));
    move(onIt);
    EXPECT_EQ(area().hitLabel(), again);
}

}  // namespace
}  // namespace pim
