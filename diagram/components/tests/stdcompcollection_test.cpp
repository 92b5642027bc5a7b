// The factory of the state diagram's collection, row by row: which class, drawing, pen, brush
// and label anchors every type gets, new and stored; which label class, text styles and
// multiLine every owner and label type gets; and types the kind does not know.

#include "diagram/components/state/complextransnode.h"
#include "diagram/components/labels/diagquallabel.h"
#include "diagram/components/state/enclosenode.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/labels/hdintevlabel.h"
#include "diagram/components/state/historystate.h"
#include "diagram/components/nodes/notesymbol.h"
#include "diagram/components/nodes/reusenono.h"
#include "diagram/components/state/stateregion.h"
#include "diagram/components/state/statesymbol.h"
#include "diagram/components/state/stdcompcollection.h"
#include "diagram/components/labels/sxevmsglabel.h"
#include "diagram/components/tests/collectionfixture.h"
#include "diagram/components/state/transitconnector.h"
#include "graphics/objects/shapes/grarc.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/grdummynode.h"
#include "graphics/objects/lines/grfullstickarrow.h"
#include "graphics/objects/shapes/grhorline.h"
#include "graphics/objects/shapes/grrectcentered.h"
#include "graphics/objects/shapes/grroundedrectangle.h"
#include "graphics/objects/shapes/grtextcircle.h"
#include "graphics/objects/shapes/grverline.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <typeindex>

namespace pim {
namespace {

using testing::factOf;
using wire::raisedNumbers;

// Resources that tell each other apart: styles 1 to 6, brushes 1 to 3, pens 1 and 2, the
// thick pen.
struct DistinctResources {
    // The resources are filled with the addresses of this object's own arrays. A copy would still
    // point into the object it was taken from, so the fixture holds one as a member and passes on
    // its resources from there.
    DistinctResources()
    {
        for (int i = 0; i < 6; ++i) {
            // No two styles are equal: the third font value runs from 10 to 15 and the blue part
            // of the first colour from 0 to 5. A label that took the neighbouring style therefore
            // fails the comparison.
            styles[i] = FontColor(FontSpec("Courier", i % 2, 10 + i, 0), Color(0, 0, i), Color(255, 255, 255));
            resources.textStyles[i] = &styles[i];
        }
        for (int i = 0; i < 3; ++i) resources.brushes[i] = &brushes[i];
        for (int i = 0; i < 2; ++i) resources.pens[i] = &pens[i];
    }

    FontColor styles[6];
    Brush brushes[3] = {{0, Color(1, 0, 0)}, {0, Color(2, 0, 0)}, {0, Color(3, 0, 0)}};
    Pen pens[2] = {{0, 1, Color(0, 1, 0)}, {2, 1, Color(0, 2, 0)}};
    Pen thickPen{0, 3, Color(0, 3, 0)};
    DisplayResources resources;
};

// Each test gets a fresh fixture, so component counts and loaded records start anew. The device is
// set before a test makes its first component.
struct STDCompCollectionTest : testing::ComponentFixture {
    STDCompCollectionTest() { collection.setDevice(&device); }

    // The expected pens and brushes are asked of the collection by number. The tables therefore
    // check which number a type uses, not which Pen or Brush object lies behind that number.
    const Pen *pen(int number) const { return collection.pen(number); }
    const Brush *brush(int number) const { return collection.brush(number); }

    // Must stay above the collection, whose initializer takes the resources and the thick pen's
    // address from it. The same order keeps both alive until the collection is destroyed.
    DistinctResources distinct;
    GrRecordingDevice device;
    STDCompCollection collection{distinct.resources, &distinct.thickPen};
};

TEST_F(STDCompCollectionTest, EveryNodeTypeGetsItsClassDrawingPenBrushAndLabelAnchors)
{
    // The thick pen has no number among the collection's pens, so the bars are compared with the
    // address that was handed to the constructor.
    const Pen *const thick = &distinct.thickPen;
    // Component and drawing are compared by their exact dynamic type, so a base or derived class
    // in its place fails. That is what tells the StateSymbol of "state" from the StateNode of
    // "name_state".
    const struct {
        const char *type;
        std::type_index component;
        std::type_index drawing;
        const Pen *pen;
        const Brush *brush;
        int labelHAlign, labelVAlign;
    } rows[] = {
        {"state", typeid(StateSymbol), typeid(GrRoundedRectangle), pen(1), nullptr, 2, 2},
        {"name_state", typeid(StateNode), typeid(GrRoundedRectangle), pen(1), nullptr, 2, 2},
        {"super_state", typeid(EncloseNode), typeid(GrRoundedRectangle), pen(1), nullptr, 2, 2},
        {"start_state", typeid(EditorNode), typeid(GrArc), pen(1), brush(1), 0, 2},
        {"final_state", typeid(EditorNode), typeid(GrRectCentered), nullptr, nullptr, 4, 2},
        {"ver_compl_trans", typeid(ComplexTransNode), typeid(GrVerLine), thick, nullptr, 2, 4},
        {"hor_compl_trans", typeid(ComplexTransNode), typeid(GrHorLine), thick, nullptr, 4, 2},
        {"std_class", typeid(EditorNode), typeid(GrRectangle), pen(1), nullptr, 2, 2},
        {"note", typeid(NoteSymbol), typeid(GrBentRectangle), pen(1), nullptr, 2, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        auto *node = rttiCast<EditorNode>(collection.newNode(row.type, FPoint(40, 60)));
        // An ASSERT leaves the whole test, not just this row, because the lines below dereference
        // the node.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(std::type_index(typeid(*node)), row.component);
        EXPECT_EQ(std::type_index(typeid(*node->drawing())), row.drawing);
        // For the final state both pen and brush are null here, because its drawing is a
        // composite: the pens and the brush sit on its two circles, which the next test looks
        // into.
        EXPECT_EQ(node->drawing()->pen(), row.pen);
        EXPECT_EQ(node->drawing()->brush(), row.brush);
        EXPECT_EQ(node->labelHAlign(), row.labelHAlign);
        EXPECT_EQ(node->labelVAlign(), row.labelVAlign);
        EXPECT_EQ(node->position(), FPoint(40, 60));
        // Every label type of the knowledge is there.
        for (const LabelFact *fact : node->fact()->labelFacts.inOrder())
            EXPECT_NE(node->findLabel(fact->type), nullptr) << fact->type.view();
    }
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(STDCompCollectionTest, AFinalStateIsAFilledCircleInsetByAQuarterOfItsWidthInARing)
{
    auto *node = rttiCast<EditorNode>(collection.newNode("final_state", FPoint(0, 0)));
    auto *rings = dynamic_cast<GrRectCentered *>(node->drawing());
    ASSERT_NE(rings, nullptr);
    ASSERT_EQ(rings->parts().count(), 2);
    // The order of the parts is fixed: the ring comes first and the filled circle second. Only the
    // second has a brush; with one on the ring as well, the gap between them would be filled.
    auto *outer = dynamic_cast<GrArc *>(rings->parts()[0]);
    auto *inner = dynamic_cast<GrArc *>(rings->parts()[1]);
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->pen(), pen(1));
    EXPECT_EQ(outer->brush(), nullptr);
    EXPECT_EQ(inner->pen(), pen(1));
    EXPECT_EQ(inner->brush(), brush(1));
    EXPECT_FLOAT_EQ(rings->margin(), 7);  // 28 / 4
    EXPECT_EQ(outer->getBox(), FRectangle(FPoint(0, 0), 28, 28));
    // The margin is taken off on both sides: the origin moves from 0 to 7, and the width shrinks
    // from 28 to 28 - 2 * 7 = 14.
    EXPECT_EQ(inner->getBox(), FRectangle(FPoint(7, 7), 14, 14));
}

TEST_F(STDCompCollectionTest, ConnectorsGetTheirClassPenAndArrow)
{
    const struct {
        const char *type;
        std::type_index component;
        const Pen *pen;
        bool arrow;
    } rows[] = {
        {"transition", typeid(TransitConnector), pen(1), true},
        {"event_msg", typeid(EditorConnector), pen(2), true},
        {"note_conn", typeid(EditorConnector), pen(2), false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        // Neither end is given, so a connector can be made from a start point alone; pen and arrow
        // depend on the type and not on what is connected.
        EditorConnector *connector = collection.newConnector(row.type, FPoint(0, 0), nullptr, nullptr);
        ASSERT_NE(connector, nullptr);
        EXPECT_EQ(std::type_index(typeid(*connector)), row.component);
        EXPECT_EQ(connector->line()->pen(), row.pen);
        auto *arrow = dynamic_cast<GrFullStickArrow *>(connector->line()->endSymbol());
        // Checks both directions: a missing arrow on a transition and an unwanted one on a note
        // connector. Only then may the loop skip the arrow's own checks.
        ASSERT_EQ(arrow != nullptr, row.arrow);
        EXPECT_EQ(connector->line()->startSymbol(), nullptr);
        if (!arrow) continue;
        // The arrow keeps pen 1 even where the line has another: an event message is drawn with
        // pen 2 but its arrow with pen 1.
        EXPECT_EQ(arrow->pen(), pen(1));
        EXPECT_EQ(arrow->brush(), brush(1));
    }
}

TEST_F(STDCompCollectionTest, ConnectedNodesGetTheirClassAndDrawing)
{
    // Connected nodes need an owner. The history state and the region are put on the super state,
    // the action and the activity on the plain state.
    EditorComponent *state = collection.newNode("state", FPoint(0, 0));
    EditorComponent *superState = collection.newNode("super_state", FPoint(300, 0));
    const struct {
        const char *type;
        EditorComponent *owner;
        std::type_index component;
        std::type_index drawing;
        // Only the origin is used, both as the place asked for and as the position expected back.
        // The zero width and height are not compared with anything.
        FRectangle box;
    } rows[] = {
        {"history_state", superState, typeid(HistoryState), typeid(GrTextCircle), FRectangle(FPoint(310, 10), 0, 0)},
        {"state_region", superState, typeid(StateRegion), typeid(GrDummyNode), FRectangle(FPoint(350, 100), 0, 0)},
        {"state_action", state, typeid(ReuseNono), typeid(GrDummyNode), FRectangle(FPoint(10, 10), 0, 0)},
        {"activity", state, typeid(ReuseNono), typeid(GrDummyNode), FRectangle(FPoint(10, 10), 0, 0)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        auto *node = rttiCast<EditorCoNode>(collection.newConnectedNode(row.type, row.box.origin, row.owner));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(std::type_index(typeid(*node)), row.component);
        EXPECT_EQ(std::type_index(typeid(*node->drawing())), row.drawing);
        EXPECT_EQ(node->owner(), row.owner);
        EXPECT_EQ(node->position(), row.box.origin);
        // The history state's circle is asked for at the type's default width, 20, but fits the
        // letter in the plain style: the diagonal of the square around its 12-unit line.
        if (auto *circle = dynamic_cast<GrTextCircle *>(node->drawing())) {
            // 12 times the square root of 2 is about 16.97, so a circle left at the default width
            // of 20 would fail.
            EXPECT_NEAR(circle->getBox().width, 16.97, 0.01);
            EXPECT_EQ(circle->text()->text(), "H");
            EXPECT_EQ(circle->text()->fontColor(), collection.textStyle(1));
            EXPECT_EQ(circle->circle()->pen(), pen(1));
            // The letter belongs to the drawing, so the history state has no label of its own. The
            // other three types must have at least one, as the other branch checks.
            EXPECT_TRUE(node->fiComponent()->labels().isEmpty());
        } else {
            EXPECT_FALSE(node->fiComponent()->labels().isEmpty());
        }
    }
}

TEST_F(STDCompCollectionTest, ATypeTheKindDoesNotKnowBuildsNothingAndNamesItselfAndSTD)
{
    // The type may well exist in this kind but in another role: "note_conn" is a connector asked
    // for as a node, and "state" is a node asked for as a connector and as a connected node. The
    // number tells which of the three calls refused it.
    const struct {
        int kind;  // 0 node, 1 connector, 2 connected node
        const char *type;
        int message;
    } cases[] = {
        {0, "note_conn", 251001},   {0, "cad_class", 251001}, {0, "history_state", 251001},   {1, "state", 251002},
        {1, "association", 251002}, {2, "state", 251003},     {2, "in_scope_region", 251003},
    };
    EditorComponent *state = collection.newNode("state", FPoint(0, 0));
    // Counted after the state that serves as end and owner is made, so that a half-built component
    // left in the collection by a refused call would show at the end.
    const int before = collection.componentCount();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        // Cleared for each case, so that the list compared below holds this case's message alone.
        ExceptionHandler::current()->clear();
        // The three calls return different pointer types, and the conditional operator needs a
        // common one. The result is only compared with null, so an untyped pointer is enough.
        const void *made = c.kind == 0   ? static_cast<void *>(collection.newNode(c.type, FPoint()))
                           : c.kind == 1 ? static_cast<void *>(collection.newConnector(c.type, FPoint(), state, state))
                                         : static_cast<void *>(collection.newConnectedNode(c.type, FPoint(), state));
        EXPECT_EQ(made, nullptr);
        // This has to be an ASSERT: with no message raised, the next line would ask for the entry
        // at index -1.
        ASSERT_EQ(raisedNumbers(), std::vector<int>{c.message});
        const Message &message = ExceptionHandler::current()->at(ExceptionHandler::current()->count() - 1);
        EXPECT_EQ(message.severity(), ERROR);
        const std::string text(message.text().view());
        // Looks for the end of the sentence only, for example "'cad_class' is not part of STD
        // diagrams.", since the words before the type are not the same for the three calls.
        EXPECT_NE(text.find(std::string("'") + c.type + "' is not part of STD diagrams."), std::string::npos) << text;
    }
    EXPECT_EQ(collection.componentCount(), before);
}

// One label of each row of the label table, made new on an owner of the collection.
TEST_F(STDCompCollectionTest, EveryOwnerAndLabelTypeGetsItsLabelClassStylesAndMultiLine)
{
    EditorComponent *state = collection.newNode("state", FPoint(0, 0));
    EditorComponent *bar = collection.newNode("hor_compl_trans", FPoint(0, 100));
    EditorConnector *transition = collection.newConnector("transition", FPoint(0, 200), nullptr, nullptr);
    EditorConnector *message = collection.newConnector("event_msg", FPoint(0, 300), nullptr, nullptr);
    EditorComponent *action = collection.newConnectedNode("state_action", FPoint(), state);
    EditorComponent *activity = collection.newConnectedNode("activity", FPoint(), state);
    EditorComponent *note = collection.newNode("note", FPoint(0, 400));
    EditorComponent *start = collection.newNode("start_state", FPoint(0, 500));
    EditorComponent *final = collection.newNode("final_state", FPoint(0, 600));
    EditorComponent *classNode = collection.newNode("std_class", FPoint(0, 700));
    EditorComponent *named = collection.newNode("name_state", FPoint(0, 800));
    EditorComponent *superState = collection.newNode("super_state", FPoint(300, 0));
    EditorComponent *region = collection.newConnectedNode("state_region", FPoint(400, 100), superState);
    // Stands for two things: in the styles column, a label that is not drawn; in the multiLine
    // column, a label that does not parse. It cannot be 0, because the action of a state action
    // expects a multiLine of 0.
    const int none = -1;
    const struct {
        // The owner may be a segment: the visible text of a transition and the event of an event
        // message hang on the head segment, while the hidden parts hang on the connector itself.
        // The fact still comes from the connector's type.
        FIComponent *owner;
        const char *ownerType;  // the knowledge the fact is taken from
        const char *labelType;
        std::type_index label;
        int styles;  // the display style's number; the editing one follows it
        int multiLine;
        const char *text;
    } rows[] = {
        {note->fiComponent(), "note", "note_text", typeid(EditorLabel), 5, none, ""},
        {state->fiComponent(), "state", "name", typeid(DiagQualLabel), 3, none, ""},
        {named->fiComponent(), "name_state", "name", typeid(DiagQualLabel), 3, none, ""},
        {superState->fiComponent(), "super_state", "name", typeid(DiagQualLabel), 3, none, ""},
        {region->fiComponent(), "state_region", "name", typeid(DiagQualLabel), 3, none, ""},
        {state->fiComponent(), "state", "editor_only", typeid(ExtVerifiedLabel), 1, none, ""},
        {start->fiComponent(), "start_state", "name", typeid(DiagQualLabel), 3, none, ""},
        {classNode->fiComponent(), "std_class", "name", typeid(SyntaxLabel), 3, none, ""},
        {final->fiComponent(), "final_state", "name", typeid(SxEvActLabel), 3, 1, ""},
        {transition->headSegment(), "transition", "editor_only", typeid(ExtVerifiedLabel), 1, none, " "},
        {bar->fiComponent(), "hor_compl_trans", "editor_only", typeid(ExtVerifiedLabel), 1, none, " "},
        {transition, "transition", "condition", typeid(HiddenLabel), none, none, ""},
        {bar->fiComponent(), "hor_compl_trans", "condition", typeid(HiddenLabel), none, none, ""},
        {transition, "transition", "send_clause", typeid(HdEvActLabel), none, 1, ""},
        {bar->fiComponent(), "hor_compl_trans", "event", typeid(HdEvActLabel), none, 1, ""},
        {message->headSegment(), "event_msg", "event", typeid(SxEvMsgLabel), 1, 1, ""},
        {action->fiComponent(), "state_action", "event", typeid(HdIntEvLabel), none, 1, ""},
        {action->fiComponent(), "state_action", "condition", typeid(HiddenLabel), none, none, ""},
        {action->fiComponent(), "state_action", "action", typeid(HdEvActLabel), none, 0, ""},
        {activity->fiComponent(), "activity", "name", typeid(HiddenLabel), none, none, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.ownerType) + " " + row.labelType);
        // The label is made directly from its owner and its fact, although the owner already got
        // labels when it was made; this way a row checks the one label returned here.
        FILabel *label = collection.newLabel(row.owner, factOf(row.ownerType, row.labelType));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::type_index(typeid(*label)), row.label);
        EXPECT_EQ(label->component(), row.owner);
        auto *drawn = dynamic_cast<EditorLabel *>(label);
        // Being an EditorLabel and having text styles go together: hidden labels have neither, and
        // the style checks below are skipped for them.
        EXPECT_EQ(drawn != nullptr, row.styles != none);
        if (drawn) {
            EXPECT_EQ(drawn->fontColor(), collection.textStyle(row.styles));
            // A final state's name is shown in style 3 and edited in style 4. The note text, with
            // 5 and 6, reaches the last of the six styles.
            EXPECT_EQ(drawn->otherFontColor(), collection.textStyle(row.styles + 1));
            // The visible text of a transition or a bar starts as a single space, while that of a
            // state starts empty.
            EXPECT_EQ(drawn->text(), row.text);
        }
        // Drawing and parsing are independent. The final state's name is both, with style 3 and a
        // multiLine of 1; a transition's send clause parses without being drawn.
        auto *parsing = dynamic_cast<EvActLabel *>(label);
        EXPECT_EQ(parsing ? parsing->multiLine() : none, row.multiLine);
    }
}

// Stored records of the loading tests, in the graph the image tests load.
using testing::Ident;
using testing::StateBytes;

// Begins a record with the sections shared by nodes, connectors and segments, from the general to
// the special. The caller appends the fields of the last section, so nothing else may be written
// in between.
StateBytes graphComponentState(const char *type, const char *section)
{
    StateBytes state = testing::partState(testing::graphId);
    state.section("Component").text(type).section("GraphComponent").section(section);
    return state;
}

Node storedNode(const Ident &ident, const char *type, const FPoint &at)
{
    StateBytes state = graphComponentState(type, "Node");
    state.real(at.x).real(at.y).real(0).real(0);
    // The handle carries its state with it, so loading it sends no request. The test of stored
    // components relies on this when it expects services.sent to stay empty.
    return testing::loadedHandle<Node>(ident, std::move(state));
}

Connector storedConnector(const Ident &ident, const char *type)
{
    StateBytes state = graphComponentState(type, "Connector");
    // Both references after the numbers are nil: the connector is stored without anything at its
    // ends.
    state.real(1).real(200).real(0).ref(testing::nilIdent).ref(testing::nilIdent);
    return testing::loadedHandle<Connector>(ident, std::move(state));
}

Segment storedSegment(const Ident &ident, const Ident &connector)
{
    StateBytes state = graphComponentState("Segment", "Segment");
    // The first reference ties the segment to its connector. A label on the segment gets its class
    // through this link, so a wrong identity here changes the label.
    state.real(0).real(0).ref(connector).ref(testing::nilIdent).ref(testing::nilIdent);
    return testing::loadedHandle<Segment>(ident, std::move(state));
}

CompLabel storedLabel(const Ident &ident, const Ident &owner, const char *type, const char *text)
{
    return testing::storedLabel(ident, testing::graphId, owner, type, text);
}

TEST_F(STDCompCollectionTest, StoredComponentsGetTheClassesAndAnchorsOfNewOnesAndATransitionShowsItsParts)
{
    const struct {
        const char *type;
        std::type_index component;
        int labelHAlign, labelVAlign;
    } nodes[] = {
        {"final_state", typeid(EditorNode), 4, 2},
        {"start_state", typeid(EditorNode), 0, 2},
        {"ver_compl_trans", typeid(ComplexTransNode), 2, 4},
        {"state", typeid(StateSymbol), 2, 2},
    };
    // The nodes get the serials 10 to 13 in the order of the table. The labels below count on it:
    // Node 10 must be the final state and Node 13 the state, so a row added or moved above them
    // changes their owners.
    std::uint32_t serial = 10;
    for (const auto &row : nodes) {
        SCOPED_TRACE(row.type);
        auto *node = rttiCast<EditorNode>(collection.loadNode(storedNode({"Node", serial++}, row.type, {5, 7}), 0));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(std::type_index(typeid(*node)), row.component);
        EXPECT_EQ(node->labelHAlign(), row.labelHAlign);
        EXPECT_EQ(node->labelVAlign(), row.labelVAlign);
        EXPECT_EQ(node->position(), FPoint(5, 7));
        // Unlike a new node, a stored one comes without labels: they are records of their own and
        // arrive through loadLabel.
        EXPECT_TRUE(node->labels().isEmpty());
    }

    auto *transition =
        rttiCast<TransitConnector>(collection.loadConnector(storedConnector({"Connector", 20}, "transition"), 0));
    ASSERT_NE(transition, nullptr);
    // The segment is loaded after its connector and before the labels, because the class of a
    // label depends on its owner, which must be found in the collection by then.
    collection.loadSegment(storedSegment({"Segment", 21}, {"Connector", 20}), 0);
    const struct {
        Ident label;
        Ident owner;
        const char *type;
        const char *text;
        std::type_index labelClass;
    } labels[] = {
        {{"CompLabel", 30}, {"Connector", 20}, "event", "e(a) ", typeid(HdEvActLabel)},
        {{"CompLabel", 31}, {"Connector", 20}, "condition", "[x > 0] ", typeid(HiddenLabel)},
        {{"CompLabel", 32}, {"Connector", 20}, "action", "/ f ", typeid(HdEvActLabel)},
        {{"CompLabel", 33}, {"Connector", 20}, "send_clause", "^ t.s", typeid(HdEvActLabel)},
        {{"CompLabel", 34}, {"Segment", 21}, "editor_only", "stale", typeid(ExtVerifiedLabel)},
        {{"CompLabel", 35}, {"Node", 13}, "editor_only", "entry / f", typeid(ExtVerifiedLabel)},
        {{"CompLabel", 36}, {"Node", 10}, "name", "done", typeid(SxEvActLabel)},
    };
    for (const auto &row : labels) {
        SCOPED_TRACE(row.type);
        FILabel *label = collection.loadLabel(storedLabel(row.label, row.owner, row.type, row.text), 0);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::type_index(typeid(*label)), row.labelClass);
    }
    EXPECT_EQ(dynamic_cast<EvActLabel *>(transition->findLabel("event"))->multiLine(), 1);

    // The visible text is put together here and not while the labels are loaded, since it needs
    // the four stored parts.
    collection.prepareAll();
    ASSERT_NE(transition->textLabel(), nullptr);
    // The parts are joined as they are stored, with their own trailing spaces: "e(a) ", "[x > 0]
    // ", "/ f " and "^ t.s". The text stored for the label itself, "stale", is replaced.
    EXPECT_EQ(transition->textLabel()->text(), "e(a) [x > 0] / f ^ t.s");
    // The transition itself verifies what is typed into its text label, which is how an edited
    // text can get back to the hidden parts.
    EXPECT_EQ(transition->textLabel()->verifier(), static_cast<LabelVerifier *>(transition));
    EXPECT_TRUE(raisedNumbers().empty());
    EXPECT_TRUE(services.sent.empty());
}

TEST_F(STDCompCollectionTest, AStoredNodeAtAPlaceThatIsNoNumberStartsAtTheOriginAndKeepsItsOwnBox)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::infinity();
    // One bad coordinate drops both: the place (NaN, 5) becomes (0, 0) and not (0, 5). The third
    // place has no usable coordinate at all.
    for (const FPoint &stored : {FPoint(nan, 5), FPoint(5, huge), FPoint(-huge, nan)}) {
        auto *node = rttiCast<EditorNode>(collection.loadNode(storedNode({"Node", 60}, "final_state", stored), 0));
        ASSERT_NE(node, nullptr);
        node->prepare();
        EXPECT_EQ(node->position(), FPoint(0, 0));
        // The record holds zeros after the place, yet the box is 28 by 28, the size a new final
        // state has.
        EXPECT_EQ(node->boundingBox(), FRectangle(FPoint(0, 0), 28, 28));
        // The three rounds use the same identity, Node 60, so the node is destroyed before the
        // next record is loaded.
        delete node;
    }
}

TEST_F(STDCompCollectionTest, ALabelOnAnEventMessagesSegmentIsAnEventMessageLabel)
{
    collection.loadConnector(storedConnector({"Connector", 40}, "event_msg"), 0);
    collection.loadSegment(storedSegment({"Segment", 41}, {"Connector", 40}), 0);
    FILabel *label = collection.loadLabel(storedLabel({"CompLabel", 42}, {"Segment", 41}, "event", "go"), 0);
    // The segment's own type says nothing about event messages; the class follows from the type of
    // the connector it refers to.
    EXPECT_EQ(std::type_index(typeid(*label)), std::type_index(typeid(SxEvMsgLabel)));
    // A segment whose connector is not in the image counts as no owner.
    collection.loadSegment(storedSegment({"Segment", 43}, {"Connector", 99}), 0);
    // Connector 99 was not loaded, so the type cannot be looked up. The label falls back to the
    // hidden class, and no message is raised for it.
    label = collection.loadLabel(storedLabel({"CompLabel", 44}, {"Segment", 43}, "event", "go"), 0);
    EXPECT_EQ(std::type_index(typeid(*label)), std::type_index(typeid(HiddenLabel)));
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(STDCompCollectionTest, ARecordWhoseStateCannotBeFetchedBuildsNothingWithTheBrokersMessageOnly)
{
    const int before = collection.componentCount();
    // This handle has an identity but no state, so loading has to ask for the state, and that
    // request fails.
    EXPECT_EQ(collection.loadNode(Node(testing::idOf({"Node", 90})), 0), nullptr);
    EXPECT_EQ(services.sent.size(), 1u);
    EXPECT_EQ(collection.loadConnector(Connector(testing::idOf({"Connector", 91})), 0), nullptr);
    EXPECT_EQ(collection.loadConnectedNode(ConnectedNode(testing::idOf({"ConnectedNode", 92})), 0), nullptr);
    EXPECT_EQ(collection.loadLabel(CompLabel(testing::idOf({"CompLabel", 93})), 0), nullptr);
    // Four loads, four requests: a failed fetch is neither repeated nor followed by further
    // requests for the same record.
    EXPECT_EQ(services.sent.size(), 4u);
    EXPECT_EQ(collection.componentCount(), before);
    const std::vector<int> raised = raisedNumbers();
    EXPECT_FALSE(raised.empty());
    // Integer division keeps the leading digits: 251001 / 1000 is 251. The collection's own
    // complaint about a type must not appear, because without a state no type is known.
    for (int number : raised) EXPECT_NE(number / 1000, 251) << number;
}

}  // namespace
}  // namespace pim
