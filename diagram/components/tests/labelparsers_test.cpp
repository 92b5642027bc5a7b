// The parsers of event, action, activity and transition texts, on hidden labels of an
// in-memory image: the parts a transition is split into and the references each label gets,
// the clauses of one line each against names running over lines, the activities of both looks,
// the reserved internal events, and a store of an unchanged text.

#include "diagram/components/state/activityparser.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/labels/hdevactlabel.h"
#include "diagram/components/labels/hdintevlabel.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/components/tests/componentfixture.h"
#include "diagram/components/state/transitparser.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::ComponentFixture;
using testing::factOf;
using testing::referencesOf;
using testing::ScopedSetting;
using testing::TestComponent;

// A component with the four labels of a transition, parsing into itself.
struct Transition : TransitParser {
    // The type picks the set of label facts, "transition" or "state_action" in these tests;
    // multiLine goes to the parser and to the event, action and send labels alike, so that both
    // treat line feeds the same way.
    Transition(testing::TestImage *image, const char *type, int multiLine, bool internalEvents = false)
        : TransitParser(multiLine), component(image, type)
    {
        if (internalEvents)
            event = new HdIntEvLabel(&component, factOf(type, "event"), multiLine);
        else
            event = new HdEvActLabel(&component, factOf(type, "event"), multiLine);
        condition = new HiddenLabel(&component, factOf(type, "condition"));
        action = new HdEvActLabel(&component, factOf(type, "action"), multiLine);
        send = new HdEvActLabel(&component, factOf(type, "send_clause"), multiLine);
    }
    FIComponent *componentFor(const String &) override { return &component; }
    // Handed out anew whenever the parser asks, so a test can assign spec between two parses of
    // one object and the next parse sees the change.
    QualSpec qualification() override { return spec; }

    // The way back from the split: the text is put together again from what the labels of the
    // component hold.
    String joined()
    {
        String text;
        transitionText(&component, text);
        return text;
    }

    TestComponent component;
    HiddenLabel *event, *condition, *action, *send;  // owned by the component
    QualSpec spec;
};

struct LabelParsersTest : ComponentFixture {};

TEST_F(LabelParsersTest, ATransitionIsSplitIntoFourPartsWithTheirReferences)
{
    Transition transition(&image, "transition", 1);
    const String text = "e(a) [x > 0] / y := f(b), g ^ t.s(c)";
    unsigned pos = 0;
    ASSERT_EQ(transition.parseTransition(text, pos, 1), 0);
    EXPECT_EQ(pos, text.length());
    struct Part {
        HiddenLabel *label;
        const char *text;
        const char *references;
    };
    // References read as code, name, begin+length, with offsets counted in the label's own text:
    // "t" is at 2 in "^ t.s(c)", though at 30 in the whole transition. A blank after a name can
    // count in its length, as in "g 13+2".
    const Part parts[] = {
        {transition.event, "e(a) ", "pe e 0+1, de a 2+1"},
        {transition.condition, "[x > 0] ", ""},
        {transition.action, "/ y := f(b), g ", "de y 2+2, pe f 7+1, de b 9+1, pe g 13+2"},
        {transition.send, "^ t.s(c)", "de t 2+1, pe s 4+1, de c 6+1"},
    };
    for (const Part &part : parts) {
        SCOPED_TRACE(part.label->type().text());
        EXPECT_EQ(part.label->value(), part.text);
        EXPECT_EQ(referencesOf(*part.label), part.references);
        for (const FICompItemRef *itemRef : part.label->itemRefs())
            EXPECT_LE(itemRef->nameBegin() + itemRef->nameLength(), int(part.label->value().length()));
    }
    // Blanks between clauses stay with the clause before them, so the four parts of 5, 8, 15 and 8
    // characters give back all 36 of the original.
    EXPECT_EQ(transition.joined(), text);
}

TEST_F(LabelParsersTest, WhatATransitionConsumes)
{
    struct Case {
        const char *text;
        int result;
        unsigned consumed;
        const char *event;
        const char *action;
    };
    // The consumed count is where pos must stop: "e ^ t.s" ends at 2, just before the '^', and
    // still answers 0. Only the empty text answers -1; three blanks are a success and land in the
    // event label.
    const Case cases[] = {
        {"e ^ t.s", 0, 2, "e ", ""},  // no '/': the send clause is not recognised
        {"hot ^ fan.start(fast)", 0, 4, "hot ", ""},
        {"hot / ^ fan.start(fast)", 0, 23, "hot ", "/ "},  // after a '/' it is
        {"[x] / a", 0, 7, "", "/ a"},
        {"", -1, 0, "", ""},
        {"   ", 0, 3, "   ", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // A new component for each case, so that no label still holds text from the case before.
        Transition transition(&image, "transition", 1);
        unsigned pos = 0;
        EXPECT_EQ(transition.parseTransition(c.text, pos, 1), c.result);
        EXPECT_EQ(pos, c.consumed);
        EXPECT_EQ(transition.event->value(), c.event);
        EXPECT_EQ(transition.action->value(), c.action);
    }
}

TEST_F(LabelParsersTest, ALineFeedEndsAClauseOnlyWhenNamesDoNotRunOn)
{
    const String text = "e1 / a\ne2 / b";
    Transition oneALine(&image, "state_action", 0);
    unsigned pos = 0;
    ASSERT_EQ(oneALine.parseTransition(text, pos, 1), 0);
    EXPECT_EQ(oneALine.action->value(), "/ a\n");
    // The first call took 7 characters, the line feed included, and left pos at the start of "e2".
    // This call goes on from there and replaces the texts of the same labels.
    ASSERT_EQ(oneALine.parseTransition(text, pos, 1), 0);
    EXPECT_EQ(pos, text.length());
    EXPECT_EQ(oneALine.event->value(), "e2 ");
    EXPECT_EQ(referencesOf(*oneALine.action), "pe b 2+1");

    Transition runningOn(&image, "transition", 1);
    pos = 0;
    ASSERT_EQ(runningOn.parseTransition(text, pos, 1), 0);
    EXPECT_EQ(runningOn.action->value(), "/ a\ne2 ");
    // The line feed drops out of the name but counts in its range: "a", the line feed, "e2" and
    // the blank make 5 characters for the name "ae2".
    EXPECT_EQ(referencesOf(*runningOn.action), "pe ae2 2+5");
    EXPECT_LT(pos, text.length());  // the second '/' is left over
}

TEST_F(LabelParsersTest, ReservedInternalEventsReferToReservedItems)
{
    // The match is exact in case, so "Entry" is an ordinary name. An argument of a reserved event
    // still gets its own ordinary reference, and "exit / a" gives length 5 because the blank after
    // the four letters counts.
    const struct {
        const char *text;
        const char *references;
    } cases[] = {
        {"entry", "rs entry 0+5"},
        {"entry(x)", "rs entry 0+5, de x 6+1"},
        {"Entry", "pe Entry 0+5"},
        {"exit / a", "rs exit 0+5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Transition state(&image, "state_action", 0, true);
        unsigned pos = 0;
        ASSERT_EQ(state.parseTransition(c.text, pos, 1), 0);
        EXPECT_EQ(referencesOf(*state.event), c.references);
    }
    Transition state(&image, "state_action", 0, true);
    unsigned pos = 0;
    state.parseTransition("entry", pos, 1);
    EXPECT_EQ(state.event->itemRefs().first()->initialScope(), scopeSystem);
}

TEST_F(LabelParsersTest, AnUnchangedTextKeepsItsReferencesAndANewQualificationRebuildsThem)
{
    Transition transition(&image, "transition", 1);
    unsigned pos = 0;
    transition.parseTransition("e(a) / f", pos, 1);
    const FICompItemRef *eventRef = transition.event->itemRefs().first();
    const FICompItemRef *actionRef = transition.action->itemRefs().first();
    pos = 0;
    transition.parseTransition("e(a) / f", pos, 1);
    // The pointers are compared, not the contents: the same object at the head of the list shows
    // that the references were not rebuilt for an equal text.
    EXPECT_EQ(transition.event->itemRefs().first(), eventRef);
    EXPECT_EQ(transition.action->itemRefs().first(), actionRef);

    // The event's target changed: the same text is qualified anew.
    transition.spec = QualSpec(Item(testing::idOf({"Item", 40})));
    pos = 0;
    transition.parseTransition("e(a) / f", pos, 1);
    // Stops the test here unless the references are there, since the next lines dereference the
    // first one. From this parse on, eventRef and actionRef may point to references that are gone,
    // so they are not used again.
    ASSERT_EQ(referencesOf(*transition.event), "pe e 0+1, de a 2+1");
    EXPECT_EQ(transition.event->itemRefs().first()->qualItemId(), testing::idOf({"Item", 40}));
    // The one qualification reaches the action's references as well as the event's, though neither
    // text changed.
    EXPECT_EQ(transition.action->itemRefs().first()->qualItemId(), testing::idOf({"Item", 40}));
}

// The activity component of a state symbol, with its one label.
struct Activity : ActivityParser {
    explicit Activity(testing::TestImage *image) : component(image, "activity")
    {
        label = new HiddenLabel(&component, factOf("activity", "name"));
    }
    FIComponent *componentFor(const String &) override { return &component; }
    QualSpec qualification() override { return QualSpec(); }
    // Reads the clause back in the form of the look that is set at the time of the call, which can
    // differ from the stored text.
    String shown()
    {
        String text;
        activityText(&component, text);
        return text;
    }

    TestComponent component;
    HiddenLabel *label;
};

TEST_F(LabelParsersTest, ActivityClausesInBothLooks)
{
    // The label stores one form for both looks: under "UML", "do/ work" is stored as "do: work"
    // and shown with the slash again, while typing the colon is refused. A bare "do" passes, but
    // "do x" lacks the separator and "doit" is another word. A look that is neither takes the
    // colon as "OMT" does.
    const struct {
        const char *look;
        const char *text;
        int result;
        const char *stored;
        const char *references;
        const char *shown;
    } cases[] = {
        {"OMT", "do: work", 0, "do: work", "pe work 4+4", "do: work"},
        {"UML", "do/ work", 0, "do: work", "pe work 4+4", "do/ work"},
        {"UML", "do: work", -1, "", "", ""},
        {"OMT", "do", 0, "do", "", "do"},
        {"OMT", "doit: x", -1, "", "", ""},
        {"OMT", "do x", -1, "", "", ""},
        {"neither", "do: x", 0, "do: x", "pe x 4+1", "do: x"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.look) + " " + c.text);
        // Set before the parse and kept until the end of the round, because both the parse and the
        // reading back in shown() depend on the look.
        ScopedSetting look("Q5_diagram_look", c.look);
        Activity activity(&image);
        unsigned pos = 0;
        EXPECT_EQ(activity.parseActivity(c.text, pos, 1), c.result);
        // An accepted clause is used up to its end; a refused one must leave pos at 0, so that the
        // caller can still read the text in another way.
        EXPECT_EQ(pos, c.result == 0 ? String(c.text).length() : 0u);
        EXPECT_EQ(activity.label->value(), c.stored);
        EXPECT_EQ(referencesOf(*activity.label), c.references);
        EXPECT_EQ(activity.shown(), c.shown);
    }
}

}  // namespace
}  // namespace pim
