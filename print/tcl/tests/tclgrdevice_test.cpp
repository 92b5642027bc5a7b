/*
 * Tests the script's view of a graphics device on a PostScript device that writes into memory.
 * SetUp opens the stream, begins a document and a page and wraps the device in a TclGrDevice,
 * whose name the tests put before each member. After a drawing call, page returns the text written
 * since the page setup, and the tests search it for the expected operators.
 */
#include "print/tcl/tclgrdevice.h"

#include "foundation/messages/messenger.h"
#include "print/postscript/grpsdevice.h"
#include "print/printmessages.h"
#include "tclobj/tests/interpreter_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace pim {
namespace {

// Keeps the warnings' numbers in order, so that a test can compare the whole list and notice an
// extra one.
class NumberMessenger : public Messenger {
public:
    void putWarning(const Message &message) override { numbers.push_back(message.number()); }
    std::vector<int> numbers;
};

// A PostScript page for an 8.26 x 11.69 inch sheet, lent to a script as a "GrDevice".
class TclGrDeviceTest : public InterpreterTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the class, then the object, whose constructor reads
        // deviceClass.
        InterpreterTest::SetUp();
        TclGrDevice::registerClass();
        output = open_memstream(&text, &length);
        // At 72 points to the inch the page measures 8.26 x 72 = 594.72 by 11.69 x 72 = 841.68.
        device.setSize(8.26f * 72, 11.69f * 72);
        ASSERT_EQ(device.beginDocument("Info box", output, nullptr), 0);
        device.beginPage();
        object = new TclGrDevice(device);
        name = object->getName();
    }
    void TearDown() override
    {
        // The object goes before the base fixture is torn down, and the stream is closed before
        // its buffer is freed, since closing still updates text and length.
        object->destroy();
        std::fclose(output);
        std::free(text);
        InterpreterTest::TearDown();
    }
    std::string page()
    {
        // A memory stream brings text and length up to date only when flushed or closed.
        std::fflush(output);
        const std::string document(text, length);
        // Without the marker, find answers npos and substr throws, so the test fails instead of
        // searching the wrong text.
        return document.substr(document.find("%%EndPageSetup"));
    }
    std::string eval(const std::string &script) { return InterpreterTest::eval(script.c_str()); }
    std::string evalError(const std::string &script) { return InterpreterTest::evalError(script.c_str()); }

    GrPSDevice device;
    std::FILE *output = nullptr;
    char *text = nullptr;
    std::size_t length = 0;
    TclGrDevice *object = nullptr;
    std::string name;
};

TEST_F(TclGrDeviceTest, SizeReadsThePageInPoints)
{
    EXPECT_NEAR(std::stod(eval(name + " width")), 594.72, 0.001);
    EXPECT_EQ(eval(name + " width"), "594.720032");  // 8.26 x 72 in single precision
    EXPECT_NEAR(std::stod(eval(name + " height")), 841.68, 0.001);
    // Three words where width takes two.
    EXPECT_NE(evalError(name + " width 3").find("210023"), std::string::npos);
}

TEST_F(TclGrDeviceTest, LinesTakeFourNumbers)
{
    EXPECT_EQ(eval(name + " drawLine 10 20 30.5 40"), "");
    EXPECT_NE(page().find("10.0 20.0 30.5 40.0 DrawLine\n"), std::string::npos);
    EXPECT_NE(evalError(name + " drawLine 1 2 3").find("210023"), std::string::npos);
    // The count is right here, so the refusal comes from readCoordinate and carries Tcl's own
    // message.
    const std::string refused = evalError(name + " drawLine 1 2 x 4");
    EXPECT_NE(refused.find("floating-point number"), std::string::npos) << refused;
}

TEST_F(TclGrDeviceTest, TextInAnUnknownFamilyPrintsInHelveticaWithAWarning)
{
    // Has to exist before the script draws, as the warning is raised during that call.
    NumberMessenger messenger;
    // The braces keep the text and the font one word each, which makes the six words drawString
    // needs.
    EXPECT_EQ(eval(name + " drawString 20 30 {Page 1 (of 2)} {Courier New-normal-16-0}"), "");
    const std::string written = page();
    EXPECT_NE(written.find(" FillRectangle\n"), std::string::npos);
    EXPECT_NE(written.find("/Helvetica selectEncodedScaledFont\n"), std::string::npos);
    // Parentheses delimit a PostScript string, so those inside the text are expected with a
    // backslash.
    EXPECT_NE(written.find("20.0 30.0 (Page 1 \\(of 2\\)) DrawString\n"), std::string::npos);
    EXPECT_EQ(messenger.numbers, std::vector<int>{printmessages::fontFallback});
    EXPECT_NE(evalError(name + " drawString 1 2 x").find("210023"), std::string::npos);
}

TEST_F(TclGrDeviceTest, ScriptsCannotMakeOne)
{
    // The message is not examined; what counts is that no command named mine exists afterwards.
    evalError("GrDevice new mine");
    EXPECT_EQ(eval("info commands mine"), "");
}

}  // namespace
}  // namespace pim
