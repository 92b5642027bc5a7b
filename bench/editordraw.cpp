// A connector drawn across a state diagram of 5,000 states, in one run: every pointer motion
// goes to the running drawing, which hit-tests the diagram without labels (so the component
// under the loose end is known) and moves the connector's end there, snapped to the grid;
// against walking the same components asking each the same contains until one answers and
// moving the line's last point. The difference is the drawing's own work: the area's hit state
// and cursor, the grid, and the end clipped and carried along the connector's segments. Prints
// the time ratio.

#include "bench/ratioreporter.h"
#include "bench/statearea.h"
#include "diagram/components/framework/editorconnector.h"
#include "graphics/objects/grlabeledline.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace pim;

std::unique_ptr<StateAreaScene> scene;
std::vector<FPoint> pointerPath;

// The pointer visits every 37th state's body and the space below it in turn.
void choosePath()
{
    for (int i = 0; i < StateAreaScene::stateCount; i += StateAreaScene::visitStep) {
        pointerPath.push_back(StateAreaScene::nearState(i, 8, 34));
        pointerPath.push_back(StateAreaScene::nearState(i, 130, 50));
    }
}

// A transition drawn from the first state, its end loose.
EditorConnector *startDrawing()
{
    STDArea &area = scene->area();
    area.setCurrentSymbol("transition");
    const FPoint from = StateAreaScene::nearState(0, 8, 34);
    MouseMoveEvent motion(PointerMotion, 0, from);
    area.motionEvent(motion);
    ButtonEvent press(LeftButtonPress, 0, from);
    area.buttonEvent(press);
    CompCollection &diagram = *area.collection();
    const int last = diagram.connectors().count() - 1;
    return last < 0 ? nullptr : dynamic_cast<EditorConnector *>(diagram.connectors().at(last));
}

void drawingMotion(benchmark::State &state)
{
    STDArea &area = scene->area();
    for (auto _ : state)
        for (const FPoint &at : pointerPath) {
            MouseMoveEvent motion(PointerMotion, 0, at);
            area.motionEvent(motion);
            benchmark::DoNotOptimize(area.hitComponent());
        }
}

EditorConnector *drawn = nullptr;

void plainWalk(benchmark::State &state)
{
    GrLabeledLine *line = drawn->line();
    for (auto _ : state)
        for (const FPoint &at : pointerPath) {
            benchmark::DoNotOptimize(scene->plainHit(at, drawn));
            line->movePoint(drawn->endVertex(), at);
        }
}

}  // namespace

int main(int argc, char **argv)
{
    scene = std::make_unique<StateAreaScene>("bench-editordraw");
    choosePath();
    drawn = startDrawing();
    if (!drawn || !scene->area().currentCommand()) {
        std::fprintf(stderr, "the drawing did not start\n");
        return 1;
    }
    runAgainstPeer(argc, argv, "editor area: drawing motion", drawingMotion, "plain walk: contains and point move",
                   plainWalk, "editor area drawing motion / plain walk", "at most 1.5");
    scene.reset();
    return 0;
}
