// The collaboration diagram collection: which class, drawing, pen, brush and start symbol each
// type gets, which label class and styles each label and owner type get, the refusals of types
// it lacks, and the values that new links and messages take from the area's tools.

#include "diagram/components/collaboration/edmessage.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/nodes/nametypenode.h"
#include "diagram/components/collaboration/nlinkconnector.h"
#include "diagram/components/nodes/notesymbol.h"
#include "diagram/components/collaboration/quallinkconnector.h"
#include "diagram/components/labels/stsxmwlabel.h"
#include "diagram/components/tests/codfixture.h"
#include "diagram/image/fiproperty.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/lines/grcadassoc.h"
#include "graphics/objects/shapes/grdiamond.h"
#include "graphics/objects/lines/grhalfstickarrow.h"
#include "graphics/objects/lines/grlinediamond.h"
#include "graphics/objects/grlineselection.h"
#include "graphics/objects/lines/grpropagation.h"
#include "graphics/objects/lines/grqualassoc.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/shapes/grstickfigure.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace pim {
namespace {

using wire::raisedNumbers;

// Components are made through the inherited collection, mostly one per table row, and compared
// with what the row expects. Pens, brushes and text styles are compared by address, which works
// because the collection holds pointers into the fixture's own styles. Tool values are plain
// members of the collection that its factory calls read, so a test sets them before it creates the
// component. Messages gather in the current ExceptionHandler, and a test that checks them row by
// row has to clear it first.
struct CodCollectionTest : testing::CodFixture {
    static std::string lastText()
    {
        ExceptionHandler *handler = ExceptionHandler::current();
        return std::string(handler->at(handler->count() - 1).text().view());
    }
};

// Checks what newNode alone delivers: the nodes are never shown or prepared here, so class, pen,
// size and label must be in place when the call returns.
TEST_F(CodCollectionTest, EachNodeTypeGetsItsClassAndDrawingWithPenOne)
{
    // A width of -1 marks a row whose size is not compared, as for the note. labelsBelow holds the
    // expected labelVAlign() value, not a number of labels.
    const struct {
        const char *type;
        std::type_index component, drawing;
        float width, height;
        int labelsBelow;
    } rows[] = {
        {"cod_actor", typeid(EditorNode), typeid(GrStickFigure), 30, 50, 4},
        {"instance", typeid(NameTypeNode), typeid(GrRectangle), 120, 40, 2},
        {"nary_link", typeid(EditorNode), typeid(GrDiamond), 90, 40, 2},
        {"note", typeid(NoteSymbol), typeid(GrBentRectangle), -1, -1, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        EditorComponent *made = collection.newNode(row.type, FPoint(10, 20));
        // An ASSERT, because the lines after it dereference the node; a null ends the whole test,
        // not just this row.
        ASSERT_NE(made, nullptr);
        auto *node = rttiCast<EGraphNode>(made);
        // typeid on the dereferenced pointer gives the dynamic type and the comparison is exact,
        // so a class derived from the expected one fails, where a dynamic_cast would let it
        // through.
        EXPECT_EQ(std::type_index(typeid(*made)), row.component);
        EXPECT_EQ(std::type_index(typeid(*node->drawing())), row.drawing);
        EXPECT_EQ(node->drawing()->pen(), &styles.pens[0]);
        EXPECT_EQ(node->labelVAlign(), row.labelsBelow);
        if (row.width > 0) {
            EXPECT_EQ(node->boundingBox().width, row.width);
            EXPECT_EQ(node->boundingBox().height, row.height);
        }
        EXPECT_EQ(made->fiComponent()->labels().count(), 1);  // the missing label was added
    }
    // Looked at once after the loop: a message raised by any of the rows would still be in the
    // handler here.
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(CodCollectionTest, EachConnectorTypeGetsItsClassLinePenAndStartSymbol)
{
    // Pens are numbered from 1 in the table and from 0 in the array, so pen 2 of note_conn is
    // styles.pens[1].
    const struct {
        const char *type;
        std::type_index component, line;
        int pen;
        bool diamond;
    } rows[] = {
        {"link", typeid(LinkConnector), typeid(GrCadAssoc), 1, false},
        {"aggr_link", typeid(LinkConnector), typeid(GrCadAssoc), 1, true},
        {"qualif_link", typeid(QualLinkConnector), typeid(GrQualAssoc), 1, false},
        {"qualif_aggr_link", typeid(QualLinkConnector), typeid(GrQualAssoc), 1, true},
        {"nary_link_conn", typeid(NLinkConnector), typeid(GrCadAssoc), 1, false},
        {"note_conn", typeid(EditorConnector), typeid(GrLabeledLine), 2, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        EditorConnector *made = collection.newConnector(row.type, FPoint(0, 0), nullptr, nullptr);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(std::type_index(typeid(*made)), row.component);
        EXPECT_EQ(std::type_index(typeid(*made->line())), row.line);
        EXPECT_EQ(made->line()->pen(), &styles.pens[row.pen - 1]);
        EXPECT_EQ(made->line()->endSymbol(), nullptr);
        // The cast gives null both for a missing symbol and for a symbol of another class. The
        // check of startSymbol() itself, two lines on, tells these apart, so a row without a
        // diamond must have no start symbol at all.
        auto *diamond = dynamic_cast<GrLineDiamond *>(made->line()->startSymbol());
        EXPECT_EQ(diamond != nullptr, row.diamond);
        EXPECT_EQ(made->line()->startSymbol() != nullptr, row.diamond);
        if (diamond) {
            EXPECT_EQ(diamond->width(), 12);
            EXPECT_EQ(diamond->length(), 20);
            EXPECT_EQ(diamond->pen(), &styles.pens[0]);
            EXPECT_EQ(diamond->brush(), &styles.brushes[1]);  // filled with brush 2
        }
    }
    EXPECT_TRUE(raisedNumbers().empty());
}

// The arrow drawing and the line inside it each carry a pen, so both are checked. The fixture
// places the message 10 above the middle of the segment: for one from (0, 0) to (200, 0) that is
// (100, -10).
TEST_F(CodCollectionTest, AMessageIsAPropagationArrowWithPenAndBrushOne)
{
    EditorConnector *link = connect("link", nullptr, FPoint(0, 0), nullptr, FPoint(200, 0));
    auto *made = rttiCast<EdMessage>(message(link));
    ASSERT_NE(made, nullptr);
    GrPropagation *arrow = made->propagation();
    EXPECT_EQ(arrow->pen(), &styles.pens[0]);
    EXPECT_EQ(arrow->brush(), &styles.brushes[0]);
    EXPECT_EQ(arrow->line().pen(), &styles.pens[0]);
    EXPECT_EQ(made->fiComponent()->labels().count(), 1);
    // The message belongs to the segment it was made on, not to the connector that holds the
    // segment.
    EXPECT_EQ(made->owner(), link->firstSegment());

    // Without a host (the rules refuse it before the editor asks) it still builds and shows.
    EditorComponent *loose = collection.newConnectedNode("cod_message", FPoint(5, 5), nullptr);
    ASSERT_NE(loose, nullptr);
    loose->show();
    loose->prepare();
    loose->commit();
    // Showing, preparing and committing without an owner must leave the position as it was given
    // to newConnectedNode.
    EXPECT_EQ(rttiCast<EdMessage>(loose)->position(), FPoint(5, 5));
}

// Each factory has to judge the type by its own kind: 'link' and 'instance' are valid types
// elsewhere in these tests, yet newNode refuses the first and newConnector the second.
TEST_F(CodCollectionTest, TypesWithoutACollaborationDrawingAreRefusedWithTheTypeAndCOD)
{
    // The row with 'cod_message%' also shows that a percent sign in a type name reaches the
    // message text unchanged.
    const struct {
        const char *type;
        int kind;  // 0 node, 1 connector, 2 connected node
        int message;
        const char *text;
    } rows[] = {
        {"cad_class", 0, 251001, "The node type 'cad_class' is not part of COD diagrams."},
        {"link", 0, 251001, "The node type 'link' is not part of COD diagrams."},
        {"no such type", 0, 251001, "The node type 'no such type' is not part of COD diagrams."},
        {"association", 1, 251002, "The connector type 'association' is not part of COD diagrams."},
        {"instance", 1, 251002, "The connector type 'instance' is not part of COD diagrams."},
        {"", 1, 251002, "The connector type '' is not part of COD diagrams."},
        {"propagation", 2, 251003, "The connected-node type 'propagation' is not part of COD diagrams."},
        {"in_scope_region", 2, 251003, "The connected-node type 'in_scope_region' is not part of COD diagrams."},
        {"cod_message%", 2, 251003, "The connected-node type 'cod_message%' is not part of COD diagrams."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        // Cleared for each row, so that the number list below holds this row's message alone, and
        // at(0) and lastText() read the same entry.
        ExceptionHandler::current()->clear();
        // A refused type must not leave a half-made component registered in the collection.
        const int before = collection.componentCount();
        // The factories return different pointer types, and the casts to void * give the
        // conditional expression a single one.
        void *made = row.kind == 0 ? static_cast<void *>(collection.newNode(row.type, FPoint()))
                     : row.kind == 1
                         ? static_cast<void *>(collection.newConnector(row.type, FPoint(), nullptr, nullptr))
                         : static_cast<void *>(collection.newConnectedNode(row.type, FPoint(), nullptr));
        EXPECT_EQ(made, nullptr);
        EXPECT_EQ(collection.componentCount(), before);
        EXPECT_EQ(raisedNumbers(), std::vector<int>{row.message});
        EXPECT_EQ(ExceptionHandler::current()->at(0).severity(), ERROR);
        EXPECT_EQ(lastText(), row.text);
    }
}

// The label type alone does not settle the style: 'name' is underlined on aggr_link and nary_link
// but bold on cod_actor.
TEST_F(CodCollectionTest, LabelClassesAndStylesFollowTheLabelTypeAndTheOwnerType)
{
    const FontColor *plain = &styles.styles[0], *bold = &styles.styles[2], *annotation = &styles.styles[4];
    const FontColor *underlined = &styles.underlined;
    const struct {
        const char *owner, *labelType;
        std::type_index labelClass;
        const FontColor *display;
    } rows[] = {
        {"note", "note_text", typeid(EditorLabel), annotation},
        {"instance", "name_type", typeid(ExtVerifiedLabel), underlined},
        {"cod_message", "event", typeid(ExtVerifiedLabel), plain},
        {"aggr_link", "name", typeid(SyntaxLabel), underlined},
        {"aggr_link", "role_start", typeid(StSxMWLabel), plain},
        {"qualif_link", "qualifier", typeid(SxMinWLabel), plain},
        {"nary_link_conn", "role", typeid(StSxMWLabel), plain},
        {"nary_link", "name", typeid(SyntaxLabel), underlined},
        {"cod_actor", "name", typeid(SyntaxLabel), bold},
    };
    // Only the cod_message row needs this link, since message() takes its place and owner from the
    // link's first segment.
    EditorConnector *host = connect("link", nullptr, FPoint(0, 0), nullptr, FPoint(200, 0));
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.owner) + " " + row.labelType);
        // An owner without a node fact is taken for a connector. The choice below tests for
        // cod_message first, so this flag matters only to the other owners.
        const bool connector = CompKnowledgeDB::findNodeFact(row.owner) == nullptr;
        EditorComponent *owner = std::string(row.owner) == "cod_message" ? message(host)
                                 : connector ? collection.newConnector(row.owner, FPoint(), nullptr, nullptr)
                                             : collection.newNode(row.owner, FPoint());
        ASSERT_NE(owner, nullptr);
        // A connector's name sits on its segment, whose connector's type decides.
        const LabelFact *fact = testing::factOf(row.owner, row.labelType);
        // The cast gives both branches the type FIComponent *. The segment is asked for only when
        // the fact says the label sits there, which is why the owner can be cast to a connector.
        FIComponent *record = fact->onSegment
                                  ? static_cast<FIComponent *>(rttiCast<EditorConnector>(owner)->firstSegment())
                                  : owner->fiComponent();
        auto *label = dynamic_cast<EditorLabel *>(collection.newLabel(record, fact));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::type_index(typeid(*label)), row.labelClass);
        EXPECT_EQ(label->fontColor(), row.display);
        // The edit style is the one right after the display style: styles[0] goes with styles[1],
        // styles[4] with styles[5]. For the underlined rows this relies on underlinedEdit being
        // declared directly after underlined in CodResources.
        EXPECT_EQ(label->otherFontColor(), row.display + 1);
    }
}

TEST_F(CodCollectionTest, NewLinksStoreTheToolsStereotypesAsPropertiesEvenWhenEmpty)
{
    EditorConnector *before = collection.newConnector("aggr_link", FPoint(), nullptr, nullptr);
    // Presence is tested apart from the value, because the property itself must exist even if no
    // stereotype was chosen.
    ASSERT_NE(before->findProperty("link_start_stereotype"), nullptr);
    ASSERT_NE(before->findProperty("link_end_stereotype"), nullptr);
    EXPECT_EQ(before->getProperty("link_start_stereotype"), "");

    // Both values stay set for the rest of the test, so the leg without an end stereotype and the
    // note connector without properties show what each type ignores, not what was left unset.
    collection.newStartStereotype = "friend";
    collection.newEndStereotype = "owner";
    EditorConnector *leg = collection.newConnector("nary_link_conn", FPoint(), nullptr, nullptr);
    EXPECT_EQ(leg->getProperty("link_start_stereotype"), "friend");
    EXPECT_EQ(leg->findProperty("link_end_stereotype"), nullptr);  // the start stereotype only
    EditorConnector *note = collection.newConnector("note_conn", FPoint(), nullptr, nullptr);
    EXPECT_TRUE(note->properties().isEmpty());
    EXPECT_EQ(before->getProperty("link_start_stereotype"), "");  // made before the choice
}

// The values must reach both the stored properties and the drawing: backward puts the head at the
// line's start and leaves the end bare, and asynchronous makes it a half stick arrow.
TEST_F(CodCollectionTest, NewMessagesTakeTheToolsDirectionAndKind)
{
    EditorConnector *link = connect("link", nullptr, FPoint(0, 0), nullptr, FPoint(200, 0));
    auto *untouched = rttiCast<EdMessage>(message(link));
    ASSERT_NE(untouched->findProperty("msg_direction"), nullptr);
    ASSERT_NE(untouched->findProperty("msg_type"), nullptr);
    EXPECT_EQ(untouched->getProperty("msg_direction"), "");

    // The area's tool "bhstkmsg": backward and asynchronous.
    collection.newMessageDirection = "backward";
    collection.newMessageType = "asynchronous";
    auto *made = rttiCast<EdMessage>(message(link));
    EXPECT_EQ(made->getProperty("msg_direction"), "backward");
    EXPECT_EQ(made->getProperty("msg_type"), "asynchronous");
    GrLabeledLine &line = made->propagation()->line();
    EXPECT_NE(dynamic_cast<GrHalfStickArrow *>(line.startSymbol()), nullptr);
    EXPECT_EQ(line.endSymbol(), nullptr);
    EXPECT_EQ(made->arrowMade(), 1);
}

// Follows one message through select, repeated select, deselect and deletion, checking the handles
// and the collection's list of selected connected nodes together.
TEST_F(CodCollectionTest, AMessageSelectsAsItsArrowLineAndIsListedAsAConnectedNode)
{
    EditorConnector *link = connect("link", nullptr, FPoint(0, 0), nullptr, FPoint(200, 0));
    auto *made = rttiCast<EdMessage>(message(link));
    made->select();
    auto *handles = dynamic_cast<GrLineSelection *>(made->selection());
    ASSERT_NE(handles, nullptr);
    EXPECT_EQ(handles->line(), &made->propagation()->line());
    EXPECT_EQ(handles->handles().count(), 4);  // one segment: two pairs
    EXPECT_EQ(collection.selectedConnectedNodes().count(), 1);
    made->select();  // selecting again changes nothing
    // The same address as before proves that the second select() did not build new handles.
    EXPECT_EQ(made->selection(), handles);
    made->deselect();
    EXPECT_EQ(made->propagation()->line().selection(), nullptr);
    EXPECT_TRUE(collection.selectedConnectedNodes().isEmpty());
    // Selected again so that the deletion meets a selected message; the collection's list must
    // then drop it without a deselect().
    made->select();
    delete made;  // the handles go with the message
    EXPECT_TRUE(collection.selectedConnectedNodes().isEmpty());
}

}  // namespace
}  // namespace pim
