// The member vocabulary: each word and result seen from a script through a probe class, and the
// one rule of a member's failure.

#include "interpreter_fixture.h"

#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclmembers.h"

#include <cmath>
#include <limits>
#include <string>

namespace pim {
namespace {

// Every operation answers what it was given, so a script sees each word's value through a
// result.
class Probe : public TclObject {
public:
    using TclObject::TclObject;
    // Set anew by each SetUp, since every test registers the class in its own interpreter.
    static TclClass *tclClass;

    int echoInt(int value) { return value; }
    double echoDouble(double value) { return value; }
    bool echoBool(bool value) { return value; }
    String echoText(const String &value) { return value; }
    String echoChar(char value) { return String(std::string(1, value).c_str()); }
    int echoLevel(int value) { return value; }
    String echoPath(const PathName &value) { return String(value.path()); }
    std::vector<String> echoTexts(const std::vector<String> &value) { return value; }
    std::vector<int> echoInts(const std::vector<int> &value) { return value; }
    Probe *echoProbe(Probe *value) { return value; }
    int sum(int first, int second) { return first + second; }

    // 4294967295 does not fit a signed 32-bit int, so a result written through int would show a
    // different number.
    unsigned long largest() { return std::numeric_limits<std::uint32_t>::max(); }
    double third() { return 1.0 / 3; }
    double notANumber() { return std::nan(""); }
    // No level has this number, and LevelResult writes an empty text for it instead of failing.
    int beyondLevels() { return 9; }
    Probe *none() { return nullptr; }
    // The null in the middle is left out of the list result, which reads "p p" and has no empty
    // element.
    std::vector<Probe *> selfAndNone() { return {this, nullptr, this}; }
    // StatusResult takes -1 as failure and 0 as success with an empty result. As no message is
    // raised here, the script sees an error without text.
    int failsQuietly() { return -1; }
    int succeeds() { return 0; }
    void warns() { ExceptionHandler::current()->raise(WARNING, "only a warning"); }

    int count() const { return count_; }
    void setCount(int count) { count_ = count; }

    // Fields of plain data, read and written in place.
    String label = "first";
    int flag = 1;

private:
    int count_ = 7;
};

TclClass *Probe::tclClass = nullptr;

// A named array, because OwnWord takes the class name as a template argument and a string literal
// cannot be one.
const char probeClass[] = "Probe";

// Each row wraps a method: the result type writes its return value, and the word types read the
// script's words in parameter order. In sumOptional the 1 is the least number of words. An
// attribute or field row reads when called without a word and writes when given one.
const TclMethodEntry probeMembers[] = {
    {"int", member<Probe, &Probe::echoInt, IntResult, IntWord>},
    {"double", member<Probe, &Probe::echoDouble, DoubleResult, DoubleWord>},
    {"bool", member<Probe, &Probe::echoBool, BoolResult, BoolWord>},
    {"text", member<Probe, &Probe::echoText, TextResult, TextWord>},
    {"char", member<Probe, &Probe::echoChar, TextResult, CharWord>},
    {"level", member<Probe, &Probe::echoLevel, LevelResult, LevelWord>},
    {"path", member<Probe, &Probe::echoPath, TextResult, PathWord>},
    {"texts", member<Probe, &Probe::echoTexts, TextListResult, TextListWord>},
    {"ints", member<Probe, &Probe::echoInts, IntListResult, IntListWord>},
    {"probe", member<Probe, &Probe::echoProbe, NameResult, OwnWord<Probe, probeClass>>},
    {"sum", member<Probe, &Probe::sum, IntResult, IntWord, IntWord>},
    {"sumOptional", optionalMember<Probe, &Probe::sum, IntResult, 1, IntWord, IntWord>},
    {"largest", member<Probe, &Probe::largest, UnsignedResult>},
    {"third", member<Probe, &Probe::third, DoubleResult>},
    {"notANumber", member<Probe, &Probe::notANumber, DoubleResult>},
    {"beyondLevels", member<Probe, &Probe::beyondLevels, LevelResult>},
    {"none", member<Probe, &Probe::none, NameResult>},
    {"selfAndNone", member<Probe, &Probe::selfAndNone, NameListResult>},
    {"self", member<Probe, &Probe::succeeds, SelfResult>},
    {"failsQuietly", member<Probe, &Probe::failsQuietly, StatusResult>},
    {"succeeds", member<Probe, &Probe::succeeds, StatusResult>},
    {"warns", member<Probe, &Probe::warns, NoResult>},
    {"count", attributeMember<Probe, &Probe::count, &Probe::setCount, IntWord, IntResult>},
    {"label", fieldMember<Probe, &Probe::label>},
    {"flag", fieldMember<Probe, &Probe::flag, BoolWord, IntResult>},
    {nullptr, nullptr},
};
const char *probeSupers[] = {"Object", nullptr};

// Takes the object's name from argv[2] without looking at the count, so scripts must give one, as
// in "Probe new p".
TclObject *probeCreator(TclClass *cls, int, const char **argv)
{
    return new Probe(cls, argv[2]);
}

class TclMembersTest : public InterpreterTest {
protected:
    void SetUp() override
    {
        InterpreterTest::SetUp();
        Probe::tclClass = new TclClass(probeClass, probeCreator, probeSupers, probeMembers, nullptr);
        eval("Probe new p");
        eval("Object new other");
    }

    // The script's result, or the number of its newest message when it failed.
    std::string outcome(const std::string &script)
    {
        // The result of a failed script starts with its newest message, so the first bracket opens
        // that message's number. "ERROR [210048]: ..." gives "#210048". A failure without a
        // bracket gives "error: " and the raw text, which keeps it apart from a successful result.
        if (Tcl_EvalEx(ZlTclGlobs::interp, script.c_str(), -1, TCL_EVAL_GLOBAL) == TCL_OK)
            return Tcl_GetStringResult(ZlTclGlobs::interp);
        const std::string result = Tcl_GetStringResult(ZlTclGlobs::interp);
        const std::size_t open = result.find('[');
        return open == std::string::npos ? "error: " + result : "#" + result.substr(open + 1, 6);
    }
};

struct WordCase {
    const char *member;
    const char *word;
    const char *expected;  // the result, or "#" and the message number
};

TEST_F(TclMembersTest, EachWordGivesItsValueOrItsMessage)
{
    // 20000 digits overflow every integer type and also show that long words pass through whole,
    // as the text case returns them unchanged.
    const std::string huge(20000, '9');
    // Numbers may be hexadecimal, so -0x10 gives -16. Level names are matched by case, a char must
    // be exactly one character, and an empty path reads as ".". Lists come back in Tcl's own
    // quoting, which turns "d e" in quotes into {d e}. An unknown object gives 210036, one of
    // another class 210037.
    const WordCase cases[] = {
        {"int", "42", "42"},
        {"int", "-0x10", "-16"},
        {"int", "forty", "#210048"},
        {"int", "", "#210048"},
        {"int", huge.c_str(), "#210048"},
        {"int", "NaN", "#210048"},
        {"int", "4\"2", "#210048"},
        {"double", "2.5", "2.500000"},
        {"double", "1e3", "1000.000000"},
        {"double", "two", "#210048"},
        {"double", "", "#210048"},
        {"double", "1e400", "inf"},  // Tcl reads an overflow as infinity,
        {"double", "NaN", "#210048"},
        {"double", "{1}", "#210048"},
        {"bool", "yes", "1"},
        {"bool", "0", "0"},
        {"bool", "maybe", "#210048"},
        {"bool", "", "#210048"},
        {"bool", "NaN", "#210048"},
        {"text", "a {b} \"c\" [d] $e \\f", "a {b} \"c\" [d] $e \\f"},
        {"text", "", ""},
        {"text", huge.c_str(), huge.c_str()},
        {"char", "/", "/"},
        {"char", "{", "{"},
        {"char", "", "#210038"},
        {"char", "ab", "#210038"},
        {"char", huge.c_str(), "#210038"},
        {"char", "NaN", "#210038"},
        {"level", "Project", "Project"},
        {"level", "Count", "Count"},
        {"level", "project", "#210054"},
        {"level", "", "#210054"},
        {"level", huge.c_str(), "#210054"},
        {"level", "NaN", "#210054"},
        {"path", "/a b/c.d", "/a b/c.d"},
        {"path", "", "."},
        {"texts", "a {b c} \"d e\"", "a {b c} {d e}"},
        {"texts", "", ""},
        {"texts", "{a", "#210048"},
        {"texts", "\"a\"b", "#210048"},
        {"ints", "1 -2 0x3", "1 -2 3"},
        {"ints", "", ""},
        {"ints", "1 x", "#210048"},
        {"ints", "{1", "#210048"},
        {"probe", "p", "p"},
        {"probe", "nosuch", "#210036"},
        {"probe", "", "#210036"},
        {"probe", "other", "#210037"},
    };
    for (const WordCase &c : cases) {
        // The word travels in a variable, so that its quotes, braces and dollar signs reach the
        // member as one word and are not parsed as script.
        Tcl_SetVar(ZlTclGlobs::interp, "word", c.word, TCL_GLOBAL_ONLY);
        EXPECT_EQ(outcome(std::string("p ") + c.member + " $word"), c.expected)
            << c.member << " " << std::string(c.word).substr(0, 40);
        EXPECT_EQ(ExceptionHandler::current()->count(), 0) << "a failed member leaves no pending message";
    }
}

TEST_F(TclMembersTest, EachResultWritesItsText)
{
    // These members take no word, so the middle column stays empty and is not used. Doubles are
    // written with six decimals, which cuts a third to 0.333333.
    const WordCase cases[] = {
        {"largest", "", "4294967295"},
        {"third", "", "0.333333"},
        {"notANumber", "", "nan"},
        {"beyondLevels", "", ""},
        {"none", "", ""},
        {"selfAndNone", "", "p p"},
        {"self", "", "p"},
        {"succeeds", "", ""},
        {"failsQuietly", "", "error: "},
    };
    for (const WordCase &c : cases) EXPECT_EQ(outcome(std::string("p ") + c.member), c.expected) << c.member;
}

TEST_F(TclMembersTest, AMemberTakesExactlyItsWords)
{
    EXPECT_EQ(outcome("p sum 1"), "#210023");
    EXPECT_EQ(outcome("p sum 1 2 3"), "#210023");
    EXPECT_EQ(outcome("p sum 1 2"), "3");
    EXPECT_EQ(outcome("p sumOptional"), "#210023");
    // The word left out counts as 0, so the sum is 1 + 0. The optional form still refuses no words
    // and more than two.
    EXPECT_EQ(outcome("p sumOptional 1"), "1");
    EXPECT_EQ(outcome("p sumOptional 1 2 3"), "#210023");
    EXPECT_EQ(evalError("p sum"), "ERROR [210023]: Wrong number of arguments for 'p' 'sum'.");
}

struct ScriptCase {
    const char *script;
    const char *expected;  // the result, or "#" and the message number
};

TEST_F(TclMembersTest, AnAttributeReadsWithoutAWordAndWritesWithOne)
{
    // A value full of Tcl's special characters shows that a field stores and returns the text as
    // it is.
    Tcl_SetVar(ZlTclGlobs::interp, "word", "a {b} \"c\" [d] $e", TCL_GLOBAL_ONLY);
    // The rows run in order on the same object and build on each other. After "p count 12", the
    // refused "twelve" and the refused pair of words must both leave 12 behind.
    const ScriptCase cases[] = {
        {"p count", "7"},
        {"p count 12", ""},
        {"p count", "12"},
        {"p count twelve", "#210048"},
        {"p count 1 2", "#210023"},
        {"p count", "12"},
        {"p label", "first"},
        {"p label $word", ""},
        {"p label", "a {b} \"c\" [d] $e"},
        {"p label a b", "#210023"},
        {"p flag no", ""},
        {"p flag", "0"},
        {"p flag maybe", "#210048"},
        {"p flag", "0"},  // a word that is no boolean leaves the field as it was
        {"p flag on", ""},
        {"p flag 1 0", "#210023"},
        {"p flag", "1"},
    };
    for (const ScriptCase &c : cases) EXPECT_EQ(outcome(c.script), c.expected) << c.script;
    EXPECT_EQ(evalError("p flag maybe"), "ERROR [210048]: expected boolean value but got \"maybe\"");
}

TEST_F(TclMembersTest, AWarningOfTheOperationFailsTheMember)
{
    // The operation returns nothing and raises just a warning, yet the member fails: a pending
    // message of any severity counts. The error code lists it as severity, six-digit number and
    // text.
    EXPECT_EQ(evalError("p warns"), "WARNING [000000]: only a warning");
    EXPECT_EQ(errorCode(), "ErrorStack {{WARNING 000000 {only a warning}}}");
}

TEST_F(TclMembersTest, AnObjectWithoutTheMembersPartIsRefusedByName)
{
    // A member row used by a class whose objects are of another kind.
    new TclClass(
        "Stranger", [](TclClass *cls, int, const char **argv) { return new TclObject(cls, argv[2]); }, probeSupers,
        probeMembers, nullptr);
    // The rows call methods of Probe, but this object is a plain TclObject. The member has to
    // check the object's real type before the call, and it answers with 210037 instead of running
    // on the wrong kind of object.
    eval("Stranger new s");
    EXPECT_EQ(evalError("s int 1"), "ERROR [210037]: The object 's' is not of the class 'Probe'.");
}

// Made from its words after "new"; its members count their words against the usage message
// 210005 and run while a guard of theirs lives.
class Pair : public TclObject {
public:
    // The name is generated, so all the words after "new" are left for the number and the text.
    Pair(TclClass *cls, int number, const String &text)
        : TclObject(cls, makeObjectName("Pair").c_str()), number(number), text(text)
    {}

    int number;
    String text;
    // Counts the guards alive at the moment. It is static because describe reports it and the test
    // reads it after the objects' calls have ended.
    static int guards;
};

int Pair::guards = 0;

// The count goes up when a member call begins and down when the guard is destroyed, whichever way
// the call ends.
struct PairGuard {
    explicit PairGuard(TclObject *) { ++Pair::guards; }
    ~PairGuard() { --Pair::guards; }
};

// argv[2] can be read without a check because countedMember lets the call through with exactly one
// word. The last number in the result is the guard count, so 1 proves that the guard lives while
// the member runs.
int describe(TclObject *object, int argc, const char **argv)
{
    auto &pair = partOf<Pair>(object);
    setTclResult(std::to_string(pair.number) + " " + pair.text.text() + " " + argv[2] + " " +
                 std::to_string(Pair::guards));
    return TCL_OK;
}

// The guard is the outer wrapper and the count check the inner one. The two 1s are the least and
// the most words, and 210005 is raised for any other number.
const TclMethodEntry pairMembers[] = {
    {"describe", guardedMember<PairGuard, countedMember<1, 1, 210005, describe>>},
    {nullptr, nullptr},
};

TEST_F(TclMembersTest, ACreatorTakesExactlyItsWordsAndHandsTheirValuesOn)
{
    // The creator reads one word for each constructor argument after the class. With 0x10 and {a
    // b} it passes 16 and "a b", and the inner command returns the new object's name, on which
    // describe is then called.
    new TclClass("Pair", creator<Pair, IntWord, TextWord>, probeSupers, pairMembers, nullptr);
    const ScriptCase cases[] = {
        {"[Pair new 0x10 {a b}] describe now", "16 a b now 1"},
        {"Pair new 3", "#210023"},
        {"Pair new 3 x y", "#210023"},
        {"Pair new three x", "#210048"},
        {"[Pair new 3 x] describe", "#210005"},
        {"[Pair new 3 x] describe now later", "#210005"},
    };
    for (const ScriptCase &c : cases) EXPECT_EQ(outcome(c.script), c.expected) << c.script;
    // Back at zero after calls that succeeded and calls refused for their word count, so no guard
    // outlives its call.
    EXPECT_EQ(Pair::guards, 0);
    EXPECT_EQ(evalError("Pair new"), "ERROR [210023]: Wrong number of arguments for 'Pair' 'new'.");
}

}  // namespace
}  // namespace pim
