/*
 * Checks how argument texts become long and unsigned numbers and list positions, and which message
 * a refused text leaves in the interpreter. Each test gets its own Tcl interpreter, whose result
 * carries that message.
 */
#include "tclobj/objects/argumentconversion.h"

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

class ArgumentConversionTest : public ::testing::Test {
protected:
    void SetUp() override { interp = Tcl_CreateInterp(); }
    void TearDown() override { Tcl_DeleteInterp(interp); }
    std::string result() const { return Tcl_GetStringResult(interp); }

    Tcl_Interp *interp = nullptr;
};

TEST_F(ArgumentConversionTest, LongArgumentsInCNotation)
{
    struct Case {
        const char *text;
        // White space on either side is accepted, and the prefix sets the base: "010" is octal and
        // gives 8, "0x10 " gives 16.
        long value;
    } cases[] = {{"12", 12}, {"-7", -7}, {"0x10 ", 16}, {"010", 8}, {" 3\t", 3}};
    for (const Case &c : cases) {
        long value = 0;
        EXPECT_EQ(getLongArg(interp, c.text, &value), TCL_OK) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    long value = 0;
    // The last text has the right form but does not fit a long; it must be refused like the
    // others, not cut to the largest value.
    for (const char *bad : {"", "12a", "x", "99999999999999999999"}) {
        EXPECT_EQ(getLongArg(interp, bad, &value), TCL_ERROR) << bad;
        EXPECT_EQ(result(), std::string("expected integer but got \"") + bad + "\"");
    }
}

TEST_F(ArgumentConversionTest, UnsignedArgumentsRefuseSigns)
{
    unsigned long value = 0;
    EXPECT_EQ(getUnsignedArg(interp, "0x10 ", &value), TCL_OK);
    EXPECT_EQ(value, 16u);
    // The C function strtoul would accept "-1" and wrap it to the largest value, so the sign needs
    // a check of its own.
    EXPECT_EQ(getUnsignedArg(interp, " -1", &value), TCL_ERROR);
    EXPECT_EQ(result(), "expected unsigned integer but got \" -1\"");
    Tcl_ResetResult(interp);
    EXPECT_EQ(getUnsignedArg(interp, "1 2", &value), TCL_ERROR);
    EXPECT_EQ(result(), "expected unsigned integer but got \"1 2\"");
}

TEST_F(ArgumentConversionTest, RelativeIndexes)
{
    struct Case {
        const char *text;
        // With a length of 5, "end" is the last position, 4, and "len" is one past it, 5.
        long value;
    } cases[] = {{"end", 4}, {"end-1", 3}, {"len", 5}, {"2", 2}, {"1+1", 2}, {"len-5", 0}};
    for (const Case &c : cases) {
        // A start value that no case expects, so an output left unset shows up.
        long value = -100;
        EXPECT_EQ(relativeIndex(interp, c.text, 5, &value), TCL_OK) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    long value = 0;
    // Beginning with "end" is not enough; what follows must be an offset.
    EXPECT_EQ(relativeIndex(interp, "ending", 5, &value), TCL_ERROR);
}

}  // namespace
}  // namespace pim
