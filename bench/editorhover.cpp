// The editor area's hover against a plain walk, in one run: pointer motion without a button over
// a state diagram of 5,000 states, every event hit-testing the diagram (cursor, hit state,
// labels); against walking the same components in the same order and asking each the same
// contains until one answers. The difference is the hit test's own work: its walk with
// connected nodes first, the enclosing candidates, the labels and the cursor. Prints the time
// ratio.
#include "bench/ratioreporter.h"
#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorcomponent.h"
#include "diagram/editor/areas/stdarea.h"
#include "gui/kernel/msguiapplication.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

using namespace pim;

constexpr int stateCount = 5000;
constexpr int columns = 100;

STDArea *area = nullptr;
std::vector<FPoint> pointerPath;

// The states in rows of a hundred; the pointer visits every 37th state's body in turn.
void buildDiagram()
{
    CompCollection &diagram = *area->collection();
    for (int i = 0; i < stateCount; ++i) {
        EditorComponent *state = diagram.newNode("state", FPoint(float(i % columns) * 150, float(i / columns) * 60));
        state->show();
    }
    for (int i = 0; i < stateCount; i += 37)
        pointerPath.push_back(FPoint(float(i % columns) * 150 + 8, float(i / columns) * 60 + 34));
}

void areaHover(benchmark::State &state)
{
    for (auto _ : state)
        for (const FPoint &at : pointerPath) {
            MouseMoveEvent motion(PointerMotion, 0, at);
            area->motionEvent(motion);
            benchmark::DoNotOptimize(area->hitComponent());
        }
}

void plainWalk(benchmark::State &state)
{
    CompCollection &diagram = *area->collection();
    for (auto _ : state)
        for (const FPoint &at : pointerPath) {
            EditorComponent *found = nullptr;
            for (int i = 0; EditorComponent *component = diagram.componentAt(i); ++i)
                if (component->shown() && component->contains(at)) {
                    found = component;
                    break;
                }
            benchmark::DoNotOptimize(found);
        }
}

}  // namespace

int main(int argc, char **argv)
{
    MsGuiApplication application("bench-editorhover", "bench-editorhover");
    area = new STDArea(&application, "states");
    area->setUp();
    area->resize(400, 300);
    area->show();
    QCoreApplication::processEvents();
    buildDiagram();
    benchmark::RegisterBenchmark("editor area: hover", areaHover)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("plain walk: contains", plainWalk)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (auto ratio = reporter.ratio("editor area: hover", "plain walk: contains"))
        std::printf("editor area hover / plain walk = %.2f (goal: at most 1.5)\n", *ratio);
    benchmark::Shutdown();
    delete area;
    return 0;
}
