// The group commands against the repository's test peer: a save after a move, a copy and a
// deletion, each done or undone, sends what that state says, the command dropped at the save.

#include "diagram/editor/commands/groups/copygroup.h"
#include "diagram/editor/commands/groups/deletegroup.h"
#include "diagram/editor/tests/editorpeer.h"
#include "diagram/image/graph/finode.h"
#include "repository/content/node.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using Edit = void (*)(EditorArea &area, EditorComponent *shipping);

// Finishes the gesture that moveSelection or copySelection began: the motion brings the pointer to
// the point with no button held, then the left release there places the components.
void releaseAt(EditorArea &area, const FPoint &at)
{
    MouseMoveEvent motion(PointerMotion, 0, at);
    area.motionEvent(motion);
    ButtonEvent release(LeftButtonRelease, 0, at);
    area.buttonEvent(release);
}

void moveShipping(EditorArea &area, EditorComponent *shipping)
{
    shipping->select();
    // A failed ASSERT here leaves only this helper; the test body still goes on to toggle and
    // save.
    ASSERT_EQ(area.moveSelection(), 0);
    releaseAt(area, FPoint(520, 300));
}

void copyShipping(EditorArea &area, EditorComponent *shipping)
{
    shipping->select();
    ASSERT_EQ(area.copySelection(), 0);
    releaseAt(area, FPoint(460, 320));
}

void deleteShipping(EditorArea &area, EditorComponent *shipping)
{
    shipping->select();
    // Unlike a move or a copy, a deletion needs no pointer event to complete.
    ASSERT_EQ(area.deleteSelection(), 0);
}

struct Saved {
    const char *name;
    Edit edit;
    // Calls of toggleUndo after the edit: 0 leaves it done, 1 undoes it, 2 redoes it.
    int toggles;
    // Fragments that must each occur in the saved text; an empty list checks nothing.
    std::vector<const char *> sent;
    std::vector<const char *> notSent;
};

TEST(GroupCommandsPeerTest, ASaveSendsWhatTheDoneOrUndoneStateSays)
{
    // Both placed positions lie 60 left of and 30 above the release point: 520,300 gives 460,270
    // for the move, and 460,320 gives 400,290 for the copy.
    const Saved rows[] = {
        {"a move", moveShipping, 0, {"Changed Node#131 - type=state x=460 y=270"}, {}},
        {"a move undone", moveShipping, 1, {}, {"Node#131 - type=state x=460"}},
        {"a copy placed", copyShipping, 0, {"New new1 - type=state x=400 y=290"}, {}},
        {"a copy undone", copyShipping, 1, {}, {"New new1"}},
        {"a deletion", deleteShipping, 0, {"Deleted Node#131", "Deleted Connector#140"}, {}},
        {"a deletion undone and redone", deleteShipping, 2, {"Deleted Node#131", "Deleted Connector#140"}, {}},
        {"a deletion undone", deleteShipping, 1, {}, {"Deleted"}},
    };
    for (const Saved &row : rows) {
        SCOPED_TRACE(row.name);
        // A new peer for each row keeps one row's edits and saves out of the next.
        testing::AreaPeer<STDArea> peer;
        ASSERT_EQ(peer.area().edit(testing::orders()), 0);
        peer.area().setGridDelta(10);
        peer.area().setDrawingSize(800, 600);
        auto *shipping = rttiCast<EditorComponent>(peer.collection().findNode(Node(testing::peerId("Node", 131))));
        ASSERT_NE(shipping, nullptr);
        row.edit(peer.area(), shipping);
        for (int i = 0; i < row.toggles; ++i) ASSERT_EQ(peer.area().toggleUndo(), 0);
        ASSERT_EQ(peer.area().save(), 0);
        const std::vector<std::string> sent = peer.saves();
        // Undone rows must also send exactly one save, and the checks below index sent[0].
        ASSERT_EQ(sent.size(), 1u);
        for (const char *part : row.sent) EXPECT_NE(sent[0].find(part), std::string::npos) << part << "\n" << sent[0];
        for (const char *part : row.notSent)
            EXPECT_EQ(sent[0].find(part), std::string::npos) << part << "\n" << sent[0];
    }
}

}  // namespace
}  // namespace pim
