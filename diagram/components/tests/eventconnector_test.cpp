// Messages of sequence diagrams: the arrowhead and pen by "msg_type", made once; "msg_action"
// by where the message ends at commit; the timing marks on the line; the label cycle.

#include "diagram/components/tests/sequencefixture.h"
#include "graphics/objects/lines/gretdevent.h"
#include "graphics/objects/lines/grfullstickarrow.h"
#include "graphics/objects/lines/grhalfstickarrow.h"
#include "graphics/objects/lines/grtriangle.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace pim {
namespace {

using testing::SequenceFixture;

// The collection belongs to the base class and is therefore ready when the initialisers call
// object(). The two lifelines are 250 apart, so the messages between them have a real length.
struct EventConnectorTest : SequenceFixture {
    EventConnectorTest() : from(object(50)), to(object(300, "b:Shop")) {}

    EvTraceObject *from;
    EvTraceObject *to;
};

// The expected arrowhead class and the pen of the line, which is compared by address.
struct ArrowRow {
    const char *kind;
    std::type_index arrow;  // typeid(void): none
    const Pen *linePen;
};

TEST_F(EventConnectorTest, TheKindDecidesTheArrowheadAndThePen)
{
    // An empty kind draws like "nested". "flat" and "return" share the stick arrow and differ in
    // the pen of the line alone.
    const ArrowRow rows[] = {
        {"", typeid(GrTriangle), &pens[0]},
        {"nested", typeid(GrTriangle), &pens[0]},
        {"flat", typeid(GrFullStickArrow), &pens[0]},
        {"return", typeid(GrFullStickArrow), &pens[1]},
        {"asynchronous", typeid(GrHalfStickArrow), &pens[0]},
        {"broadcast", typeid(void), &pens[0]},
    };
    for (const ArrowRow &row : rows) {
        // The kind must be set first, since a message takes it over when it is made.
        collection.setNewMessageType(row.kind);
        EventConnector *made = message(from, to, 150);
        GrLineSymbol *arrow = made->line()->endSymbol();
        // Applying typeid to a null pointer's target throws, so a missing arrowhead is mapped to
        // typeid(void) first.
        EXPECT_EQ(arrow ? std::type_index(typeid(*arrow)) : std::type_index(typeid(void)), row.arrow) << row.kind;
        if (arrow) {
            // The head keeps the first pen even on a "return" message, whose line has the second
            // one.
            EXPECT_EQ(arrow->pen(), &pens[0]) << row.kind;
            EXPECT_EQ(arrow->brush(), &brushes[0]) << row.kind;
        }
        EXPECT_EQ(made->line()->pen(), row.linePen) << row.kind;
        EXPECT_EQ(made->line()->startSymbol(), nullptr);
        delete made;
    }
}

TEST_F(EventConnectorTest, AStoredMessageWithoutKindIsNestedAndTheArrowIsMadeOnce)
{
    // Built by hand instead of by the collection, which would have added an empty "msg_type"; this
    // is how a message without the property is obtained.
    auto *stored = new EventConnector(&collection, CompKnowledgeDB::findCompFact("etd_event"),
                                      new GrEtdEvent(&collection), FPoint(51.5f, 150), from, to);
    EXPECT_EQ(stored->findProperty("msg_type"), nullptr);
    stored->prepare();
    ASSERT_NE(stored->line()->endSymbol(), nullptr);
    EXPECT_EQ(std::type_index(typeid(*stored->line()->endSymbol())), std::type_index(typeid(GrTriangle)));
    GrLineSymbol *first = stored->line()->endSymbol();
    // The second prepare finds an arrowhead in place and keeps it together with the pen. A later
    // change of the property therefore does not alter the look of a line already prepared.
    stored->setProperty("msg_type", "return");
    stored->prepare();
    EXPECT_EQ(stored->line()->endSymbol(), first);
    EXPECT_EQ(stored->line()->pen(), &pens[0]);
}

TEST_F(EventConnectorTest, CommitRecordsWhetherTheMessageCreatesOrDestroys)
{
    EvTraceObject *created = object(200, "c:Order");
    EventConnector *creation = message(from, created, 0);
    // The end is put inside the head box, 20 below its top. That position, looked at by commit, is
    // what makes the message a creation.
    creation->setEndPoint(FPoint(created->headBox().center().x, created->headBox().y() + 20));
    creation->commit();
    EXPECT_EQ(creation->getProperty("msg_action"), "create");
    creation->setEndPoint(FPoint(201.5f, 250));  // down onto the lifeline
    creation->commit();
    // The property is removed and not just emptied once the message no longer ends on the head, so
    // a stale "create" cannot stay behind.
    EXPECT_EQ(creation->findProperty("msg_action"), nullptr);

    ObjectTermination *cross = termination(to);
    // Here the kind of target decides: a message that ends on a termination is recorded as
    // "destroy".
    EventConnector *destruction = message(from, cross, 300);
    destruction->commit();
    EXPECT_EQ(destruction->getProperty("msg_action"), "destroy");
    EventConnector *call = message(from, to, 200);
    call->commit();
    EXPECT_EQ(call->findProperty("msg_action"), nullptr);
}

TEST_F(EventConnectorTest, TimingMarksAreTheLinesEndTextsAndTheLabelsCycle)
{
    EventConnector *made = message(from, to, 150);
    FILabel *start = made->FIComponent::findLabel("timing_mark_start");
    FILabel *end = made->FIComponent::findLabel("timing_mark_end");
    FILabel *text = made->segmentLabelAt(FPoint());
    ASSERT_TRUE(start && end && text);
    auto *line = dynamic_cast<GrEtdEvent *>(made->line());
    // The labels and the line's texts are the same objects, not copies. The cast is needed because
    // a label and its text base may lie at different addresses.
    EXPECT_EQ(line->startText(), dynamic_cast<GrText *>(start));
    EXPECT_EQ(line->endText(), dynamic_cast<GrText *>(end));

    // Forward the cycle runs text, end mark, start mark and back to the text; backward it runs the
    // other way. With no label given, forward begins at the end mark and backward at the text.
    struct Step {
        FILabel *given, *forward, *backward;
    } steps[] = {
        {nullptr, end, text},
        {text, end, start},
        {end, start, text},
        {start, text, end},
    };
    for (const Step &step : steps) {
        EXPECT_EQ(made->primaryLabel(step.given), step.forward);
        EXPECT_EQ(made->secondaryLabel(step.given), step.backward);
    }
    // Made without the collection, this message has no timing marks, and both directions answer
    // null.
    auto *unmarked = new EventConnector(&collection, CompKnowledgeDB::findCompFact("etd_event"),
                                        new GrEtdEvent(&collection), FPoint(51.5f, 180), from, to);
    EXPECT_EQ(unmarked->primaryLabel(nullptr), nullptr);
    EXPECT_EQ(unmarked->secondaryLabel(unmarked->segmentLabelAt(FPoint())), nullptr);
}

TEST_F(EventConnectorTest, AnUnchangedTextOnAnotherTargetKeepsItsUnqualifiedEvents)
{
    EventConnector *made = message(from, to, 150);
    auto *text = dynamic_cast<EditorLabel *>(made->segmentLabelAt(FPoint()));
    text->setText("pay(amount)");
    made->commit();
    // Each reference is listed with its start and length in the text: "pay" begins at 0 with 3
    // characters, and "amount" begins at 4, after the parenthesis, with 6.
    EXPECT_EQ(testing::referencesOf(*text), "pe pay 0+3, de amount 4+6");
    EvTraceObject *other = object(500, "c:Bank");
    // The target changes but the text does not, so the second commit must leave the references as
    // they were.
    made->connectTo(other, FPoint(501.5f, 150));
    made->commit();
    EXPECT_EQ(testing::referencesOf(*text), "pe pay 0+3, de amount 4+6");
    EXPECT_EQ(made->toComponent(), other);
}

}  // namespace
}  // namespace pim
