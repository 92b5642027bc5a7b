// The area under input no user means: a huge diagram, a huge tool name, a huge label, huge
// operation lists.

#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/tests/editorfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

using testing::AreaFixture;
using testing::CommandLog;
using testing::MakerRows;

struct HostileTest : AreaFixture<STDArea>, ::testing::Test {
    CommandLog log;
    MakerRows rows;
};

TEST_F(HostileTest, FiveThousandStatesAreHitSelectedAndCounted)
{
    std::vector<EditorComponent *> states;
    // A hundred states to a row make 50 rows, so the last, number 4999, stands at (14850, 2940).
    // The pointer goes 10 right and 30 down from there.
    for (int i = 0; i < 5000; ++i) states.push_back(node("state", FPoint(float(i % 100) * 150, float(i / 100) * 60)));
    move(FPoint(99 * 150 + 10, 49 * 60 + 30));  // the last state, walked to past all the others
    EXPECT_EQ(area().hitComponent(), states.back());
    area().selectAll();
    EXPECT_EQ(collection().selectedNodes().count(), 5000);
    // The operations are bits of one value: a selection of many can be moved, but not changed.
    EXPECT_TRUE(area().possibleOperations() & EdOperations::move);
    EXPECT_FALSE(area().possibleOperations() & EdOperations::change);
    area().deselectAll();
    EXPECT_TRUE(collection().selectedNodes().isEmpty());
}

TEST_F(HostileTest, AHugeToolNameIsNoTool)
{
    rows.fillAll(&log);
    // The long name is kept at full length as the current symbol, yet it matches no tool, so the
    // press on empty drawing starts an area selection.
    area().setCurrentSymbol(String(std::string(4096, 'x').c_str()));
    EXPECT_EQ(area().currentSymbol().length(), 4096u);
    EXPECT_EQ(area().toolKind(), 0);
    press(FPoint(900, 900));
    ASSERT_FALSE(rows.started.empty());
    EXPECT_EQ(rows.started.back(), CommandKind::SelectArea);
}

TEST_F(HostileTest, AMegabyteLabelIsHitAndEdited)
{
    rows.fillAll(&log);
    EditorComponent *state = node("state", FPoint(100, 100));
    auto *label = dynamic_cast<EditorLabel *>(state->fiComponent()->labels().first());
    label->setText(String(std::string(1 << 20, 'w').c_str()));
    // Taken from the box after the text is set, and near its origin, because the label is now
    // enormously wide.
    const FPoint inside = label->boundingBox().origin + FPoint(5, 5);
    move(inside);
    EXPECT_EQ(area().hitLabel(), label);
    press(inside);
    EXPECT_TRUE(area().textEditing());
    // Selects the whole text, 1048576 characters, which must still be readable at full length
    // after the command has ended.
    label->startSelection(0);
    label->extendSelection(1 << 20);
    EXPECT_EQ(area().endCurrentCommand(0, 0), 0);
    EXPECT_EQ(area().lastSelectedText().length(), 1u << 20);
}

TEST_F(HostileTest, HugeOperationListsReadWithoutTrouble)
{
    std::string words;
    for (int i = 0; i < 200000; ++i) words += "undo ";
    // A word repeated 200000 times gives the same single flag as one.
    EXPECT_EQ(parseOperations(String(words.c_str())), EdOperations::undo);
    // One unknown word at the very end, behind a million blanks, makes the whole list invalid,
    // whatever came before it.
    words += std::string(1 << 20, ' ') + "?";
    EXPECT_EQ(parseOperations(String(words.c_str())), -1);
}

}  // namespace
}  // namespace pim
