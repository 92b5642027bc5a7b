// Program classes registered from C++: creators, member tables, inheritance and event scripts.

#include "interpreter_fixture.h"

#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/objects/tclgcobject.h"

namespace pim {
namespace {

// This function and the next two differ in their result text, which tells a test whose table a
// call reached.
int answer(TclObject *, int, const char **)
{
    // TCL_STATIC makes Tcl keep the pointer without copying, which suits a literal because it
    // lives as long as the program.
    Tcl_SetResult(ZlTclGlobs::interp, const_cast<char *>("first"), TCL_STATIC);
    return TCL_OK;
}

int otherAnswer(TclObject *, int, const char **)
{
    Tcl_SetResult(ZlTclGlobs::interp, const_cast<char *>("second"), TCL_STATIC);
    return TCL_OK;
}

int ownAnswer(TclObject *, int, const char **)
{
    Tcl_SetResult(ZlTclGlobs::interp, const_cast<char *>("own"), TCL_STATIC);
    return TCL_OK;
}

int failsQuietly(TclObject *, int, const char **)
{
    return TCL_ERROR;
}

// Reads argv[0] to argv[2], so it needs at least three words: the member called, the object and
// the member that was missing.
int seesUnknown(TclObject *, int argc, const char **argv)
{
    Tcl_SetObjResult(
        ZlTclGlobs::interp,
        Tcl_NewStringObj((std::string(argv[0]) + "/" + argv[1] + "/" + argv[2] + "/" + std::to_string(argc)).c_str(),
                         -1));
    return TCL_OK;
}

// A name after "new" becomes the object's name, as in "Both new b"; without one a name is made
// from the class name.
TclObject *plainCreator(TclClass *cls, int argc, const char **argv)
{
    return new TclObject(cls, argc > 2 ? argv[2] : makeObjectName(cls->className().c_str()).c_str());
}

// Makes its object but warns: any message makes the creation fail.
TclObject *warningCreator(TclClass *cls, int, const char **)
{
    // The two values fill the places in message 1005 in order, giving "Message x not found in
    // module y."
    ExceptionHandler::current()->raise(WARNING, 1005) << "x"
                                                      << "y";
    return new TclObject(cls, "warned");
}

// The row of null pointers ends a table, as the null pointer ends a list of supers below. "m"
// stands in this table and the next one, so that inheritance has a conflict to settle.
const TclMethodEntry firstTable[] = {{"m", answer}, {"quiet", failsQuietly}, {nullptr, nullptr}};
const TclMethodEntry secondTable[] = {{"m", otherAnswer}, {"unknown", seesUnknown}, {nullptr, nullptr}};
const TclMethodEntry ownTable[] = {{"own", ownAnswer}, {nullptr, nullptr}};
const char *objectSuper[] = {"Object", nullptr};
const char *bothSupers[] = {"First", "Second", nullptr};

class TclClassTest : public InterpreterTest {
protected:
    void SetUp() override
    {
        // The interpreter has to exist before classes are registered, and First and Second come
        // before Both, which names them as its supers.
        InterpreterTest::SetUp();
        new TclClass("First", plainCreator, objectSuper, firstTable, nullptr);
        new TclClass("Second", plainCreator, objectSuper, secondTable, nullptr);
        both = new TclClass("Both", plainCreator, bothSupers, ownTable, nullptr);
    }
    TclClass *both = nullptr;
};

// Both inherits "m" twice. The plain call takes it from First, which is listed first, while the
// qualified name still reaches the one in Second. "info methods" leaves inherited members out.
TEST_F(TclClassTest, TheFirstSuperWinsAndOwnRowsAreOwnMembers)
{
    eval("Both new b");
    EXPECT_EQ(eval("b m"), "first");
    EXPECT_EQ(eval("b own"), "own");
    EXPECT_EQ(eval("b Second::m"), "second");
    EXPECT_EQ(eval("Both info methods"), "own");
    EXPECT_EQ(eval("Both info supers"), "First Second");
}

TEST_F(TclClassTest, AProgramUnknownMemberSeesTheObjectAndTheMember)
{
    eval("Second new s");
    // The words passed on are unknown, s, missing, 1 and 2, hence the count of 5.
    EXPECT_EQ(eval("s missing 1 2"), "unknown/s/missing/5");
}

// The error code still begins with ErrorStack, so a script can tell the kind of failure even when
// the list of messages is empty.
TEST_F(TclClassTest, AFailureWithoutMessagesIsAnEmptyErrorStack)
{
    eval("First new f");
    EXPECT_EQ(evalError("f quiet"), "");
    EXPECT_EQ(errorCode(), "ErrorStack {}");
}

TEST_F(TclClassTest, AnAbstractClassKeepsItsTableButMakesNothing)
{
    // The table's rows and the members inherited from Object are there although no object can be
    // made, so subclasses have something to inherit.
    new TclClass("Abstract", abstractCreator, objectSuper, ownTable, nullptr);
    EXPECT_EQ(evalError("Abstract new"), "");
    TclClass *abstract = TclClass::find("Abstract", 0);
    ASSERT_NE(abstract, nullptr);
    EXPECT_NE(abstract->effectiveMember("own"), nullptr);
    EXPECT_NE(abstract->effectiveMember("delete"), nullptr);
}

TEST_F(TclClassTest, ACreatorThatRaisesFailsTheCreation)
{
    new TclClass("Warner", warningCreator, objectSuper, nullptr, nullptr);
    EXPECT_EQ(evalError("Warner new"), "WARNING [001005]: Message x not found in module y.");
    // The creator did return an object, so the failed creation also has to remove it and its
    // command.
    EXPECT_EQ(eval("isCommand warned"), "0");
}

TEST_F(TclClassTest, FindReportsNamesThatAreNoClass)
{
    eval("First new f");
    // With 1 as second argument a failed search raises a message; here "f" names an object, not a
    // class. The searches with 0 just give null.
    EXPECT_EQ(TclClass::find("f", 1), nullptr);
    ASSERT_EQ(ExceptionHandler::current()->count(), 1);
    EXPECT_EQ(ExceptionHandler::current()->at(0).number(), 210037);
    EXPECT_EQ(TclClass::find("Class", 0), nullptr);  // the meta-class defines classes instead
    EXPECT_FALSE(both->isA("Class"));
    EXPECT_TRUE(both->isA("Second"));
}

TEST_F(TclClassTest, EventScriptsTakeTheObjectsName)
{
    both->addEffectiveMember("clicked", TclClassCB::make<TclCodeAttrib>("clicked"));
    eval("Both new button");
    eval("button clicked {lappend ::fired %this; set ::p %thi; set ::q %%this}");
    // Only the full word %this is replaced. %thi stays, and in %%this the first percent sign is
    // plain text, which leaves %button.
    EXPECT_EQ(eval("button clicked"), "lappend ::fired button; set ::p %thi; set ::q %button");
    TclObject *button = TclObject::find("button", 0);
    ASSERT_NE(button, nullptr);
    button->fireEvent("clicked");
    // Firing an event that has no script does nothing, so the list still has a single element.
    button->fireEvent("nothing stored");
    EXPECT_EQ(eval("set ::fired"), "button");
}

TEST_F(TclClassTest, AFailingEventScriptIsABackgroundError)
{
    // fireEvent hands no error to its caller. The failure goes to the zelkerror procedure, which
    // stores it where the test can read it.
    both->addEffectiveMember("clicked", TclClassCB::make<TclCodeAttrib>("clicked"));
    eval("proc zelkerror {message} {set ::reported $message}");
    eval("Both new button; button clicked {error {from %this}}");
    TclObject::find("button", 0)->fireEvent("clicked");
    EXPECT_EQ(eval("set ::reported"), "from button");
}

// The script deletes the object it belongs to and then fails: the background error is reported
// without the object, which no longer exists.
TEST_F(TclClassTest, AnEventScriptThatDeletesItsObjectAndFailsIsReported)
{
    // The name is put into the script before it runs, so "after button" can still be built once
    // the object is gone.
    both->addEffectiveMember("clicked", TclClassCB::make<TclCodeAttrib>("clicked"));
    eval("proc zelkerror {message} {set ::reported $message}");
    eval("Both new button; button clicked {button delete; error {after %this}}");
    TclObject::find("button", 0)->fireEvent("clicked");
    EXPECT_EQ(eval("set ::reported"), "after button");
    EXPECT_EQ(eval("isCommand button"), "0");
}

TEST_F(TclClassTest, DeletingTheInterpreterLeavesTheHandlerPrinting)
{
    // With the interpreter gone its global pointer is null, and print must write to standard error
    // without going through a script.
    holder.reset();
    EXPECT_EQ(ZlTclGlobs::interp, nullptr);
    ExceptionHandler::current()->raise(ERROR, 210036) << "x";
    testing::internal::CaptureStderr();
    ExceptionHandler::current()->print();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[210036]"), std::string::npos);
}

}  // namespace
}  // namespace pim
