// Messages across the script boundary, the messenger, and the env mirror.

#include "interpreter_fixture.h"

#include "foundation/configuration/environ.h"
#include "tclobj/interpreter/scriptcipher.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/interpreter/tclmessenger.h"

namespace pim {
namespace {

using ScriptBoundaryTest = InterpreterTest;

// The older message sits first in the handler, but the error text puts the newest first. Reading
// the text back therefore has to reverse its lines, so that the warning lands at 0 and the error
// at 1.
TEST_F(ScriptBoundaryTest, MessagesBecomeOneErrorAndComeBackInOrder)
{
    ExceptionHandler *handler = ExceptionHandler::current();
    handler->raise(WARNING, "older");
    handler->raise(Message(ERROR, 42, MessageTemplate("newer")));
    // Returning the error empties the handler. Otherwise the messages read back below would join
    // the ones still pending and the count would exceed 2.
    EXPECT_EQ(returnTclError(), TCL_ERROR);
    EXPECT_EQ(handler->count(), 0);
    EXPECT_STREQ(Tcl_GetStringResult(ZlTclGlobs::interp), "ERROR [000042]: newer\nWARNING [000000]: older");

    TclError();  // back into messages
    ASSERT_EQ(handler->count(), 2);
    EXPECT_EQ(handler->at(0).number(), 0);
    EXPECT_EQ(handler->at(0).severity(), WARNING);
    EXPECT_EQ(handler->at(1).number(), 42);
}

TEST_F(ScriptBoundaryTest, AnOrdinaryErrorBecomes210048AndTheResultIsCleared)
{
    // The interpreter is called directly because this failure is wanted, and its result must stay
    // in place for TclError to pick up.
    EXPECT_EQ(Tcl_EvalEx(ZlTclGlobs::interp, "set nosuch", -1, 0), TCL_ERROR);
    TclError();
    ASSERT_EQ(ExceptionHandler::current()->count(), 1);
    EXPECT_EQ(ExceptionHandler::current()->at(0).number(), 210048);
    EXPECT_EQ(std::string(ExceptionHandler::current()->at(0).text().text()), "can't read \"nosuch\": no such variable");
    EXPECT_STREQ(Tcl_GetStringResult(ZlTclGlobs::interp), "");
}

TEST_F(ScriptBoundaryTest, TheMessengerCallsTheScriptProceduresWhenTheyExist)
{
    TclMessenger messenger;
    eval("proc zelkwarning {text} {lappend ::warnings $text}");
    // lappend keeps the text as one list element, so the blank in it shows up as braces in the
    // expected value.
    Message warning(WARNING, "look out");
    Messenger::report(warning);
    EXPECT_EQ(eval("set ::warnings"), "{look out}");

    // Only zelkwarning is defined, so a FATAL message finds no procedure and falls back to
    // standard error.
    testing::internal::CaptureStderr();
    Messenger::report(Message(FATAL, "no procedure for this one"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no procedure for this one"), std::string::npos);
}

TEST_F(ScriptBoundaryTest, EvalEncryptedRunsTheDecipheredScript)
{
    std::string command =
        "eval_encrypted " + ScriptCipher(ScriptCipher::configuredKey()).encipher("set ::run [expr {6*7}]");
    eval(command.c_str());
    EXPECT_EQ(eval("set ::run"), "42");
}

TEST_F(ScriptBoundaryTest, EnvMirrorsTheEnvironmentStoreBothWays)
{
    // The name is written in lower case and found in upper case from both sides, so the mirror
    // folds names to upper case.
    eval("set env(pim_mirror_test) fromTcl");
    ASSERT_NE(Environ::get("PIM_MIRROR_TEST"), nullptr);
    EXPECT_STREQ(Environ::get("PIM_MIRROR_TEST"), "fromTcl");
    EXPECT_EQ(eval("set env(PIM_MIRROR_TEST)"), "fromTcl");

    Environ::set("PIM_MIRROR_TEST", "fromProgram");
    EXPECT_EQ(eval("set env(PIM_MIRROR_TEST)"), "fromProgram");
    eval("unset env(PIM_MIRROR_TEST)");
    EXPECT_EQ(Environ::get("PIM_MIRROR_TEST"), nullptr);
    // The variable is set again first. It was already gone after the script's unset, and the last
    // check would pass without the program's unset doing anything.
    Environ::set("PIM_MIRROR_TEST", "again");
    Environ::unset("PIM_MIRROR_TEST");
    EXPECT_EQ(eval("info exists env(PIM_MIRROR_TEST)"), "0");
}

}  // namespace
}  // namespace pim
