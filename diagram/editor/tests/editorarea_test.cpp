// The editor area without a repository: its configuration, the operations it offers in each
// state of its selection and of a label edit, and the protocol by which it hands events to the
// running command and keeps the one undo command.

#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/state/stdcompcollection.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/ccdarea.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/areas/mgdarea.h"
#include "diagram/editor/areas/ucdarea.h"
#include "diagram/editor/tests/editorfixture.h"
#include "repository/content/graph.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pim {
namespace {

using namespace editormessages;
using testing::AreaFixture;
using testing::CommandLog;
using testing::MakerRows;
using testing::TestCommand;
using wire::raisedNumbers;
using Ops = EdOperations;

// A variable set for one test, and what it was before put back.
struct ConfigurationValue {
    // A null value removes the variable for the test. The name is kept as a bare pointer, so it
    // has to outlive this object, as the string literals used here do.
    ConfigurationValue(const char *name, const char *value) : name(name)
    {
        // The old value and its presence are read before the change below, since afterwards the
        // environment holds only the test's value.
        if (Q5Var *found = Q5Environment::current()->find(name)) old = found->value();
        had = Q5Environment::current()->find(name) != nullptr;
        if (value)
            testing::setVariable(name, value);
        else
            testing::unsetVariable(name);
    }
    ~ConfigurationValue()
    {
        // A variable that did not exist is removed again rather than set to an empty text, so that
        // later tests find their defaults.
        if (had)
            testing::setVariable(name, std::string(old.view()));
        else
            testing::unsetVariable(name);
    }
    const char *name;
    String old;
    bool had = false;
};

// Each call builds a fresh area, because a zoom set in the environment has to be there before the
// area that reads it is made.
template <class Kind> float zoomOf()
{
    AreaFixture<Kind> fixture;
    return fixture.area().zoom();
}

TEST(EditorAreaSettingsTest, WithoutConfigurationBlackOnWhiteSelectedInBlue)
{
    AreaFixture<STDArea> fixture;
    STDArea &area = fixture.area();
    EXPECT_EQ(area.areaForeground(), Color(0, 0, 0));
    EXPECT_EQ(area.areaBackground(), Color(255, 255, 255));
    EXPECT_EQ(area.areaSelectionColor(), Color(0, 0, 255));
    EXPECT_EQ(area.normalFont().asString(), "Arial-normal-15-0");
    EXPECT_EQ(area.boldFont().asString(), "Arial-bold-15-0");
    EXPECT_EQ(area.annotationFont().asString(), "Arial-normal-15-0");
    EXPECT_EQ(area.normalSelectedStyle().foreground, Color(0, 0, 255));
    EXPECT_EQ(area.zoom(), 1.0f);
    EXPECT_EQ(area.gridDelta(), 16);
    EXPECT_EQ(area.currentSymbol(), "Select");
    // The operations are not worked out by construction alone; they stay invalid until something
    // updates them.
    EXPECT_TRUE(area.possibleOperations().isInvalid());
}

TEST(EditorAreaSettingsTest, AZoomThatIsNoZoomIsOne)
{
    // Zero, text, a tiny value and a huge negative one all fall back to 1. In the last case both
    // names are set, and the qualified 1.5 wins over the plain 3.
    const struct {
        const char *plain;
        const char *qualified;
        float zoom;
    } cases[] = {
        {"0", nullptr, 1.0f},     {"abc", nullptr, 1.0f}, {"0.0000001", nullptr, 1.0f},
        {"-1e40", nullptr, 1.0f}, {"2", nullptr, 2.0f},   {"3", "1.5", 1.5f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.plain);
        ConfigurationValue plain("Q5_zoom", c.plain);
        // For a null entry this removes the qualified variable, so that the plain one alone
        // decides.
        ConfigurationValue qualified("Q5_zoom__ude", c.qualified);
        EXPECT_EQ(zoomOf<STDArea>(), c.zoom);
    }
}

TEST(EditorAreaSettingsTest, ARemovedVariableGivesItsBuiltInDefault)
{
    ConfigurationValue grid("Q5_grid_delta", nullptr);
    // Both the qualified and the plain font name have to go, or the one left could still supply a
    // font.
    ConfigurationValue font("Q5_font__ude", nullptr);
    ConfigurationValue plainFont("Q5_font", nullptr);
    AreaFixture<STDArea> fixture;
    EXPECT_EQ(fixture.area().gridDelta(), 16);
    EXPECT_EQ(fixture.area().normalFont().asString(), "Arial-normal-15-0");
}

// The setting is returned as a number and not as a yes or no, since a configured 2 must come back
// as 2.
template <class Kind> int selectsConnectorsToo()
{
    AreaFixture<Kind> fixture;
    return fixture.area().selectConnectorsToo();
}

// Each kind's setting as its area reads it: sequence diagrams take whole connectors unless told.
std::vector<int> selectConnectorsByKind()
{
    return {selectsConnectorsToo<STDArea>(), selectsConnectorsToo<ETDArea>(), selectsConnectorsToo<CODArea>(),
            selectsConnectorsToo<DFDArea>(), selectsConnectorsToo<MGDArea>(), selectsConnectorsToo<UCDArea>(),
            selectsConnectorsToo<CADArea>(), selectsConnectorsToo<CCDArea>()};
}

TEST(EditorAreaSettingsTest, SelectingConnectorsTooIsReadUnderTheKindsCode)
{
    //                            std etd cod dfd mgd ucd cad ccd
    EXPECT_EQ(selectConnectorsByKind(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0}));
    {
        // Only the fourth entry, the data flow kind, may change; the inner block puts the variable
        // back before the next settings are made.
        ConfigurationValue dataFlow("Q5_select_conns__dfd", "1");
        EXPECT_EQ(selectConnectorsByKind(), (std::vector<int>{0, 1, 0, 1, 0, 0, 0, 0}));
    }
    ConfigurationValue plain("Q5_select_conns", "0");
    ConfigurationValue states("Q5_select_conns__std", "1");
    // With a value that is no number here and a plain 0 above, sequence diagrams read 0 and lose
    // their built-in 1.
    ConfigurationValue sequence("Q5_select_conns__etd", "yes");  // no number
    ConfigurationValue classes("Q5_select_conns__cad", "1");
    ConfigurationValue communication("Q5_select_conns__ccd", "2");
    EXPECT_EQ(selectConnectorsByKind(), (std::vector<int>{1, 0, 0, 0, 0, 0, 1, 2}));
}

// A kind makes its collection once the area's own settings stand, so that the collection draws
// on the area in the configured colours from the start; the check and the knowledge follow.
template <class Kind> void expectMadeInOrder(const char *nodeType)
{
    SCOPED_TRACE(nodeType);
    AreaFixture<Kind> fixture;
    CompCollection &collection = fixture.collection();
    EXPECT_EQ(collection.device(), &fixture.area());
    // These are the colours the calling test configures: "#1#2#3" is read as red 1, green 2, blue
    // 3. A collection made before the area had read its settings would show others.
    EXPECT_EQ(collection.foreground(), Color(1, 2, 3));
    EXPECT_EQ(collection.background(), Color(250, 240, 230));
    EXPECT_EQ(collection.textStyle(1)->foreground, Color(1, 2, 3));
    EXPECT_NE(fixture.area().editorCheck(), nullptr);
    EXPECT_NE(CompKnowledgeDB::findCompFact(nodeType), nullptr);
    // Making a node of the kind's own type shows that the collection knows that type and keeps its
    // name.
    EXPECT_EQ(collection.newNode(nodeType, FPoint(50, 50))->type(), nodeType);
}

TEST(EditorAreaSettingsTest, EachKindMakesItsCollectionAfterTheAreasSettings)
{
    // Both variables must be set before the first area is made and stay set for all eight kinds,
    // as each call below builds its own area.
    ConfigurationValue foreground("Q5_fg", "#1#2#3");
    ConfigurationValue background("Q5_bg", "#250#240#230");
    expectMadeInOrder<STDArea>("state");
    expectMadeInOrder<ETDArea>("etd_object");
    expectMadeInOrder<CODArea>("instance");
    expectMadeInOrder<DFDArea>("data_proc");
    expectMadeInOrder<MGDArea>("message_def");
    expectMadeInOrder<UCDArea>("use_case");
    expectMadeInOrder<CADArea>("cad_class");
    expectMadeInOrder<CCDArea>("ccd_class");
}

// An unbound area is editable: it offers what an editing one does but check and diagram.
struct PossibleOperationsTest : AreaFixture<STDArea>, ::testing::Test {
    // Builds two states joined by a transition with one bend at (300, 200), then clears the
    // selection so that each test starts with nothing selected.
    PossibleOperationsTest()
    {
        first = node("state", FPoint(100, 100));
        second = node("state", FPoint(400, 100));
        transition = connect("transition", first, second, FPoint(220, 120), FPoint(400, 120));
        vertex = bend(transition, FPoint(300, 200));
        area().deselectAll();
    }
    EditorComponent *first, *second;
    EditorConnector *transition;
    EditorSegment *vertex;
    CommandLog log;
    MakerRows rows;
};

TEST_F(PossibleOperationsTest, TheSelectionDecidesWhatCanBeDone)
{
    // The operations are bits joined by "or", so an expected set is built by adding bits and by
    // masking out those that must be missing.
    const int always = Ops::center | Ops::save | Ops::read | Ops::edit;
    // Copy is left out of this set because a single connector gets everything here but copy, while
    // a node gets copy as well.
    const int oneComponent =
        Ops::move | Ops::remove | Ops::replace | Ops::change | Ops::item | Ops::open | Ops::cut | Ops::copyToClipboard;
    const struct {
        const char *what;
        std::function<void()> select;
        int operations;
    } cases[] = {
        {"nothing", [] {}, always},
        {"a node", [&] { first->select(); }, always | oneComponent | Ops::copy},
        {"a connector", [&] { transition->select(); }, always | oneComponent},
        {"two nodes", [&] { first->select(), second->select(); },
         always | (oneComponent & ~(Ops::change | Ops::open)) | Ops::copy},
        {"a vertex", [&] { vertex->select(); }, always | Ops::move | Ops::remove},
        {"a node of a changed diagram",
         [&] {
             // Nothing in the loop takes the modified mark back, so this case has to stay last; a
             // case after it would lose the open operation too.
             area().markModified();
             first->select();
         },
         always | (oneComponent & ~Ops::open) | Ops::copy},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        collection().deselectAll();
        c.select();
        area().updatePossibleOperations();
        // The sets are compared as words, so that a failure names the operations instead of
        // showing two numbers.
        EXPECT_EQ(std::string(operationsToWords(area().possibleOperations()).view()),
                  std::string(operationsToWords(Ops(c.operations)).view()));
    }
}

TEST_F(PossibleOperationsTest, ALabelEditOffersUndoAndPasteAndWithSelectedCharactersCut)
{
    auto *label = dynamic_cast<EditorLabel *>(first->fiComponent()->labels().first());
    ASSERT_NE(label, nullptr);
    label->setText("waiting");
    // The makers must be in place before the press, since the press is what starts the label edit
    // through them.
    rows.fillAll(&log);
    press(label->boundingBox().center());
    ASSERT_TRUE(area().textEditing());
    EXPECT_TRUE(first->selection());  // the press on a node's label selects the node too
    // With the node still selected, its own operations would mix with those of the label edit, and
    // the exact comparison below would fail.
    collection().deselectAll();
    area().updatePossibleOperations();
    const int editing = Ops::undo | Ops::pasteFromClipboard | Ops::center | Ops::save | Ops::read | Ops::edit;
    EXPECT_EQ(operations(), editing);
    label->startSelection(0);
    // Extending from 0 to 3 selects "wai" of "waiting", which adds cut and copy to the set and is
    // the text kept when the edit ends.
    label->extendSelection(3);
    area().updatePossibleOperations();
    EXPECT_EQ(operations(), editing | Ops::cut | Ops::copyToClipboard);
    // Ending the edit first saves the selected characters in the area and then leaves the label
    // without a selection.
    ASSERT_EQ(area().endCurrentCommand(0, 0), 0);
    EXPECT_EQ(std::string(area().lastSelectedText().view()), "wai");
    EXPECT_FALSE(label->hasSelection());
}

// Whatever a label edit answers when it ends, its selected characters stay for a later copy;
// any other command that ends, however, empties them.
TEST_F(PossibleOperationsTest, OnlyAnEndedLabelEditLeavesItsSelectedTextWhateverItAnswers)
{
    auto *label = dynamic_cast<EditorLabel *>(first->fiComponent()->labels().first());
    ASSERT_NE(label, nullptr);
    label->setText("waiting");
    // The answers 1 to 5 all end a command; 0 is missing because it keeps the command running.
    for (int answer = 1; answer <= 5; ++answer) {
        SCOPED_TRACE(answer);
        // The answers are used up in order: 0 for the press that starts the command, so that it
        // keeps running, then the tested answer for the key 'x'.
        rows.fill(CommandKind::ModifyText, [this, answer](const CommandStart &start) {
            return std::make_unique<TestCommand>(start.area, &log, std::deque<int>{0, answer});
        });
        press(label->boundingBox().center());
        ASSERT_TRUE(area().textEditing());
        label->startSelection(0);
        label->extendSelection(3);
        key(CharacterKey, 'x');
        EXPECT_EQ(area().currentCommand(), nullptr);
        EXPECT_EQ(std::string(area().lastSelectedText().view()), "wai");
        // The second half of each round ends a command of another kind with the same answer, so
        // that only the kind can explain why the text is gone.
        rows.fill(CommandKind::SelectArea, [this, answer](const CommandStart &start) {
            return std::make_unique<TestCommand>(start.area, &log, std::deque<int>{0, answer});
        });
        // This point lies away from both states and their transition, so the press starts an area
        // selection and not a label edit.
        press(FPoint(900, 900));
        ASSERT_NE(area().currentCommand(), nullptr);
        key(CharacterKey, 'x');
        EXPECT_EQ(area().currentCommand(), nullptr);
        EXPECT_TRUE(area().lastSelectedText().isEmpty());
    }
}

TEST_F(PossibleOperationsTest, ARunningCommandLeavesOnlyWhatNeedsNoDiagram)
{
    rows.fillAll(&log);
    press(FPoint(900, 900));
    ASSERT_NE(area().currentCommand(), nullptr);
    area().updatePossibleOperations();
    // Even save, read and edit, which are offered with nothing selected, are withdrawn while such
    // a command runs; a label edit is the exception.
    EXPECT_EQ(operations(), 0);
}

// The protocol: what each answer of the running command does to the slots, the event and the
// user's message line.
struct ProtocolTest : AreaFixture<STDArea>, ::testing::Test {
    // A command that answers the press with the answer, started by a press on empty space.
    void startWith(int answer)
    {
        rows.fill(CommandKind::SelectArea, [this, answer](const CommandStart &start) {
            return std::make_unique<TestCommand>(start.area, &log, std::deque<int>{0, answer});
        });
        press(FPoint(900, 900));
        ASSERT_NE(area().currentCommand(), nullptr);
        // Messages from the starting press are thrown away, so that a later count covers only what
        // the tested answer causes.
        messenger.reported.clear();
    }
    // Message number 0 stands for clearing the user's line; counting it tells whether the end of a
    // command wiped the line, and how often.
    int emptyMessages() const { return int(std::count(messenger.reported.begin(), messenger.reported.end(), 0)); }

    CommandLog log;
    MakerRows rows;
};

TEST_F(ProtocolTest, EachAnswerEndsKeepsOrPassesOnTheEvent)
{
    // Answers 2 and 3 keep the command for undo, while 3 and 5 leave the event to be used further.
    // Answers 1 and 4 differ only in the empty message: 1 ends without touching the message line.
    const struct {
        int answer;
        bool running, undoable, consumed;
        int emptyMessages;
    } cases[] = {
        {0, true, false, true, 0},  {1, false, false, true, 0}, {2, false, true, true, 1},
        {3, false, true, false, 1}, {4, false, false, true, 1}, {5, false, false, false, 1},
    };
    MouseMoveEvent motion(PointerMotion, LeftButtonHeld, FPoint(905, 905));
    ButtonEvent press(LeftButtonPress, 0, FPoint(905, 905));
    KeyEvent key(KeyPress, 0, FPoint(905, 905), CharacterKey, 'x');
    for (GraphicEvent *event :
         {static_cast<GraphicEvent *>(&motion), static_cast<GraphicEvent *>(&press), static_cast<GraphicEvent *>(&key)})
        for (const auto &c : cases) {
            SCOPED_TRACE(std::to_string(event->kind) + " answered " + std::to_string(c.answer));
            // Both slots are emptied before each round, as an earlier round may have left a
            // command in either and the press must start a new one.
            area().setUndoCommand(nullptr);
            area().setCurrentCommand(nullptr);
            startWith(c.answer);
            // The result is 1 when the event is used up and 0 when the caller still has to deal
            // with it.
            EXPECT_EQ(area().passEventToCommand(*event), c.consumed ? 1 : 0);
            EXPECT_EQ(area().currentCommand() != nullptr, c.running);
            EXPECT_EQ(area().undoCommand() != nullptr, c.undoable);
            EXPECT_EQ(emptyMessages(), c.emptyMessages);
            // The starting press turns dragging on; it must last exactly as long as the command
            // runs.
            EXPECT_EQ(area().dragging(), c.running ? 1 : 0);
        }
}

TEST_F(ProtocolTest, AnAnswerOfThreeLetsThePressStartTheNextCommand)
{
    // Each command made here answers 0 to its first press and 3 to the next, so the second press
    // both ends the first command and starts another.
    rows.fill(CommandKind::SelectArea, [this](const CommandStart &start) {
        return std::make_unique<TestCommand>(start.area, &log, std::deque<int>{0, 3});
    });
    press(FPoint(900, 900));
    // The address is kept to recognise the command later: the same object must move from the
    // running slot to the undo slot.
    UndoCommand *first = area().currentCommand();
    press(FPoint(950, 950));
    EXPECT_EQ(area().undoCommand(), first);
    ASSERT_NE(area().currentCommand(), nullptr);
    EXPECT_NE(area().currentCommand(), first);
    // Two commands made means that the second press was passed on once, and not swallowed or
    // handled twice.
    EXPECT_EQ(log.made, 2);
}

TEST_F(ProtocolTest, ACommandThatCannotEndKeepsRunningAndEveryOperationSaysSo)
{
    rows.fill(CommandKind::SelectArea, [this](const CommandStart &start) {
        // The last argument is the command's answer when it is told to end. With 0 it refuses, and
        // so blocks whatever operation needs it out of the way.
        return std::make_unique<TestCommand>(start.area, &log, std::deque<int>{}, 0);
    });
    press(FPoint(900, 900));
    const std::function<int()> operations[] = {
        [&] { return area().toggleUndo(); },
        [&] { return area().moveSelection(); },
        [&] { return area().copySelection(); },
        [&] { return area().deleteSelection(); },
        [&] { return area().replaceSelection(); },
        [&] { return area().center(); },
        [&] { return area().save(); },
        [&] { return area().quit(); },
    };
    for (const auto &operation : operations) {
        // Earlier messages are cleared in each round, because the check below wants exactly one
        // number and not a growing list.
        ExceptionHandler::current()->clear();
        EXPECT_EQ(operation(), -1);
        EXPECT_EQ(raisedNumbers(), std::vector<int>{commandCannotEnd});
        // The refused operation must leave the command in place, which also gives the next
        // operation in the list something to run into.
        EXPECT_NE(area().currentCommand(), nullptr);
    }
}

TEST_F(ProtocolTest, ForceEndKeepsTheCommandAsTheUndoCommandOrDropsIt)
{
    // Told to end, a command answering 3 becomes the undo command, while one answering 5 is not
    // kept.
    for (int end : {3, 5}) {
        SCOPED_TRACE(end);
        area().setUndoCommand(std::make_unique<TestCommand>(&area(), &log));
        rows.fill(CommandKind::SelectArea, [this, end](const CommandStart &start) {
            return std::make_unique<TestCommand>(start.area, &log, std::deque<int>{}, end);
        });
        press(FPoint(900, 900));
        // This pointer is only compared further down and must not be followed, since a dropped
        // command may already be gone.
        UndoCommand *running = area().currentCommand();
        EXPECT_EQ(area().endCurrentCommand(0, 0), 0);
        EXPECT_EQ(area().currentCommand(), nullptr);
        EXPECT_EQ(area().undoCommand() == running, end == 3);
        EXPECT_EQ(area().dragging(), 0);
    }
}

TEST_F(ProtocolTest, UndoTogglesTheOneUndoCommand)
{
    EXPECT_EQ(area().toggleUndo(), 0);  // none: only the hit state and the operations
    area().setUndoCommand(std::make_unique<TestCommand>(&area(), &log));
    // Three toggles give undo, redo, undo: two undos, one redo, and a command left in the undone
    // state.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(area().toggleUndo(), 0);
    EXPECT_EQ(log.undos, 2);
    EXPECT_EQ(log.redos, 1);
    EXPECT_EQ(area().undoCommand()->undone(), 1);
    // The operation stays on offer for an undone command, because the same toggle is what redoes
    // it.
    EXPECT_TRUE(area().possibleOperations() & Ops::undo);
}

TEST_F(ProtocolTest, ACentringThatMovesTheContentsDropsTheUndoCommand)
{
    EditorComponent *state = node("state", FPoint(100, 100));
    area().setUndoCommand(std::make_unique<TestCommand>(&area(), &log));
    ASSERT_EQ(area().center(), 0);
    // The state has to move away from (100, 100), otherwise the loss of the undo command would
    // have no cause to be tested.
    EXPECT_NE(rttiCast<EGraphNode>(state)->position(), FPoint(100, 100));
    EXPECT_EQ(area().undoCommand(), nullptr);
    // The count shows that the command was destroyed and not merely taken out of its slot.
    EXPECT_EQ(log.deleted, 1);
    EXPECT_FALSE(area().possibleOperations() & Ops::undo);
    // Centred already, the contents stay and so does the command.
    area().setUndoCommand(std::make_unique<TestCommand>(&area(), &log));
    ASSERT_EQ(area().center(), 0);
    EXPECT_NE(area().undoCommand(), nullptr);
}

TEST_F(ProtocolTest, AReadOnlyDiagramRefusesEveryChange)
{
    // Quitting leaves the area read-only, which is the state that all the refusals below depend
    // on.
    ASSERT_EQ(area().quit(), 0);
    ASSERT_EQ(area().readOnly(), 1);
    // Something is selected so that the refusals come from the read-only state: with an empty
    // selection, moving would answer -1 as well, but without a message.
    node("state", FPoint(100, 100))->select();
    const std::function<int()> changes[] = {
        [&] { return area().toggleUndo(); },       [&] { return area().moveSelection(); },
        [&] { return area().copySelection(); },    [&] { return area().deleteSelection(); },
        [&] { return area().replaceSelection(); }, [&] { return area().save(); },
        [&] { return area().read(Graph()); },
    };
    for (const auto &change : changes) {
        ExceptionHandler::current()->clear();
        EXPECT_EQ(change(), -1);
        EXPECT_EQ(raisedNumbers(), std::vector<int>{diagramReadOnly});
    }
    // Centring is not among the refused changes and still answers 0 on the same read-only diagram.
    EXPECT_EQ(area().center(), 0);
}

TEST_F(ProtocolTest, ReplacingNeedsExactlyOneNodeOrConnector)
{
    rows.fillAll(&log);
    EditorComponent *a = node("state", FPoint(100, 100));
    EditorComponent *b = node("state", FPoint(400, 100));
    EditorConnector *transition = connect("transition", a, b, FPoint(220, 120), FPoint(400, 120));
    // An empty selection and a node together with a connector are both refused. One component
    // alone succeeds, and its type decides which of the two replace commands is started.
    const struct {
        std::vector<EditorComponent *> selected;
        int answer;
        std::vector<CommandKind> started;
    } cases[] = {
        {{}, -1, {}},
        {{a, transition}, -1, {}},
        {{a}, 0, {CommandKind::ReplaceNode}},
        {{transition}, 0, {CommandKind::ReplaceConnector}},
    };
    for (const auto &c : cases) {
        collection().deselectAll();
        for (EditorComponent *each : c.selected) each->select();
        // The list of started commands and the messages are emptied for each case, so that a
        // refused case can show that it started nothing.
        rows.started.clear();
        ExceptionHandler::current()->clear();
        EXPECT_EQ(area().replaceSelection(), c.answer);
        EXPECT_EQ(rows.started, c.started);
        if (c.answer) {
            // A refusal names its reason with one message, unlike the silent -1 of an operation
            // that has no command to start.
            EXPECT_EQ(raisedNumbers(), std::vector<int>{replaceNeedsOne});
        } else {
            EXPECT_NE(area().undoCommand(), nullptr);
        }
    }
}

TEST_F(ProtocolTest, AnOperationWhoseRowIsEmptyAnswersMinusOne)
{
    for (CommandKind kind : {CommandKind::MoveGroup, CommandKind::CopyGroup, CommandKind::DeleteGroup,
                             CommandKind::ReplaceNode, CommandKind::ReplaceConnector})
        rows.empty(kind);
    // The selection gives each operation something to work on, so that only the missing maker can
    // be behind the -1.
    node("state", FPoint(100, 100))->select();
    EXPECT_EQ(area().moveSelection(), -1);
    EXPECT_EQ(area().copySelection(), -1);
    EXPECT_EQ(area().deleteSelection(), -1);
    EXPECT_EQ(area().replaceSelection(), -1);
    EXPECT_TRUE(raisedNumbers().empty());
    collection().deselectAll();
    // Now the makers are back but the selection is empty, which turns the cause round: the answer
    // is again -1 and again silent.
    rows.fillAll(&log);
    EXPECT_EQ(area().moveSelection(), -1);  // nothing selected: no message
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(ProtocolTest, TheGridSnapsHalvesAwayFromZeroOnlyOnThePositiveSide)
{
    TestCommand command(&area(), &log);
    // With the default step of 16 the halfway point is 8, and values just short of it on either
    // side go to 0.
    EXPECT_EQ(command.snapToGrid(FPoint(7.99f, -7.99f)), FPoint(0, 0));
    // A half always goes up: 8 becomes 16, but -8 becomes 0 and not -16.
    EXPECT_EQ(command.snapToGrid(FPoint(8, -8)), FPoint(16, 0));
    // The nearer line wins: 23.9 lies below the halfway point 24 and goes back to 16, while 24
    // itself goes on to 32.
    EXPECT_EQ(command.snapToGrid(FPoint(23.9f, 24)), FPoint(16, 32));
    area().setGridDelta(0);
    EXPECT_EQ(command.snapToGrid(FPoint(23.9f, 24)), FPoint(23.9f, 24));  // no grid
}

TEST(EditorAreaSettingsTest, AConfiguredGridStepBelowOneSnapsNothing)
{
    ConfigurationValue grid("Q5_grid_delta", "0.5");
    AreaFixture<STDArea> fixture;
    CommandLog log;
    TestCommand command(&fixture.area(), &log);
    // Snapping to steps of a half would turn 23.9 into 24; the unchanged value shows that such a
    // step acts like no grid.
    EXPECT_EQ(command.snapToGrid(FPoint(23.9f, 24)), FPoint(23.9f, 24));
}

// The commands go before the collection whose components they may hold.
TEST_F(ProtocolTest, AnAreaDiesWithItsRunningAndItsUndoneCommand)
{
    // The pointer is taken while the area is alive, since the command needs it during the area's
    // destruction.
    CompCollection *diagram = &collection();
    int seen = 0;
    auto undone = std::make_unique<TestCommand>(&area(), &log);
    // One toggle puts this command into its undone state before it is handed over, so that the
    // area dies with an undone command and not a fresh one.
    undone->toggle();
    struct Holding : TestCommand {
        using TestCommand::TestCommand;
        // The destructor calls into the collection, which therefore has to be alive at that
        // moment, and then adds 1 to the counter.
        ~Holding() override { *count += collection->componentCount() >= 0; }
        CompCollection *collection = nullptr;
        int *count = nullptr;
    };
    auto holding = std::make_unique<Holding>(&area(), &log);
    holding->collection = diagram;
    // The counter lives in the test and not in the command, so it can still be read after the
    // command is gone.
    holding->count = &seen;
    area().setUndoCommand(std::move(undone));
    area().setCurrentCommand(std::move(holding));
    delete shown.area;
    // The area has been deleted by hand, so the fixture must not be left with a pointer to it.
    shown.area = nullptr;
    EXPECT_EQ(seen, 1);
    // Both commands count here, the running one through its base class, so neither slot may be
    // forgotten when the area goes.
    EXPECT_EQ(log.deleted, 2);
}

}  // namespace
}  // namespace pim
