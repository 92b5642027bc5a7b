// Folding and unfolding the selected classes of a class diagram as one undoable edit: only the
// classes whose state differs change, undo gives back exactly those, their sizes and the
// connector ends, and a selection without a class, a read-only diagram or a command that cannot
// end refuse.

#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/class/classsymbol.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/commands/nodes/changefoldstate.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/tests/editorfixture.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace changefoldstate_test {

using namespace editormessages;
using testing::AreaFixture;
using testing::CommandLog;
using testing::TestCommand;
using wire::raisedNumbers;

// GoogleTest builds a new fixture for each test, so no area, selection or undo command carries
// over from one to the next.
struct ChangeFoldStateTest : AreaFixture<CADArea>, ::testing::Test {
    // A named class, laid out open.
    ClassSymbol *newClass(const FPoint &at, const char *name = "Order")
    {
        ClassSymbol *made = area().cadCollection()->newClass("cad_class", at);
        made->show();
        made->nameLabel()->setText(name);
        // Comes after the name is set, because the size is taken from the labels.
        made->resizeToLabels(1);
        return made;
    }

    CommandLog log;
};

// The selection mixes an open class, a folded one and a note, so the command has to pick out the
// open class alone.
TEST_F(ChangeFoldStateTest, OnlyTheClassesOfTheOtherStateChangeAndUndoGivesBackExactlyThose)
{
    ClassSymbol *order = newClass(FPoint(50, 50));
    ClassSymbol *line = newClass(FPoint(300, 50), "Line");
    EditorComponent *note = node("note", FPoint(50, 300));
    // Folded before the command runs: folding must skip it, and undo must not open it.
    line->setFoldState(1);
    // A horizontal line does not hold the class's height, a vertical one meets its bottom.
    EditorConnector *holds = connect("association", order, line, FPoint(170, 70), FPoint(300, 70));
    // Both ends have x 100, so when folding raises the class's bottom, just the y of this end has
    // to follow.
    EditorConnector *remark = connect("note_conn", note, order, FPoint(100, 300), FPoint(100, 142));
    // Copies from before the fold, since the command moves connector ends.
    const FPoint holdsStart = holds->startPoint(), remarkEnd = remark->endPoint();
    const FRectangle openBox = order->boundingBox();
    order->select();
    line->select();
    note->select();

    ASSERT_EQ(area().changeClassesFoldState(1), 0);
    EXPECT_EQ(order->folded(), 1);
    EXPECT_EQ(line->folded(), 1);
    auto *fold = dynamic_cast<ChangeFoldState *>(area().undoCommand());
    ASSERT_NE(fold, nullptr);
    // line was folded already and the note is no class, which leaves order.
    EXPECT_EQ(fold->changedSymbols(), std::vector<EditorNode *>{order});
    EXPECT_EQ(area().isChanged(), 1);
    EXPECT_EQ(area().changes, 1);
    EXPECT_LT(order->boundingBox().height, openBox.height);
    // Worked out from the folded box instead of a fixed number, so the check does not depend on
    // how high a folded class is.
    EXPECT_EQ(remark->endPoint(), FPoint(100, order->boundingBox().y() + order->boundingBox().height));

    // The same call undoes and, used again, redoes: here order goes from 1 to 0, and the next call
    // takes it back to 1.
    ASSERT_EQ(area().toggleUndo(), 0);
    EXPECT_EQ(order->folded(), 0);
    EXPECT_EQ(line->folded(), 1);
    EXPECT_EQ(order->boundingBox().height, openBox.height);
    EXPECT_EQ(holds->startPoint(), holdsStart);
    EXPECT_EQ(remark->endPoint(), remarkEnd);

    ASSERT_EQ(area().toggleUndo(), 0);
    EXPECT_EQ(order->folded(), 1);
    EXPECT_EQ(line->folded(), 1);
}

// The box of 225 by 172 is set by hand and not taken from the labels, so undo cannot find it by
// laying the class out again; the command must have kept it.
TEST_F(ChangeFoldStateTest, UndoOfAFoldGivesAResizedClassItsSizeBack)
{
    ClassSymbol *order = newClass(FPoint(50, 50));
    order->setBox(FRectangle(FPoint(50, 50), 225, 172));
    order->select();

    ASSERT_EQ(area().changeClassesFoldState(1), 0);
    const FRectangle folded = order->boundingBox();
    // Were the folded box no lower than 172, the comparisons below would prove nothing.
    ASSERT_LT(folded.height, 172);
    ASSERT_EQ(area().toggleUndo(), 0);
    EXPECT_EQ(order->boundingBox(), FRectangle(FPoint(50, 50), 225, 172));
    // A second full round: redo must give the same folded box and the next undo the same 225 by
    // 172, so the kept size must survive being used once.
    ASSERT_EQ(area().toggleUndo(), 0);
    EXPECT_EQ(order->boundingBox(), folded);
    ASSERT_EQ(area().toggleUndo(), 0);
    EXPECT_EQ(order->boundingBox(), FRectangle(FPoint(50, 50), 225, 172));
}

TEST_F(ChangeFoldStateTest, UnfoldingChangesOnlyTheFoldedClasses)
{
    ClassSymbol *order = newClass(FPoint(50, 50));
    ClassSymbol *line = newClass(FPoint(300, 50));
    // Only order starts folded. line is open already, so it must stay out of changedSymbols and
    // still be open after the undo.
    order->setFoldState(1);
    order->select();
    line->select();
    ASSERT_EQ(area().changeClassesFoldState(0), 0);
    EXPECT_EQ(order->folded(), 0);
    EXPECT_EQ(dynamic_cast<ChangeFoldState *>(area().undoCommand())->changedSymbols(),
              std::vector<EditorNode *>{order});
    ASSERT_EQ(area().toggleUndo(), 0);
    EXPECT_EQ(order->folded(), 1);
    EXPECT_EQ(line->folded(), 0);
}

// The fold replaces an undone drawing of an association between the classes, and that drawing
// deletes its hidden connector as it goes: undoing the fold puts back no end of it.
TEST_F(ChangeFoldStateTest, AnUndoneConnectorThatGoesWithTheCommandTheFoldReplacesIsNotPutBack)
{
    ClassSymbol *order = newClass(FPoint(50, 50));
    ClassSymbol *line = newClass(FPoint(300, 50), "Line");
    area().setCurrentSymbol("association");
    // Two clicks draw the association, each 60 to the right of and 60 below the point where a
    // class was placed: 50 + 60 = 110 for order, 300 + 60 = 360 for line.
    for (const FPoint &at : {FPoint(110, 110), FPoint(360, 110)}) {
        move(at);
        press(at);
        release(at);
    }
    // Makes sure that the clicks did draw a connector; without one, the rest would pass for the
    // wrong reason.
    ASSERT_EQ(collection().connectors().count(), 1);
    ASSERT_NE(area().undoCommand(), nullptr);
    ASSERT_EQ(area().toggleUndo(), 0);
    area().setCurrentSymbol("Select");
    order->select();
    ASSERT_EQ(area().changeClassesFoldState(1), 0);
    // The connector is now gone and not merely hidden, so an end of it remembered by the fold
    // would refer to a deleted object.
    EXPECT_EQ(collection().connectors().count(), 0);
    ASSERT_EQ(area().toggleUndo(), 0);  // clean under the address sanitizer
    EXPECT_EQ(order->folded(), 0);
    EXPECT_EQ(line->folded(), 0);
}

TEST_F(ChangeFoldStateTest, ASelectionWithoutAClassIsRefusedAndThePreviousUndoCommandStays)
{
    // Never selected, which shows that the refusal depends on the selection and not on whether the
    // diagram has a class.
    ClassSymbol *order = newClass(FPoint(50, 50));
    EditorComponent *note = node("note", FPoint(50, 300));
    const struct {
        const char *name;
        std::function<void()> select;
    } selections[] = {
        {"only a note", [&] { note->select(); }},
        {"nothing", [] {}},
    };
    for (const auto &s : selections) {
        SCOPED_TRACE(s.name);
        // Without this the note of the first round would still be selected in the round that needs
        // an empty selection.
        area().deselectAll();
        s.select();
        // The area takes ownership on the next line; the plain pointer is kept to check later that
        // the same command is still in place.
        auto *previous = new TestCommand(&area(), &log);
        area().setUndoCommand(std::unique_ptr<UndoCommand>(previous));
        // Drops earlier messages, so that the numbers below come from this call alone.
        ExceptionHandler::current()->clear();
        EXPECT_EQ(area().changeClassesFoldState(1), -1);
        EXPECT_EQ(raisedNumbers(), std::vector<int>{noClassToFold});
        // The count is checked first, so a missing message shows up as -1 against ERROR instead of
        // a read past the end.
        EXPECT_EQ(ExceptionHandler::current()->count() ? ExceptionHandler::current()->at(0).severity() : -1, ERROR);
        EXPECT_EQ(area().undoCommand(), previous);
        EXPECT_EQ(area().isChanged(), 0);
        EXPECT_EQ(order->folded(), 0);
    }
}

TEST_F(ChangeFoldStateTest, ARunningCommandThatCannotEndOrAReadOnlyDiagramChangesNothing)
{
    ClassSymbol *order = newClass(FPoint(50, 50));
    order->select();
    // Stands for a command that refuses to end. The fold has to end a running command before its
    // own edit, so it must give up here.
    area().setCurrentCommand(std::make_unique<TestCommand>(&area(), &log, std::deque<int>{}, 0));
    EXPECT_EQ(area().changeClassesFoldState(1), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{commandCannotEnd});
    EXPECT_EQ(order->folded(), 0);
    EXPECT_EQ(area().undoCommand(), nullptr);

    // The blocking command goes first, or the read-only case would still meet it.
    area().setCurrentCommand(nullptr);
    // Quitting is how the test gets a read-only area, which the next line confirms.
    ASSERT_EQ(area().quit(), 0);
    ASSERT_EQ(area().readOnly(), 1);
    // Made after the quit and selected, so an empty selection cannot be the reason for the
    // refusal.
    ClassSymbol *shown = newClass(FPoint(50, 50));
    shown->select();
    ExceptionHandler::current()->clear();
    EXPECT_EQ(area().changeClassesFoldState(1), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{diagramReadOnly});
    EXPECT_EQ(shown->folded(), 0);
    // A refused fold leaves the selection as it was.
    EXPECT_NE(shown->selection(), nullptr);
    EXPECT_EQ(area().undoCommand(), nullptr);
}

}  // namespace changefoldstate_test
}  // namespace pim
