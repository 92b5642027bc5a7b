// Copying a selection against building the same copies directly, in one run: a sequence diagram
// of 500 lifelines, each with an activation on it, all selected; the area's copy operation makes
// the 1,000 copies, ten motions drag them and a release places them; against making each copy
// with newNode or newConnectedNode, taking its original's geometry, showing it and moving the
// copies by the same ten offsets. The difference is the group's own work: gathering the
// selection and what it encloses, the checks, the group box and the snapped drag. Prints the
// time ratio.
#include "bench/ratioreporter.h"
#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/editor/areas/etdarea.h"
#include "diagram/editor/undocommand.h"
#include "gui/kernel/msguiapplication.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

using namespace pim;

constexpr int lifelineCount = 500;
constexpr int columns = 50;
constexpr int motions = 10;

ETDArea *area = nullptr;
std::vector<EGraphNode *> lifelines;
std::vector<EditorCoNode *> activations;

void buildDiagram()
{
    CompCollection &diagram = *area->collection();
    for (int i = 0; i < lifelineCount; ++i) {
        const FPoint at(float(i % columns) * 200 + 40, float(i / columns) * 400 + 40);
        auto *line = rttiCast<EGraphNode>(diagram.newNode("etd_object", at));
        line->show();
        lifelines.push_back(line);
        const FPoint on(line->center().x, at.y + 120);
        auto *activation = rttiCast<EditorCoNode>(diagram.newConnectedNode("in_scope_region", on, line));
        activation->show();
        activations.push_back(activation);
    }
    area->setDrawingSize(float(columns) * 200 + 400, float(lifelineCount / columns) * 400 + 400);
}

void selectAll()
{
    for (EGraphNode *line : lifelines) line->select();
    for (EditorCoNode *activation : activations) activation->select();
}

FPoint motionAt(const FPoint &from, int step)
{
    return from + FPoint(float(step) * 7, float(step) * 3);
}

void areaCopy(benchmark::State &state)
{
    area->setGridDelta(10);
    for (auto _ : state) {
        state.PauseTiming();
        area->deselectAll();
        selectAll();
        const FPoint from = area->collection()->boundingBox().center();
        state.ResumeTiming();
        if (area->copySelection() != 0) {
            state.SkipWithError("the copy was refused");
            break;
        }
        for (int step = 1; step <= motions; ++step) {
            MouseMoveEvent motion(PointerMotion, 0, motionAt(from, step));
            area->motionEvent(motion);
        }
        ButtonEvent release(LeftButtonRelease, 0, motionAt(from, motions));
        area->buttonEvent(release);
        state.PauseTiming();
        // Undone and dropped, the copies are deleted.
        area->toggleUndo();
        area->setUndoCommand(nullptr);
        state.ResumeTiming();
    }
}

void directCopies(benchmark::State &state)
{
    CompCollection &diagram = *area->collection();
    std::vector<EGraphNode *> copies;
    for (auto _ : state) {
        copies.clear();
        for (EGraphNode *line : lifelines) {
            auto *copy = rttiCast<EGraphNode>(diagram.newNode(line->type(), line->position()));
            copy->adoptGeometry(line);
            copy->show();
            copies.push_back(copy);
        }
        for (EditorCoNode *activation : activations) {
            auto *copy = rttiCast<EditorCoNode>(
                diagram.newConnectedNode(activation->type(), activation->position(), activation->owner()));
            copy->adoptGeometry(activation);
            copy->show();
            copies.push_back(copy);
        }
        for (int step = 1; step <= motions; ++step)
            for (EGraphNode *copy : copies) copy->moveTo(copy->position() + FPoint(7, 3));
        state.PauseTiming();
        for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
            (*copy)->hide();
            delete (*copy)->fiComponent();
        }
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char **argv)
{
    MsGuiApplication application("bench-editorcopy", "bench-editorcopy");
    area = new ETDArea(&application, "sequence");
    area->setUp();
    area->resize(400, 300);
    area->show();
    QCoreApplication::processEvents();
    buildDiagram();
    runAgainstPeer(argc, argv, "editor area: copy and place", areaCopy, "direct: new, adopt, show, move", directCopies,
                   "editor area copy / direct copies", "at most 2.0");
    delete area;
    return 0;
}
