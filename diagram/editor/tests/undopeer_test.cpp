// Commands whose layout moves other components, saved to the repository's test peer: what the
// peer decoded from the save of each state of the command undone and redone is what it decoded
// from the diagram before the command, or from the one after it. Each state is saved from its
// own peer, so that no save names what an earlier one stored.

#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/stdarea.h"
#include "diagram/editor/tests/connectorfixture.h"
#include "diagram/editor/tests/editorpeer.h"
#include "repository/content/node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pim {
namespace {

using testing::insideOf;

template <class Kind> struct SavedState : testing::AreaPeer<Kind> {
    explicit SavedState(const char *parts) : testing::AreaPeer<Kind>(parts, "", 700, 500) {}

    EditorComponent *node(std::uint32_t serial)
    {
        return dynamic_cast<EditorComponent *>(this->collection().findNode(Node(testing::peerId("Node", serial))));
    }
    void click(const FPoint &at)
    {
        this->move(at);
        this->press(at);
        this->release(at);
    }
};

template <class Kind> using Command = std::function<void(SavedState<Kind> &)>;

// The save of the diagram after the command, undone the number of times; without a command, the
// save of the diagram as loaded.
template <class Kind> std::string savedAfter(const char *parts, const Command<Kind> &command, int toggles)
{
    SavedState<Kind> state(parts);
    EXPECT_EQ(state.area().edit(testing::orders()), 0);
    if (command) {
        command(state);
        EXPECT_NE(state.area().undoCommand(), nullptr) << "not kept";
    }
    for (int i = 0; i < toggles; ++i) EXPECT_EQ(state.area().toggleUndo(), 0);
    EXPECT_EQ(state.area().save(), 0);
    const std::vector<std::string> sent = state.saves();
    return sent.empty() ? std::string() : sent.back();
}

template <class Kind> void expectSavedBeforeAndAfter(const char *parts, const Command<Kind> &command)
{
    const std::string before = savedAfter<Kind>(parts, nullptr, 0);
    const std::string after = savedAfter<Kind>(parts, command, 0);
    EXPECT_NE(after, before) << "nothing changed";
    for (int toggles = 1; toggles <= 3; ++toggles)
        EXPECT_EQ(savedAfter<Kind>(parts, command, toggles), toggles % 2 ? before : after)
            << "after " << toggles << " toggles";
}

// A class named "Order" and another, joined by an association.
const char *const classParts = R"(,
       "nodes": [{"serial": 130, "type": "cad_class", "x": 40, "y": 40, "sizeX": 120, "sizeY": 92},
                 {"serial": 131, "type": "cad_class", "x": 400, "y": 40, "sizeX": 80, "sizeY": 40}],
       "connectors": [{"serial": 140, "type": "association", "from": 130, "to": 131, "endX": 400, "endY": 60}],
       "segments": [{"serial": 150, "type": "Segment", "connector": 140, "startX": 160, "startY": 60}],
       "labels": [{"serial": 160, "component": 130, "type": "name", "value": "Order"}])";

TEST(UndoPeerTest, AClassGrownByItsNameSavesItsSizeAndNameBackAndForth)
{
    expectSavedBeforeAndAfter<CADArea>(classParts, [](SavedState<CADArea> &state) {
        const VtList<FILabel> &labels = state.node(130)->fiComponent()->labels();
        ASSERT_FALSE(labels.isEmpty());
        state.clickInto(dynamic_cast<EditorLabel *>(labels.first()));
        state.key(EndKey);
        for (char typed : std::string(" Line Of A Long Invoice")) state.key(CharacterKey, typed);
        state.click(FPoint(600, 400));
    });
}

// A super state with a transition to a state on its right.
const char *const superStateParts = R"(,
       "nodes": [{"serial": 130, "type": "super_state", "x": 40, "y": 40, "sizeX": 200, "sizeY": 160},
                 {"serial": 131, "type": "state", "x": 400, "y": 100, "sizeX": 120, "sizeY": 40}],
       "connectors": [{"serial": 140, "type": "transition", "from": 130, "to": 131, "endX": 400, "endY": 120}],
       "segments": [{"serial": 150, "type": "Segment", "connector": 140, "startX": 240, "startY": 120}],
       "labels": [{"serial": 160, "component": 130, "type": "name", "value": "running"}])";

TEST(UndoPeerTest, ARegionSplittingASuperStateSavesItsRegionsBackAndForth)
{
    expectSavedBeforeAndAfter<STDArea>(superStateParts, [](SavedState<STDArea> &state) {
        state.area().setCurrentSymbol("state_region");
        state.click(insideOf(state.node(130)));
    });
}

}  // namespace
}  // namespace pim
