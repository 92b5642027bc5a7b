// The collections of the class communication, data flow, message generalization and use case
// diagrams: each kind's table of node and connector types (class, drawing, pen, fill, end
// symbols, sizes), its label classes and styles, its refusals with the kind's code, the
// message generalization's triangle by the start type, and the use case generalization's
// stereotype, new and stored.

#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/simple/generalizationconnector.h"
#include "diagram/components/nodes/notesymbol.h"
#include "diagram/components/class/rakeconnector.h"
#include "diagram/components/class/rakenode.h"
#include "diagram/components/labels/syntaxlabel.h"
#include "diagram/components/tests/kindcollection.h"
#include "diagram/image/fiproperty.h"
#include "graphics/objects/shapes/gr2segment.h"
#include "graphics/objects/shapes/gr4segment.h"
#include "graphics/objects/shapes/grarc.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/grdummynode.h"
#include "graphics/objects/shapes/grhorline.h"
#include "graphics/objects/shapes/groverlrectangle.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/shapes/grrectcentered.h"
#include "graphics/objects/shapes/grstickfigure.h"
#include "graphics/objects/grtext.h"
#include "graphics/objects/lines/grtriangle.h"
#include "graphics/objects/lines/grusdtriangle.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace pim {
namespace {

using wire::raisedNumbers;

using AnyKind = testing::KindCollection;

struct SimpleCollectionsTest : testing::ComponentFixture {
    static std::string textOf(EditorConnector *connector)
    {
        // Needs a line that has a label, so callers check for one first where it is in doubt.
        return std::string(connector->line()->label()->text().view());
    }

    // The tests compare the raised numbers with exact lists, so nothing that an earlier test
    // raised may be left over.
    wire::ClearMessages clearsMessages;
};

TEST_F(SimpleCollectionsTest, EachNodeTypeGetsItsClassDrawingPenFillAndSize)
{
    // The pen and fill columns are the numbers given to the kind's pen and brush lookups. The last
    // column holds the expected vertical label alignment, and 0 there means that it is not
    // compared. Among these types only the anchor has a fill, the four vertices are dummy drawings
    // of 1 by 1, and "message_gen" is the one rake, a bar 20 wide and 1 high.
    const struct {
        const char *kind, *type;
        std::type_index component, drawing;
        int pen, fill;
        float width, height;
        int labelsBelow;
    } rows[] = {
        {"ccd", "ccd_class", typeid(EditorNode), typeid(GrRectangle), 1, 0, 120, 40, 2},
        {"ccd", "ccd_class_ref", typeid(EditorNode), typeid(GrRectangle), 2, 0, 120, 40, 2},
        {"ccd", "ccd_container", typeid(EditorNode), typeid(GrOverlRectangle), 1, 0, 120, 40, 2},
        {"ccd", "subject", typeid(EditorNode), typeid(GrRectCentered), 0, 0, 120, 40, 2},
        {"ccd", "ccd_actor", typeid(EditorNode), typeid(Gr4Segment), 1, 0, 120, 40, 2},
        {"dfd", "data_proc", typeid(EditorNode), typeid(GrArc), 1, 0, 120, 40, 2},
        {"dfd", "data_store", typeid(EditorNode), typeid(Gr2Segment), 1, 0, 90, 40, 2},
        {"dfd", "dfd_actor", typeid(EditorNode), typeid(GrRectangle), 1, 0, 120, 40, 2},
        {"dfd", "dfd_anchor", typeid(EditorNode), typeid(GrRectangle), 1, 1, 4, 4, 0},
        {"dfd", "data_vertex", typeid(EditorNode), typeid(GrDummyNode), 0, 0, 1, 1, 0},
        {"dfd", "ctrl_vertex", typeid(EditorNode), typeid(GrDummyNode), 0, 0, 1, 1, 0},
        {"dfd", "update_vertex", typeid(EditorNode), typeid(GrDummyNode), 0, 0, 1, 1, 0},
        {"dfd", "result_vertex", typeid(EditorNode), typeid(GrDummyNode), 0, 0, 1, 1, 0},
        {"mgd", "message_def", typeid(EditorNode), typeid(GrRectangle), 1, 0, 120, 40, 2},
        {"mgd", "message_gen", typeid(RakeNode), typeid(GrHorLine), 1, 0, 20, 1, 2},
        {"ucd", "use_case", typeid(EditorNode), typeid(GrArc), 1, 0, 120, 40, 2},
        {"ucd", "ucd_actor", typeid(EditorNode), typeid(GrStickFigure), 1, 0, 30, 50, 4},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.kind) + " " + row.type);
        // Each row gets a collection of its own, so no component of an earlier row is around when
        // the next is made.
        AnyKind kind(row.kind);
        EditorComponent *made = kind.collection->newNode(row.type, FPoint(10, 20));
        ASSERT_NE(made, nullptr);
        auto *node = rttiCast<EGraphNode>(made);
        // Compares the exact dynamic class: a class derived from the expected one would fail here,
        // although a cast would accept it. The drawing is held to the same standard.
        EXPECT_EQ(std::type_index(typeid(*made)), row.component);
        EXPECT_EQ(std::type_index(typeid(*node->drawing())), row.drawing);
        EXPECT_EQ(node->drawing()->pen(), kind.pen(row.pen));
        EXPECT_EQ(node->drawing()->brush(), kind.brush(row.fill));
        if (row.labelsBelow) {
            EXPECT_EQ(node->labelVAlign(), row.labelsBelow);
        }
        if (row.width > 0) {
            EXPECT_EQ(node->boundingBox().width, row.width);
            EXPECT_EQ(node->boundingBox().height, row.height);
        }
        // Showing and drawing have no expectation of their own. They must run through for every
        // type, and the check after the loop sees whether any of them raised a message.
        made->show();
        made->draw();
    }
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(SimpleCollectionsTest, TheSubjectIsTwoFramesFiveApartEachWithTheSolidPen)
{
    AnyKind kind("ccd");
    // The table above expects no pen on the subject's drawing itself, because the pens sit on the
    // two frames inside it, which are checked here.
    auto *subject = rttiCast<EGraphNode>(kind.collection->newNode("subject", FPoint(0, 0)));
    auto *frames = dynamic_cast<GrRectCentered *>(subject->drawing());
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->margin(), 5);
    ASSERT_EQ(frames->parts().count(), 2);
    auto *outer = dynamic_cast<GrRectangle *>(frames->parts()[0]);
    auto *inner = dynamic_cast<GrRectangle *>(frames->parts()[1]);
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(outer->pen(), &kind.styles.pens[0]);
    EXPECT_EQ(inner->pen(), &kind.styles.pens[0]);
    // The margin of 5 applies on both sides, so the inner frame is 10 smaller each way: 120 by 40
    // outside gives 110 by 30 inside.
    EXPECT_EQ(inner->getBox().width, outer->getBox().width - 10);
    EXPECT_EQ(inner->getBox().height, outer->getBox().height - 10);
}

TEST_F(SimpleCollectionsTest, ANewNoteInEveryKindIsANoteSymbolSizedToItsTextAtOnce)
{
    for (const char *code : {"ccd", "dfd", "mgd", "ucd"}) {
        SCOPED_TRACE(code);
        AnyKind kind(code);
        // Nothing is shown, prepared or committed between this call and the checks, so the symbol
        // must already be laid out when the factory returns it. The point is far from 0, 0 so that
        // a text left where it was made would be noticed.
        EditorComponent *made = kind.collection->newNode("note", FPoint(300, 200));
        auto *note = rttiCast<NoteSymbol>(made);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(std::type_index(typeid(*note->drawing())), std::type_index(typeid(GrBentRectangle)));
        EXPECT_EQ(note->drawing()->pen(), &kind.styles.pens[0]);
        // The cast and the read of the first label below depend on this one label being there.
        ASSERT_EQ(made->fiComponent()->labels().count(), 1);
        // Sized: at least the default size, its text placed inside it (made at 0,0).
        EXPECT_EQ(note->boundingBox().width, 120);
        const FRectangle text = dynamic_cast<EditorLabel *>(made->fiComponent()->labels().first())->getBox();
        EXPECT_GE(text.x(), 300);
        EXPECT_GE(text.y(), 200);
    }
}

TEST_F(SimpleCollectionsTest, EachConnectorTypeGetsItsClassPenAndTriangles)
{
    // Pens and fills are counted from 1 here, so pen 2 is the second of the styles' pens. The end
    // column is both width and length of the triangle, and the fill is read only where there is
    // one. "message_gen_conn" appears twice because its start decides: from a message it has an
    // upside-down triangle of 20, from a "message_gen" bar it has none. Only "update_flow" has a
    // symbol at both ends.
    const struct {
        const char *kind, *type, *from;
        std::type_index component;
        int pen;
        float end;  // 0: no end symbol
        int endFill;
        bool upsideDown, start;
    } rows[] = {
        {"ccd", "com_message", "ccd_class", typeid(EditorConnector), 1, 10, 1, false, false},
        {"ccd", "note_conn", "note", typeid(EditorConnector), 2, 0, 0, false, false},
        {"dfd", "data_flow", "data_proc", typeid(EditorConnector), 1, 10, 1, false, false},
        {"dfd", "update_flow", "data_proc", typeid(EditorConnector), 1, 10, 1, false, true},
        {"dfd", "ctrl_flow", "data_proc", typeid(EditorConnector), 2, 10, 1, false, false},
        {"dfd", "result_flow", "data_proc", typeid(EditorConnector), 1, 15, 2, false, false},
        {"dfd", "note_conn", "note", typeid(EditorConnector), 2, 0, 0, false, false},
        {"mgd", "message_gen_conn", "message_def", typeid(RakeConnector), 1, 20, 2, true, false},
        {"mgd", "message_gen_conn", "message_gen", typeid(RakeConnector), 1, 0, 0, false, false},
        {"mgd", "note_conn", "note", typeid(EditorConnector), 2, 0, 0, false, false},
        {"ucd", "und_com_assoc", "ucd_actor", typeid(EditorConnector), 1, 0, 0, false, false},
        {"ucd", "dir_com_assoc", "ucd_actor", typeid(EditorConnector), 1, 10, 1, false, false},
        {"ucd", "use_case_gen", "use_case", typeid(GeneralizationConnector), 1, 20, 2, false, false},
        {"ucd", "note_conn", "note", typeid(EditorConnector), 2, 0, 0, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.kind) + " " + row.type + " from " + row.from);
        AnyKind kind(row.kind);
        // The start has to be a real component of the row's type, since the triangle of
        // "message_gen_conn" depends on it.
        EditorComponent *from = kind.collection->newNode(row.from, FPoint(0, 0));
        ASSERT_NE(from, nullptr);
        // The connector has no component at its far end; it stays free and gets a plain point
        // before it is shown.
        EditorConnector *made = kind.collection->newConnector(row.type, FPoint(10, 10), from, nullptr);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(std::type_index(typeid(*made)), row.component);
        EXPECT_EQ(std::type_index(typeid(*made->line())), std::type_index(typeid(GrLabeledLine)));
        EXPECT_EQ(made->line()->pen(), &kind.styles.pens[row.pen - 1]);
        GrLineSymbol *end = made->line()->endSymbol();
        // Stops the test if the symbol's presence differs from the table, so the block below is
        // skipped only where no symbol is expected.
        ASSERT_EQ(end != nullptr, row.end > 0);
        if (end) {
            // Exactly one of the two casts may succeed. This also requires that an upside-down
            // triangle is not itself a GrTriangle, or the second check would fail for it.
            EXPECT_EQ(dynamic_cast<GrUsdTriangle *>(end) != nullptr, row.upsideDown);
            EXPECT_EQ(dynamic_cast<GrTriangle *>(end) != nullptr, !row.upsideDown);
            EXPECT_EQ(end->width(), row.end);
            EXPECT_EQ(end->length(), row.end);
            EXPECT_EQ(end->pen(), &kind.styles.pens[0]);
            EXPECT_EQ(end->brush(), &kind.styles.brushes[row.endFill - 1]);
        }
        GrLineSymbol *start = made->line()->startSymbol();
        ASSERT_EQ(start != nullptr, row.start);
        if (start) {
            // The start symbol shares the size column with the end symbol, so for "update_flow"
            // both are 10.
            EXPECT_EQ(start->width(), row.end);
        }
        made->setEndPoint(FPoint(200, 10));
        made->show();
        made->draw();
    }
    // Checked once after all rows, so a message raised for any connector type fails the test here.
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(SimpleCollectionsTest, LabelClassesAndStylesFollowTheLabelAndItsOwnersType)
{
    // The style is counted from 1, and the editing style is the next one: style 3 means the third
    // entry for display and the fourth for editing. The style depends on the owner as well as on
    // the label, as "name" has style 1 on a "data_proc" but 3 on a "data_store".
    const struct {
        const char *kind, *owner, *labelType;
        std::type_index labelClass;
        int style;  // the display style; its editing style follows it
    } rows[] = {
        {"ccd", "note", "note_text", typeid(EditorLabel), 5},
        {"ccd", "ccd_class", "name", typeid(SyntaxLabel), 1},
        {"ccd", "com_message", "name", typeid(SyntaxLabel), 1},
        {"dfd", "note", "note_text", typeid(EditorLabel), 5},
        {"dfd", "data_store", "name", typeid(SyntaxLabel), 3},
        {"dfd", "dfd_actor", "name", typeid(SyntaxLabel), 3},
        {"dfd", "data_proc", "name", typeid(SyntaxLabel), 1},
        {"dfd", "data_flow", "name", typeid(SyntaxLabel), 1},
        {"mgd", "message_def", "name", typeid(SyntaxLabel), 1},
        {"ucd", "use_case", "name", typeid(SyntaxLabel), 3},
        {"ucd", "ucd_actor", "name", typeid(SyntaxLabel), 3},
        {"ucd", "dir_com_assoc", "name", typeid(SyntaxLabel), 1},
        {"ucd", "note", "note_text", typeid(EditorLabel), 5},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.kind) + " " + row.owner + " " + row.labelType);
        AnyKind kind(row.kind);
        // The table does not say which owners are connectors; the knowledge decides, as only a
        // node type has a node fact.
        const bool node = CompKnowledgeDB::findNodeFact(row.owner) != nullptr;
        EditorComponent *owner = node ? kind.collection->newNode(row.owner, FPoint())
                                      : kind.collection->newConnector(row.owner, FPoint(), nullptr, nullptr);
        ASSERT_NE(owner, nullptr);
        const LabelFact *fact = testing::factOf(row.owner, row.labelType);
        ASSERT_NE(fact, nullptr);
        // A connector's name sits on its segment, whose connector's type decides.
        FIComponent *record = fact->onSegment
                                  ? static_cast<FIComponent *>(rttiCast<EditorConnector>(owner)->firstSegment())
                                  : owner->fiComponent();
        // Calls the factory directly with the record and the fact, so the class and styles are
        // those chosen by newLabel alone, whatever labels the owner received when it was made.
        auto *label = dynamic_cast<EditorLabel *>(kind.collection->newLabel(record, fact));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::type_index(typeid(*label)), row.labelClass);
        EXPECT_EQ(label->fontColor(), &kind.styles.styles[row.style - 1]);
        EXPECT_EQ(label->otherFontColor(), &kind.styles.styles[row.style]);
        // This label was made by the test itself, which also disposes of it.
        delete label;
    }
    // The name a new use case gets at once is bold too.
    AnyKind useCases("ucd");
    // The rows above ask the factory for a label; this checks the label that newNode has already
    // put on the node, with the third style as in the table.
    EditorComponent *useCase = useCases.collection->newNode("use_case", FPoint());
    auto *name = dynamic_cast<EditorLabel *>(useCase->fiComponent()->labels().first());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->fontColor(), &useCases.styles.styles[2]);
}

TEST_F(SimpleCollectionsTest, TypesAKindLacksAreRefusedWithTheTypeAndTheKindsCode)
{
    // The rows cover types of another kind, an unknown and an empty type, and types of the right
    // kind asked of the wrong factory: "com_message" as a node and "use_case" as a connector. The
    // refusal of a connected node is the same for each kind and names no type.
    const struct {
        const char *kind, *type;
        int what;  // 0 node, 1 connector, 2 connected node
        const char *text;
    } rows[] = {
        {"ccd", "cad_class", 0, "The node type 'cad_class' is not part of CCD diagrams."},
        {"dfd", "message_def", 0, "The node type 'message_def' is not part of DFD diagrams."},
        {"mgd", "no such type", 0, "The node type 'no such type' is not part of MGD diagrams."},
        {"ucd", "com_message", 0, "The node type 'com_message' is not part of UCD diagrams."},
        {"ccd", "data_flow", 1, "The connector type 'data_flow' is not part of CCD diagrams."},
        {"dfd", "", 1, "The connector type '' is not part of DFD diagrams."},
        {"mgd", "use_case_gen", 1, "The connector type 'use_case_gen' is not part of MGD diagrams."},
        {"ucd", "use_case", 1, "The connector type 'use_case' is not part of UCD diagrams."},
        {"ucd", "propagation", 2, "Connected nodes cannot be created in this diagram."},
        {"dfd", "data_vertex", 2, "Connected nodes cannot be created in this diagram."},
    };
    // Indexed by the row's factory, so a refused node raises 251001, a refused connector 251002
    // and a refused connected node 251006.
    const int numbers[] = {251001, 251002, 251006};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.kind) + " '" + row.type + "'");
        AnyKind kind(row.kind);
        // Each row expects exactly one message, so that of the row before has to go first.
        ExceptionHandler::current()->clear();
        CompCollection &collection = *kind.collection;
        // The three factories return different pointer types; as plain pointers they can share one
        // check for null.
        void *made = row.what == 0 ? static_cast<void *>(collection.newNode(row.type, FPoint()))
                     : row.what == 1
                         ? static_cast<void *>(collection.newConnector(row.type, FPoint(), nullptr, nullptr))
                         : static_cast<void *>(collection.newConnectedNode(row.type, FPoint(), nullptr));
        EXPECT_EQ(made, nullptr);
        // A refusal must leave nothing half made behind in the collection.
        EXPECT_EQ(collection.componentCount(), 0);
        EXPECT_EQ(raisedNumbers(), std::vector<int>{numbers[row.what]});
        ExceptionHandler *handler = ExceptionHandler::current();
        // The text and severity are read from the first message, so there has to be one, and there
        // must not be a second that the checks would miss.
        ASSERT_EQ(handler->count(), 1);
        EXPECT_EQ(handler->at(0).severity(), ERROR);
        EXPECT_EQ(std::string(handler->at(0).text().view()), row.text);
    }
}

TEST_F(SimpleCollectionsTest, AUseCaseGeneralizationShowsAndStoresTheAreasStereotype)
{
    AnyKind kind("ucd");
    // Valid only because the kind is "ucd"; the cast gives access to the default stereotype, which
    // the common collection type does not offer here.
    auto &useCases = static_cast<UCDCompCollection &>(*kind.collection);
    EditorComponent *special = useCases.newNode("use_case", FPoint(0, 0));
    EditorComponent *general = useCases.newNode("use_case", FPoint(0, 200));
    // Each call makes another generalisation between the same two use cases, from the middle of
    // the lower edge of one at 60, 40 to the middle of the upper edge of the other at 60, 200.
    // Whatever default stereotype is set at the time of the call applies.
    const auto generalization = [&] {
        auto *made =
            rttiCast<GeneralizationConnector>(useCases.newConnector("use_case_gen", FPoint(60, 40), special, general));
        made->setEndPoint(FPoint(60, 200));
        made->show();
        return made;
    };
    GeneralizationConnector *plain = generalization();
    // Even without a stereotype the line has a text, only an empty one, so a later stereotype has
    // a place to appear.
    ASSERT_NE(plain->line()->label(), nullptr);
    EXPECT_EQ(textOf(plain), "");
    EXPECT_EQ(plain->getProperty("gen_stereotype"), "");
    ASSERT_NE(plain->findProperty("gen_stereotype"), nullptr);  // stored, also empty

    // Applies to generalisations made from now on; the plain one made before must keep its empty
    // text.
    useCases.defaultStereotype = "extends";
    GeneralizationConnector *extending = generalization();
    // The bytes C2 AB and C2 BB are the opening and closing guillemets in UTF-8. The literal is
    // split after the first because the "e" of the word is a hexadecimal digit and would otherwise
    // be read as part of the escape.
    EXPECT_EQ(textOf(extending), "\xC2\xAB"
                                 "extends\xC2\xBB");
    // The guillemets belong to the display only; the stored value is the bare word.
    EXPECT_EQ(extending->getProperty("gen_stereotype"), "extends");  // as typed
    EXPECT_EQ(textOf(plain), "");  // made before: unchanged

    // A stereotype changed in the stored properties shows after the next prepare.
    extending->setProperty("gen_stereotype", "uses");
    // Setting the property changes the stored value alone, so the line still shows the old word
    // until it is prepared.
    EXPECT_EQ(textOf(extending), "\xC2\xAB"
                                 "extends\xC2\xBB");
    extending->prepare();
    EXPECT_EQ(textOf(extending), "\xC2\xAB"
                                 "uses\xC2\xBB");
    extending->draw();
    // The derived connector must still be found under its base class, and as the same object.
    EXPECT_EQ(rttiCast<EditorConnector>(extending), extending);
}

TEST_F(SimpleCollectionsTest, AGeneralizationOnALineWithoutATextOfItsOwnShowsNothing)
{
    AnyKind kind("ucd");
    auto *line = new GrLabeledLine(kind.collection.get());
    // Built by hand instead of by the collection, because the collection's own factory gives the
    // line a text, and this case needs a line without one.
    auto *made = new GeneralizationConnector(kind.collection.get(), CompKnowledgeDB::findCompFact("use_case_gen"), line,
                                             FPoint(0, 0), nullptr, nullptr);
    // There is a stereotype to show, so the missing text on the line is the only reason for
    // showing nothing.
    made->createProperty("gen_stereotype", "extends");
    made->updateStereotype();
    EXPECT_EQ(line->label(), nullptr);
    made->setEndPoint(FPoint(100, 0));
    made->show();
    // The test before shows that preparing refreshes the stereotype, so this takes that path too
    // with no text on the line. Neither it nor the drawing may fail or create a label.
    made->prepare();
    made->draw();
    EXPECT_EQ(line->label(), nullptr);
}

}  // namespace
}  // namespace pim
