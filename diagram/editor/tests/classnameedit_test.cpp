// Retyping a class's name in place: the first edit lets the class symbol go of its definition
// (the texts kept and emptied, the matrix released), undo binds it again and gives the texts
// back, redo lets it go again.

#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/class/classsymbol.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/tests/matrixpeer.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/commands/nodes/modifytext.h"
#include "diagram/editor/tests/editorfixture.h"
#include "diagram/editor/tests/savetext.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace pim {
namespace {

std::string attributesOf(ClassSymbol *symbol)
{
    return std::string(symbol->attributesLabel()->text().view());
}

// A class "Order" on a class diagram of the peer's system version.
struct OrderClass {
    OrderClass()
    {
        peer.openIn(*fixture.area().cadCollection());
        order = fixture.area().cadCollection()->newClass("cad_class", FPoint(100, 100));
        order->show();
        order->nameLabel()->setText("Order");
        order->nameLabel()->commitText();
    }
    std::string attributes() { return attributesOf(order); }

    testing::ClassMatrixPeer peer;
    testing::AreaFixture<CADArea> fixture;
    ClassSymbol *order;
};

struct ClassNameEditTest : OrderClass, ::testing::Test {};

TEST_F(ClassNameEditTest, TheDefinitionIsLetGoAtTheFirstEditAndBoundAgainOnUndo)
{
    ASSERT_EQ(order->openDefinition(), 0);
    DiagramInfo *info = order->definitionInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(attributes(), "total : int");
    {
        auto edit = std::make_unique<ModifyText>(&fixture.area(), order->nameLabel());
        KeyEvent end(KeyPress, 0, FPoint(), EndKey, 0);
        edit->handleEvent(end);
        EXPECT_EQ(order->definitionInfo(), info);  // a cursor move changes nothing
        KeyEvent typed(KeyPress, 0, FPoint(), CharacterKey, 's');
        edit->handleEvent(typed);
        EXPECT_EQ(order->nameLabel()->text(), String("Orders"));
        EXPECT_EQ(order->definitionInfo(), nullptr);
        EXPECT_EQ(attributes(), "");
        ASSERT_EQ(edit->forceEnd(), EditorCommand::endKeptPassOn);
        fixture.area().setUndoCommand(std::move(edit));
    }
    peer.messages();
    ASSERT_EQ(fixture.area().toggleUndo(), 0);
    EXPECT_EQ(order->nameLabel()->text(), String("Order"));
    EXPECT_EQ(order->definitionInfo(), info);
    EXPECT_EQ(attributes(), "total : int");
    // Only the status messages of the matrix found again.
    EXPECT_EQ(peer.messages(), (std::vector<int>{251011, 251013}));
    ASSERT_EQ(fixture.area().toggleUndo(), 0);
    EXPECT_EQ(order->nameLabel()->text(), String("Orders"));
    EXPECT_EQ(order->definitionInfo(), nullptr);
    EXPECT_EQ(attributes(), "");
}

// A class grown by a long name typed and then taken back is kept as an edit of its size: undo and
// redo give each state its own box.
TEST_F(ClassNameEditTest, UndoAndRedoGiveTheClassTheBoxOfEachText)
{
    const FRectangle before = order->boundingBox();
    FRectangle grown;
    {
        auto edit = std::make_unique<ModifyText>(&fixture.area(), order->nameLabel());
        KeyEvent end(KeyPress, 0, FPoint(), EndKey, 0);
        edit->handleEvent(end);
        for (char c : std::string("ReceivedAndAcknowledged")) {
            KeyEvent typed(KeyPress, 0, FPoint(), CharacterKey, c);
            edit->handleEvent(typed);
        }
        grown = order->boundingBox();
        ASSERT_GT(grown.width, before.width);
        ASSERT_EQ(edit->forceEnd(), EditorCommand::endKeptPassOn);
        fixture.area().setUndoCommand(std::move(edit));
    }
    ASSERT_EQ(fixture.area().toggleUndo(), 0);
    EXPECT_EQ(order->nameLabel()->text(), String("Order"));
    EXPECT_EQ(order->boundingBox(), before);
    ASSERT_EQ(fixture.area().toggleUndo(), 0);
    EXPECT_EQ(order->boundingBox(), grown);
}

// The end of a note's line at the class's bottom: a name taken back shrinks the class, which
// takes the end in; a line added grows it over the end; both, and the end stays inside. Undo
// gives the end its place as the text before had it, redo as the edit left it.
TEST(ClassNameEditEndsTest, UndoAndRedoPutTheEndsAtTheClassWhereEachTextHadThem)
{
    const struct {
        const char *name;
        std::vector<std::pair<int, int>> keys;
        const char *edited;
    } cases[] = {
        {"Order\nLine",
         {{EndKey, 0}, {BackspaceKey, 0}, {BackspaceKey, 0}, {BackspaceKey, 0}, {BackspaceKey, 0}, {BackspaceKey, 0}},
         "Order"},
        {"Line", {{EndKey, 0}, {ReturnKey, 0}, {CharacterKey, 'L'}, {CharacterKey, 'i'}}, "Line\nLi"},
        {"Order\nLine",
         {{EndKey, 0},
          {BackspaceKey, 0},
          {BackspaceKey, 0},
          {BackspaceKey, 0},
          {BackspaceKey, 0},
          {BackspaceKey, 0},
          {ReturnKey, 0},
          {CharacterKey, 'L'},
          {CharacterKey, 'i'}},
         "Order\nLi"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edited);
        OrderClass setUp;
        auto &fixture = setUp.fixture;
        ClassSymbol *order = setUp.order;
        order->nameLabel()->setText(c.name);
        order->nameLabel()->commitText();
        order->labelEdited(order->nameLabel());
        EditorComponent *note = fixture.node("note", FPoint(100, 400));
        const float bottom = order->boundingBox().y() + order->boundingBox().height;
        fixture.connect("note_conn", note, order, FPoint(120, 400), FPoint(120, bottom));
        const std::string before = testing::saveText(fixture.collection());
        std::string after;
        {
            auto edit = std::make_unique<ModifyText>(&fixture.area(), order->nameLabel());
            for (const auto &[key, character] : c.keys) {
                KeyEvent typed(KeyPress, 0, FPoint(), key, character);
                edit->handleEvent(typed);
            }
            ASSERT_EQ(order->nameLabel()->text(), String(c.edited));
            after = testing::saveText(fixture.collection());
            ASSERT_NE(after, before);
            ASSERT_EQ(edit->forceEnd(), EditorCommand::endKeptPassOn);
            fixture.area().setUndoCommand(std::move(edit));
        }
        for (int toggle = 0; toggle < 3; ++toggle) {
            ASSERT_EQ(fixture.area().toggleUndo(), 0);
            EXPECT_EQ(testing::saveText(fixture.collection()), toggle % 2 ? after : before) << toggle;
        }
    }
}

// The matrix is found when the definition opens and refused when undo binds it again.
constexpr char reattachRefused[] =
    R"({"iface": "RepositoryObject", "method": 4, "times": 1, "answer": {}},
       {"iface": "RepositoryObject", "method": 4, "times": 1, "answer": {"results": [["int", -1]]}})";

TEST(ClassNameEditReattachTest, ARefusedReattachIsReportedAndTheNameGoesBackAllTheSame)
{
    testing::ClassMatrixPeer peer(reattachRefused);
    ShownArea<testing::ReportingArea<CADArea>> shown;
    peer.openIn(*shown.area->cadCollection());
    ClassSymbol *order = shown.area->cadCollection()->newClass("cad_class", FPoint(100, 100));
    order->show();
    order->nameLabel()->setText("Order");
    order->nameLabel()->commitText();
    ASSERT_EQ(order->openDefinition(), 0);
    {
        auto edit = std::make_unique<ModifyText>(shown.area, order->nameLabel());
        KeyEvent end(KeyPress, 0, FPoint(), EndKey, 0);
        edit->handleEvent(end);
        KeyEvent typed(KeyPress, 0, FPoint(), CharacterKey, 's');
        edit->handleEvent(typed);
        ASSERT_EQ(edit->forceEnd(), EditorCommand::endKeptPassOn);
        shown.area->setUndoCommand(std::move(edit));
    }
    peer.messages();
    ASSERT_EQ(shown.area->toggleUndo(), 0);
    EXPECT_EQ(order->nameLabel()->text(), String("Order"));
    EXPECT_EQ(order->definitionInfo(), nullptr);
    EXPECT_GT(shown.area->reported, 0);
    EXPECT_TRUE(peer.messages().empty());
    // Redo lets go of nothing; a second undo finds the matrix and reads it.
    ASSERT_EQ(shown.area->toggleUndo(), 0);
    EXPECT_EQ(order->nameLabel()->text(), String("Orders"));
    ASSERT_EQ(shown.area->toggleUndo(), 0);
    EXPECT_EQ(order->nameLabel()->text(), String("Order"));
    EXPECT_EQ(attributesOf(order), "total : int");
}

}  // namespace
}  // namespace pim
