// The toolkit against plain Qt in the same run: 200 test controls in 20 rows of a column, made
// from a Tcl script and laid out by the program's rows and columns, against the same widgets in
// Qt's box layouts made from C++; and an event script fired by the binding frame against a direct
// call of the same procedure. Prints the ratios (pim / peer).

#include "bench/ratioreporter.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/tcl/tests/fixtureelement.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace pim;

// Times two pairs of functions in one process and prints a ratio for each. toolkitRows builds,
// lays out and deletes a window through Tcl, and qtLayouts does so with Qt alone; firedEvent and
// directCall both run the Tcl procedure eventProc. main has to start the application, define that
// procedure and set eventTarget before the benchmarks run. These constants shape the Qt side only:
// the Tcl script has its own 20 and 10 written out, so both places must change together.
constexpr int rows = 20, perRow = 10;

// A failing script ends the process with the interpreter's message, so callers need no check of
// their own. The length -1 means up to the terminating null.
void evalOrStop(const char *script)
{
    if (Tcl_EvalEx(ZlTclGlobs::interp, script, -1, TCL_EVAL_GLOBAL) != TCL_OK) {
        std::fprintf(stderr, "script failed: %s\n", Tcl_GetStringResult(ZlTclGlobs::interp));
        std::exit(1);
    }
}

void toolkitRows(benchmark::State &state)
{
    Tcl_Obj *build = Tcl_NewStringObj(R"(
        MainWindow new .bench
        DlgColumn new .bench.column
        for {set r 0} {$r < 20} {incr r} {
            DlgRow new .bench.column.r$r
            for {set i 0} {$i < 10} {incr i} { FixtureElement new .bench.column.r$r.e$i }
        }
    )",
                                      -1);
    // Our own reference keeps the script object alive from pass to pass. Reusing one object also
    // lets Tcl keep the compiled form with it, so the script is not parsed anew each time.
    Tcl_IncrRefCount(build);
    for (auto _ : state) {
        if (Tcl_EvalObjEx(ZlTclGlobs::interp, build, 0) != TCL_OK) state.SkipWithError("script failed");
        // Relies on the window the script has just made being the current one.
        MsMainWindow::current()->setUp();
        evalOrStop(".bench delete");
        // Objects given to deleteLater would otherwise wait for an event loop, and none runs here.
        // Sending these events now makes their destruction part of the pass, as delete window is
        // on the Qt side.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Tcl_DecrRefCount(build);
}

void qtLayouts(benchmark::State &state)
{
    for (auto _ : state) {
        auto *window = new QWidget;
        auto *column = new QVBoxLayout(window);
        for (int r = 0; r < rows; ++r) {
            auto *row = new QHBoxLayout;
            column->addLayout(row);
            for (int i = 0; i < perRow; ++i) row->addWidget(new QLineEdit(QString("e%1").arg(i)));
        }
        // The window is never shown, so this call is what makes Qt work out the layouts.
        window->adjustSize();
        // Takes the layouts and line edits with it, as they have become the window's children.
        delete window;
    }
}

TclObject *eventTarget = nullptr;

void firedEvent(benchmark::State &state)
{
    for (auto _ : state) fireGuiEvent(eventTarget, "activated");
}

void directCall(benchmark::State &state)
{
    // Held and reused like the build script, so the loop measures the call and not the making of
    // its object.
    Tcl_Obj *call = Tcl_NewStringObj("eventProc", -1);
    Tcl_IncrRefCount(call);
    for (auto _ : state)
        if (Tcl_EvalObjEx(ZlTclGlobs::interp, call, TCL_EVAL_GLOBAL) != TCL_OK) state.SkipWithError("call failed");
    Tcl_DecrRefCount(call);
}

}  // namespace

int main(int argc, char **argv)
{
    scriptApplication();
    evalOrStop("proc eventProc {} { incr ::fired }; set ::fired 0;"
               "MainWindow new .events; DlgRow new .events.row; FixtureElement new .events.row.f;"
               ".events.row.f activated eventProc");
    eventTarget = TclObject::find(".events.row.f", 0);

    benchmark::RegisterBenchmark("rows from Tcl", toolkitRows)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Qt layouts from C++", qtLayouts)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("event script", firedEvent);
    benchmark::RegisterBenchmark("direct proc call", directCall);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char *pairs[][2] = {{"rows from Tcl", "Qt layouts from C++"}, {"event script", "direct proc call"}};
    // A pair without a ratio is passed over and prints nothing.
    for (const auto &[name, peer] : pairs)
        if (auto ratio = reporter.ratio(name, peer)) std::printf("%-14s pim / %s = %.2f\n", name, peer, *ratio);
    benchmark::Shutdown();
    return 0;
}
