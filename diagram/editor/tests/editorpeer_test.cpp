// A state area against the repository's test peer: the diagram's life (load, edit, read, save,
// quit, rename) and what each leaves of the operations, the undo slot and the hit state.

#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/tests/editorpeer.h"
#include "diagram/image/graph/finode.h"
#include "orb/tests/wirefixture.h"
#include "repository/content/fixedlevelcontext.h"
#include "repository/content/item.h"
#include "repository/content/node.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using namespace editormessages;
using testing::CommandLog;
using testing::MakerRows;
using testing::TestCommand;
using wire::raisedNumbers;
using Ops = EdOperations;

// Runs a state area against the test peer. The commands a test makes count their end in log, and
// log is destroyed before the base class quits the area, so every test must see its commands
// dropped before it returns. rows is declared after log and so gives the maker table back while
// log still stands.
struct EditorPeerTest : testing::AreaPeer<STDArea>, ::testing::Test {
    // Both sides of a comparison go through the same writer, so a mismatch prints the names of the
    // operations instead of a bit mask.
    std::string words() { return std::string(operationsToWords(area().possibleOperations()).view()); }
    static std::string wordsOf(int bits) { return std::string(operationsToWords(Ops(bits)).view()); }

    CommandLog log;
    MakerRows rows;
};

// The steps are stored as functions and run in the loop below, each on the state the one before it
// left, so their order matters. An entry taken out or moved changes what the later ones must
// expect.
TEST_F(EditorPeerTest, TheDiagramsLifeFromLoadToQuit)
{
    // What an unchanged diagram open for editing offers. A change takes check away until the save,
    // and undo is there just while an undo command is kept.
    const int editing = Ops::center | Ops::save | Ops::read | Ops::edit | Ops::check | Ops::diagram;
    const struct {
        const char *what;
        std::function<int()> step;
        int answer;
        int readOnly, changed;
        int operations;
        std::size_t saves;
    } steps[] = {
        {"load", [&] { return area().load(testing::orders()); }, 0, 1, 0, Ops::edit | Ops::check | Ops::diagram, 0},
        {"edit", [&] { return area().edit(testing::orders()); }, 0, 0, 0, editing, 0},
        {"a change with its undo command",
         [&] {
             // The area owns the command from here on, and log.deleted tells when it let go of it.
             area().setUndoCommand(std::make_unique<TestCommand>(&area(), &log));
             area().markModified();
             return 0;
         },
         0, 0, 1, (editing & ~Ops::check) | Ops::undo, 0},
        {"read", [&] { return area().read(testing::invoices()); }, 0, 0, 1, editing & ~Ops::check, 0},
        {"save", [&] { return area().save(); }, 0, 0, 0, editing, 1},
        {"quit", [&] { return area().quit(); }, 0, 1, 0, Ops::edit, 1},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.step(), s.answer);
        EXPECT_TRUE(raisedNumbers().empty());
        EXPECT_EQ(area().readOnly(), s.readOnly);
        EXPECT_EQ(area().isChanged(), s.changed);
        EXPECT_EQ(words(), wordsOf(s.operations));
        // The count runs over the whole test: the 1 expected after quit is still the one from the
        // save step, so quitting sent nothing of its own.
        EXPECT_EQ(saves().size(), s.saves);
    }
    EXPECT_EQ(log.deleted, 1);  // read dropped the undo command
    // The one call comes from markModified. Loading, reading, saving and quitting must not reach
    // the changed() hook.
    EXPECT_EQ(area().changes, 1);
    EXPECT_TRUE(area().graph().isNull());
    EXPECT_EQ(area().cursorKind(), EditorArea::readOnlyCursor);  // not left at the hourglass
}

TEST_F(EditorPeerTest, ALoadedDiagramShowsItsPartsCentred)
{
    ASSERT_EQ(area().load(testing::orders()), 0);
    // The two states and their transition. The segment and the label of stateParts belong to these
    // and are not counted.
    EXPECT_EQ(collection().componentCount(), 3);
    // Ends at the null that componentAt answers past the last component.
    for (int i = 0; EditorComponent *component = collection().componentAt(i); ++i) EXPECT_TRUE(component->shown());
    // Read-only: the contents stay where they are, the window scrolls to their middle.
    auto *idle = dynamic_cast<EGraphNode *>(collection().findNode(Node(testing::peerId("Node", 130))));
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->position(), FPoint(100, 100));
    EXPECT_GE(area().drawingWidth(), 1600);
}

// The edit comes first so that there is a diagram to lose: a load that fails must not leave the
// old parts, the old graph or the right to edit behind.
TEST_F(EditorPeerTest, AFailedLoadQuits)
{
    ASSERT_EQ(area().edit(testing::orders()), 0);
    EXPECT_EQ(area().load(Graph(testing::peerId("Graph", 999))), -1);
    EXPECT_FALSE(raisedNumbers().empty());
    EXPECT_EQ(area().readOnly(), 1);
    EXPECT_TRUE(area().graph().isNull());
    EXPECT_EQ(collection().componentCount(), 0);
    EXPECT_EQ(area().hitComponent(), nullptr);
}

TEST_F(EditorPeerTest, AReadOnlyDiagramSendsNothingOnSave)
{
    ASSERT_EQ(area().load(testing::orders()), 0);
    EXPECT_EQ(area().save(), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{diagramReadOnly});
    // The refusal comes before anything is sent, so the peer has not seen a single save call.
    EXPECT_EQ(sent("Graph", 5), 0u);
}

TEST_F(EditorPeerTest, AnUnboundAreaAnswersTheImagesRefusalOfASave)
{
    // No diagram was loaded. The test holds the area to some failure and some raised error, not to
    // a particular number.
    EXPECT_NE(area().save(), 0);
    EXPECT_FALSE(raisedNumbers().empty());
    EXPECT_EQ(sent("Graph", 5), 0u);
}

// A creation as the insertion commands make one: undone, the node is hidden and the command
// keeps it; deleted while undone, the command deletes it, so that it never reaches the image's
// save.
class CreateState : public TestCommand {
public:
    // The node is made and shown here, so the command starts in its done state and the first
    // toggleUndo takes the creation back.
    CreateState(EditorArea *area, CommandLog *log) : TestCommand(area, log)
    {
        node = area->collection()->newNode("state", FPoint(700, 700));
        node->show();
        ownWhileUndone(node);
        onUndo = [this] { node->hide(), node->setShown(0); };
        // Takes the two steps of the undo back in reverse order.
        onRedo = [this] { node->setShown(1), node->show(); };
    }
    EditorComponent *node;
};

// toggleUndo switches between undo and redo: the first creation is toggled twice and stands at its
// save, the second once and is gone at its own.
TEST_F(EditorPeerTest, DoUndoAndRedoShowInTheSaveAndAnUndoneCreationSendsNothing)
{
    ASSERT_EQ(area().edit(testing::orders()), 0);
    area().setUndoCommand(std::make_unique<CreateState>(&area(), &log));
    ASSERT_EQ(area().toggleUndo(), 0);
    ASSERT_EQ(area().toggleUndo(), 0);  // redone
    ASSERT_EQ(area().save(), 0);
    area().setUndoCommand(std::make_unique<CreateState>(&area(), &log));
    ASSERT_EQ(area().toggleUndo(), 0);  // undone: the save deletes the command first
    ASSERT_EQ(area().save(), 0);
    const std::vector<std::string> sentTexts = saves();
    ASSERT_EQ(sentTexts.size(), 2u);
    EXPECT_NE(sentTexts[0].find("state"), std::string::npos) << sentTexts[0];
    // The first creation was sent by the earlier save, so the word could turn up here just through
    // the undone one.
    EXPECT_EQ(sentTexts[1].find("state"), std::string::npos) << sentTexts[1];
    EXPECT_EQ(log.deleted, 2);
}

TEST_F(EditorPeerTest, ARenameGoesToTheRepositoryAndDropsTheUndoCommand)
{
    ASSERT_EQ(area().edit(testing::orders()), 0);
    area().setUndoCommand(std::make_unique<TestCommand>(&area(), &log));
    ExceptionHandler::current()->clear();
    EXPECT_EQ(area().changeName(Item(testing::peerId("Item", 500)), "Purchase", 0, context), 0);
    EXPECT_EQ(area().undoCommand(), nullptr);
    const std::vector<std::string> renames = decoded("ItemFinder", 7);
    ASSERT_EQ(renames.size(), 1u);
    // The third argument of changeName arrives as useOld, and the diagram being edited is named as
    // the locked one.
    EXPECT_EQ(renames[0], "renameRefs Item#500 'Purchase' useOld=0 locked=Graph#100");
}

struct ClassAreaPeerTest : testing::AreaPeer<CADArea>, ::testing::Test {
    // Replaces the default stateParts, whose states and transition belong to a state diagram.
    ClassAreaPeerTest() : AreaPeer("") {}
};

TEST_F(ClassAreaPeerTest, ARenameTakesTheClientsCurrentSystemVersion)
{
    FixedLevelContext client;
    client.system = SystemVersion(testing::peerId("SystemVersion", 902));
    ASSERT_EQ(area().edit(testing::orders()), 0);
    const ConfigVersion config(testing::peerId("ConfigVersion", 903));
    area().setConfigVersion(config);
    // Starts the area at 901, different from the client's 902, so that ending at 902 proves the
    // rename replaced it.
    area().setSystemVersion(SystemVersion(testing::peerId("SystemVersion", 901)));
    EXPECT_EQ(area().changeName(Item(testing::peerId("Item", 500)), "Purchase", 1, context), 0);
    EXPECT_EQ(area().systemVersion(), client.system);
    EXPECT_EQ(area().cadCollection()->systemVersion(), client.system);
    // The area keeps 903, although the rename was given configuration 900 as its context.
    EXPECT_EQ(area().configVersion(), config);
    const std::vector<std::string> renames = decoded("ItemFinder", 7);
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0], "renameRefs Item#500 'Purchase' useOld=1 locked=Graph#100");
}

TEST_F(EditorPeerTest, QuitFinishesARunningLabelEditFirst)
{
    ASSERT_EQ(area().edit(testing::orders()), 0);
    // With no answers listed the command answers goOn to each event, so it keeps running until
    // quit forces its end, which it answers with 3.
    rows.fill(CommandKind::ModifyText, [this](const CommandStart &start) {
        return std::make_unique<TestCommand>(start.area, &log, std::deque<int>{}, 3);
    });
    EditorComponent *idle = collection().componentAt(0);
    auto *label = dynamic_cast<EditorLabel *>(idle->fiComponent()->labels().first());
    ASSERT_NE(label, nullptr);
    // The press alone starts the edit. No release follows, so quit meets a command that is still
    // running.
    press(label->boundingBox().center());
    ASSERT_TRUE(area().textEditing());
    EXPECT_EQ(area().quit(), 0);
    EXPECT_FALSE(area().textEditing());
    EXPECT_EQ(area().currentCommand(), nullptr);
    EXPECT_EQ(area().undoCommand(), nullptr);
    EXPECT_EQ(log.deleted, 1);
    EXPECT_EQ(area().hitLabel(), nullptr);
}

}  // namespace
}  // namespace pim
