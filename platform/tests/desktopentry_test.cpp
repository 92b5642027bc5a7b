/*
 * Pins the text form of desktop entries in both directions: command words to an Exec line and
 * back, and keys with values to a file's text and back. The expected strings are exact, so a
 * change in quoting, escaping or key order shows here.
 */
#include "platform/desktopentry.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

TEST(DesktopEntryExec, QuotesWordsThatNeedItAndSplitsThemBack)
{
    struct Case {
        std::vector<std::string> words;
        const char *line;
    };
    const Case cases[] = {
        {{"/usr/bin/editor", "-n", "file"}, "/usr/bin/editor -n file"},
        {{"/opt/My Tools/run", "a b"}, "\"/opt/My Tools/run\" \"a b\""},
        {{"echo", "say \"hi\"", "$HOME", "back\\slash", "`x`"},
         "echo \"say \\\"hi\\\"\" \"\\$HOME\" \"back\\\\slash\" \"\\`x\\`\""},
        {{"printf", "100%", "%f"}, "printf 100%% %%f"},
        {{"prog", "", "a;b", "it's"}, "prog \"\" \"a;b\" \"it's\""},
    };
    for (const Case &c : cases) {
        // The same pair is checked both ways, so that quoting which splitting cannot undo fails as
        // well.
        EXPECT_EQ(DesktopEntry::execLine(c.words), c.line);
        std::vector<std::string> words;
        ASSERT_TRUE(DesktopEntry::splitExecLine(c.line, words)) << c.line;
        EXPECT_EQ(words, c.words) << c.line;
    }
    std::vector<std::string> words;
    EXPECT_FALSE(DesktopEntry::splitExecLine("prog \"open", words));
}

TEST(DesktopEntryFile, ValuesSurviveTheValueEscapesAndOtherGroupsAreSkipped)
{
    DesktopEntry entry;
    entry.set("Type", "Application");
    entry.set("Comment", " two\nlines\twith\\ blanks ");
    // The backslash is escaped twice: execLine turns one into two inside the quotes, and the value
    // escape turns those into four.
    entry.set("Exec", DesktopEntry::execLine({"C:\\odd", "x"}));
    entry.set("Type", "Link");  // a second set replaces in place

    std::string text = entry.text();
    EXPECT_EQ(text, "[Desktop Entry]\nType=Link\nComment=\\stwo\\nlines\\twith\\\\ blanks\\s\n"
                    "Exec=\"C:\\\\\\\\odd\" x\n");
    DesktopEntry back;
    ASSERT_TRUE(DesktopEntry::parse("# comment\n[Other]\nType=Nothing\n" + text + "[Later]\nComment=no\n", back));
    EXPECT_EQ(back.entries(), entry.entries());
    // A key ahead of the first group header makes the parse fail.
    EXPECT_FALSE(DesktopEntry::parse("Type=Application\n", back));
}

}  // namespace
}  // namespace pim
