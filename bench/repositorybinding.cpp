// A cached attribute read from a script: 100,000 reads of "$corporate name" in one Tcl loop on
// a loaded Corporate, through its binding (the wrapper's handle, the word count, the cached
// field, the result), against the same loop over a TclOO method that returns a cached value.
// Prints the ratio (binding / TclOO).

#include "bench/ratioreporter.h"
#include "orb/scripting/tclorb_object.h"
#include "repository/model/cachedstate.h"
#include "repository/tcl/corporate_tcl.h"
#include "repository/tcl/register.h"
#include "tclobj/zltclinterp.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace pim;

std::unique_ptr<ZlTclInterp> holder;

void evalOrExit(const std::string &script)
{
    if (Tcl_EvalEx(ZlTclGlobs::interp, script.c_str(), -1, TCL_EVAL_GLOBAL) == TCL_OK) return;
    std::fprintf(stderr, "set-up failed: %s\n", Tcl_GetStringResult(ZlTclGlobs::interp));
    std::exit(1);
}

// A corporate whose state counts as loaded, so that every read is the cache's.
void setUp()
{
    registerRepositoryClasses();
    static const Corporate corporate(OBID(1, 0x7F000001, 0, "Corporate", 0x00030001, 0));
    corporate.proxy()->setState(ORB_proxy::loaded);
    const String name = TclORB_Object::tclName(ORB_object(corporate), Corporate_tcl::tclClass);
    evalOrExit(std::string("set corporate ") + name.text());
    evalOrExit(R"(
        oo::class create CachedCorporate {
            variable name
            constructor {} { set name ACME }
            method name {} { return $name }
        }
        CachedCorporate create cachedCorporate
        proc bindingReads {} {
            global corporate
            for {set i 0} {$i < 100000} {incr i} { $corporate name }
        }
        proc tclOOReads {} {
            for {set i 0} {$i < 100000} {incr i} { cachedCorporate name }
        }
    )");
}

void runLoop(benchmark::State &state, const char *procedure)
{
    for (auto _ : state)
        if (Tcl_EvalEx(ZlTclGlobs::interp, procedure, -1, TCL_EVAL_GLOBAL) != TCL_OK)
            state.SkipWithError(Tcl_GetStringResult(ZlTclGlobs::interp));
}

}  // namespace

int main(int argc, char **argv)
{
    Tcl_FindExecutable(argv[0]);
    holder = std::make_unique<ZlTclInterp>();
    setUp();
    benchmark::RegisterBenchmark("binding reads", runLoop, "bindingReads")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TclOO reads", runLoop, "tclOOReads")->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (auto ratio = reporter.ratio("binding reads", "TclOO reads"))
        std::printf("100,000 cached name reads: binding / TclOO method = %.2f\n", *ratio);
    benchmark::Shutdown();
    holder.reset();
    releaseCachedStates();
    return 0;
}
