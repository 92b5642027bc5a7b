// The browsers and menus against plain Qt in the same run. Rows of a name, a size and a
// shuffling key: filling a set-up list browser from a Tcl script, and deleting its rows first
// to last, at 5 000, 10 000 and 20 000 rows, against filling a QStandardItemModel under a tree
// view from C++; the same for nodes under one node of a browser tree, against items under one
// item; and a menu filled with push buttons and emptied again at 10 000, 20 000 and 40 000
// entries, against a QMenu given as many actions and losing them first to last. Each size
// against half of it shows whether the cost grows linearly; for the menu, whose Qt part does
// not, the time beyond Qt's is what is ours. Then, on 10 000 rows, sorting by two columns
// (size decreasing as an integer, then name) through the browser's "sort" member against the
// model's stable sort by the same two columns; and a sort by a script comparison against "lsort -command" with the
// same procedure on the same row names. Before each sort the rows are put back into the
// shuffled order (not timed). Prints the ratios (pim / peer) and their goals.
//
// On a loaded machine the times of a doubling scatter; instruction counts do not. They come from
// callgrind on one row, counting only the scripts and the deferred deletes, e.g.
//     valgrind --tool=callgrind --collect-atstart=no --toggle-collect=Tcl_EvalObjEx \
//         --toggle-collect='QCoreApplication::sendPostedEvents*' bench-browser --benchmark_filter='^menu/fill/10000$'
// and callgrind_annotate --inclusive=yes splits them by function (QWidget::insertAction and
// removeAction are Qt's part of the menu rows, objectDelete the deleting of rows).

#include "bench/ratioreporter.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QApplication>
#include <QMenu>
#include <QStandardItemModel>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace pim;

constexpr int rowCount = 10000;
// Enough for the largest fill, the menu's.
constexpr int dataCount = 40000;

struct RowData {
    std::vector<std::string> names;
    std::vector<int> sizes, shuffle;
};

const RowData &rowData()
{
    static const RowData data = [] {
        RowData made;
        std::mt19937 random(7);
        for (int i = 0; i < dataCount; ++i) {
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

// The row data as Tcl lists, a list browser, a tree with one root and a menu in a set-up main
// window, and the procedures that fill, empty and shuffle them.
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
        MenuBar new .bench.bar
        MenuBarButton new .bench.bar.file
        Menu new .bench.bar.file.menu
        DlgRow new .bench.r
        BrowsView new .bench.r.v
        foreach column {name size shuffle} { BrowsHeader new .bench.r.v.$column }
        BrowsTree new .bench.r.t
        BrowsNode new .bench.r.t.root
        proc fill {{count 10000}} {
            set i 0
            foreach name $::names size $::sizes key $::shuffle {
                if {[incr i] > $count} break
                set row [BrowsObject new .bench.r.v.r$i]
                $row label $name
                $row details [list $size $key]
            }
        }
        proc empty {} { foreach row [.bench.r.v objectSet] { $row delete } }
        proc fillNodes {count} {
            set i 0
            foreach name $::names {
                if {[incr i] > $count} break
                [BrowsNode new .bench.r.t.root.n$i] label $name
            }
        }
        proc emptyNodes {} { foreach node [.bench.r.t.root childSet] { $node delete } }
        proc fillMenu {count} {
            set i 0
            foreach name $::names {
                if {[incr i] > $count} break
                [MenuPushButton new .bench.bar.file.menu.e$i] label $name
            }
        }
        proc emptyMenu {} { foreach entry [.bench.bar.file.menu entrySet] { $entry delete } }
        proc shuffled {} { .bench.r.v sort -column {.bench.r.v.shuffle integer} }
        proc bySize {a b} { expr {[lindex [$a details] 0] - [lindex [$b details] 0]} }
    )");
    MsMainWindow::current()->setUp();
}

Tcl_Obj *heldScript(const std::string &script)
{
    Tcl_Obj *held = Tcl_NewStringObj(script.c_str(), -1);
    Tcl_IncrRefCount(held);
    return held;
}

// Fills and empties once per iteration, timing the one or the other; the items of deleted menu
// entries go before the next round.
void fillAndEmpty(benchmark::State &state, const std::string &fill, const std::string &empty, bool timeEmpty)
{
    Tcl_Obj *filling = heldScript(fill), *emptying = heldScript(empty);
    for (auto _ : state) {
        if (timeEmpty) state.PauseTiming();
        if (Tcl_EvalObjEx(ZlTclGlobs::interp, filling, TCL_EVAL_GLOBAL) != TCL_OK) state.SkipWithError("fill failed");
        if (timeEmpty)
            state.ResumeTiming();
        else
            state.PauseTiming();
        if (Tcl_EvalObjEx(ZlTclGlobs::interp, emptying, TCL_EVAL_GLOBAL) != TCL_OK) state.SkipWithError("empty failed");
        if (timeEmpty) state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    Tcl_DecrRefCount(filling);
    Tcl_DecrRefCount(emptying);
}

// What a script fills and empties: rows of the list browser, nodes under the root, menu
// entries; at the smallest size, twice and four times that.
struct Family {
    const char *name, *fill, *empty;
    long smallest;
};
const Family families[] = {{"rows", "fill", "empty", 5000},
                           {"nodes", "fillNodes", "emptyNodes", 5000},
                           {"menu", "fillMenu", "emptyMenu", 10000}};

std::string sized(const std::string &name, long count)
{
    return name + "/" + std::to_string(count);
}

// A script run once per iteration on the filled browser, after the rows were shuffled.
void timedScript(benchmark::State &state, const char *script)
{
    evalOrStop("fill");
    Tcl_Obj *shuffle = heldScript("shuffled"), *timed = heldScript(script);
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
    timedScript(state, ".bench.r.v sort -column {.bench.r.v.size integer decreasing} -column .bench.r.v.name");
}

void commandSortFromTcl(benchmark::State &state)
{
    timedScript(state, ".bench.r.v sort -command bySize");
}

void lsortCommand(benchmark::State &state)
{
    timedScript(state, "lsort -command bySize [.bench.r.v objectSet]");
}

// The peer: the same rows in a QStandardItemModel shown by a tree view, sizes as numbers.
struct QtRows {
    QStandardItemModel model;
    QTreeView view;
    QtRows() { view.setModel(&model); }
    void fill(int count)
    {
        const RowData &data = rowData();
        for (int i = 0; i < count; ++i) {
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
        rows.fill(int(state.range(0)));
        state.PauseTiming();
        rows.model.setRowCount(0);
        state.ResumeTiming();
    }
}

// Items appended under one item of the tree view's model.
void fillQtTree(benchmark::State &state)
{
    QtRows rows;
    auto *root = new QStandardItem("root");
    rows.model.appendRow(root);
    const RowData &data = rowData();
    for (auto _ : state) {
        for (int i = 0; i < int(state.range(0)); ++i)
            root->appendRow(new QStandardItem(QString::fromStdString(data.names[std::size_t(i)])));
        state.PauseTiming();
        root->setRowCount(0);
        state.ResumeTiming();
    }
}

void addQtActions(QMenu &menu, int count)
{
    const RowData &data = rowData();
    for (int i = 0; i < count; ++i) menu.addAction(QString::fromStdString(data.names[std::size_t(i)]));
}

void fillQtMenu(benchmark::State &state)
{
    QMenu menu;
    for (auto _ : state) {
        addQtActions(menu, int(state.range(0)));
        state.PauseTiming();
        menu.clear();
        state.ResumeTiming();
    }
}

// Taking the actions out first to last, as deleting a menu's entries does; each removal makes
// the menu search its whole list, so Qt's own part of emptying grows with the square.
void emptyQtMenu(benchmark::State &state)
{
    QMenu menu;
    for (auto _ : state) {
        state.PauseTiming();
        addQtActions(menu, int(state.range(0)));
        const QList<QAction *> actions = menu.actions();
        state.ResumeTiming();
        for (QAction *action : actions) menu.removeAction(action);
        state.PauseTiming();
        qDeleteAll(actions);
        state.ResumeTiming();
    }
}

// The model's sort is stable: the second key first, then the first.
void sortQtModel(benchmark::State &state)
{
    QtRows rows;
    rows.fill(rowCount);
    for (auto _ : state) {
        state.PauseTiming();
        rows.model.sort(2);
        state.ResumeTiming();
        rows.model.sort(0, Qt::AscendingOrder);
        rows.model.sort(1, Qt::DescendingOrder);
    }
}

void registerFills()
{
    for (const Family &family : families)
        for (long count : {family.smallest, 2 * family.smallest, 4 * family.smallest}) {
            std::string fill = std::string(family.fill) + " " + std::to_string(count), empty = family.empty;
            for (bool timeEmpty : {false, true})
                benchmark::RegisterBenchmark(
                    sized(std::string(family.name) + (timeEmpty ? "/delete" : "/fill"), count).c_str(),
                    [fill, empty, timeEmpty](benchmark::State &state) { fillAndEmpty(state, fill, empty, timeEmpty); })
                    ->Unit(benchmark::kMillisecond);
        }
    benchmark::RegisterBenchmark("Qt rows/fill", fillQtModel)->Arg(rowCount)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Qt nodes/fill", fillQtTree)->Arg(rowCount)->Unit(benchmark::kMillisecond);
    const std::pair<const char *, void (*)(benchmark::State &)> menuPeers[] = {{"Qt menu/fill", fillQtMenu},
                                                                               {"Qt menu/delete", emptyQtMenu}};
    for (const auto &[what, peer] : menuPeers)
        benchmark::RegisterBenchmark(what, peer)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
}

// A menu's entries go through Qt's QMenu, whose adding and removing of one action searches all
// of its actions: that part grows with the square whatever the entries do. So each size of the
// menu rows is shown against Qt's doing the same, and the time beyond Qt's, ours, per doubling.
void printMenuShares(const RatioReporter &reporter)
{
    for (const char *what : {"/fill", "/delete"})
        for (long count : {20000L, 40000L}) {
            std::string name = std::string("menu") + what, peer = "Qt " + name;
            auto mine = reporter.time(sized(name, count)), half = reporter.time(sized(name, count / 2));
            auto theirs = reporter.time(sized(peer, count)), theirHalf = reporter.time(sized(peer, count / 2));
            // A difference the noise of the run made negative says nothing of growth.
            if (!mine || !half || !theirs || !theirHalf || *half <= *theirHalf || *mine <= *theirs) continue;
            std::printf("%-13s %5ld / %5ld: Qt's %.2f, pim / Qt %.2f, beyond Qt's %.2f (goal: 2.2 at most)\n",
                        name.c_str(), count, count / 2, *theirs / *theirHalf, *mine / *theirs,
                        (*mine - *theirs) / (*half - *theirHalf));
        }
}

// Each size against half of it (linear: 2.2 at most), and the fills against Qt's at one size.
void printFillRatios(const RatioReporter &reporter)
{
    for (const Family &family : families)
        for (const char *what : {"/fill", "/delete"})
            for (long count : {2 * family.smallest, 4 * family.smallest}) {
                std::string name = std::string(family.name) + what;
                if (auto ratio = reporter.ratio(sized(name, count), sized(name, count / 2)))
                    std::printf("%-13s %5ld / %5ld = %.2f (goal: 2.2 at most)\n", name.c_str(), count, count / 2,
                                *ratio);
            }
    const char *peers[][3] = {{"rows/fill/10000", "Qt rows/fill/10000", " (goal: 2.5)"},
                              {"nodes/fill/10000", "Qt nodes/fill/10000", ""}};
    for (const auto &[name, peer, goal] : peers)
        if (auto ratio = reporter.ratio(name, peer)) std::printf("%s / %s = %.2f%s\n", name, peer, *ratio, goal);
    printMenuShares(reporter);
}

}  // namespace

int main(int argc, char **argv)
{
    scriptApplication();
    setUpBrowser();
    registerFills();
    benchmark::RegisterBenchmark("sort two columns from Tcl", sortFromTcl)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sort Qt model by two columns", sortQtModel)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sort -command", commandSortFromTcl)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("lsort -command", lsortCommand)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printFillRatios(reporter);
    const char *pairs[][2] = {{"sort two columns from Tcl", "sort Qt model by two columns"},
                              {"sort -command", "lsort -command"}};
    for (const auto &[name, peer] : pairs)
        if (auto ratio = reporter.ratio(name, peer)) std::printf("%-26s pim / %s = %.2f\n", name, peer, *ratio);
    // Filling and sorting together, as a script does.
    auto pimTotal = reporter.time("rows/fill/10000"), pimSort = reporter.time("sort two columns from Tcl");
    auto qtTotal = reporter.time("Qt rows/fill/10000"), qtSort = reporter.time("sort Qt model by two columns");
    if (pimTotal && pimSort && qtTotal && qtSort)
        std::printf("%-26s pim / Qt = %.2f\n", "fill and sort", (*pimTotal + *pimSort) / (*qtTotal + *qtSort));
    benchmark::Shutdown();
    return 0;
}
