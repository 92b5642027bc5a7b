// The rule wrapper on the state diagram's real rules, in a state area: refusals are told to the
// user, never raised, and a vertex stands for its connector.

#include "diagram/components/knowledge/checks/diagramcheck.h"
#include "diagram/editor/editorcheck.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/tests/editorfixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using namespace editormessages;
using testing::AreaFixture;

struct EditorCheckTest : AreaFixture<STDArea>, ::testing::Test {
    EditorCheck &check() { return *area().editorCheck(); }
    // What the user was told since the last call, and nothing raised.
    std::vector<int> told()
    {
        std::vector<int> reported;
        for (int number : messenger.reported)
            if (number != 0) reported.push_back(number);
        messenger.reported.clear();
        EXPECT_EQ(ExceptionHandler::current()->count(), 0);
        return reported;
    }
};

TEST_F(EditorCheckTest, OneHistoryStateAllowedCountsOnlyAShownOne)
{
    EditorComponent *super = node("super_state", FPoint(100, 100));
    EXPECT_EQ(check().maxCountOn(super, "super_state", "history_state"), 1);
    EditorComponent *history = connectedNode("history_state", super, FPoint(110, 130));
    history->setShown(0);
    EXPECT_EQ(check().maxCountOn(super, "super_state", "history_state"), 1);
    EXPECT_TRUE(told().empty());
    history->setShown(1);
    EXPECT_EQ(check().maxCountOn(super, "super_state", "history_state"), 0);
    EXPECT_EQ(told(), std::vector<int>{onlyOneAllowed});
    EXPECT_EQ(check().maxCountOn(super, "super_state", "state_region"), 1);
}

// The super state takes the point when a region can be split off there: it clamps the point into
// its body, and refuses only where the body is too narrow for two regions.
TEST_F(EditorCheckTest, ARegionMustFitInsideItsSuperState)
{
    EditorComponent *super = node("super_state", FPoint(100, 100));
    EditorComponent *state = node("state", FPoint(600, 100));
    EXPECT_EQ(check().mustLieInside(super, "super_state", "state_region", FPoint(200, 200)), 1);
    EXPECT_TRUE(told().empty());
    rttiCast<EGraphNode>(super)->setBox(FRectangle(FPoint(100, 100), 40, 200));
    EXPECT_EQ(check().mustLieInside(super, "super_state", "state_region", FPoint(120, 200)), 0);
    EXPECT_EQ(told(), std::vector<int>{mustLieInside});
    EXPECT_EQ(check().mustLieInside(state, "state", "history_state", FPoint(900, 900)), 1);  // no such rule
    EXPECT_EQ(check().allowsMany("super_state", "state_region"), 0);
}

TEST_F(EditorCheckTest, ConnectorsAreJudgedByTheTypeOfTheirEnds)
{
    EditorComponent *from = node("state", FPoint(100, 100));
    EditorComponent *to = node("state", FPoint(400, 100));
    EditorComponent *classNode = node("std_class", FPoint(400, 400));
    EditorConnector *transition = connect("transition", from, to, FPoint(220, 120), FPoint(400, 120));
    EditorSegment *vertex = bend(transition, FPoint(300, 200));

    const struct {
        const char *what;
        int answer;
        std::vector<int> told;
    } cases[] = {
        {"transition from a state", check().mayStartAt(from, "transition"), {}},
        {"transition from a class", check().mayStartAt(classNode, "transition"), {mayNotStart}},
        {"message from a vertex of a transition", check().mayStartAt(vertex, "event_msg"), {}},
        {"message from a vertex to a class", check().mayConnect(vertex, classNode, "event_msg"), {}},
        {"message from a vertex to a state", check().mayConnect(vertex, to, "event_msg"), {mayNotConnect}},
        {"history state on a state", check().mayPlaceOn(from, "history_state"), {mayNotPlace}},
        {"the two questions that tell nothing",
         check().canStartAt(classNode, "transition") + check().canPlaceOn(from, "history_state"),
         {}},
    };
    std::vector<int> expectedAnswers{1, 0, 1, 1, 0, 0, 0};
    // The cases ran in order as the table was built; what each told is in the messenger.
    std::vector<int> allTold;
    for (const auto &c : cases) allTold.insert(allTold.end(), c.told.begin(), c.told.end());
    EXPECT_EQ(told(), allTold);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].answer, expectedAnswers[i]) << cases[i].what;
    EXPECT_EQ(check().mayCreate(&collection(), "state"), 1);
    EXPECT_EQ(check().mayHaveNote(classNode), 1);
}

// No kind's rules hold a type out of a container altogether; a rule set of the test does.
class NoRegions : public DiagramCheck {
public:
    int maxCount(const String &container, const String &type) const override
    {
        return type == "state_region" ? 0 : DiagramCheck::maxCount(container, type);
    }
    bool mayPlaceOn(const String &, const String &) const override { return true; }
};

TEST_F(EditorCheckTest, ALimitOfNoneRefusesEveryOne)
{
    EditorComponent *super = node("super_state", FPoint(100, 100));
    EditorCheck own(std::make_unique<NoRegions>());
    EXPECT_EQ(own.maxCountOn(super, "super_state", "state_region"), 0);
    EXPECT_EQ(told(), std::vector<int>{noneAllowed});
    delete own.setDiagramCheck(std::make_unique<NoRegions>());
}

}  // namespace
}  // namespace pim
