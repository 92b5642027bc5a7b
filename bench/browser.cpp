// The list browser against plain Qt in the same run, on 10 000 rows of a name, a size and a
// shuffling key: filling a set-up browser from a Tcl script against filling a
// QStandardItemModel under a tree view from C++; sorting by two columns (size decreasing as an
// integer, then name) through the browser's "sort" member against the model's stable sort by
// the same two columns; and a sort by a script comparison against "lsort -command" with the
// same procedure on the same row names. Before each sort the rows are put back into the
// shuffled order (not timed). Prints the ratios (pim / peer).

#include "bench/ratioreporter.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace pim;

constexpr int rowCount = 10000;

struct RowData {
    std::vector<std::string> names;
    std::vector<int> sizes, shuffle;
};

const RowData &rowData()
{
    static const RowData data = [] {
        RowData made;
        std::mt19937 random(7);
        for (int i = 0; i < rowCount; ++i) {
            made.names.push_back("row" + std::to_string(random() % 100000));
            made.sizes.push_back(int(random() % 1000));
            made.shuffle.push_back(int(random() % 1000000));
        }
        return made;
    }();
    return data;
}

void evalOrStop(const char *script)
{
    if (Tcl_EvalEx(ZlTclGlobs::interp, script, -1, TCL_EVAL_GLOBAL) != TCL_OK) {
        std::fprintf(stderr, "script failed: %s\n", Tcl_GetStringResult(ZlTclGlobs::interp));
        std::exit(1);
    }
}

Tcl_Obj *intList(const std::vector<int> &values)
{
    Tcl_Obj *list = Tcl_NewObj();
    for (int value : values) Tcl_ListObjAppendElement(nullptr, list, Tcl_NewIntObj(value));
    return list;
}

// The row data as Tcl lists, a browser in a set-up main window, and the procedures that fill,
// empty and shuffle it.
void setUpBrowser()
{
    const RowData &data = rowData();
    Tcl_Obj *names = Tcl_NewObj();
    for (const std::string &name : data.names)
        Tcl_ListObjAppendElement(nullptr, names, Tcl_NewStringObj(name.c_str(), -1));
    Tcl_SetVar2Ex(ZlTclGlobs::interp, "names", nullptr, names, TCL_GLOBAL_ONLY);
    Tcl_SetVar2Ex(ZlTclGlobs::interp, "sizes", nullptr, intList(data.sizes), TCL_GLOBAL_ONLY);
    Tcl_SetVar2Ex(ZlTclGlobs::interp, "shuffle", nullptr, intList(data.shuffle), TCL_GLOBAL_ONLY);
    evalOrStop(R"(
        MainWindow new .bench
        BrowsView new .bench.v
        foreach column {name size shuffle} { BrowsHeader new .bench.v.$column }
        proc fill {} {
            set i 0
            foreach name $::names size $::sizes key $::shuffle {
                set row [BrowsObject new .bench.v.r[incr i]]
                $row label $name
                $row details [list $size $key]
            }
        }
        proc empty {} { foreach row [.bench.v objectSet] { $row delete } }
        proc shuffled {} { .bench.v sort -column {.bench.v.shuffle integer} }
        proc bySize {a b} { expr {[lindex [$a details] 0] - [lindex [$b details] 0]} }
    )");
    MsMainWindow::current()->setUp();
}

void fillFromTcl(benchmark::State &state)
{
    Tcl_Obj *fill = Tcl_NewStringObj("fill", -1), *empty = Tcl_NewStringObj("empty", -1);
    Tcl_IncrRefCount(fill);
    Tcl_IncrRefCount(empty);
    for (auto _ : state) {
        if (Tcl_EvalObjEx(ZlTclGlobs::interp, fill, TCL_EVAL_GLOBAL) != TCL_OK) state.SkipWithError("fill failed");
        state.PauseTiming();
        Tcl_EvalObjEx(ZlTclGlobs::interp, empty, TCL_EVAL_GLOBAL);
        state.ResumeTiming();
    }
    Tcl_DecrRefCount(fill);
    Tcl_DecrRefCount(empty);
}

// A script run once per iteration on the filled browser, after the rows were shuffled.
void timedScript(benchmark::State &state, const char *script)
{
    evalOrStop("fill");
    Tcl_Obj *shuffle = Tcl_NewStringObj("shuffled", -1), *timed = Tcl_NewStringObj(script, -1);
    Tcl_IncrRefCount(shuffle);
    Tcl_IncrRefCount(timed);
    for (auto _ : state) {
        state.PauseTiming();
        Tcl_EvalObjEx(ZlTclGlobs::interp, shuffle, TCL_EVAL_GLOBAL);
        state.ResumeTiming();
        if (Tcl_EvalObjEx(ZlTclGlobs::interp, timed, TCL_EVAL_GLOBAL) != TCL_OK) state.SkipWithError("script failed");
    }
    Tcl_DecrRefCount(shuffle);
    Tcl_DecrRefCount(timed);
    evalOrStop("empty");
}

void sortFromTcl(benchmark::State &state)
{
    timedScript(state, ".bench.v sort -column {.bench.v.size integer decreasing} -column .bench.v.name");
}

void commandSortFromTcl(benchmark::State &state)
{
    timedScript(state, ".bench.v sort -command bySize");
}

void lsortCommand(benchmark::State &state)
{
    timedScript(state, "lsort -command bySize [.bench.v objectSet]");
}

// The peer: the same rows in a QStandardItemModel shown by a tree view, sizes as numbers.
struct QtRows {
    QStandardItemModel model;
    QTreeView view;
    QtRows() { view.setModel(&model); }
    void fill()
    {
        const RowData &data = rowData();
        for (int i = 0; i < rowCount; ++i) {
            auto *size = new QStandardItem;
            size->setData(data.sizes[std::size_t(i)], Qt::DisplayRole);
            auto *key = new QStandardItem;
            key->setData(data.shuffle[std::size_t(i)], Qt::DisplayRole);
            model.appendRow({new QStandardItem(QString::fromStdString(data.names[std::size_t(i)])), size, key});
        }
    }
};

void fillQtModel(benchmark::State &state)
{
    QtRows rows;
    for (auto _ : state) {
        rows.fill();
        state.PauseTiming();
        rows.model.setRowCount(0);
        state.ResumeTiming();
    }
}

// The model's sort is stable: the second key first, then the first.
void sortQtModel(benchmark::State &state)
{
    QtRows rows;
    rows.fill();
    for (auto _ : state) {
        state.PauseTiming();
        rows.model.sort(2);
        state.ResumeTiming();
        rows.model.sort(0, Qt::AscendingOrder);
        rows.model.sort(1, Qt::DescendingOrder);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    scriptApplication();
    setUpBrowser();
    benchmark::RegisterBenchmark("fill from Tcl", fillFromTcl)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("fill Qt model from C++", fillQtModel)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sort two columns from Tcl", sortFromTcl)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sort Qt model by two columns", sortQtModel)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sort -command", commandSortFromTcl)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("lsort -command", lsortCommand)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char *pairs[][2] = {{"fill from Tcl", "fill Qt model from C++"},
                              {"sort two columns from Tcl", "sort Qt model by two columns"},
                              {"sort -command", "lsort -command"}};
    for (const auto &[name, peer] : pairs)
        if (auto ratio = reporter.ratio(name, peer)) std::printf("%-26s pim / %s = %.2f\n", name, peer, *ratio);
    // Filling and sorting together, as a script does.
    auto pimTotal = reporter.time("fill from Tcl"), pimSort = reporter.time("sort two columns from Tcl");
    auto qtTotal = reporter.time("fill Qt model from C++"), qtSort = reporter.time("sort Qt model by two columns");
    if (pimTotal && pimSort && qtTotal && qtSort)
        std::printf("%-26s pim / Qt = %.2f\n", "fill and sort", (*pimTotal + *pimSort) / (*qtTotal + *qtSort));
    benchmark::Shutdown();
    return 0;
}
