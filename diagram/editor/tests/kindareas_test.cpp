// The per-kind areas: the resources they lend their collections, their tool mappings, their
// underlined styles and pens, and the centring every area shares.

#include "diagram/components/collaboration/codcompcollection.h"
#include "diagram/components/sequence/etdcompcollection.h"
#include "diagram/components/state/stdcompcollection.h"
#include "diagram/editor/commands/centerdiagram.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/tests/editorfixture.h"
#include "foundation/messenger.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::AreaFixture;

template <class Kind> void expectSharedResources(AreaFixture<Kind> &fixture)
{
    CompCollection &collection = fixture.collection();
    Kind &area = fixture.area();
    EXPECT_EQ(collection.textStyle(1), &area.normalStyle());
    EXPECT_EQ(collection.textStyle(2), &area.normalSelectedStyle());
    EXPECT_EQ(collection.brush(1), &area.foregroundBrush());
    EXPECT_EQ(collection.brush(2), &area.backgroundBrush());
    EXPECT_EQ(collection.brush(3), &area.selectionBrush());
    EXPECT_EQ(collection.pen(1), &area.solidPen());
    EXPECT_EQ(collection.device(), &area);
    EXPECT_NE(area.editorCheck(), nullptr);
}

TEST(KindAreasTest, EachCollectionDrawsWithTheAreasOwnResources)
{
    AreaFixture<STDArea> states;
    AreaFixture<ETDArea> sequence;
    AreaFixture<CODArea> collaboration;
    expectSharedResources(states);
    expectSharedResources(sequence);
    expectSharedResources(collaboration);
    EXPECT_EQ(states.area().stdCollection()->thickPen(), &states.area().widePen());
    EXPECT_EQ(states.area().stdCollection()->verticalSeparator(), 1);
    ETDCompCollection *events = sequence.area().etdCollection();
    EXPECT_EQ(events->underlinedText(), &sequence.area().underlined().text);
    EXPECT_EQ(events->underlinedEditText(), &sequence.area().underlined().selectedText);
    EXPECT_EQ(events->initiatorPen(), &sequence.area().widePen());
    EXPECT_EQ(events->terminationPen(), &sequence.area().mediumPen());
    EXPECT_EQ(sequence.area().widePen().width, 3);
    EXPECT_EQ(sequence.area().mediumPen().width, 2);
}

TEST(KindAreasTest, TheKnowledgeIsBuiltOnceForEveryArea)
{
    AreaFixture<STDArea> first;
    const CompFact *state = CompKnowledgeDB::findCompFact("state");
    ASSERT_NE(state, nullptr);
    AreaFixture<STDArea> second;
    EXPECT_EQ(CompKnowledgeDB::findCompFact("state"), state);
    second.area().setCurrentSymbol("state");
    EXPECT_EQ(second.area().currentFact(), state);
    EXPECT_EQ(second.area().toolKind(), 1);
    second.area().setCurrentSymbol("no such tool");
    EXPECT_EQ(second.area().currentFact(), nullptr);
    EXPECT_EQ(second.area().toolKind(), 0);
}

TEST(KindAreasTest, CollaborationMessageToolsChooseTheMessageAndItsParameters)
{
    AreaFixture<CODArea> fixture;
    CODArea &area = fixture.area();
    CODCompCollection &collaboration = *area.codCollection();
    const struct {
        const char *tool;
        const char *direction;
        const char *type;
    } cases[] = {
        {"bfsldmsg", "backward", "nested"}, {"ffsldmsg", "forward", "nested"},
        {"bfstkmsg", "backward", "flat"},   {"ffstkmsg", "forward", "flat"},
        {"bhstkmsg", "backward", "asynchronous"}, {"fhstkmsg", "forward", "asynchronous"},
    };
    for (const auto &c : cases) {
        area.setCurrentSymbol(c.tool);
        EXPECT_EQ(area.currentSymbol(), "cod_message");
        EXPECT_EQ(collaboration.newMessageDirection, c.direction);
        EXPECT_EQ(collaboration.newMessageType, c.type);
    }
    area.setCurrentSymbol("Select");  // the parameters stay
    EXPECT_EQ(collaboration.newMessageType, "asynchronous");
    area.setCurrentStartStereoType("<<global>>");
    area.setCurrentEndStereoType("<<local>>");
    EXPECT_EQ(area.currentStartStereoType(), "<<global>>");
    EXPECT_EQ(collaboration.newStartStereotype, "<<global>>");
    EXPECT_EQ(collaboration.newEndStereotype, "<<local>>");
}

TEST(KindAreasTest, SequenceMessageToolsChooseTheEventConnectorAndItsKind)
{
    AreaFixture<ETDArea> fixture;
    ETDArea &area = fixture.area();
    const struct {
        const char *tool;
        const char *type;
    } cases[] = {{"etd_async", "asynchronous"}, {"Select", "asynchronous"}, {"etd_event", "nested"},
                 {"etd_flat", "flat"},          {"etd_return", "return"},    {"note", "return"}};
    for (const auto &c : cases) {
        area.setCurrentSymbol(c.tool);
        EXPECT_EQ(area.etdCollection()->newMessageType(), c.type) << c.tool;
    }
    area.setCurrentSymbol("etd_flat");
    EXPECT_EQ(area.currentSymbol(), "etd_event");
    EXPECT_EQ(area.toolKind(), 4);
}

TEST(KindAreasTest, StateSeparatorToolsChooseTheRegionAndItsOrientation)
{
    AreaFixture<STDArea> fixture;
    STDArea &area = fixture.area();
    area.setCurrentSymbol("hor_state_sep");
    EXPECT_EQ(area.currentSymbol(), "state_region");
    EXPECT_EQ(area.stdCollection()->verticalSeparator(), 0);
    area.setCurrentSymbol("Select");
    EXPECT_EQ(area.stdCollection()->verticalSeparator(), 0);
    area.setCurrentSymbol("ver_state_sep");
    EXPECT_EQ(area.stdCollection()->verticalSeparator(), 1);
    const Color red(255, 0, 0);
    area.setAreaForeground(red);
    EXPECT_EQ(area.widePen().color, red);
    EXPECT_EQ(area.solidPen().color, red);
}

TEST(KindAreasTest, UnderlinedStylesFollowTheColoursAndTheNormalFont)
{
    AreaFixture<CODArea> fixture;
    CODArea &area = fixture.area();
    EXPECT_EQ(area.underlined().text.font.underline, 1);
    const Color red(255, 0, 0), grey(128, 128, 128), green(0, 255, 0);
    area.setAreaForeground(red);
    EXPECT_EQ(area.underlined().text.foreground, red);
    EXPECT_EQ(area.underlined().selectedText.foreground, Color(0, 0, 255));
    area.setAreaBackground(grey);
    EXPECT_EQ(area.underlined().text.background, grey);
    EXPECT_EQ(area.underlined().selectedText.background, grey);
    area.setAreaSelectionColor(green);
    EXPECT_EQ(area.underlined().selectedText.foreground, green);
    EXPECT_EQ(area.normalSelectedStyle().foreground, green);
    area.setNormalFont(FontSpec("Arial-bold-20-0"));
    EXPECT_EQ(area.underlined().text.font.asString(), "Arial-bold-20-1");
    EXPECT_EQ(area.underlined().selectedText.font.asString(), "Arial-bold-20-1");
    EXPECT_EQ(area.normalFont().asString(), "Arial-bold-20-0");
    area.setBoldFont(FontSpec("Arial-bold-30-0"));
    EXPECT_EQ(area.underlined().text.font.asString(), "Arial-bold-20-1");
}

struct CenterDiagramTest : AreaFixture<STDArea>, ::testing::Test {};

TEST_F(CenterDiagramTest, AnEmptyDiagramGetsTheSmallestDrawing)
{
    EXPECT_EQ(area().center(), 0);
    EXPECT_EQ(area().drawingWidth(), 1600);
    EXPECT_EQ(area().drawingHeight(), 1600);
}

TEST_F(CenterDiagramTest, TheFirstNodeLandsOnTheGridAtTheMargin)
{
    area().setGridDelta(10);
    EditorComponent *state = node("state", FPoint(13.2f, 7.9f));
    EditorComponent *other = node("state", FPoint(300, 200));
    EXPECT_EQ(CenterDiagram(&area()).center(1), 0);
    const FPoint at = rttiCast<EGraphNode>(state)->position();
    EXPECT_EQ(at, EGraphNode::roundToGrid(at, 10));
    const FRectangle box = collection().boundingBox();
    EXPECT_NEAR(box.origin.x, 800, 10);
    EXPECT_NEAR(box.origin.y, 800, 10);
    const FPoint moved = rttiCast<EGraphNode>(other)->position() - at;
    EXPECT_NEAR(moved.x, 300 - 13.2f, 0.01f);
    EXPECT_NEAR(moved.y, 200 - 7.9f, 0.01f);
    EXPECT_GE(area().drawingWidth(), 2 * box.origin.x + box.width - 0.01f);
    // Read-only centring moves nothing once there is a node.
    EXPECT_EQ(CenterDiagram(&area()).center(0), 0);
    EXPECT_EQ(rttiCast<EGraphNode>(state)->position(), at);
}

TEST(EditorMessagesTest, EveryNumberHasItsText)
{
    using namespace editormessages;
    for (int number : {commandCannotEnd, diagramReadOnly, replaceNeedsOne, mayNotStart, mayNotPlace, mayNotConnect,
                       noneAllowed, onlyOneAllowed, mustLieInside}) {
        const std::string text(Messenger::message(number).text().view());
        EXPECT_FALSE(text.empty()) << number;
        EXPECT_EQ(text.find("NONE"), std::string::npos) << number;
    }
}

}  // namespace
}  // namespace pim
