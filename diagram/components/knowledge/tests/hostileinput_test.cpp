// Texts no user would type: a megabyte, long runs of openers, bytes that are no UTF-8. Every
// token and every check answers plainly, and quickly enough that the runs finish at all.
#include "diagram/components/knowledge/tests/tokenfactory.h"

#include "diagram/components/knowledge/syntax/labsyntaxchecker.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace pim {
namespace {

// Each entry is a specification for makeToken and runs against every hostile text at five
// positions. Adding a spelling here is enough to cover another token.
const char *const tokenNames[] = {
    "ident",   "ident: ,", "number", "punct:(",      "constraint:abstract", "cond",    "event:0",
    "event:1", "action:0", "send:1", "actionlist:0", "predguard",           "seqexpr",
};

// The fixed seed gives the same bytes in each run, so a failure can be repeated. The alphabet must
// not be empty, as its size is the divisor.
std::string randomBytes(std::size_t size, const std::string &alphabet, unsigned seed)
{
    std::mt19937 random(seed);
    std::string text(size, ' ');
    for (char &c : text) c = alphabet[random() % alphabet.size()];
    return text;
}

std::vector<std::string> hostileTexts()
{
    // Byte 0 is left out, which leaves 255 values. The counter is an int because an unsigned char
    // could never reach 256 and the loop would not end.
    std::string everyByte;
    for (int c = 1; c < 256; ++c) everyByte += static_cast<char>(c);
    return {
        std::string(1 << 20, 'a'),          randomBytes(1 << 20, ":=(){},$/\n[]^.*\\ \t-abc123", 1),
        randomBytes(1 << 20, everyByte, 2), std::string(100000, '['),
        std::string(100000, '('),           "(" + std::string(100000, ',') + ")",
        std::string(100000, '{'),           "\xc3\x28\xa0\xa1\xe2\x28\xa1\xf0\x90\x28\xbc\xff\xfe\x85",
    };
}

TEST(HostileInput, EveryTokenAnswersPlainlyAndStaysInsideTheText)
{
    for (const std::string &bytes : hostileTexts()) {
        const String text{std::string_view(bytes)};
        // The texts must not be empty, or length() - 1 would wrap round to the largest unsigned
        // value. The position length() itself is tried on purpose: nothing is left to read there.
        for (const char *name : tokenNames)
            for (unsigned position : {0u, 1u, text.length() / 2, text.length() - 1, text.length()}) {
                // A new token for each position keeps the start() of an earlier match from showing
                // up after a failed one.
                std::unique_ptr<LabToken> token = makeToken(name, 1);
                unsigned advanced = position;
                const int result = token->match(text, advanced);
                ASSERT_TRUE(result == 0 || result == -1) << name;
                // A match at position 2 with length 3 has to leave advanced at 5. A failed one
                // must leave it at 2.
                if (result == 0) {
                    EXPECT_EQ(token->start(), static_cast<int>(position)) << name;
                    EXPECT_EQ(advanced, position + static_cast<unsigned>(token->length())) << name;
                    EXPECT_LE(advanced, text.length()) << name;
                } else {
                    EXPECT_EQ(advanced, position) << name;
                    EXPECT_EQ(token->start(), -1) << name;
                }
            }
    }
}

TEST(HostileInput, ChecksAndCompilationAnswerPlainly)
{
    LabSyntaxChecker any("0:[][]", 80, ",/");
    LabSyntaxChecker identifiers("32:[A-Za-z_][A-Za-z0-9_]", 80, ",/");
    for (const std::string &bytes : hostileTexts()) {
        const String text{std::string_view(bytes)};
        for (const LabSyntaxChecker *checker : {&any, &identifiers}) {
            // Either verdict will do for these texts, 0 or a negative number. Only a positive
            // result fails.
            EXPECT_LE(checker->checkString(text, false), 0);
            EXPECT_LE(checker->checkMultiString(text, ',', true), 0);
        }
        // The text as a specification, and inside one.
        EXPECT_FALSE(LabSyntaxChecker(text, 80, ",/").isValid());
        EXPECT_FALSE(LabSyntaxChecker(String("0:[") + text, 80, ",/").isValid());
    }
    // The second set holds just an escaped closing bracket, so "a]" takes its first character from
    // the huge set and its second from the escape.
    const String longSet = String("0:[") + String(std::string_view(std::string(1 << 20, 'a'))) + "][\\]]";
    LabSyntaxChecker wide(longSet, 80, ",/");
    EXPECT_TRUE(wide.isValid());
    EXPECT_EQ(wide.checkString("a]", true), 0);
    EXPECT_EQ(any.checkString(String(std::string_view(std::string(1 << 20, 'a'))), false), 0);
}

}  // namespace
}  // namespace pim
