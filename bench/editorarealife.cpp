// Class diagram areas made and deleted in one running script, each round "CADArea new; delete;
// update": 100,000 rounds against 50,000. A deleted area's widgets go with it, so the rounds
// cost the same however many went before: the ratio of the two runs' times stays near 2, and
// the widgets alive after each run are those before it (the counter "widgets").
#include "bench/ratioreporter.h"
#include "diagram/editor/tcl/extguiclasses.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace pim;

void evalOrStop(const std::string &script)
{
    const std::string result = evalScript(script.c_str());
    if (result.rfind("error: ", 0) == 0) {
        std::fprintf(stderr, "%s\n", result.c_str());
        std::exit(1);
    }
}

template <int rounds> void madeAndDeleted(benchmark::State &state)
{
    const auto before = double(QApplication::allWidgets().size());
    for (auto _ : state) evalOrStop("areaRounds " + std::to_string(rounds));
    state.counters["widgets"] = double(QApplication::allWidgets().size()) - before;
}

}  // namespace

int main(int argc, char **argv)
{
    scriptApplication();
    registerExtGuiClasses();
    // The class diagram asks the client context where the user stands: at no level.
    evalOrStop("q5_var set Q5_levelpath_ids {}; MainWindow new .bench\n"
               "proc areaRounds {count} {\n"
               "    for {set i 0} {$i < $count} {incr i} { CADArea new .bench.area; .bench.area delete; update }\n"
               "}");
    showMainWindow(".bench", 400, 300);
    runAgainstPeer(argc, argv, "100,000 rounds", madeAndDeleted<100000>, "50,000 rounds", madeAndDeleted<50000>,
                   "100,000 rounds / 50,000 rounds", "2.2 at most");
    return 0;
}
