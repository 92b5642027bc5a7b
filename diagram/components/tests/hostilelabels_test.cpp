// Every label parser on hostile texts: a megabyte of one name, a hundred thousand "(" or "[",
// bytes that are no UTF-8, zero bytes inside. Each answers a plain result, stays inside the
// text and makes only references that lie inside it; the time is linear (the suite's timeout
// catches a quadratic parser: a million-character text would take hours).

#include "diagram/components/state/activityparser.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/labels/hdevactlabel.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/components/tests/componentfixture.h"
#include "diagram/components/labels/syntaxlabel.h"
#include "diagram/components/state/transitparser.h"
#include "diagram/components/knowledge/syntax/q5syntaxchecker.h"
#include "foundation/messages/exceptionhandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

using testing::ComponentFixture;
using testing::DrawnFixture;
using testing::ScopedSetting;
using testing::TestComponent;
using testing::TestNode;

std::vector<std::string> hostileTexts()
{
    // Built by appending, since a literal with a zero byte inside would be cut at that byte on
    // becoming a string. The result is 15 bytes long, with zeros at offsets 3 and 9.
    std::string zeros = "e(a";
    zeros += '\0';
    zeros += ") / f";
    zeros += '\0';
    zeros += "^ t.s";
    return {
        std::string(1 << 20, 'a'),
        std::string(100000, '('),
        std::string(100000, '['),
        "e" + std::string(100000, ',') + "/" + std::string(100000, ','),
        std::string(50000, '^') + "/" + std::string(50000, '.'),
        "\xff\xfe(\x80\xc0) [\xed\xa0\x80] / \xf8\x88 ^ \xc3",
        zeros,
        "do" + std::string(100000, ' ') + ":" + std::string(100000, '\n'),
    };
}

void expectReferencesInside(const FILabel &label)
{
    const int length = int(label.value().length());
    for (const FICompItemRef *itemRef : label.itemRefs()) {
        if (itemRef->nameBegin() < 0) continue;  // the whole text
        // The bound is inclusive because a name may end with the text: offset 4 and length 1 just
        // fit a text of length 5.
        EXPECT_LE(itemRef->nameBegin() + itemRef->nameLength(), length);
    }
}

struct Parsers : TransitParser, ActivityParser {
    Parsers(testing::TestImage *image, int multiLine) : TransitParser(multiLine), component(image, "transition")
    {
        const CompFact *fact = CompKnowledgeDB::findCompFact("transition");
        // No pointers to the labels are kept here; the test reaches them again through
        // component.labels().
        for (const char *type : {"event", "action", "send_clause"})
            new HdEvActLabel(&component, fact->findLabelFact(type), multiLine);
        new HiddenLabel(&component, fact->findLabelFact("condition"));
    }
    // This one override answers for both base parsers, so transitions and activities are parsed
    // into the same component whatever string is passed.
    FIComponent *componentFor(const String &) override { return &component; }
    QualSpec qualification() override { return QualSpec(); }

    TestComponent component;
};

struct HostileLabelsTest : ComponentFixture {};

TEST_F(HostileLabelsTest, EveryParserAnswersPlainlyAndStaysInsideTheText)
{
    for (const std::string &bytes : hostileTexts())
        for (int multiLine : {0, 1}) {
            SCOPED_TRACE(bytes.substr(0, 20));
            // The view carries its length, so the zero bytes do not end the text as they would in
            // a plain C string.
            const String text{std::string_view(bytes)};
            Parsers parsers(&image, multiLine);
            unsigned pos = 0;
            // Each call goes on from where the last one stopped, until the text is used up or a
            // result other than 0 comes. A parser that answered 0 without moving pos would keep
            // this loop from ending.
            while (pos < text.length() && parsers.parseTransition(text, pos, 1) == 0) {}
            EXPECT_LE(pos, text.length());
            pos = 0;
            const int activity = parsers.parseActivity(text, pos, 1);
            EXPECT_TRUE(activity == 0 || activity == -1);
            EXPECT_LE(pos, text.length());
            for (FILabel *label : parsers.component.labels()) {
                auto *evAct = dynamic_cast<EvActLabel *>(label);
                // The parse hands a label only its own clause; here each event or action label has
                // to take the entire text as well. A label of another type gives null and is
                // checked with what it already holds.
                if (evAct) evAct->storeText(text, QualSpec());
                expectReferencesInside(*label);
            }
        }
}

struct HostileDrawnLabelsTest : DrawnFixture {
    // The node in the test gets the address of this list; as a fixture member it outlives that
    // local node.
    VtList<EditorComponent> selected;
};

TEST_F(HostileDrawnLabelsTest, TheSyntaxCheckAndTheListCommitAnswerPlainly)
{
    ScopedSetting syntax("Q5_process_syntax", "32:[a-z][a-z0-9]");
    Q5SyntaxChecker::varsChanged();
    ExceptionHandler *handler = ExceptionHandler::current();
    // Remembered so that the messages raised by the hostile texts can be cut off again at the end,
    // leaving those that were there before.
    const int before = handler->count();
    TestNode node(&image, "propagation", &selected);
    auto *names = new SyntaxLabel(&node, CompKnowledgeDB::findCompFact("propagation")->findLabelFact("name"), &picture,
                                  FPoint(0, 0), &display, &editing);
    for (const std::string &bytes : hostileTexts()) {
        SCOPED_TRACE(bytes.substr(0, 20));
        const String text{std::string_view(bytes)};
        const int accepted = names->checkText(text);
        EXPECT_TRUE(accepted == 0 || accepted == 1);
        names->setText(text);
        names->commitText();
        expectReferencesInside(*names);
    }
    handler->truncate(before);
    Q5SyntaxChecker::varsChanged();
}

}  // namespace
}  // namespace pim
