// State nodes: the text of a state becomes hidden activities and internal transitions that
// keep their identity (and so their properties) through commits, follow a reordered text, and
// stay untouched by a refused one; the text is built again from them in their order; and the
// separator under the name ends on the rounded outline, or shows no line in the OMT look.

#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/nodes/compartinfo.h"
#include "diagram/components/tests/statefixture.h"
#include "diagram/image/fiproperty.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/objects/grzigzagline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

struct StateNodesTest : testing::StateFixture {
    StateNodesTest() { symbol = state<StateSymbol>("state", FRectangle(FPoint(10, 20), 120, 40)); }
    // Commits the text and answers the hidden nodes' types and stored indexes, "activity 0".
    std::vector<std::string> commitText(const char *text)
    {
        symbol->textLabel()->setText(text);
        symbol->commit();
        return described();
    }
    std::vector<std::string> described()
    {
        std::vector<std::string> nodes;
        for (ReuseNono *node : symbol->hiddenNodes())
            nodes.push_back(std::string(node->FIComponent::type().view()) + " " + std::to_string(int(node->x())));
        return nodes;
    }
    std::vector<ReuseNono *> hidden()
    {
        std::vector<ReuseNono *> nodes;
        for (ReuseNono *node : symbol->hiddenNodes()) nodes.push_back(node);
        return nodes;
    }
    std::string shownText() { return std::string(symbol->textLabel()->text().view()); }

    StateSymbol *symbol;
};

TEST_F(StateNodesTest, AStateSymbolHasItsNameAndTextInTwoCompartmentsAndVerifiesItsText)
{
    ASSERT_NE(symbol->nameLabel(), nullptr);
    ASSERT_NE(symbol->textLabel(), nullptr);
    EXPECT_EQ(symbol->compartments().count(), 2);
    EXPECT_EQ(symbol->compartments()[1]->label, symbol->textLabel());
    EXPECT_EQ(symbol->textLabel()->verifier(), symbol);
    EXPECT_TRUE(symbol->textLabel()->acceptText("do/ work\nentry / count := 0"));
    const MessageMark mark;
    EXPECT_FALSE(symbol->textLabel()->acceptText("do/ work )"));
    ASSERT_TRUE(mark.raised());
    EXPECT_EQ(ExceptionHandler::current()->messages().last()->number(), componentmessages::textRefused);
    mark.drop();
    auto *plain = state<StateNode>("name_state", FRectangle(FPoint(0, 0), 120, 40));
    EXPECT_EQ(plain->compartments().count(), 1);
    EXPECT_NE(plain->nameLabel(), nullptr);
    EXPECT_EQ(plain->rebuild("anything )", 1), 0);
}

TEST_F(StateNodesTest, TextsBecomeHiddenNodesInTheirOrder)
{
    const struct {
        const char *text;
        std::vector<std::string> nodes;
    } cases[] = {
        {"do/ work", {"activity 0"}},
        {"do/ work\nentry / count := 0\n", {"activity 0", "state_action 1"}},
        {"do/ a\ndo/ a\ne1 [x > 0] / f ^ t.s\n", {"activity 0", "activity 1", "state_action 2"}},
        {"", {}},
    };
    for (const auto &c : cases) EXPECT_EQ(commitText(c.text), c.nodes) << c.text;
}

TEST_F(StateNodesTest, ActivitiesOfOneNameAreReusedInOrderAndInternalTransitionsKeepTheirNodes)
{
    commitText("do/ a\ndo/ a\nev(x) / f\nentry / g\n");
    const std::vector<ReuseNono *> first = hidden();
    first[2]->setProperty("colour", "red");
    for (int round = 0; round < 2; ++round) {
        commitText("do/ a\ndo/ a\nev(x) / f\nentry / g\n");
        EXPECT_EQ(hidden(), first) << round;
    }
    EXPECT_EQ(first[2]->getProperty("colour"), "red");
    EXPECT_EQ(std::string(first[2]->FIComponent::findLabel("event")->value().view()), "ev(x) ");
    EXPECT_EQ(testing::referencesOf(*first[3]->FIComponent::findLabel("event")), "rs entry 0+6");
}

// An unchanged activity keeps its node and its reference, 'do' alone too; another name gets a
// node of its own.
TEST_F(StateNodesTest, AnUnchangedActivityKeepsItsReferenceOverCommits)
{
    commitText("do/ work\ndo\n");
    const std::vector<ReuseNono *> nodes = hidden();
    ASSERT_EQ(nodes.size(), 2u);
    FILabel *named = nodes[0]->FIComponent::labels().first();
    ASSERT_EQ(named->itemRefs().count(), 1);
    const FICompItemRef *reference = named->itemRefs().first();
    for (int round = 0; round < 2; ++round) {
        commitText("do/ work\ndo\n");
        ASSERT_EQ(hidden(), nodes);
        EXPECT_EQ(named->itemRefs().count(), 1);
        EXPECT_EQ(named->itemRefs().first(), reference) << round;
        EXPECT_TRUE(nodes[1]->FIComponent::labels().first()->itemRefs().isEmpty());
    }
    commitText("do/ rest\ndo\n");  // another activity: another node
    EXPECT_EQ(testing::referencesOf(*hidden()[0]->FIComponent::labels().first()), "pe rest 4+5");
    EXPECT_EQ(hidden()[1], nodes[1]);
}

// An event that no reference names (none at all, or one of two words), and an activity
// without a name.
TEST_F(StateNodesTest, InternalTransitionsWithoutANamedEventAndUnnamedActivitiesKeepTheirNodes)
{
    for (const char *text : {"/ f\n", "a b / f\n", "/ f\n/ g\n", "do", "do /", "do /\ndo / a\ndo /"}) {
        commitText(text);
        const std::vector<ReuseNono *> first = hidden();
        first[0]->setProperty("colour", "red");
        for (int round = 0; round < 2; ++round) {
            commitText(text);
            EXPECT_EQ(hidden(), first) << text << round;
        }
        EXPECT_EQ(first[0]->getProperty("colour"), "red") << text;
        commitText("");
    }
}

TEST_F(StateNodesTest, ReorderingTheTextSwapsTheStoredIndexesAndTheRebuiltTextFollows)
{
    commitText("do/ work\nev / f\n");
    const std::vector<ReuseNono *> before = hidden();
    EXPECT_EQ(commitText("ev / f\ndo/ work\n"), (std::vector<std::string>{"state_action 0", "activity 1"}));
    EXPECT_EQ(hidden(), (std::vector<ReuseNono *>{before[1], before[0]}));
    symbol->textLabel()->setText("stale");
    symbol->prepare();
    EXPECT_EQ(shownText(), "ev / f\ndo/ work\n");  // the UML look shows the activity with '/'
    {
        testing::ScopedSetting look("Q5_diagram_look", "OMT");
        symbol->prepare();
        EXPECT_EQ(shownText(), "ev / f\ndo: work\n");
    }
}

TEST_F(StateNodesTest, ARefusedTextKeepsEveryHiddenNode)
{
    commitText("do/ work\nev / f\n");
    const std::vector<ReuseNono *> before = hidden();
    const MessageMark mark;
    // The refused text would have claimed the transition and made a node for 'other' before
    // failing: neither happens.
    EXPECT_EQ(commitText("do/ other\nev / g\n)("), (std::vector<std::string>{"activity 0", "state_action 1"}));
    EXPECT_TRUE(mark.raised());
    mark.drop();
    EXPECT_EQ(hidden(), before);
    EXPECT_EQ(std::string(before[0]->FIComponent::findLabel("name")->value().view()), "do: work\n");
    EXPECT_EQ(std::string(before[1]->FIComponent::findLabel("action")->value().view()), "/ f\n");
}

TEST_F(StateNodesTest, TheEventNameEndsAtTheFirstDelimiter)
{
    const struct {
        const char *event;
        const char *name;
    } cases[] = {{"ev", "ev"}, {" ev(x) ", "ev"}, {"a:b", "a"}, {"[g]", ""}, {"e,f", "e"},
                 {"e/f", "e"}, {"e\nf", "e"},     {"", ""},     {"  ", ""},  {"e]", "e"}};
    for (const auto &c : cases) EXPECT_EQ(StateSymbol::eventName(c.event), c.name) << c.event;
}

struct StateSeparatorTest : testing::StateFixture {};

TEST_F(StateSeparatorTest, TheSeparatorEndsOnTheRoundedOutlineNearACorner)
{
    auto *symbol = state<StateSymbol>("state", FRectangle(FPoint(0, 0), 120, 40));
    const GrZigZagLine *line = symbol->separators()[0];
    // Font 10: the empty name two lines high, so the separator lies at 20; the radius is a fifth
    // of the height.
    const struct {
        float height;
        float inset;
    } cases[] = {{40, 0}, {26, 0}, {23, 0.28723f}, {21, 1.47971f}, {20, 4}};
    for (const auto &c : cases) {
        symbol->setBox(FRectangle(FPoint(0, 0), 120, c.height));
        EXPECT_NEAR(line->point(0)->x, c.inset, 1e-4) << c.height;
        EXPECT_NEAR(line->point(1)->x, 119 - c.inset, 1e-4) << c.height;
        EXPECT_FLOAT_EQ(line->point(0)->y, 20);
    }
    EXPECT_FLOAT_EQ(StateNode::cornerInset(-3, 8), 8);
    EXPECT_FLOAT_EQ(StateNode::cornerInset(8.9f, 8), 0);
}

TEST_F(StateSeparatorTest, TheOmtLookShowsNoSeparatorLineInAState)
{
    testing::ScopedSetting look("Q5_diagram_look", "OMT");
    auto *symbol = state<StateSymbol>("state", FRectangle(FPoint(0, 0), 120, 40));
    const GrZigZagLine *line = symbol->separators()[0];
    EXPECT_EQ(*line->point(0), *line->point(1));
    EXPECT_FLOAT_EQ(line->point(0)->x, 0);
}

}  // namespace
}  // namespace pim
