// The registration of the checker classes in an interpreter of its own.
#include "tclobj/tests/interpreter_fixture.h"

#include "diagram/components/knowledge/checks/checkerclasses.h"
#include "tclobj/objects/tclclass.h"

namespace pim {
namespace {

using CheckerClasses = InterpreterTest;

TEST_F(CheckerClasses, AreRegisteredOncePerInterpreter)
{
    registerCheckerClasses();
    TclClass *checker = TclClass::find("Q5SyntaxChecker", 0);
    TclClass *names = TclClass::find("ShortLongName", 0);
    ASSERT_NE(checker, nullptr);
    ASSERT_NE(names, nullptr);
    registerCheckerClasses();
    // Comparing the pointers shows that the second registration kept the existing classes instead
    // of replacing them.
    EXPECT_EQ(TclClass::find("Q5SyntaxChecker", 0), checker);
    EXPECT_EQ(TclClass::find("ShortLongName", 0), names);
    EXPECT_TRUE(checker->isA("Object"));
    EXPECT_EQ(eval("ShortLongName::longName etd_object"), "SD Object");
}

TEST_F(CheckerClasses, AreRegisteredAgainInANewInterpreter)
{
    registerCheckerClasses();
    // The old interpreter goes before the new one is made; the assignment alone would build the
    // new one first and have both alive at once.
    holder.reset();
    holder = std::make_unique<ZlTclInterp>();
    EXPECT_EQ(TclClass::find("Q5SyntaxChecker", 0), nullptr);
    registerCheckerClasses();
    EXPECT_NE(TclClass::find("Q5SyntaxChecker", 0), nullptr);
    // Tcl would run the text in bare brackets as a command; the backslashes keep them literal, so
    // the command receives 0:[][].
    EXPECT_EQ(eval("Q5SyntaxChecker::checkSyntaxSpec 0:\\[\\]\\[\\]"), "0");
}

}  // namespace
}  // namespace pim
