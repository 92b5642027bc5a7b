// Scripts that delete what a level change is working with: the change event of the module
// selection, run in the middle of a handler's setCurrentContext, deleting the module handler,
// the handler itself or one of their objects; the destructor of a script's spec class, run
// when the level change deletes its winner, deleting the handlers or changing the level again. Nothing may be used after
// it is gone (the sanitizers watch), and what stays keeps working.

#include "customize/customizemessages.h"
#include "customize/tests/customizefixture.h"
#include "tclobj/objects/tclobject.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using namespace customizemessages;
using testing::CustomizeWorld;

// The project billing selects the module extra and brings a winner of a script's spec class.
const char *const deletionLevelFiles = R"({"level": "billing", "name": "modules", "type": "modules", "userData": 91},
    {"level": "billing", "name": "objtype", "type": "objtype", "userData": 92})";
const char *const deletionLevelTexts = R"({"userData": 91, "class": "CustomFileVersion", "text": "extra\n"},
    {"userData": 92, "class": "CustomFileVersion", "text": "p {name Loud type LoudSpec objSpec {normalIcon loud}}"})";

struct DeletionInUseTest : ::testing::Test {
    DeletionInUseTest() : world(deletionLevelFiles, deletionLevelTexts)
    {
        world.write("etc/objtype.objtype", "c {name Class objSpec {normalIcon installation}}\n");
        world.write("modules/extra/etc/objtype.objtype", "m {name Extra objSpec {normalIcon extra}}\n");
        eval("Class LoudSpec : {CustObjectSpec} {method destructor}; set onDestroy {}");
        eval("method LoudSpec::destructor {this} {catch {uplevel #0 $::onDestroy}}");
        eval("set modules [ModuleHandler new]; set types [CustObjHandler new $modules]");
    }
    // The result of a script, "error: <numbers>" when it fails.
    static std::string eval(const std::string &script)
    {
        if (Tcl_Eval(ZlTclGlobs::interp, script.c_str()) == TCL_OK) return Tcl_GetStringResult(ZlTclGlobs::interp);
        std::string numbers = "error:";
        Tcl_Eval(ZlTclGlobs::interp, "lmap entry [lindex $::errorCode 1] {lindex $entry 1}");
        return numbers + " " + Tcl_GetStringResult(ZlTclGlobs::interp);
    }

    CustomizeWorld world;
};

TEST_F(DeletionInUseTest, TheSelectionsChangeEventDeletesWhatTheLevelChangeWorksWith)
{
    struct Row {
        const char *event;  // the module handler's change event
        const char *change;  // the result of "$types setCurrentContext" at billing
        const char *typesAfter;  // whether $types is still a command
        const char *extraIcon;  // the module's winner afterwards, when $types is there
        const char *eventErrors;  // the numbers the event reported in the background
    } const rows[] = {
        {"$::modules delete", "error: 210036", "1", "(none)", ""},
        {"$::types delete", "", "0", "", ""},  // it goes once the change has ended
        {"[$::modules getModuleSpec extra] delete", "", "1", "extra", "221020"},
        {"[$::types getObjectSpec Class {}] delete", "", "1", "extra", "221020"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.event);
        ASSERT_EQ(CustomizeWorld::moveTo("/ACME"), 0);
        eval("set modules [ModuleHandler new]; set types [CustObjHandler new $modules]; set backgroundErrors {}");
        eval(std::string("$modules moduleSpecSetChanged {") + row.event + "}");
        ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing"), 0);
        EXPECT_EQ(eval("$types setCurrentContext"), row.change);
        EXPECT_EQ(eval("isCommand $types"), row.typesAfter);
        if (eval("isCommand $types") == "1") {
            const std::string extra = eval("$types getObjectSpec Extra {}");
            EXPECT_EQ(extra.empty() ? "(none)" : eval(extra + " normalIcon"), row.extraIcon);
        }
        std::string reported;
        for (int number : testing::reportedNumbers())
            reported += (reported.empty() ? "" : " ") + std::to_string(number);
        EXPECT_EQ(reported, row.eventErrors);
        eval("catch {$types delete}; catch {$modules delete}");
        ExceptionHandler::current()->clear();
    }
}

TEST_F(DeletionInUseTest, ASpecsDestructorRunByALevelChangeMayDeleteOrCallTheHandlers)
{
    struct Row {
        const char *destructor;  // what the destructor of the object made for the winner runs
        const char *change;  // the result of "$types setCurrentContext" at payroll
        const char *typesAfter;  // whether $types is still a command
    } const rows[] = {
        {"$::types delete", "", "0"},  // it goes once the change has ended
        {"$::modules delete", "error: 210036", "1"},
        {"$::types setCurrentContext", "", "1"},  // the change again, from within
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.destructor);
        ASSERT_EQ(CustomizeWorld::moveTo("/ACME/billing"), 0);
        eval("set modules [ModuleHandler new]; set types [CustObjHandler new $modules]");
        ASSERT_EQ(eval("$types setCurrentContext"), "");
        const std::string loud = eval("$types getObjectSpec Loud {}");
        ASSERT_EQ(eval(loud + " normalIcon"), "loud");
        eval(std::string("set onDestroy {") + row.destructor + "}");
        // Leaving billing deletes its winner, whose destructor works on a handler in use.
        ASSERT_EQ(CustomizeWorld::moveTo("/ACME/payroll"), 0);
        EXPECT_EQ(eval("$types setCurrentContext"), row.change);
        EXPECT_EQ(eval("isCommand " + loud), "0");
        EXPECT_EQ(eval("isCommand $types"), row.typesAfter);
        if (eval("isCommand $types") == "1") {
            EXPECT_EQ(eval("[$types getObjectSpec Class {}] normalIcon"), "installation");
            EXPECT_EQ(eval("$types getObjectSpec Loud {}"), "");
        }
        eval("set onDestroy {}; catch {$types delete}; catch {$modules delete}");
        ExceptionHandler::current()->clear();
    }
}

}  // namespace
}  // namespace pim
