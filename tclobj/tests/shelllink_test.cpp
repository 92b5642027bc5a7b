/*
 * Creates a shell link by script, writes it to a desktop file and reads it back through
 * ShellLink::load, comparing each property. Hand-written files then show how absent keys, damaged
 * values and unsuitable paths are treated. Each test works in a temporary directory of its own,
 * made after the interpreter is set up and removed before it is torn down.
 */
#include "interpreter_fixture.h"

#include "tclobj/commands/shelllink.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace pim {
namespace {

class ShellLinkTest : public InterpreterTest {
protected:
    void SetUp() override
    {
        InterpreterTest::SetUp();
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/shelllink-XXXXXX";
        directory = ::mkdtemp(pattern);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(directory);
        InterpreterTest::TearDown();
    }

    std::string at(const char *name) const { return directory + "/" + name; }
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // function returns.
    void writeFile(const char *name, const std::string &text) { std::ofstream(at(name), std::ios::binary) << text; }

    // 0, or the message number the load raised last.
    int load(ShellLink &link, const std::string &path)
    {
        // Without this, a message left by an earlier load could be taken for this one's. A failure
        // without a message gives -1, which no expected value matches.
        ExceptionHandler::current()->clear();
        if (link.load(PathName(path.c_str())) == 0) return 0;
        ExceptionHandler *handler = ExceptionHandler::current();
        return handler->count() ? handler->at(handler->count() - 1).number() : -1;
    }

    std::string directory;
};

TEST_F(ShellLinkTest, AFileWrittenByAScriptReadsBackWithTheSameProperties)
{
    // The values hold what a desktop file must escape or quote: blanks, quotes, a percent sign, a
    // dollar sign, a tab and a letter outside ASCII. The final set makes eval return the object's
    // name.
    std::string name = eval(R"(
        set link [ShellLink new]
        $link path "/opt/My Tools/editor"
        $link arguments {-n "two words" 100% {$HOME}}
        $link description "Edits\tthings"
        $link hotkey Ä
        $link iconLocation /usr/share/icons/editor.png
        $link iconIndex 3
        $link showCmd MAXIMIZED
        $link workingDirectory "/home/some one"
        set link)");
    eval(("$link createIt " + at("editor.desktop")).c_str());
    auto *written = dynamic_cast<TclShellLink *>(TclObject::find(name.c_str(), 0));
    ASSERT_NE(written, nullptr);

    ShellLink back;
    // A path that differs from the written one shows that load replaces it.
    back.path = PathName("/elsewhere");
    ASSERT_EQ(load(back, at("editor.desktop")), 0);
    EXPECT_EQ(std::string(back.path.path()), "/opt/My Tools/editor");
    EXPECT_EQ(std::string(back.arguments.text()), written->arguments.text());
    EXPECT_EQ(std::string(back.description.text()), "Edits\tthings");
    EXPECT_EQ(std::string(back.hotkey.text()), "Ä");
    EXPECT_EQ(std::string(back.iconLocation.path()), "/usr/share/icons/editor.png");
    EXPECT_EQ(back.iconIndex, 3);
    EXPECT_EQ(back.showCmd, ShellLink::maximized);
    EXPECT_EQ(std::string(back.workingDirectory.text()), "/home/some one");

    // A reading takes the file's settings only: what the file lacks is reset.
    writeFile("bare.desktop", "[Desktop Entry]\nType=Application\nComment=bare\n");
    ASSERT_EQ(load(back, at("bare.desktop")), 0);
    EXPECT_NE(std::string(back.path.path()), "/opt/My Tools/editor");
    EXPECT_EQ(std::string(back.workingDirectory.text()), ".");
}

TEST_F(ShellLinkTest, FilesThatAreMissingDamagedOrNoRegularFilesAreRefused)
{
    writeFile("plain.desktop", "just text\n");
    writeFile("badindex.desktop", "[Desktop Entry]\nX-Pim-IconIndex=99999999999\n");
    writeFile("wordindex.desktop", "[Desktop Entry]\nX-Pim-IconIndex=3x\n");
    ShellLink link;
    // 99999999999 exceeds a 32-bit int and 3x has a trailing letter. /dev/zero has no end, so
    // reading it to the end would not finish.
    for (const std::string &path : {at("missing.desktop"), at("plain.desktop"), at("badindex.desktop"),
                                    at("wordindex.desktop"), std::string("/dev/zero"), directory})
        EXPECT_EQ(load(link, path), 210180) << path;
}

}  // namespace
}  // namespace pim
