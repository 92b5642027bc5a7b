// osort against lsort over the same 100 000 script objects, sorted on the same two keys (a
// name as text, then a size as integer) in one interpreter; prints the ratios. osort calls
// each key's method once per object. Two peers: lsort -command, whose comparison procedure
// calls the methods for every comparison, and the fair peer of a key sort, lsort -index over
// the keys computed once per object (one stable sort per key, the last key first).

#include "bench/ratioreporter.h"
#include "tclobj/reports/querycommands.h"
#include "tclobj/interpreter/zltclinterp.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::unique_ptr<pim::ZlTclInterp> holder;

void evalOrExit(const char *script)
{
    if (Tcl_EvalEx(pim::ZlTclGlobs::interp, script, -1, TCL_EVAL_GLOBAL) != TCL_OK) {
        std::fprintf(stderr, "%s: %s\n", script, Tcl_GetStringResult(pim::ZlTclGlobs::interp));
        std::exit(1);
    }
}

void setUpObjects()
{
    pim::registerQueryCommands();
    // Names repeat (1000 distinct), so the second key decides among equal names.
    evalOrExit(R"(
        Class Item : {Object} {attribute name attribute size}
        expr {srand(7)}
        set ::items {}
        for {set i 0} {$i < 100000} {incr i} {
            Item new item$i
            item$i name n[expr {int(rand() * 1000)}]
            item$i size [expr {int(rand() * 100000)}]
            lappend ::items item$i
        }
        proc compareItems {a b} {
            set order [string compare [$a name] [$b name]]
            if {$order != 0} { return $order }
            expr {[$a size] < [$b size] ? -1 : [$a size] > [$b size]}
        }
        proc keySort {items} {
            set keyed [lmap item $items { list [$item name] [$item size] $item }]
            lmap entry [lsort -index 0 [lsort -integer -index 1 $keyed]] { lindex $entry 2 }
        }
    )");
}

void runScript(benchmark::State &state, const char *script)
{
    Tcl_Obj *command = Tcl_NewStringObj(script, -1);
    Tcl_IncrRefCount(command);
    for (auto _ : state) {
        if (Tcl_EvalObjEx(pim::ZlTclGlobs::interp, command, TCL_EVAL_GLOBAL) != TCL_OK) {
            state.SkipWithError(Tcl_GetStringResult(pim::ZlTclGlobs::interp));
            break;
        }
    }
    Tcl_DecrRefCount(command);
}

}  // namespace

int main(int argc, char **argv)
{
    Tcl_FindExecutable(argv[0]);
    holder = std::make_unique<pim::ZlTclInterp>();
    setUpObjects();
    // Both must give the same order, or the comparison would mean nothing.
    evalOrExit(
        "if {[osort name size -integer $::items] ne [lsort -command compareItems $::items]} {error {orders differ}}");
    evalOrExit("if {[osort name size -integer $::items] ne [keySort $::items]} {error {orders differ}}");

    const char *osortScript = "osort name size -integer $::items";
    const char *lsortScript = "lsort -command compareItems $::items";
    benchmark::RegisterBenchmark("osort/100000", runScript, osortScript)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("lsort-command/100000", runScript, lsortScript)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    benchmark::RegisterBenchmark("lsort-index/100000", runScript, "keySort $::items")->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (auto ratio = reporter.ratio("osort/100000", "lsort-command/100000/iterations:2"))
        std::printf("osort / lsort -command (two keys, 100000 objects) = %.3f\n", *ratio);
    if (auto ratio = reporter.ratio("osort/100000", "lsort-index/100000"))
        std::printf("osort / lsort -index on keys computed once (two keys, 100000 objects) = %.3f (goal: 1.2)\n",
                    *ratio);
    benchmark::Shutdown();
    holder.reset();
    return 0;
}
