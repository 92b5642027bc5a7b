// The edit commands against the repository's test peer: what the saves send after insertions
// undone and replaced and after a label typed, and a read-only diagram whose label edit only
// moves the cursor.

#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/commands/nodes/modifytext.h"
#include "diagram/editor/tests/editorpeer.h"
#include "diagram/image/graph/finode.h"
#include "repository/content/node.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

struct EditCommandsPeerTest : testing::AreaPeer<STDArea>, ::testing::Test {
    // Puts one component on the diagram the way a user would: the tool is chosen first, then the
    // pointer moves to the spot and clicks there.
    void place(const char *tool, const FPoint &at)
    {
        area().setCurrentSymbol(tool);
        move(at);
        press(at);
        release(at);
    }
    // The name label of the state named "idle".
    EditorLabel *idleName()
    {
        // The loop has no count to go by and stops at the first index for which the collection
        // gives no component.
        for (int i = 0; EditorComponent *each = collection().componentAt(i); ++i)
            for (FILabel *record : each->fiComponent()->labels())
                if (auto *label = dynamic_cast<EditorLabel *>(record); label && label->text() == "idle") return label;
        // A null result means that no label reads "idle" at the time of the call, so look it up
        // before typing changes the text.
        return nullptr;
    }
    void clickInto(EditorLabel *label)
    {
        const FPoint at = label->boundingBox().center();
        move(at);
        press(at);
        release(at);
    }
};

TEST_F(EditCommandsPeerTest, AnUndoneInsertionReplacedByAnotherSendsOnlyTheOther)
{
    ASSERT_EQ(area().edit(testing::orders()), 0);
    // Without a grid the places are not snapped, so the save shows the odd values expected below:
    // 1086 and 1286, each 14 less than the point clicked.
    area().setGridDelta(0);
    place("state", FPoint(1000, 1200));
    ASSERT_EQ(area().toggleUndo(), 0);
    place("final_state", FPoint(1100, 1300));
    ASSERT_EQ(area().save(), 0);
    const std::vector<std::string> sent = saves();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("New new1 - type=final_state x=1086 y=1286"), std::string::npos) << sent[0];
    // The undone state must leave no trace: the final state is sent as new1, and no second new
    // node follows it.
    EXPECT_EQ(sent[0].find("New new2"), std::string::npos) << sent[0];
}

TEST_F(EditCommandsPeerTest, ALabelTypedUndoneAndRedoneIsSentAsTyped)
{
    ASSERT_EQ(area().edit(testing::orders()), 0);
    EditorLabel *name = idleName();
    ASSERT_NE(name, nullptr);
    clickInto(name);
    key(EndKey);
    key(CharacterKey, 0xE9);
    key(TabKey);
    // The first toggle takes the typed character back and the second puts it in again, so the save
    // has to see the redone text.
    ASSERT_EQ(area().toggleUndo(), 0);
    EXPECT_EQ(name->text(), String("idle"));
    ASSERT_EQ(area().toggleUndo(), 0);
    ASSERT_EQ(area().save(), 0);
    const std::vector<std::string> sent = saves();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("Changed CompLabel#160 - component=Node#130 type=name value=idle\\u00e9 stored=1"),
              std::string::npos)
        << sent[0];
}

TEST_F(EditCommandsPeerTest, ALabelTypedAndUndoneSendsNoLabel)
{
    ASSERT_EQ(area().edit(testing::orders()), 0);
    clickInto(idleName());
    key(CharacterKey, 'x');
    key(TabKey);
    ASSERT_EQ(area().toggleUndo(), 0);
    ASSERT_EQ(area().save(), 0);
    const std::vector<std::string> sent = saves();
    ASSERT_EQ(sent.size(), 1u);
    // Nothing stands between "labels:" and the bar, so the save is still sent but lists no label
    // change.
    EXPECT_NE(sent[0].find("labels:  |"), std::string::npos) << sent[0];
}

TEST_F(EditCommandsPeerTest, OnAReadOnlyDiagramTheLabelEditOnlyMovesTheCursor)
{
    ASSERT_EQ(area().load(testing::orders()), 0);
    EditorLabel *name = idleName();
    clickInto(name);
    // The click must have started a label edit even though the diagram was only loaded, otherwise
    // the checks below would prove nothing.
    auto *edit = dynamic_cast<ModifyText *>(area().currentCommand());
    ASSERT_NE(edit, nullptr);
    const FRectangle box = name->boundingBox();
    // One unit inside the left edge of the box lies before the first character, which gives cursor
    // position 0.
    press(FPoint(box.x() + 1, box.center().y));
    EXPECT_EQ(name->cursor(), 0);
    key(CharacterKey, 'x');
    key(BackspaceKey);
    // The pasted text arrives as an event of its own and is handed straight to the command, which
    // must carry on without taking in the "y".
    DataArrivalEvent paste(DataArrival, 0, FPoint(0, 0), String("y"));
    EXPECT_EQ(edit->handleEvent(paste), EditorCommand::goOn);
    EXPECT_EQ(name->text(), String("idle"));
    EXPECT_EQ(edit->changed(), 0);
    // Quit finishes the edit first.
    EXPECT_EQ(area().quit(), 0);
    EXPECT_EQ(area().currentCommand(), nullptr);
    EXPECT_FALSE(area().textEditing());
}

}  // namespace
}  // namespace pim
