// Cached attributes read from a script, each against the same loop over a TclOO method that
// returns a cached value: 100,000 reads of "$corporate name" and of "$systemVersion project"
// (an object: the wrapper of the cached handle) in one Tcl loop, and 1,000 reads of the
// cached 1,000 system versions of a system version list. Prints the ratios (binding / TclOO).

#include "bench/ratioreporter.h"
#include "orb/calls/packedobject.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/tests/wirefixture.h"
#include "repository/model/cachedstate.h"
#include "repository/model/tests/statebytes.h"
#include "repository/tcl/corporate_tcl.h"
#include "repository/tcl/register.h"
#include "repository/tcl/systemversion_tcl.h"
#include "repository/tcl/systemversionlist_tcl.h"
#include "tclobj/interpreter/zltclinterp.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace pim;

using testing::Ident;
using testing::nilIdent;
using testing::StateBytes;

// Lives from main's first steps until main resets it before the cached states are released, so the
// interpreter is gone before static destruction begins.
std::unique_ptr<ZlTclInterp> holder;

// Evaluates at global level, so a variable or procedure set by one script is there for the next. A
// script that fails ends the program with status 1, so later steps need not check that its
// variables exist.
void evalOrExit(const std::string &script)
{
    if (Tcl_EvalEx(ZlTclGlobs::interp, script.c_str(), -1, TCL_EVAL_GLOBAL) == TCL_OK) return;
    std::fprintf(stderr, "set-up failed: %s\n", Tcl_GetStringResult(ZlTclGlobs::interp));
    std::exit(1);
}

// Reads the packed state into the object's proxy, as a load does.
void loadState(ORB_proxy &proxy, StateBytes &state)
{
    PackedObject packed(ORB_streamBase::decode);
    wire::load(packed, state.bytes());
    proxy.unpack(packed);
    // Set after the unpack, so the proxy counts as loaded only once its fields are filled.
    proxy.setState(ORB_proxy::loaded);
}

// Only the serial and the class name vary; the other parts are the same as in the corporate's
// identifier in setUp.
OBID idOf(const Ident &id)
{
    return OBID(id.serial, 0x7F000001, 0, id.className.c_str(), 0x00030001, 0);
}

// A system version of project 3, and the list of 1,000 system versions of a system.
void loadSystemVersions()
{
    // Static, as is the list below, because the timed loops read these objects long after this
    // function has returned.
    static const SystemVersion version(idOf({"SystemVersion", 2}));
    StateBytes state;
    // The values carry no names, so their order is the layout that the unpack reads: a field added
    // to or dropped from a class has to change here too.
    state.controlled("ledger 1.0", {"Corporate", 1}, nilIdent)
        .section("CustomLevelVersion")
        .ref(nilIdent)
        .ref(nilIdent);
    state.section("ItemFinder").section("ItemKeeper").section("Version").text("1.0").text("").integer(1).text("");
    state.integer(0).integer(0).integer(0).text("").text("").ref(nilIdent).ref(nilIdent).ref(nilIdent);
    // Project 3 is what "$systemVersion project" returns; the ten references after it stay nil.
    state.section("SystemVersion").ref({"Project", 3});
    for (int field = 0; field < 10; ++field) state.ref(nilIdent);
    loadState(*version.proxy(), state);
    static const SystemVersionList list(idOf({"SystemVersionList", 4}));
    std::vector<Ident> members;
    // Serials 10 to 1009, which makes 1,000 members and keeps clear of the serials 1 to 4 used for
    // the other objects.
    for (std::uint32_t serial = 10; serial < 1010; ++serial) members.push_back({"SystemVersion", serial});
    StateBytes listState;
    listState.controlled("versions", {"Corporate", 1}, nilIdent).section("ControlledList").integer(1);
    listState.ref(nilIdent).refs(members).section("VersionList").ref(nilIdent);
    // The members are written a second time here, after the ones in the ControlledList section.
    listState.section("SystemVersionList").ref({"Project", 3}).ref(nilIdent).refs(members);
    loadState(*list.proxy(), listState);
    // The name goes into the script unquoted, so it has to be a single Tcl word.
    evalOrExit(std::string("set systemVersion ") +
               TclORB_Object::tclName(ORB_object(version), SystemVersion_tcl::tclClass).text());
    evalOrExit(std::string("set versionList ") +
               TclORB_Object::tclName(ORB_object(list), SystemVersionList_tcl::tclClass).text());
    // One read before any timing shows that the state was unpacked as intended. On an error the
    // message printed is Tcl's; on a wrong count it is the count itself.
    if (Tcl_EvalEx(ZlTclGlobs::interp, "llength [$versionList systemVersions]", -1, TCL_EVAL_GLOBAL) != TCL_OK ||
        std::string(Tcl_GetStringResult(ZlTclGlobs::interp)) != "1000") {
        std::fprintf(stderr, "the list does not read: %s\n", Tcl_GetStringResult(ZlTclGlobs::interp));
        std::exit(1);
    }
}

// A corporate whose state counts as loaded, so that every read is the cache's.
void setUp()
{
    registerRepositoryClasses();
    static const Corporate corporate(OBID(1, 0x7F000001, 0, "Corporate", 0x00030001, 0));
    // Only the mark is set: unlike the system version and the list, the corporate gets no unpacked
    // state.
    corporate.proxy()->setState(ORB_proxy::loaded);
    const String name = TclORB_Object::tclName(ORB_object(corporate), Corporate_tcl::tclClass);
    evalOrExit(std::string("set corporate ") + name.text());
    // loopOf puts count and command into the body when the procedure is defined, while the escaped
    // $i is left for run time. With 100000 the condition becomes "$i < 100000", and [list
    // $corporate name] has already been replaced by the object's command, so the loop spends no
    // time looking up that variable.
    evalOrExit(R"(
        # A procedure that runs the command `count` times in one loop.
        proc loopOf {name count command} {
            proc $name {} [list for {set i 0} "\$i < $count" {incr i} $command]
        }
        oo::class create CachedCorporate {
            variable name
            constructor {} { set name ACME }
            method name {} { return $name }
        }
        CachedCorporate create cachedCorporate
        loopOf bindingReads 100000 [list $corporate name]
        loopOf tclOOReads 100000 {cachedCorporate name}
    )");
    // Has to come between the two scripts: the second one reads $systemVersion and $versionList.
    loadSystemVersions();
    // The TclOO object is built from the binding's own results, so both sides of a pair return the
    // same project and the same 1,000 element list.
    evalOrExit(R"(
        oo::class create CachedSystemVersion {
            variable project versions
            constructor {p v} { set project $p; set versions $v }
            method project {} { return $project }
            method systemVersions {} { return $versions }
        }
        CachedSystemVersion create cachedSystemVersion [$systemVersion project] [$versionList systemVersions]
        loopOf bindingProjects 100000 [list $systemVersion project]
        loopOf tclOOProjects 100000 {cachedSystemVersion project}
        loopOf bindingLists 1000 [list $versionList systemVersions]
        loopOf tclOOLists 1000 {cachedSystemVersion systemVersions}
    )");
}

// One benchmark iteration is one call of the procedure, hence a whole loop: 100,000 reads, or
// 1,000 for the lists. Times are therefore comparable only within a pair.
void runLoop(benchmark::State &state, const char *procedure)
{
    for (auto _ : state)
        if (Tcl_EvalEx(ZlTclGlobs::interp, procedure, -1, TCL_EVAL_GLOBAL) != TCL_OK)
            state.SkipWithError(Tcl_GetStringResult(ZlTclGlobs::interp));
}

}  // namespace

int main(int argc, char **argv)
{
    // Tcl wants this call before any other use of its library, so it precedes the interpreter.
    Tcl_FindExecutable(argv[0]);
    holder = std::make_unique<ZlTclInterp>();
    setUp();
    // The names are the keys for the ratio lookups below and must match them letter for letter;
    // the last argument is handed to runLoop as its procedure.
    benchmark::RegisterBenchmark("binding reads", runLoop, "bindingReads")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TclOO reads", runLoop, "tclOOReads")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("binding projects", runLoop, "bindingProjects")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TclOO projects", runLoop, "tclOOProjects")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("binding lists", runLoop, "bindingLists")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TclOO lists", runLoop, "tclOOLists")->Unit(benchmark::kMillisecond);
    // No repetitions are set here, so each ratio compares single runs unless the command line asks
    // for repetitions; then the medians are used.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Above 1 the binding is the slower side: 30 ms against 20 ms prints 1.50. If a filter leaves
    // out either benchmark, the line is not printed.
    if (auto ratio = reporter.ratio("binding reads", "TclOO reads"))
        std::printf("100,000 cached name reads: binding / TclOO method = %.2f\n", *ratio);
    if (auto ratio = reporter.ratio("binding projects", "TclOO projects"))
        std::printf("100,000 cached project reads of a system version: binding / TclOO method = %.2f\n", *ratio);
    if (auto ratio = reporter.ratio("binding lists", "TclOO lists"))
        std::printf("1,000 reads of a cached list of 1,000 system versions: binding / TclOO method = %.2f\n", *ratio);
    benchmark::Shutdown();
    // The interpreter goes first, while the cached states behind its object commands still exist.
    holder.reset();
    releaseCachedStates();
    return 0;
}
