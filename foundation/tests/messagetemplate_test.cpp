/*
 * Checks how a message template finds the % placeholders of a text and fills them from arguments
 * given one at a time. The filling cases go through filled, which builds a template, substitutes
 * in order and reads the finished text; the other tests read the recorded fields or copy a
 * half-filled template.
 */
#include "foundation/messages/message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

std::string filled(const char *text, const std::vector<const char *> &arguments)
{
    MessageTemplate messageTemplate(text);
    for (const char *argument : arguments) messageTemplate.substitute(argument);
    return messageTemplate.text().text();
}

TEST(MessageTemplate, FillsPlaceholdersByArgumentNumber)
{
    struct Case {
        const char *text;
        std::vector<const char *> arguments;
        const char *expected;
    };
    // Each argument goes to the open placeholders with the lowest number, so the numbers rank the
    // arguments and may have gaps. In "% 3 items, %" the numbers are 3 and 1: a fills 1, then b
    // fills 3. A doubled %% becomes one plain %, surplus arguments are dropped, and unfilled
    // placeholders stay as written.
    const Case cases[] = {
        {"Value %% of %", {"7"}, "Value % of 7"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"% and %1", {"x"}, "x and x"},
        {"Line % of %", {"3"}, "Line 3 of %"},
        {"%2 %1", {"a"}, "%2 a"},
        {"no placeholders", {"a", "b"}, "no placeholders"},
        {"% %2 %", {"a", "b"}, "a b b"},
        {"%1-%2-%1", {"a longer text", ""}, "a longer text--a longer text"},
        {"%0x2 %", {"one", "two"}, "two one"},
        {"%010 %", {"one", "two"}, "two one"},
        {"%-1 %", {"minus", "one"}, "minus one"},
        {"% 3 items, %", {"a", "b"}, "b items, a"},
        {"at the end %", {"x"}, "at the end x"},
        {"%%%", {"x"}, "%x"},
        {"100%%", {"x"}, "100%"},
        {"%", {}, "%"},
        {"", {"x"}, ""},
    };
    for (const Case &c : cases) EXPECT_EQ(filled(c.text, c.arguments), c.expected) << "template \"" << c.text << '"';
}

std::vector<int> argumentNumbers(const MessageTemplate &messageTemplate)
{
    // Fields come by falling argument number, not by position, which is why "% %2 %" reads 2, 2, 1
    // although its placeholders stand as 1, 2, 2.
    std::vector<int> numbers;
    for (int i = 0; i < messageTemplate.fieldCount(); ++i) numbers.push_back(messageTemplate.field(i).argument);
    return numbers;
}

TEST(MessageTemplate, NumberedPlaceholdersDoNotAdvanceTheCount)
{
    MessageTemplate messageTemplate("% %2 %");
    EXPECT_EQ(argumentNumbers(messageTemplate), (std::vector<int>{2, 2, 1}));
}

TEST(MessageTemplate, AFieldCoversThePercentAndTheNumberAfterIt)
{
    MessageTemplate messageTemplate("[%12]");
    ASSERT_EQ(messageTemplate.fieldCount(), 1);
    EXPECT_EQ(messageTemplate.field(0).start, 1);
    EXPECT_EQ(messageTemplate.field(0).length, 3);
    EXPECT_EQ(messageTemplate.field(0).argument, 12);
}

TEST(MessageTemplate, ArgumentNumbersBeyondThirtyTwoBitsSaturate)
{
    // The number is clamped to the largest int instead of wrapping, and the bare % after it still
    // counts as 1.
    MessageTemplate messageTemplate("%99999999999 %");
    EXPECT_EQ(argumentNumbers(messageTemplate), (std::vector<int>{2147483647, 1}));
}

TEST(MessageTemplate, CopiesKeepTheOpenPlaceholdersApart)
{
    MessageTemplate original("% of %");
    original.substitute("1");
    MessageTemplate copy(original);
    copy.substitute("2");
    original.substitute("3");
    EXPECT_STREQ(copy.text().text(), "1 of 2");
    EXPECT_STREQ(original.text().text(), "1 of 3");

    MessageTemplate assigned("unused %");
    assigned = copy;
    EXPECT_EQ(assigned.fieldCount(), 0);
    EXPECT_STREQ(assigned.text().text(), "1 of 2");
}

}  // namespace
}  // namespace pim
