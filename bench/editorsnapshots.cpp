// The snapshots of the selected components against TclOO objects, in one run: a class diagram of
// 2,000 classes, all selected, snapshotted by the area's getSelectedComponents and each
// snapshot asked its type and its labels' names, the list released; against making 2,000 TclOO
// objects that hold a type and three label objects of their own and asking each the same,
// then destroying them. The difference is the snapshots' own work: walking the selection and the
// labels, the generated names, the list kept for the area. Prints the time ratio.
#include "bench/ratioreporter.h"
#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorcomponent.h"
#include "diagram/editor/editorarea.h"
#include "diagram/editor/tcl/extguiclasses.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace pim;

constexpr int classCount = 2000;

void evalOrStop(const char *script)
{
    const std::string result = evalScript(script);
    if (result.rfind("error: ", 0) == 0) {
        std::fprintf(stderr, "%s\n", result.c_str());
        std::exit(1);
    }
}

void buildDiagram()
{
    // The class diagram asks the client context where the user stands: at no level.
    evalOrStop("q5_var set Q5_levelpath_ids {}; MainWindow new .bench; CADArea new .bench.area");
    CompCollection &diagram = *part<EditorArea>(".bench.area")->collection();
    for (int i = 0; i < classCount; ++i)
        diagram.newNode("cad_class", FPoint(float(i % 50) * 150, float(i / 50) * 100))->show();
    evalOrStop(".bench.area selectAll\n"
               "proc askSnapshots {} {\n"
               "    foreach snapshot [.bench.area getSelectedComponents] { $snapshot type; $snapshot labelSet }\n"
               "    .bench.area releaseSelectedComponents\n"
               "}");
}

void snapshots(benchmark::State &state)
{
    for (auto _ : state) evalOrStop("askSnapshots");
}

// Objects that hold a type and label objects of their own, as the snapshots do.
void defineTclooClasses()
{
    evalOrStop(
        "oo::class create Held {\n"
        "    variable type labels\n"
        "    constructor {kind labelTypes} {\n"
        "        set type $kind\n"
        "        set labels [lmap labelType $labelTypes {HeldLabel new $labelType}]\n"
        "    }\n"
        "    destructor { foreach label $labels { $label destroy } }\n"
        "    method type {} { return $type }\n"
        "    method labelSet {} { return $labels }\n"
        "}\n"
        "oo::class create HeldLabel {\n"
        "    variable type\n"
        "    constructor {kind} { set type $kind }\n"
        "    method type {} { return $type }\n"
        "}\n"
        "proc askHeld {} {\n"
        "    set held {}\n"
        "    for {set i 0} {$i < 2000} {incr i} { lappend held [Held new cad_class {name attributes methods}] }\n"
        "    foreach object $held { $object type; $object labelSet }\n"
        "    foreach object $held { $object destroy }\n"
        "}");
}

void tclooObjects(benchmark::State &state)
{
    for (auto _ : state) evalOrStop("askHeld");
}

}  // namespace

int main(int argc, char **argv)
{
    scriptApplication();
    registerExtGuiClasses();
    buildDiagram();
    defineTclooClasses();
    runAgainstPeer(argc, argv, "snapshots: type and labelSet", snapshots, "TclOO objects: type and labelSet",
                   tclooObjects, "snapshots / TclOO objects", "at most 2.0");
    return 0;
}
