// Transitions and complex transitions of state diagrams: one drawn text split into four hidden
// labels at the commit and joined again at the restore, refused texts, where a complex
// transition answers its label and what a copy of it takes; the state names, whose one
// reference is made once and kept over renames; and history states inside their super state.

#include "diagram/components/state/complextransnode.h"
#include "diagram/components/labels/diagquallabel.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/state/historystate.h"
#include "diagram/components/state/stdcompcollection.h"
#include "diagram/components/tests/statefixture.h"
#include "diagram/components/state/transitconnector.h"
#include "diagram/image/ficompitemref.h"
#include "graphics/objects/shapes/grtextcircle.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

using testing::factOf;
using testing::referencesOf;
using testing::testStyle;
using wire::raisedNumbers;

struct TransitionTest : testing::ComponentFixture {
    TransitionTest() { collection.setDevice(&device); }

    TransitConnector *transition()
    {
        auto *made = rttiCast<TransitConnector>(collection.newConnector("transition", FPoint(0, 0), nullptr, nullptr));
        made->setEndPoint(FPoint(200, 0));
        made->show();
        return made;
    }
    ComplexTransNode *bar(const char *type, const FPoint &at)
    {
        auto *made = rttiCast<ComplexTransNode>(collection.newNode(type, at));
        made->show();
        return made;
    }
    // The four hidden parts, "event|condition|action|send_clause".
    static std::string partsOf(FIComponent *component)
    {
        std::string parts;
        for (const char *type : {"event", "condition", "action", "send_clause"}) {
            if (type != std::string("event")) parts += "|";
            if (const FILabel *label = component->findLabel(type)) parts += label->value().view();
        }
        return parts;
    }
    // Commits the text as the user left it, then restores as after a save.
    template <class Component> void commitText(Component *component, const char *text)
    {
        component->textLabel()->setText(text);
        component->commitLabels();
    }

    GrRecordingDevice device;
    STDCompCollection collection{testing::testResources(), &testing::thickTestPen};
};

const char *const fullExample = "e(a) [x > 0] / y := f(b), g ^ t.s(c)";

TEST_F(TransitionTest, ANewTransitionShowsOneBlankInItsVerifiedTextLabel)
{
    TransitConnector *made = transition();
    ASSERT_NE(made->textLabel(), nullptr);
    EXPECT_EQ(made->textLabel()->text(), " ");
    EXPECT_EQ(made->textLabel()->component(), static_cast<FIComponent *>(made->headSegment()));
    EXPECT_EQ(made->textLabel()->verifier(), static_cast<LabelVerifier *>(made));
    EXPECT_EQ(partsOf(made), "|||");
    EXPECT_EQ(made->hasLabels(), 1);
    EXPECT_EQ(made->isEmbedded(), 1);
}

TEST_F(TransitionTest, TheFullExampleSplitsInFourAndIsShownJoinedAgain)
{
    TransitConnector *made = transition();
    commitText(made, fullExample);
    EXPECT_EQ(partsOf(made), "e(a) |[x > 0] |/ y := f(b), g |^ t.s(c)");
    EXPECT_EQ(referencesOf(*made->findLabel("event")), "pe e 0+1, de a 2+1");
    // The text label itself is never stored: the parts are the content.
    EXPECT_EQ(made->textLabel()->value(), "");
    made->textLabel()->setText("scribbled");
    made->restoreLabels();
    EXPECT_EQ(made->textLabel()->text(), fullExample);
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(TransitionTest, AnEmptyTextCommitsAndClearsTheFourLabels)
{
    for (const char *type : {"transition", "bar"}) {
        SCOPED_TRACE(type);
        EditorComponent *component;
        if (type == std::string("transition")) {
            TransitConnector *made = transition();
            commitText(made, fullExample);
            commitText(made, "");
            component = made;
        } else {
            ComplexTransNode *made = bar("hor_compl_trans", FPoint(0, 0));
            commitText(made, fullExample);
            commitText(made, "");
            component = made;
        }
        EXPECT_EQ(partsOf(component->fiComponent()), "|||");
        EXPECT_TRUE(component->fiComponent()->findLabel("event")->itemRefs().isEmpty());
        EXPECT_TRUE(raisedNumbers().empty());
    }
}

TEST_F(TransitionTest, AnUnreadableTextIsRefusedWith251007AndLeavesTheHiddenLabels)
{
    TransitConnector *made = transition();
    commitText(made, fullExample);
    const FICompItemRef *event = made->findLabel("event")->itemRefs().first();
    // Each reads a transition first and then stops before the end.
    for (const char *text : {"e / a ]", "e [x] [y]", "e ^ t.s"}) {
        SCOPED_TRACE(text);
        ExceptionHandler::current()->clear();
        EXPECT_FALSE(made->textLabel()->acceptText(text));
        EXPECT_EQ(raisedNumbers(), std::vector<int>{251007});
        ExceptionHandler::current()->clear();
        commitText(made, text);
        EXPECT_EQ(raisedNumbers(), std::vector<int>{251007});
        EXPECT_EQ(partsOf(made), "e(a) |[x > 0] |/ y := f(b), g |^ t.s(c)");
        EXPECT_EQ(made->findLabel("event")->itemRefs().first(), event);
    }
    ExceptionHandler::current()->clear();
    EXPECT_TRUE(made->textLabel()->acceptText("e / a"));
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(TransitionTest, ATransitionAnswersTheLabelOfItsLastLabelledSegment)
{
    TransitConnector *made = transition();
    EXPECT_EQ(made->labelAt(FPoint(150, 0)), made->textLabel());
    auto *second = rttiCast<EditorSegment>(collection.newSegment("Segment", FPoint(100, 0), made, made->headSegment()));
    second->show();
    EXPECT_EQ(made->labelAt(FPoint(150, 0)), made->textLabel());
    // A copy's text label waits for the commit: copying takes nothing.
    TransitConnector *other = transition();
    commitText(other, "e / a");
    other->restoreLabels();
    made->copyLabelTexts(other);
    EXPECT_EQ(made->textLabel()->text(), " ");
}

TEST_F(TransitionTest, AComplexTransitionAnswersItsTextLabelAtAnyPoint)
{
    ComplexTransNode *made = bar("ver_compl_trans", FPoint(100, 100));
    FILabel *text = made->findLabel("editor_only");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(made->textLabel(), text);
    for (const FPoint &point : {FPoint(101, 130), FPoint(0, 0), FPoint(-5000, 9e9f)}) {
        EXPECT_EQ(made->labelAt(point), text);
    }
    EXPECT_EQ(made->primaryLabel(nullptr), text);
    EXPECT_EQ(made->secondaryLabel(text), text);
    // Below the lower end, as the collection anchors a vertical bar.
    made->placeLabels();
    const FRectangle placed = dynamic_cast<EditorLabel *>(text)->getBox();
    EXPECT_FLOAT_EQ(placed.center().x, 101.5f);
    EXPECT_FLOAT_EQ(placed.y(), 164);
}

TEST_F(TransitionTest, TheTransitionsOfAForkMeetTheBarSideBySide)
{
    // A vertical bar (100, 100) 3 x 60 and a horizontal one (300, 100) 60 x 3: the side facing
    // the other end, level with it, clamped to the bar's ends.
    ComplexTransNode *vertical = bar("ver_compl_trans", FPoint(100, 100));
    ComplexTransNode *horizontal = bar("hor_compl_trans", FPoint(300, 100));
    const struct {
        ComplexTransNode *bar;
        FPoint far;
        FPoint met;
    } cases[] = {
        {vertical, FPoint(300, 120), FPoint(103, 120)},   {vertical, FPoint(300, 150), FPoint(103, 150)},
        {vertical, FPoint(0, 130), FPoint(100, 130)},     {vertical, FPoint(300, 0), FPoint(103, 100)},
        {vertical, FPoint(0, 900), FPoint(100, 160)},     {horizontal, FPoint(310, 0), FPoint(310, 100)},
        {horizontal, FPoint(350, 400), FPoint(350, 103)}, {horizontal, FPoint(900, 400), FPoint(360, 103)},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(::testing::Message() << row.far.x << "," << row.far.y);
        EXPECT_EQ(row.bar->attachPoint(row.far), row.met);
    }
}

TEST_F(TransitionTest, ACopiedComplexTransitionTakesOnlyItsText)
{
    ComplexTransNode *original = bar("hor_compl_trans", FPoint(0, 0));
    commitText(original, fullExample);
    original->restoreLabels();
    ComplexTransNode *copy = bar("hor_compl_trans", FPoint(0, 100));
    copy->copyLabelTexts(original);
    EXPECT_EQ(copy->textLabel()->text(), fullExample);
    EXPECT_EQ(partsOf(copy), "|||");
    copy->commitLabels();
    EXPECT_EQ(partsOf(copy), partsOf(original));
}

TEST_F(TransitionTest, AStateRenamedBlankLosesItsReferenceAndAnotherNameKeepsIt)
{
    // A diagram of no file: the name is qualified by nothing, and no request goes out.
    testing::TestImage unfiled{OBID()};
    testing::TestComponent state(&unfiled, "state");
    auto *name = new DiagQualLabel(&state, factOf("state", "name"), &collection, FPoint(), &testStyle, &testStyle);
    const struct {
        const char *text;
        const char *references;
        bool sameReference;  // as after the previous step
    } steps[] = {
        {"Idle", "st Idle -1+-1", false},
        {"Waiting", "st Waiting -1+-1", true},
        {"  \t ", "", false},
        {"Busy", "st Busy -1+-1", false},
    };
    const FICompItemRef *previous = nullptr;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.text);
        name->setText(step.text);
        name->commitText();
        EXPECT_EQ(name->value(), step.text);
        EXPECT_EQ(referencesOf(*name), step.references);
        const FICompItemRef *reference = name->itemRefs().isEmpty() ? nullptr : name->itemRefs().first();
        if (step.sameReference) {
            EXPECT_EQ(reference, previous);
        }
        previous = reference;
    }
}

TEST_F(TransitionTest, AHistoryStateStaysInsideItsSuperStateWhenItsLetterGrows)
{
    FontColor letter{FontSpec("Courier", 0, 10, 0), Color(0, 0, 0), Color(255, 255, 255)};
    auto *superState =
        new testing::BoxNode(&collection, &collection, "super_state", FRectangle(FPoint(0, 0), 200, 200));
    superState->show();
    auto *history = new HistoryState(
        &collection, CompKnowledgeDB::findCompFact("history_state"),
        new GrTextCircle(&collection, "H", &letter, &testing::testPen, FPoint(170, 170), 20), superState);
    history->show();
    collection.layoutAll();
    const FRectangle small = history->boundingBox();
    ASSERT_EQ(small.origin, FPoint(170, 170));
    ASSERT_LT(small.width, 30);

    // Four times the font, as a zoom would give: the circle outgrows the corner it sat in.
    letter.font = FontSpec("Courier", 0, 40, 0);
    collection.layoutAll();
    const FRectangle grown = history->boundingBox();
    EXPECT_GT(grown.width, 50);
    EXPECT_FLOAT_EQ(grown.x() + grown.width, 200);
    EXPECT_FLOAT_EQ(grown.y() + grown.height, 200);

    // Moving the super state takes it along at its new place.
    rttiCast<EGraphNode>(superState)->moveTo(FPoint(100, 50));
    EXPECT_EQ(history->boundingBox().origin, grown.origin + FPoint(100, 50));
}

}  // namespace
}  // namespace pim
