// Classes whose code comes later: placeholders that load it on first use.

#include "interpreter_fixture.h"

#include "tclobj/objects/deferredclasses.h"
#include "tclobj/objects/tclclass.h"

namespace pim {
namespace {

// Counts the loader's calls, failed ones included. The loader is a plain function without access
// to the fixture, so both variables are global and SetUp resets them for each test.
int loads = 0;
bool loaderRegisters = true;
const char *objectSuper[] = {"Object", nullptr};
const char *const lateNames[] = {"Late", "Later"};

TclObject *plainCreator(TclClass *cls, int argc, const char **argv)
{
    return new TclObject(cls, argc > 2 ? argv[2] : "late");
}

bool registerLateClasses()
{
    ++loads;
    if (!loaderRegisters) {
        ExceptionHandler::current()->raise(ERROR, 210036) << "module";
        return false;
    }
    // Constructing the class is enough to register it; the pointer is not kept here.
    for (const char *name : lateNames) new TclClass(name, plainCreator, objectSuper, nullptr, nullptr);
    return true;
}

class DeferredClassesTest : public InterpreterTest {
protected:
    void SetUp() override
    {
        InterpreterTest::SetUp();
        loads = 0;
        loaderRegisters = true;
        // The 2 must match the length of lateNames.
        DeferredClasses::add(ZlTclGlobs::interp, lateNames, 2, registerLateClasses);
    }
};

TEST_F(DeferredClassesTest, TheFirstCallLoadsAllOnceAndGoesOn)
{
    // The placeholders already show up as commands, and listing them loads nothing.
    EXPECT_EQ(eval("llength [info commands Late*]"), "2");
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(eval("Late new x; x objType"), "Late");
    // Late's first use registered both names, so this call finds the real class and the count
    // stays at 1.
    EXPECT_EQ(eval("Later new y; y isA Object"), "1");
    EXPECT_EQ(loads, 1);
}

TEST_F(DeferredClassesTest, LookingTheClassUpLoadsIt)
{
    TclClass *cls = TclClass::find("Later", 0);
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->className(), "Later");
    EXPECT_EQ(eval("Class Mine : Late {}; Mine new m; m isA Late"), "1");
    EXPECT_EQ(loads, 1);
}

TEST_F(DeferredClassesTest, ALoaderThatFailsGivesItsMessagesAndKeepsThePlaceholders)
{
    loaderRegisters = false;
    EXPECT_EQ(evalError("Late new x"), "ERROR [210036]: There is no object named 'module'.");
    // The failed load left the placeholder in place, so this lookup runs the loader a second time.
    EXPECT_EQ(TclClass::find("Late", 0), nullptr);
    // Drops what the failed lookup raised, so that the next script starts with an empty handler.
    ExceptionHandler::current()->clear();
    loaderRegisters = true;
    EXPECT_EQ(eval("Late new x; x objType"), "Late");
    // Two failed attempts and the one that succeeded.
    EXPECT_EQ(loads, 3);
}

}  // namespace
}  // namespace pim
