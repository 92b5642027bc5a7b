// The editor area's hover against a plain walk, in one run: pointer motion without a button over
// a state diagram of 5,000 states, every event hit-testing the diagram (cursor, hit state,
// labels); against walking the same components in the same order and asking each the same
// contains until one answers. The difference is the hit test's own work: its walk with
// connected nodes first, the enclosing candidates, the labels and the cursor. Prints the time
// ratio.
#include "bench/ratioreporter.h"
#include "bench/statearea.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace pim;

std::unique_ptr<StateAreaScene> scene;
std::vector<FPoint> pointerPath;

// The pointer visits every 37th state's body in turn.
void choosePath()
{
    for (int i = 0; i < StateAreaScene::stateCount; i += StateAreaScene::visitStep)
        pointerPath.push_back(StateAreaScene::nearState(i, 8, 34));
}

void areaHover(benchmark::State &state)
{
    STDArea &area = scene->area();
    for (auto _ : state)
        for (const FPoint &at : pointerPath) {
            MouseMoveEvent motion(PointerMotion, 0, at);
            area.motionEvent(motion);
            benchmark::DoNotOptimize(area.hitComponent());
        }
}

void plainWalk(benchmark::State &state)
{
    for (auto _ : state)
        for (const FPoint &at : pointerPath) benchmark::DoNotOptimize(scene->plainHit(at));
}

}  // namespace

int main(int argc, char **argv)
{
    scene = std::make_unique<StateAreaScene>("bench-editorhover");
    choosePath();
    runAgainstPeer(argc, argv, "editor area: hover", areaHover, "plain walk: contains", plainWalk,
                   "editor area hover / plain walk", "at most 1.5");
    scene.reset();
    return 0;
}
