// A connector drawn across a state diagram of 5,000 states, in one run: every pointer motion
// goes to the running drawing, which hit-tests the diagram without labels (so the component
// under the loose end is known) and moves the connector's end there, snapped to the grid;
// against walking the same components asking each the same contains until one answers and
// moving the line's last point. The difference is the drawing's own work: the area's hit state
// and cursor, the grid, and the end clipped and carried along the connector's segments. Prints
// the time ratio.

#include "bench/ratioreporter.h"
#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/editor/areas/stdarea.h"
#include "graphics/objects/grlabeledline.h"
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

// The states in rows of a hundred; the pointer visits every 37th state's body and the space
// below it in turn.
void buildDiagram()
{
    CompCollection &diagram = *area->collection();
    for (int i = 0; i < stateCount; ++i) {
        EditorComponent *state = diagram.newNode("state", FPoint(float(i % columns) * 150, float(i / columns) * 60));
        state->show();
    }
    for (int i = 0; i < stateCount; i += 37) {
        pointerPath.push_back(FPoint(float(i % columns) * 150 + 8, float(i / columns) * 60 + 34));
        pointerPath.push_back(FPoint(float(i % columns) * 150 + 130, float(i / columns) * 60 + 50));
    }
}

// A transition drawn from the first state, its end loose.
EditorConnector *startDrawing()
{
    area->setCurrentSymbol("transition");
    const FPoint from(8, 34);
    MouseMoveEvent motion(PointerMotion, 0, from);
    area->motionEvent(motion);
    ButtonEvent press(LeftButtonPress, 0, from);
    area->buttonEvent(press);
    CompCollection &diagram = *area->collection();
    const int last = diagram.connectors().count() - 1;
    return last < 0 ? nullptr : dynamic_cast<EditorConnector *>(diagram.connectors().at(last));
}

void drawingMotion(benchmark::State &state)
{
    for (auto _ : state)
        for (const FPoint &at : pointerPath) {
            MouseMoveEvent motion(PointerMotion, 0, at);
            area->motionEvent(motion);
            benchmark::DoNotOptimize(area->hitComponent());
        }
}

EditorConnector *drawn = nullptr;

void plainWalk(benchmark::State &state)
{
    CompCollection &diagram = *area->collection();
    GrLabeledLine *line = drawn->line();
    for (auto _ : state)
        for (const FPoint &at : pointerPath) {
            EditorComponent *found = nullptr;
            for (int i = 0; EditorComponent *component = diagram.componentAt(i); ++i)
                if (component != drawn && component->shown() && component->contains(at)) {
                    found = component;
                    break;
                }
            benchmark::DoNotOptimize(found);
            line->movePoint(drawn->endVertex(), at);
        }
}

}  // namespace

int main(int argc, char **argv)
{
    MsGuiApplication application("bench-editordraw", "bench-editordraw");
    area = new STDArea(&application, "states");
    area->setUp();
    area->resize(400, 300);
    area->show();
    QCoreApplication::processEvents();
    buildDiagram();
    drawn = startDrawing();
    if (!drawn || !area->currentCommand()) {
        std::fprintf(stderr, "the drawing did not start\n");
        return 1;
    }
    benchmark::RegisterBenchmark("editor area: drawing motion", drawingMotion)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("plain walk: contains and point move", plainWalk)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (auto ratio = reporter.ratio("editor area: drawing motion", "plain walk: contains and point move"))
        std::printf("editor area drawing motion / plain walk = %.2f (goal: at most 1.5)\n", *ratio);
    benchmark::Shutdown();
    delete area;
    return 0;
}
