// Lifelines: the head box around an object's name in both looks, the initiator's class-only
// name in the "UML" look, the leading ":" of a class-only name, where message ends meet the
// line, the head and the activation boxes, and the head's ends carried when the box changes.

#include "diagram/components/framework/directitemref.h"
#include "diagram/image/ficompitemref.h"
#include "graphics/objects/grlabeledline.h"
#include "foundation/messages/exceptionhandler.h"
#include "diagram/components/tests/sequencefixture.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::referencesOf;
using testing::ScopedSetting;
using testing::SequenceFixture;
using wire::raisedNumbers;

struct LifelineTest : SequenceFixture {
    // Built before each test body, so a test starts in the UML look; a local setting of the same
    // name hides this one until its block ends.
    ScopedSetting look{"Q5_diagram_look", "UML"};
};

struct HeadCase {
    const char *look;
    const char *name;
    float nameWidth;  // 5 per character in the underlined style
    float width, height;
};

TEST_F(LifelineTest, TheHeadBoxSurroundsTheNameAtLeast120Wide)
{
    // Width in UML is the name plus 16, but at least 120: 8 characters give 40 + 16 = 56, raised
    // to 120, and 22 characters give 110 + 16 = 126.
    const HeadCase cases[] = {
        {"UML", "abcdefgh", 40, 120, 44.5f},  // the name is 12.5 high
        {"UML", "abcdefghijklmnopqrstuv", 110, 126, 44.5f},
        {"OMT", "abcdefgh", 44, 44, 29.75f},  // the name's own box (style 3) and the margin
    };
    for (const HeadCase &c : cases) {
        // Set before the object is made, so that it is both built and measured in the look of its
        // case.
        ScopedSetting look("Q5_diagram_look", c.look);
        EvTraceObject *node = object(100, c.name);
        const FRectangle name = nameLabel(node)->getBox();
        const FRectangle head = node->headBox();
        EXPECT_EQ(name.width, c.nameWidth) << c.name << " " << c.look;
        EXPECT_EQ(head.width, c.width) << c.name << " " << c.look;
        EXPECT_EQ(head.height, c.height) << c.name << " " << c.look;
        // In UML the head starts 16 above the name, which with 12.5 of text and 16 below gives the
        // height 44.5. In OMT both share one top edge.
        EXPECT_EQ(head.y(), std::string_view(c.look) == "UML" ? name.y() - 16 : name.y()) << c.name;
        EXPECT_EQ(head.center().x, name.center().x) << c.name;
        delete node;
    }
}

// One round trip: the stored value, the text shown for it, the text typed over that, and what is
// stored and referenced afterwards. A reference reads as type, name, begin+length.
struct InitiatorCase {
    const char *look;
    const char *stored;
    const char *shown;
    const char *edited;
    const char *storedAfter;
    const char *references;
};

TEST_F(LifelineTest, AnInitiatorInUmlShowsAndEditsOnlyItsClass)
{
    // In UML a stored text without a colon counts as the object's name, so "Customer" shows
    // nothing and typing "Client" gives "Customer:Client", its class at 8 + 1 = 9. Emptying the
    // class keeps "c:" and leaves no reference. In OMT the whole text is edited, so "clerk"
    // becomes a "de" name instead of a class.
    const InitiatorCase cases[] = {
        {"UML", "c:Customer", "Customer", "Client", "c:Client", "cl Client 2+6"},
        {"UML", "Customer", "", "Client", "Customer:Client", "cl Client 9+6"},
        {"UML", ":Customer", "Customer", "Client", ":Client", "cl Client 1+6"},
        {"UML", "c:Customer", "Customer", "", "c:", ""},
        {"OMT", "c:Customer", "c:Customer", "d:Client", "d:Client", "de d 0+1, cl Client 2+6"},
        // A class in lower case is one identifier like any other.
        {"UML", "", "", "clerk", ":clerk", "cl clerk 1+5"},
        {"OMT", "", "", "clerk", "clerk", "de clerk 0+5"},
    };
    for (const InitiatorCase &c : cases) {
        ScopedSetting look("Q5_diagram_look", c.look);
        SCOPED_TRACE(std::string(c.stored) + " in " + c.look);
        auto *node = lifeline<EvTraceInitiator>("etd_initiator", FPoint(100, 100));
        EditorLabel *label = nameLabel(node);
        label->setValue(c.stored);
        // Derives the shown text from the stored value. The part before the colon is not in the
        // UML text, so the commit below has to take it from the old value.
        node->restoreLabels();
        EXPECT_EQ(label->text(), c.shown);
        label->setText(c.edited);
        node->commitLabels();
        EXPECT_EQ(label->value(), c.storedAfter);
        EXPECT_EQ(referencesOf(*label), c.references);
        EXPECT_TRUE(raisedNumbers().empty());
        delete node;
    }
}

TEST_F(LifelineTest, AnInitiatorRefusesANameOrSlashInTheClassPart)
{
    auto *node = lifeline<EvTraceInitiator>("etd_initiator", FPoint(100, 100));
    // A colon or slash is refused because the UML field holds the class alone; 0 means refused and
    // 1 accepted.
    for (const char *text : {"a:b", "x/y", "two words:"}) EXPECT_EQ(node->verify("name_type", text), 0) << text;
    EXPECT_EQ(node->verify("name_type", "Client"), 1);
    // Checked after all four calls: three refusals raise one message apiece, and the accepted
    // "Client" adds none.
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{251007, 251007, 251007}));
}

TEST_F(LifelineTest, AnInitiatorMadeInUmlKeepsItsFigureButShowsItsWholeNameInThePlainLook)
{
    auto *node = lifeline<EvTraceInitiator>("etd_initiator", FPoint(100, 100));
    nameLabel(node)->setValue("c:Customer");
    // Has to come after the node is made: the figure under test belongs to an initiator created
    // while the fixture's UML look holds.
    ScopedSetting look("Q5_diagram_look", "OMT");
    node->restoreLabels();
    EXPECT_EQ(nameLabel(node)->text(), "c:Customer");
    ASSERT_NE(node->headPart(), nullptr);
    const FRectangle figure = node->headPart()->getBox();
    const FRectangle name = nameLabel(node)->getBox();
    EXPECT_EQ(figure.y() + figure.height, name.y() - 4);  // the label gap above the name
    EXPECT_EQ(figure.center().x, name.center().x);
}

TEST_F(LifelineTest, ANameThatIsOnlyAClassShowsWithALeadingColon)
{
    // The colon is added when the first reference is a class and the text has no colon of its own,
    // so "s:Shop" and "Shop:" stay as they are.
    struct Case {
        const char *stored;
        const char *firstType;
        const char *shown;
    } cases[] = {{"Shop", "cl", ":Shop"}, {"Shop", "de", "Shop"}, {"s:Shop", "cl", "s:Shop"}, {"Shop:", "cl", "Shop:"}};
    for (const Case &c : cases) {
        EvTraceObject *node = object(100);
        EditorLabel *label = nameLabel(node);
        // Clears the references first, so that the one made below is the first and its type
        // decides the case.
        label->deleteItemRefs();
        label->setValue(c.stored);
        makeDirectRef(label, label->labelFact(), c.firstType, 0, 4);
        node->restoreLabels();
        EXPECT_EQ(label->text(), c.shown) << c.stored << " " << c.firstType;
        // The leading colon exists in the shown text alone; the stored value must not gain it.
        EXPECT_EQ(label->value(), c.stored);
        delete node;
    }
}

struct RegionCase {
    float x, y;
    bool inHead;
};

TEST_F(LifelineTest, TheHeadRegionEndsOneAboveTheBoxBottomAndOneBesideIt)
{
    // The sides lie at 100 and 220, and the limits one beyond them are exclusive: 99.5 and 220.5
    // are inside, 99 and 221 outside. Downwards 89 still counts, 89.5 no longer. Upwards even -500
    // is inside.
    const FRectangle box(FPoint(100, 50), 120, 40);  // bottom at 90
    const RegionCase cases[] = {
        {160, 70, true},   {160, 89, true},   {160, 89.5f, false}, {160, 90, false},   {160, 200, false},
        {160, -500, true}, {99.5f, 70, true}, {99, 70, false},     {220.5f, 70, true}, {221, 70, false},
    };
    for (const RegionCase &c : cases)
        EXPECT_EQ(EvTraceObject::inHeadRegion(box, FPoint(c.x, c.y)), c.inHead) << c.x << "," << c.y;
}

TEST_F(LifelineTest, AMessageEndSnapsToTheHeadsCentreLevelWithTheNameOrOntoTheLine)
{
    EvTraceObject *node = object(100);
    const FRectangle name = nameLabel(node)->getBox();
    const FRectangle head = node->headBox();
    const float centre = head.center().x;
    // The first three points lie in the head region and take the head's centre as x; the last two
    // lie outside it and take the line's centre, 100 + 1.5.
    struct Case {
        FPoint wanted, answer;
    } cases[] = {
        {FPoint(head.x() + 5, name.y() + 2), FPoint(centre, name.y() + 2)},
        {FPoint(head.x() + 5, head.y()), FPoint(centre, name.y())},  // raised to the name's top
        {FPoint(head.x() + 5, head.y() + head.height - 1), FPoint(centre, head.y() + head.height - 1)},
        {FPoint(40, 150), FPoint(101.5f, 150)},  // on the line, at its height
        {FPoint(300, 500), FPoint(101.5f, 300)},  // below the line's end: its end
    };
    for (const Case &c : cases) {
        const FPoint answer = node->connectionPoint(c.wanted, 1);
        EXPECT_EQ(answer, c.answer) << c.wanted.x << "," << c.wanted.y;
    }
}

TEST_F(LifelineTest, ANewBoxCarriesTheHeadEndsByTheHeadsOffsetAndReclipsTheOthers)
{
    EvTraceObject *sender = object(300, "s:Shop");
    EvTraceObject *node = object(100);
    const FRectangle head = node->headBox();
    // 20 below the head's top is still within its 44.5 of height, so this end belongs to the head,
    // while the one at 200 meets the line.
    EventConnector *creation = message(sender, node, head.y() + 20);
    EventConnector *call = message(sender, node, 200);
    const FPoint atHead = creation->endPoint();
    // The later checks mean something only if this end really started at the head's centre.
    ASSERT_EQ(atHead.x, head.center().x);

    node->setBox(FRectangle(FPoint(100, 100), 3, 400));  // longer: the head stays
    EXPECT_EQ(creation->endPoint(), atHead);
    EXPECT_EQ(call->endPoint(), FPoint(101.5f, 200));

    // Head ends move by the full offset. The call's end follows sideways to 140 + 1.5 but keeps
    // its height of 200, since it is placed on the line anew.
    node->setBox(FRectangle(FPoint(140, 130), 3, 400));  // the head goes 40 right, 30 down
    EXPECT_EQ(creation->endPoint(), atHead + FPoint(40, 30));
    EXPECT_EQ(call->endPoint(), FPoint(141.5f, 200));
    // The remembered head box has to match the current one after a change, not the one before it.
    EXPECT_EQ(node->lastHeadBox(), node->headBox());
}

TEST_F(LifelineTest, AMessageMeetingAnActivationBoxFromTheSideEndsAtThatSide)
{
    EvTraceObject *node = object(100);
    EdNodeNode *box = activation(node, 150);  // 5 wide, centred: 99 to 104, 150 to 240
    ASSERT_EQ(box->position(), FPoint(99, 150));
    struct Case {
        FPoint toward;
        float x;
    } cases[] = {
        {FPoint(400, 180), 104},  // from the right: the box's right side
        {FPoint(-200, 180), 99},  // from the left
        {FPoint(101.5f, 1000), 101.5f},  // straight down, out of the box: the line
    };
    // Just x is compared, as the side met is what differs between the cases.
    for (const Case &c : cases) {
        const FPoint at = node->attachPoint(c.toward);
        EXPECT_EQ(at.x, c.x) << c.toward.x << "," << c.toward.y;
    }
}

TEST_F(LifelineTest, HostileNamesAreShownAndParsedWithinTheirText)
{
    const std::string huge(100000, 'n');
    // The last text is given its length of 3, since otherwise it would end at the zero byte.
    const std::string texts[] = {huge,
                                 huge + ":" + huge,
                                 ":::::",
                                 "a:b:c",
                                 "\"{}[]$\\",
                                 "\n\n:",
                                 "a/b",
                                 "  ",
                                 "\xe6\x97\xa5:\xe8\xaa\x9e",
                                 std::string("a\0b", 3)};
    for (const char *look : {"UML", "OMT"}) {
        ScopedSetting setting("Q5_diagram_look", look);
        for (const std::string &text : texts) {
            for (const char *type : {"etd_object", "etd_initiator"}) {
                auto *node = lifeline<EvTraceNode>(type, FPoint(100, 100));
                EditorLabel *label = nameLabel(node);
                label->setValue(String(text));
                node->restoreLabels();
                // Read before the edit, as the value that a refused commit must leave untouched.
                const String stored = label->value();
                // Types the shown text back unchanged, which sends it through the parser on
                // commit.
                label->setText(label->text());
                node->commitLabels();
                // No reference may reach past the end of the stored text, whether the commit was
                // accepted or refused.
                for (const FICompItemRef *itemRef : label->itemRefs())
                    EXPECT_LE(unsigned(itemRef->nameBegin() + itemRef->nameLength()), label->value().length());
                if (!raisedNumbers().empty()) {
                    EXPECT_EQ(label->value(), stored) << type;
                }
                // Without this, a refusal in one round would make the next round look refused too.
                ExceptionHandler::current()->clear();
                delete node;
            }
        }
    }
}

TEST_F(LifelineTest, AMessageIsDrawnToTheLineAtItsHeightOrToTheHeadsSide)
{
    EvTraceObject *sender = object(300, "s:Shop");
    EvTraceObject *node = object(100);
    EventConnector *call = message(sender, node, 200);
    EXPECT_EQ(*call->line()->points().last(), FPoint(101.5f, 200));
    EXPECT_EQ(*call->line()->points().first(), FPoint(301.5f, 200));
    EdNodeNode *box = activation(node, 150);
    // Moving 40 right takes the activation box from 99 to 139. The sender is on the right, so the
    // line now stops at 139 + 5 = 144.
    node->moveTo(FPoint(140, 100));  // the box follows; the end meets its side
    EXPECT_EQ(box->position(), FPoint(139, 150));
    EXPECT_EQ(*call->line()->points().last(), FPoint(144, 200));
    // Taken after the move, because the head has moved with the node.
    const FRectangle head = node->headBox();
    EventConnector *creation = message(sender, node, head.y() + 20);
    // The drawn line stops at the head's right side, although the connector's own end point lies
    // at the head's centre.
    EXPECT_EQ(*creation->line()->points().last(), FPoint(head.x() + head.width, head.y() + 20));
}

}  // namespace
}  // namespace pim
