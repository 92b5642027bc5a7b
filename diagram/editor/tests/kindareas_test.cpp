// The per-kind areas: the resources they lend their collections, their tool mappings, their
// underlined styles and pens, and the centring every area shares.

#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/simple/ccdcompcollection.h"
#include "diagram/components/class/classsymbol.h"
#include "diagram/components/collaboration/codcompcollection.h"
#include "diagram/components/simple/dfdcompcollection.h"
#include "diagram/components/sequence/etdcompcollection.h"
#include "diagram/components/simple/mgdcompcollection.h"
#include "diagram/components/state/stdcompcollection.h"
#include "diagram/components/simple/ucdcompcollection.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/ccdarea.h"
#include "diagram/editor/centerdiagram.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/areas/mgdarea.h"
#include "diagram/editor/areas/ucdarea.h"
#include "diagram/editor/tests/editorfixture.h"
#include "diagram/image/fiproperty.h"
#include "diagram/image/tests/propinfopeer.h"
#include "foundation/messages/messenger.h"
#include "repository/content/fixedlevelcontext.h"
#include "repository/content/item.h"
#include "repository/model/configversion.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::AreaFixture;

// Compares addresses, not values: an equal copy of a style, brush or pen would fail. Since the
// collection points at the area's own objects, a colour or font changed in the area is seen by the
// collection without being handed over again.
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
    // Checked for presence only, so each kind is free to supply a check of its own type.
    EXPECT_NE(area.editorCheck(), nullptr);
}

TEST(KindAreasTest, EachCollectionDrawsWithTheAreasOwnResources)
{
    // All eight areas are alive together while the checks run, so a collection that had picked up
    // the resources of another area would be caught by the address comparisons.
    AreaFixture<STDArea> states;
    AreaFixture<ETDArea> sequence;
    AreaFixture<CODArea> collaboration;
    AreaFixture<DFDArea> dataFlow;
    AreaFixture<MGDArea> messages;
    AreaFixture<UCDArea> useCases;
    AreaFixture<CADArea> classes;
    AreaFixture<CCDArea> communication;
    expectSharedResources(states);
    expectSharedResources(sequence);
    expectSharedResources(collaboration);
    expectSharedResources(dataFlow);
    expectSharedResources(messages);
    expectSharedResources(useCases);
    expectSharedResources(classes);
    expectSharedResources(communication);
    // The fixture hands out the base collection type, so the casts prove that the area made the
    // collection of its own kind; a plain base collection would give null here.
    EXPECT_NE(dynamic_cast<DFDCompCollection *>(&dataFlow.collection()), nullptr);
    EXPECT_NE(dynamic_cast<MGDCompCollection *>(&messages.collection()), nullptr);
    EXPECT_NE(classes.area().cadCollection(), nullptr);
    EXPECT_NE(dynamic_cast<CCDCompCollection *>(&communication.collection()), nullptr);
    // The remaining checks cover the extra resources of single kinds, again by address, so the
    // collection must hold the area's own pen or style.
    EXPECT_EQ(states.area().stdCollection()->thickPen(), &states.area().widePen());
    // A new state area starts with the vertical orientation, 1; a separator tool has to be chosen
    // to get 0.
    EXPECT_EQ(states.area().stdCollection()->verticalSeparator(), 1);
    ETDCompCollection *events = sequence.area().etdCollection();
    EXPECT_EQ(events->underlinedText(), &sequence.area().underlined().text);
    EXPECT_EQ(events->underlinedEditText(), &sequence.area().underlined().selectedText);
    EXPECT_EQ(events->initiatorPen(), &sequence.area().widePen());
    EXPECT_EQ(events->terminationPen(), &sequence.area().mediumPen());
    // The initiator and termination pens were matched by address above, so these widths, 3 and 2,
    // are also the ones the sequence collection draws with.
    EXPECT_EQ(sequence.area().widePen().width, 3);
    EXPECT_EQ(sequence.area().mediumPen().width, 2);
}

// A second area of the kind finds the facts the first one built, and its tools choose them.
template <class Kind> void expectKnowledgeBuiltOnce(const char *nodeType, const char *connectorType)
{
    // The helper runs once per kind from the same lines, so the trace is what tells which kind a
    // failure belongs to.
    SCOPED_TRACE(nodeType);
    AreaFixture<Kind> first;
    // Looked up only after the first area exists, so that the facts of its kind are there to be
    // found. The pointer is kept to be compared once the second area has been made.
    const CompFact *node = CompKnowledgeDB::findCompFact(nodeType);
    ASSERT_NE(node, nullptr);
    AreaFixture<Kind> second;
    // The same pointer, not just an equal fact: building the knowledge again for the second area
    // would leave a different object here, and pointers held by the first area would no longer
    // match.
    EXPECT_EQ(CompKnowledgeDB::findCompFact(nodeType), node);
    second.area().setCurrentSymbol(nodeType);
    EXPECT_EQ(second.area().currentSymbol(), nodeType);
    EXPECT_EQ(second.area().currentFact(), node);
    EXPECT_EQ(second.area().toolKind(), 1);
    second.area().setCurrentSymbol(connectorType);
    EXPECT_EQ(second.area().currentSymbol(), connectorType);
    EXPECT_EQ(second.area().currentFact(), CompKnowledgeDB::findCompFact(connectorType));
    // The comparison above would also hold if both sides were null, so a misspelt connector type
    // is caught here.
    EXPECT_NE(second.area().currentFact(), nullptr);
    // An unknown name must not leave the connector chosen before it in force: the fact becomes
    // null and the tool kind goes back to 0.
    second.area().setCurrentSymbol("no such tool");
    EXPECT_EQ(second.area().currentFact(), nullptr);
    EXPECT_EQ(second.area().toolKind(), 0);
}

TEST(KindAreasTest, TheKnowledgeIsBuiltOnceForEveryArea)
{
    expectKnowledgeBuiltOnce<STDArea>("state", "transition");
    expectKnowledgeBuiltOnce<DFDArea>("data_proc", "data_flow");
    expectKnowledgeBuiltOnce<MGDArea>("message_def", "message_gen_conn");
    expectKnowledgeBuiltOnce<UCDArea>("use_case", "use_case_gen");
    expectKnowledgeBuiltOnce<CADArea>("cad_class", "association");
    expectKnowledgeBuiltOnce<CCDArea>("ccd_class", "com_message");
}

// The stereotype is taken from the collection when a connector is made. One connector is made
// before it is set and one after, and the earlier one must not change.
TEST(KindAreasTest, UseCaseGeneralizationsTakeTheStereotypeOfTheirTime)
{
    AreaFixture<UCDArea> fixture;
    UCDArea &area = fixture.area();
    EditorComponent *user = fixture.node("ucd_actor", FPoint(50, 50));
    EditorComponent *clerk = fixture.node("ucd_actor", FPoint(250, 50));
    // Made while no stereotype has been set. The order matters: moved below the setter, this
    // connector would take the stereotype as well.
    EditorConnector *before = fixture.connect("use_case_gen", clerk, user, FPoint(250, 60), FPoint(90, 60));
    area.setCurrentStereoType("<<extends>>");
    EXPECT_EQ(area.currentStereoType(), "<<extends>>");
    EXPECT_EQ(area.ucdCollection()->defaultStereotype, "<<extends>>");
    area.setCurrentSymbol("use_case_gen");  // no tool of the kind maps to another type
    EXPECT_EQ(area.currentSymbol(), "use_case_gen");
    EditorConnector *after = fixture.connect("use_case_gen", clerk, user, FPoint(250, 80), FPoint(90, 80));
    // Without a stereotype the property may be missing or present but empty; both count as none.
    const FIProperty *old = before->findProperty("gen_stereotype");
    EXPECT_TRUE(!old || old->value().isEmpty());
    ASSERT_NE(after->findProperty("gen_stereotype"), nullptr);
    EXPECT_EQ(after->findProperty("gen_stereotype")->value(), "<<extends>>");
}

// The setters of the area write through to the collection, which is where new connectors get their
// values from. Both sides are read after each group of changes, then real associations are drawn
// to show that the values arrive.
TEST(KindAreasTest, TheClassAreasFieldsAreMirroredInItsCollection)
{
    AreaFixture<CADArea> fixture;
    CADArea &area = fixture.area();
    CADCompCollection &classes = *area.cadCollection();
    EXPECT_EQ(area.currentStartMultiplicity(), "");
    EXPECT_TRUE(area.systemVersion().isNull());
    area.setCurrentStartMultiplicity("many");
    area.setCurrentEndMultiplicity("one");
    EXPECT_EQ(area.currentStartMultiplicity(), "many");
    EXPECT_EQ(classes.startMultiplicityKind, "many");
    EXPECT_EQ(classes.endMultiplicityKind, "one");
    const ConfigVersion config(testing::peerId("ConfigVersion", 900));
    const SystemVersion system(testing::peerId("SystemVersion", 901));
    area.setConfigVersion(config);
    area.setSystemVersion(system);
    EXPECT_EQ(area.configVersion(), config);
    EXPECT_EQ(classes.configVersion(), config);
    EXPECT_EQ(classes.systemVersion(), system);
    area.setSystemVersion(SystemVersion());  // a null handle is stored too
    EXPECT_TRUE(classes.systemVersion().isNull());
    EditorComponent *order = fixture.node("cad_class", FPoint(50, 50));
    EditorComponent *line = fixture.node("cad_class", FPoint(300, 50));
    // Takes both multiplicities in force at this moment: "many" at the start and "one" at the end.
    EditorConnector *holds = fixture.connect("association", order, line, FPoint(150, 70), FPoint(300, 70));
    ASSERT_NE(holds->findProperty("mult_kind_start"), nullptr);
    EXPECT_EQ(holds->findProperty("mult_kind_start")->value(), "many");
    EXPECT_EQ(holds->findProperty("mult_kind_end")->value(), "one");
    // Only the start is cleared. The next association must still carry the start property, with an
    // empty value, rather than lack it.
    area.setCurrentStartMultiplicity("");
    EditorConnector *plain = fixture.connect("association", line, order, FPoint(300, 90), FPoint(150, 90));
    EXPECT_EQ(plain->findProperty("mult_kind_start")->value(), "");
}

// The argument of updateEditorComponents limits the work: 1 prepares only the selected symbols, 0
// prepares them all. With one of two symbols selected, the first call folds that one and the
// second call reaches the other.
TEST(KindAreasTest, TheClassSymbolsArePreparedAgainOnRequest)
{
    AreaFixture<CADArea> fixture;
    CADCompCollection &classes = *fixture.area().cadCollection();
    ClassSymbol *order = classes.newClass("cad_class", FPoint(50, 50));
    ClassSymbol *line = classes.newClass("cad_class", FPoint(300, 50));
    order->show();
    line->show();
    // The baseline: unless the symbol starts unfolded, the later change to 1 would prove nothing.
    ASSERT_EQ(order->folded(), 0);
    // A script stored the fold in both records: the symbols read it when they are prepared.
    order->createProperty("is_folded", "1");
    line->createProperty("is_folded", "1");
    // Only this symbol is selected, which is what separates the two calls below.
    order->select();
    fixture.area().updateEditorComponents(1);
    EXPECT_EQ(order->folded(), 1);
    EXPECT_EQ(line->folded(), 0);
    // Preparing symbols again is not an edit: the diagram stays unchanged and nothing is put up
    // for undo, although a symbol now looks different.
    EXPECT_EQ(fixture.area().isChanged(), 0);
    EXPECT_EQ(fixture.area().undoCommand(), nullptr);
    fixture.area().updateEditorComponents(0);
    EXPECT_EQ(line->folded(), 1);
}

TEST(KindAreasTest, AClassAreaWhoseRenameFailsKeepsItsSystemVersion)
{
    AreaFixture<CADArea> fixture;
    FixedLevelContext client;
    // Differs from the version the area keeps, 902 against 901, so the checks at the end can tell
    // which of the two the area holds.
    client.system = SystemVersion(testing::peerId("SystemVersion", 902));
    const SystemVersion kept(testing::peerId("SystemVersion", 901));
    fixture.area().setSystemVersion(kept);
    testing::CommandLog log;  // a running command that cannot end refuses the rename
    fixture.area().setCurrentCommand(
        std::make_unique<testing::TestCommand>(&fixture.area(), &log, std::deque<int>{}, 0));
    // The refusal is reported as -1, and the version must then be untouched in both the area and
    // its collection, which have to stay in step.
    EXPECT_EQ(fixture.area().changeName(Item(), "Purchase", 0, ConfigVersion()), -1);
    EXPECT_EQ(fixture.area().systemVersion(), kept);
    EXPECT_EQ(fixture.area().cadCollection()->systemVersion(), kept);
}

// Six tools share one symbol type and differ only in the parameters they leave in the collection.
// For example "bhstkmsg" chooses "cod_message" and sets "backward" and "asynchronous".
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
        {"bfsldmsg", "backward", "nested"},       {"ffsldmsg", "forward", "nested"},
        {"bfstkmsg", "backward", "flat"},         {"ffstkmsg", "forward", "flat"},
        {"bhstkmsg", "backward", "asynchronous"}, {"fhstkmsg", "forward", "asynchronous"},
    };
    // The same area serves all the cases, so each tool must overwrite what the one before it left;
    // the direction changes at every step.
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

// The cases run in order on one area and depend on each other. "Select" follows "etd_async" and
// must leave "asynchronous" in place; "note" follows "etd_return" and must leave "return". Sorting
// the table would break these two expectations.
TEST(KindAreasTest, SequenceMessageToolsChooseTheEventConnectorAndItsKind)
{
    AreaFixture<ETDArea> fixture;
    ETDArea &area = fixture.area();
    const struct {
        const char *tool;
        const char *type;
    } cases[] = {{"etd_async", "asynchronous"}, {"Select", "asynchronous"}, {"etd_event", "nested"},
                 {"etd_flat", "flat"},          {"etd_return", "return"},   {"note", "return"}};
    for (const auto &c : cases) {
        area.setCurrentSymbol(c.tool);
        EXPECT_EQ(area.etdCollection()->newMessageType(), c.type) << c.tool;
    }
    // The tool name is not kept as the current symbol: it is mapped to the connector type, and the
    // flat kind survives only in the collection's message type.
    area.setCurrentSymbol("etd_flat");
    EXPECT_EQ(area.currentSymbol(), "etd_event");
    EXPECT_EQ(area.toolKind(), 4);
}

TEST(KindAreasTest, StateSeparatorToolsChooseTheRegionAndItsOrientation)
{
    AreaFixture<STDArea> fixture;
    STDArea &area = fixture.area();
    // The horizontal tool comes first because a new area already has the value 1; only the change
    // to 0 shows that the tool had an effect.
    area.setCurrentSymbol("hor_state_sep");
    EXPECT_EQ(area.currentSymbol(), "state_region");
    EXPECT_EQ(area.stdCollection()->verticalSeparator(), 0);
    area.setCurrentSymbol("Select");
    EXPECT_EQ(area.stdCollection()->verticalSeparator(), 0);
    area.setCurrentSymbol("ver_state_sep");
    EXPECT_EQ(area.stdCollection()->verticalSeparator(), 1);
    const Color red(255, 0, 0);
    // One colour change must reach both the wide pen, which this kind adds, and the solid pen
    // shared by the kinds.
    area.setAreaForeground(red);
    EXPECT_EQ(area.widePen().color, red);
    EXPECT_EQ(area.solidPen().color, red);
}

// The underlined styles are separate objects from the normal ones, so every colour or font change
// has to be carried over to them. Each step changes one setting and checks both what follows and
// what must stay.
TEST(KindAreasTest, UnderlinedStylesFollowTheColoursAndTheNormalFont)
{
    AreaFixture<CODArea> fixture;
    CODArea &area = fixture.area();
    EXPECT_EQ(area.underlined().text.font.underline, 1);
    const Color red(255, 0, 0), grey(128, 128, 128), green(0, 255, 0);
    area.setAreaForeground(red);
    EXPECT_EQ(area.underlined().text.foreground, red);
    // The foreground setting touches only the plain text; selected text keeps the selection
    // colour, still blue here, until that is set itself.
    EXPECT_EQ(area.underlined().selectedText.foreground, Color(0, 0, 255));
    area.setAreaBackground(grey);
    EXPECT_EQ(area.underlined().text.background, grey);
    EXPECT_EQ(area.underlined().selectedText.background, grey);
    area.setAreaSelectionColor(green);
    EXPECT_EQ(area.underlined().selectedText.foreground, green);
    EXPECT_EQ(area.normalSelectedStyle().foreground, green);
    // The last field of the font string is the underline. "Arial-bold-20-0" becomes
    // "Arial-bold-20-1" in both underlined styles, while the normal font must keep its 0.
    area.setNormalFont(FontSpec("Arial-bold-20-0"));
    EXPECT_EQ(area.underlined().text.font.asString(), "Arial-bold-20-1");
    EXPECT_EQ(area.underlined().selectedText.font.asString(), "Arial-bold-20-1");
    EXPECT_EQ(area.normalFont().asString(), "Arial-bold-20-0");
    // The size 30 would show up below if the underlined styles followed the bold font as well.
    area.setBoldFont(FontSpec("Arial-bold-30-0"));
    EXPECT_EQ(area.underlined().text.font.asString(), "Arial-bold-20-1");
}

// Deriving from the area fixture lets the tests call area(), node() and collection() directly. The
// test framework makes a new object for each test, so each starts with an empty diagram.
struct CenterDiagramTest : AreaFixture<STDArea>, ::testing::Test {};

// With no nodes there is nothing to move, yet centring still succeeds with 0 and leaves a drawing
// of 1600 by 1600.
TEST_F(CenterDiagramTest, AnEmptyDiagramGetsTheSmallestDrawing)
{
    EXPECT_EQ(area().center(), 0);
    EXPECT_EQ(area().drawingWidth(), 1600);
    EXPECT_EQ(area().drawingHeight(), 1600);
}

TEST_F(CenterDiagramTest, TheFirstNodeLandsOnTheGridAtTheMargin)
{
    area().setGridDelta(10);
    // Deliberately off the grid of 10 in both directions, so that the rounding has something to
    // do.
    EditorComponent *state = node("state", FPoint(13.2f, 7.9f));
    EditorComponent *other = node("state", FPoint(300, 200));
    EXPECT_EQ(CenterDiagram(&area()).center(1), 0);
    const FPoint at = rttiCast<EGraphNode>(state)->position();
    // Rounding a point already on the grid leaves it as it is, so equality with its own rounding
    // proves the node is on the grid.
    EXPECT_EQ(at, EGraphNode::roundToGrid(at, 10));
    const FRectangle box = collection().boundingBox();
    // The margin is 800, met only to within one grid step of 10, because the whole diagram is
    // shifted to put the first node on the grid.
    EXPECT_NEAR(box.origin.x, 800, 10);
    EXPECT_NEAR(box.origin.y, 800, 10);
    // All nodes move by the same offset, so distances are kept: 286.8 across and 192.1 down. The
    // second node is therefore not rounded to the grid itself.
    const FPoint moved = rttiCast<EGraphNode>(other)->position() - at;
    EXPECT_NEAR(moved.x, 300 - 13.2f, 0.01f);
    EXPECT_NEAR(moved.y, 200 - 7.9f, 0.01f);
    // Room for the box plus an equal margin on either side: with the box at 800, at least 1600
    // plus its width. The 0.01 allows for float rounding.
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
        // Copied into a string within the same expression, since a view must not outlive the text
        // it looks into.
        const std::string text(Messenger::message(number).text().view());
        EXPECT_FALSE(text.empty()) << number;
        EXPECT_EQ(text.find("NONE"), std::string::npos) << number;
    }
}

}  // namespace
}  // namespace pim
