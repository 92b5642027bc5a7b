// The sequence diagram collection's factories, row by row: the class, drawing, pens and brush
// of every type in both looks, the label classes and styles by label type and owner, the kind
// of new messages, and the refusal of types that sequence diagrams do not know.

#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/nodes/notesymbol.h"
#include "diagram/components/labels/sxevtrclabel.h"
#include "diagram/components/tests/sequencefixture.h"
#include "diagram/components/labels/syntaxlabel.h"
#include "diagram/components/sequence/textnode.h"
#include "diagram/image/fiproperty.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/grcomposite.h"
#include "graphics/objects/shapes/grcross.h"
#include "graphics/objects/lines/gretdevent.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/shapes/grstickfigure.h"
#include "graphics/objects/shapes/grverline.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace pim {
namespace {

using testing::ScopedSetting;
using testing::SequenceFixture;
using wire::raisedNumbers;

// Translates pens and label styles into small numbers, so that the tables below can state them as
// plain data. The comparison is by address: an equal copy of a pen would count as foreign and give
// 0, as a null pointer does.
struct ETDCollectionTest : SequenceFixture {
    // The pen of a shape: 1 and 2 the collection's, 3 the initiator's, 4 the termination's.
    int penNumber(const Pen *pen) const
    {
        if (pen == &pens[0]) return 1;
        if (pen == &pens[1]) return 2;
        if (pen == &initiatorPen) return 3;
        if (pen == &terminationPen) return 4;
        return 0;
    }
    // 1 to 6 are the fixture's styles in array order, 7 and 8 the underlined pair for display and
    // editing, and 0 is anything else.
    int styleNumber(const FontColor *style) const
    {
        for (int i = 0; i < 6; ++i)
            if (style == &styles[i]) return i + 1;
        if (style == &underlined) return 7;
        if (style == &underlinedEdit) return 8;
        return 0;
    }
};

// An expected drawing class with its pen number. The pen of a composite is given as 0 and not
// compared, since its parts are checked instead.
struct Shape {
    std::type_index drawing;
    int pen;
};

// One node type under one look. The parts are listed in the order the composite holds them, and
// the list stays empty for a drawing that is a single shape.
struct NodeRow {
    const char *look;
    const char *type;
    std::type_index component;
    Shape drawing;
    std::vector<Shape> parts;
    int labelVAlign;
};

TEST_F(ETDCollectionTest, NodeTypesGetTheirClassDrawingAndPensByLook)
{
    // The lifeline of an object is drawn with the collection's second pen, that of an initiator
    // with a pen of its own; heads and figures take the first pen.
    const Shape line{typeid(GrVerLine), 2}, thickLine{typeid(GrVerLine), 3};
    const Shape head{typeid(GrRectangle), 1}, figure{typeid(GrStickFigure), 1};
    const Shape composite{typeid(GrComposite), 0};
    // The look decides whether there is a head: only the UML rows have a box or a stick figure on
    // the line. Without it the drawing is still a composite, with the line as its one part.
    const NodeRow rows[] = {
        {"UML", "etd_object", typeid(EvTraceObject), composite, {line, head}, 0},
        {"OMT", "etd_object", typeid(EvTraceObject), composite, {line}, 0},
        {"UML", "etd_initiator", typeid(EvTraceInitiator), composite, {thickLine, figure}, 0},
        {"plain", "etd_initiator", typeid(EvTraceInitiator), composite, {thickLine}, 0},
        {"UML", "etd_timing_constr", typeid(TextNode), {typeid(GrRectangle), 1}, {}, 4},
        {"UML", "note", typeid(NoteSymbol), {typeid(GrBentRectangle), 1}, {}, 2},
    };
    for (const NodeRow &row : rows) {
        // The look has to be set before the node is made, because the factory reads it while
        // building the drawing.
        ScopedSetting look("Q5_diagram_look", row.look);
        auto *node = rttiCast<EGraphNode>(collection.newNode(row.type, FPoint(10, 20)));
        ASSERT_NE(node, nullptr) << row.type;
        SCOPED_TRACE(std::string(row.type) + " in " + row.look);
        EXPECT_EQ(std::type_index(typeid(*node)), row.component);
        EXPECT_EQ(std::type_index(typeid(*node->drawing())), row.drawing.drawing);
        EXPECT_EQ(node->labelVAlign(), row.labelVAlign);
        if (auto *parts = dynamic_cast<GrComposite *>(node->drawing())) {
            // This has to be an assertion that ends the test, since the loop uses the drawing's
            // count to index the row's parts.
            ASSERT_EQ(parts->parts().count(), int(row.parts.size()));
            for (int i = 0; i < parts->parts().count(); ++i) {
                auto *part = dynamic_cast<GrNode *>(parts->parts()[i]);
                EXPECT_EQ(std::type_index(typeid(*part)), row.parts[i].drawing);
                EXPECT_EQ(penNumber(part->pen()), row.parts[i].pen);
            }
        } else {
            EXPECT_EQ(penNumber(node->drawing()->pen()), row.drawing.pen);
        }
        EXPECT_EQ(node->fiComponent()->labels().count(), 1);
        delete node;
    }
    // Known types must be made without raising any message, in whatever look the row asked for.
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(ETDCollectionTest, TheStickFigureIsThirtyByFiftyAndALifelineTheKnowledgesSize)
{
    ScopedSetting look("Q5_diagram_look", "UML");
    auto *initiator = rttiCast<EvTraceInitiator>(collection.newNode("etd_initiator", FPoint(10, 20)));
    // The figure is measured apart from the node: the node's own box is 3 by 200, although the
    // figure it carries is 30 wide. Code that needs the extent of the head has to ask the head
    // part.
    const FRectangle figure = initiator->headPart()->getBox();
    EXPECT_EQ(figure.width, 30);
    EXPECT_EQ(figure.height, 50);
    EXPECT_EQ(initiator->width(), 3);
    EXPECT_EQ(initiator->height(), 200);
}

TEST_F(ETDCollectionTest, ALaterLookChangeKeepsTheDrawingsMade)
{
    // Declared outside the inner block, because the object must outlive the look it was made
    // under.
    EvTraceObject *made;
    {
        ScopedSetting look("Q5_diagram_look", "UML");
        made = object(50, "a:Order");
    }
    ScopedSetting look("Q5_diagram_look", "OMT");
    // Changing the height from outside makes the drawing adapt itself while the other look is in
    // force. The head must survive that with its width of 120, so the layout may not consult the
    // setting again.
    made->setBox(FRectangle(made->position(), made->width(), 300));
    ASSERT_NE(made->headPart(), nullptr);
    EXPECT_EQ(made->headBox().width, 120);
    // An object made now does follow the new look, which shows that the setting had really
    // changed.
    EvTraceObject *plain = object(250, "b:Order");
    EXPECT_EQ(plain->headPart(), nullptr);
}

// The brush is given by its style, with 0 for a drawing that has no brush.
struct ConnectedRow {
    const char *type;
    std::type_index component;
    std::type_index drawing;
    int pen;
    int brush;
};

TEST_F(ETDCollectionTest, ConnectedNodesAreBoxesAndCrosses)
{
    // Connected nodes need an object to sit on; the owner check at the end of the loop ties each
    // one to this host.
    EvTraceObject *host = object(50);
    const ConnectedRow rows[] = {
        {"in_scope_region", typeid(EdNodeNode), typeid(GrRectangle), 1, 2},
        {"object_termination", typeid(ObjectTermination), typeid(GrCross), 4, 0},
    };
    for (const ConnectedRow &row : rows) {
        auto *node = rttiCast<EditorCoNode>(collection.newConnectedNode(row.type, FPoint(50, 150), host));
        ASSERT_NE(node, nullptr) << row.type;
        EXPECT_EQ(std::type_index(typeid(*node)), row.component) << row.type;
        EXPECT_EQ(std::type_index(typeid(*node->drawing())), row.drawing) << row.type;
        EXPECT_EQ(penNumber(node->drawing()->pen()), row.pen) << row.type;
        const Brush *brush = node->drawing()->brush();
        EXPECT_EQ(brush ? brush->style : 0, row.brush) << row.type;
        EXPECT_EQ(node->owner(), host);
    }
}

struct MessageRow {
    const char *tool;
    std::type_index arrow;  // typeid(void): none
    int linePen;
};

TEST_F(ETDCollectionTest, MessagesTakeTheToolsKindAndNoteLinesNone)
{
    EvTraceObject *from = object(50), *to = object(250);
    // Made before a tool is chosen, this message has the property with an empty value, which
    // differs from having no property at all, as on the note line below.
    EventConnector *first = message(from, to, 150);
    FIProperty *kind = first->findProperty("msg_type");
    ASSERT_NE(kind, nullptr);  // created empty before any tool was chosen
    EXPECT_EQ(kind->value(), "");
    // The chosen kind applies to messages made from here on. The second one gets "return", while
    // the first keeps its empty kind.
    collection.setNewMessageType("return");
    EXPECT_EQ(message(from, to, 170)->getProperty("msg_type"), "return");
    EXPECT_EQ(first->getProperty("msg_type"), "");
    EXPECT_EQ(std::type_index(typeid(*first->line())), std::type_index(typeid(GrEtdEvent)));

    // The kind "return" is still set here, yet the note line must not pick it up. It is also made
    // with no component at its start, which the factory accepts.
    EditorConnector *noteLine = collection.newConnector("note_conn", FPoint(0, 0), nullptr, from);
    ASSERT_NE(noteLine, nullptr);
    EXPECT_EQ(std::type_index(typeid(*noteLine)), std::type_index(typeid(EditorConnector)));
    EXPECT_EQ(std::type_index(typeid(*noteLine->line())), std::type_index(typeid(GrLabeledLine)));
    EXPECT_EQ(penNumber(noteLine->line()->pen()), 2);
    EXPECT_EQ(noteLine->findProperty("msg_type"), nullptr);
}

// One label type on one owner under one look; display and editing are the numbers given by
// styleNumber.
struct LabelRow {
    const char *look;
    const char *owner;
    const char *labelType;
    std::type_index labelClass;
    int display, editing;
    int multiLine;  // -1: not a message label
};

TEST_F(ETDCollectionTest, LabelsTakeTheirClassAndStylesByTypeAndOwner)
{
    // Only the object's name depends on the look: underlined in UML, styles 3 and 4 in OMT. The
    // initiator's name has those plain styles even in UML. The class follows the label type, so
    // both timing marks of a message are syntax labels while its event text is a message label.
    const LabelRow rows[] = {
        {"UML", "etd_object", "name_type", typeid(ExtVerifiedLabel), 7, 8, -1},
        {"OMT", "etd_object", "name_type", typeid(ExtVerifiedLabel), 3, 4, -1},
        {"UML", "etd_initiator", "name_type", typeid(ExtVerifiedLabel), 3, 4, -1},
        {"UML", "etd_timing_constr", "timing_constraint", typeid(EditorLabel), 5, 6, -1},
        {"UML", "note", "note_text", typeid(EditorLabel), 5, 6, -1},
        {"UML", "etd_event", "event", typeid(SxEvTrcLabel), 1, 2, 1},
        {"UML", "etd_event", "timing_mark_start", typeid(SyntaxLabel), 1, 2, -1},
        {"UML", "etd_event", "timing_mark_end", typeid(SyntaxLabel), 1, 2, -1},
    };
    EvTraceObject *from = object(50), *to = object(250);
    for (const LabelRow &row : rows) {
        ScopedSetting look("Q5_diagram_look", row.look);
        SCOPED_TRACE(std::string(row.labelType) + " on " + row.owner + " in " + row.look);
        // A message is a connector and needs two objects, so it cannot come from newNode like the
        // other owners. The cast gives both branches one common type.
        EditorComponent *owner = std::string_view(row.owner) == "etd_event"
                                     ? static_cast<EditorComponent *>(message(from, to, 150))
                                     : collection.newNode(row.owner, FPoint(0, 0));
        const LabelFact *fact = owner->fact()->findLabelFact(row.labelType);
        // The factory is called directly with the fact of the row, so that the test picks the
        // label type itself instead of searching the labels the owner was made with.
        FILabel *label = collection.newLabel(owner->fiComponent(), fact);
        EXPECT_EQ(std::type_index(typeid(*label)), row.labelClass);
        auto *text = dynamic_cast<EditorLabel *>(label);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(styleNumber(text->fontColor()), row.display);
        EXPECT_EQ(styleNumber(text->otherFontColor()), row.editing);
        // The cast yields null for labels of other classes, which the -1 of the table stands for.
        auto *messageText = dynamic_cast<SxEvTrcLabel *>(label);
        EXPECT_EQ(messageText ? messageText->multiLine() : -1, row.multiLine);
    }
}

TEST_F(ETDCollectionTest, TypesOfOtherKindsAreRefusedWithTheTypeAndETD)
{
    EvTraceObject *host = object(50);
    // Besides types that are foreign or unknown, each factory refuses types that belong to one of
    // the others: a connected node is no free node, and an object is no connected node. A refusal
    // gives null, which callers have to expect.
    EXPECT_EQ(collection.newNode("cad_class", FPoint(0, 0)), nullptr);
    EXPECT_EQ(collection.newNode("in_scope_region", FPoint(0, 0)), nullptr);
    EXPECT_EQ(collection.newConnector("association", FPoint(0, 0), host, host), nullptr);
    EXPECT_EQ(collection.newConnector("no such type", FPoint(0, 0), host, host), nullptr);
    EXPECT_EQ(collection.newConnectedNode("etd_object", FPoint(0, 0), host), nullptr);
    EXPECT_EQ(collection.newConnectedNode("", FPoint(0, 0), host), nullptr);
    // Each refusal raises one message, in the order of the calls: 251001 from newNode, 251002 from
    // newConnector and 251003 from newConnectedNode, twice each.
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{251001, 251001, 251002, 251002, 251003, 251003}));
    EXPECT_EQ(std::string(ExceptionHandler::current()->at(0).text().view()),
              "The node type 'cad_class' is not part of ETD diagrams.");
    // Only the host is counted, so a refused request leaves nothing half made in the collection.
    EXPECT_EQ(collection.componentCount(), 1);
}

}  // namespace
}  // namespace pim
