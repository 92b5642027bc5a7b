// The rows of the generated bindings on a stand-in proxy: each word of the broker's gives its
// value or its message, words left out take their presets, the output words are set after the
// answer, and a message the operation raises fails the row whatever its severity.

#include "foundation/versionnumber.h"
#include "orb/nameserver.h"
#include "orb/scripting/orbenumerations.h"
#include "orb/scripting/tclobjectmembers.h"
#include "orb/scripting/tclrepbinding.h"
#include "orb/tests/wirefixture.h"
#include "tclobj/tests/interpreter_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

// The proxy, the word type and the result type below append here as they run, so a test compares
// the order of the steps as well as their content. It outlives a single test, so SetUp must empty
// it.
std::vector<std::string> steps;

class Transfers {
public:
    std::int32_t upLoad(const PathName &path, std::int32_t mode, const String &access)
    {
        // The mode is logged as a number, which shows what the enumeration word was turned into:
        // "binary" arrives as 1, the preset as 0.
        steps.push_back(std::string("upLoad ") + path.path() + " " + std::to_string(mode) + " " + access.text());
        return 7;
    }
    String echoUnsigned(unsigned long value) { return String(std::to_string(value).c_str()); }
    String echoVersion(const VersionNumber &value) { return value.text(); }
    String echoServer(const NameServer &server) { return server.isNull() ? "null" : "a server"; }
    String echoStrings(const ORB_Sequence<String> &texts)
    {
        std::string joined;
        // The bar marks where one element ends, so the element "b c" can be told from two elements
        // "b" and "c".
        for (int i = 0; i < texts.count(); ++i) joined += std::string(i ? "|" : "") + texts.elementAt(i).text();
        return String(joined.c_str());
    }
    String noted(const String &note)
    {
        steps.push_back("call " + std::string(note.text()));
        return note;
    }
    std::int32_t warns()
    {
        // The method still returns 1 normally afterwards, so a row can learn of the trouble only
        // from the raised message.
        ExceptionHandler::current()->raise(WARNING, "only a warning");
        return 1;
    }
};

// What a generated row calls through: a handle whose arrow gives the proxy.
struct TransfersHandle {
    // Not owned; the fixture's proxy must outlive the handle.
    Transfers *transfers;
    Transfers *operator->() const { return transfers; }
};

// A word that takes an output: read before the call, written after the answer.
struct NoteWord {
    using Value = String;
    static bool read(const char *word, String &value)
    {
        steps.push_back("read");
        value = String(word);
        return true;
    }
    static bool written(const char *, const String &)
    {
        steps.push_back("written");
        return true;
    }
};

// Logs in place of setting a Tcl result, which is why the test that uses it expects an empty one.
struct NotedResult {
    static bool write(TclObject *, const String &)
    {
        steps.push_back("answer");
        return true;
    }
};

using RunRow = int (*)(TclObject *, TransfersHandle &, int, const char **);

// Turns a row type into a plain function pointer, so that rows with different words and methods
// share the type RunRow and fit into one table.
template <class Row> constexpr RunRow runOf = &Row::template run<TransfersHandle>;

// Takes one to three words: the path is required, the mode falls back to 0 and the access text to
// "r".
const RunRow upLoad =
    runOf<RepRow<1, 3, &Transfers::upLoad, ReturnedLong, PathWord, PresetWord<EnumValueWord<&FileTransferModeValue>, 0>,
                 PresetTextWord<StoredTextWord, "r">>>;

class TclRepMembersTest : public InterpreterTest {
protected:
    void SetUp() override
    {
        InterpreterTest::SetUp();
        steps.clear();
    }

    // The row's result, or "#" and the newest message's number when it failed.
    std::string outcome(RunRow row, std::vector<const char *> words)
    {
        // The words hold the arguments alone, without a command name in front, and these rows run
        // with a null TclObject.
        const int status = row(nullptr, handle, int(words.size()), words.data());
        // The numbers are collected before clear(), which in turn keeps the messages of this row
        // out of the next outcome.
        const std::vector<int> raised = wire::raisedNumbers();
        ExceptionHandler::current()->clear();
        if (status == TCL_OK) return Tcl_GetStringResult(ZlTclGlobs::interp);
        // A failure that raised nothing gets a text of its own, so it cannot pass for an expected
        // number.
        return raised.empty() ? "error without message" : "#" + std::to_string(raised.back());
    }

    Transfers transfers;
    TransfersHandle handle{&transfers};
};

TEST_F(TclRepMembersTest, WordsLeftOutTakeTheirPresets)
{
    EXPECT_EQ(outcome(upLoad, {"/a b"}), "7");
    // The quote and the open brace in the last word must reach the method unchanged, though they
    // would be special in a Tcl list.
    EXPECT_EQ(outcome(upLoad, {"/a b", "binary", "w\"{"}), "7");
    EXPECT_EQ(outcome(upLoad, {"/a b", "bogus"}), "#113002");
    // Two entries for three calls: the row with the unknown mode failed before the method was
    // called.
    EXPECT_EQ(steps, (std::vector<std::string>{"upLoad /a b 0 r", "upLoad /a b 1 w\"{"}));
}

struct WordCase {
    RunRow row;
    const char *word;
    const char *expected;  // the result, or "#" and the message number
};

TEST_F(TclRepMembersTest, EachWordGivesItsValueOrItsMessage)
{
    const RunRow unsignedRow = runOf<RepRow<1, 1, &Transfers::echoUnsigned, ReturnedText, UnsignedWord>>;
    const RunRow low16Row = runOf<RepRow<1, 1, &Transfers::echoUnsigned, ReturnedText, Low16Word>>;
    const RunRow versionRow = runOf<RepRow<1, 1, &Transfers::echoVersion, ReturnedText, VersionWord>>;
    const RunRow serverRow = runOf<RepRow<1, 1, &Transfers::echoServer, ReturnedText, OptionalObjectWord<NameServer>>>;
    const RunRow stringsRow = runOf<RepRow<1, 1, &Transfers::echoStrings, ReturnedText, StringListWord>>;
    // Far more digits than an integer type holds; the row must answer with its message. The table
    // keeps a pointer into this string, so it has to live as long as the table.
    const std::string huge(20000, '9');
    // The unsigned word ends at 4294967295, which is 2^32 - 1, and one more is refused even where
    // unsigned long is wider. The 16-bit word wraps instead: 65537 is 65536 + 1, so 1 remains. An
    // empty server word is a null handle and no error, while an unknown name is one.
    const WordCase cases[] = {
        {unsignedRow, "4294967295", "4294967295"},
        {unsignedRow, "4294967296", "#210048"},
        {unsignedRow, "", "#210048"},
        {unsignedRow, huge.c_str(), "#210048"},
        {unsignedRow, "NaN", "#210048"},
        {low16Row, "65537", "1"},
        {low16Row, "x\"", "#210048"},
        {versionRow, " 1. 2 ", "1.2"},
        {versionRow, huge.c_str(), "#210048"},
        {serverRow, "", "null"},
        {serverRow, "nosuch", "#210036"},
        {stringsRow, "a {b c} \"d\"", "a|b c|d"},
        {stringsRow, "{a", "#210048"},
    };
    // The word is cut to 40 characters in the failure text, because one of them is 20000 long.
    for (const WordCase &c : cases)
        EXPECT_EQ(outcome(c.row, {c.word}), c.expected) << std::string(c.word).substr(0, 40);
}

TEST_F(TclRepMembersTest, AnOutputIsWrittenAfterTheAnswer)
{
    EXPECT_EQ(outcome(runOf<RepRow<1, 1, &Transfers::noted, NotedResult, NoteWord>>, {"n"}), "");
    EXPECT_EQ(steps, (std::vector<std::string>{"read", "call n", "answer", "written"}));
}

TEST_F(TclRepMembersTest, AWarningOfTheOperationFailsTheRow)
{
    // Called directly and not through outcome(), which would clear the message whose severity is
    // checked here.
    const RunRow warns = runOf<RepRow<0, 0, &Transfers::warns, ReturnedLong>>;
    EXPECT_EQ(warns(nullptr, handle, 0, nullptr), TCL_ERROR);
    // Stops the test when nothing was raised, since at(0) needs an element.
    ASSERT_EQ(ExceptionHandler::current()->count(), 1);
    EXPECT_EQ(ExceptionHandler::current()->at(0).severity(), WARNING);
}

}  // namespace
}  // namespace pim
