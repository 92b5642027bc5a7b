// The version tree area against a plain picture of the same figures, in one run: building a
// bushy tree of 2,000 versions (three children a version) with two labels each in a set-up
// tree area, then scrolling it window by window over the whole drawing, each step repainting
// the window; against building the same boxes and arrows, at the same places and with the same
// labels, straight into a GrPicture on an area of the same size and scrolling it the same way.
// The difference is the tree's own work: nodes, their lists, the layout and the shared style.
// Then selecting all nodes of a tree of 50 000 and of 100 000 versions and deleting it, whose
// cost must grow linearly. Prints the time ratios.
#include "bench/ratioreporter.h"
#include "diagram/editor/tree/trareanode.h"
#include "diagram/editor/tree/treearea.h"
#include "graphics/objects/grpicture.h"
#include "gui/kernel/msguiapplication.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pim;

constexpr int versionCount = 2000;
constexpr int fanout = 3;
constexpr int windowWidth = 400;
constexpr int windowHeight = 300;

class BenchTreeArea : public TreeArea {
public:
    using TreeArea::TreeArea;
    void dropped(MsTfrFormat &, const String &, int, TrAreaNode *) override {}
};

// An area that draws one picture it is given.
class PlainArea : public MsDrawingArea {
public:
    using MsDrawingArea::MsDrawingArea;
    void redraw(const FRectangle &area) override
    {
        if (picture) picture->draw(area);
    }
    int convert(const MsTfrFormat &, String &) override { return -1; }

    GrPicture *picture = nullptr;
};

const std::vector<std::string> &labels()
{
    static const std::vector<std::string> made = [] {
        std::vector<std::string> texts;
        for (int i = 0; i < versionCount; ++i) texts.push_back("1." + std::to_string(i));
        return texts;
    }();
    return made;
}

template <class Area> void setUpArea(Area &area)
{
    area.setUp();
    area.resize(windowWidth, windowHeight);
    area.show();
    QCoreApplication::processEvents();
}

// Every window-sized step of the drawing, row by row, each drawn as the area scrolls there.
void scrollWindowByWindow(MsDrawingArea &area)
{
    for (float y = 0; y < area.drawingHeight(); y += windowHeight)
        for (float x = 0; x < area.drawingWidth(); x += windowWidth) {
            area.setPanX(x);
            area.setPanY(y);
        }
    area.setPanX(0);
    area.setPanY(0);
}

// Made and destroyed by main, the areas before the application.
MsGuiApplication *application = nullptr;
BenchTreeArea *tree = nullptr;
PlainArea *plain = nullptr;

BenchTreeArea &treeArea()
{
    return *tree;
}

struct Place {
    int x, y, parent;
};

// The places the tree area gives the versions, read once from a tree it built.
const std::vector<Place> &places()
{
    static const std::vector<Place> found = [] {
        std::vector<TrAreaNode *> nodes;
        auto root = std::make_unique<TrAreaNode>(&treeArea());
        nodes.push_back(root.get());
        for (int i = 1; i < versionCount; ++i) nodes.push_back(new TrAreaNode(nodes[(i - 1) / fanout]));
        std::vector<Place> made;
        for (int i = 0; i < versionCount; ++i)
            made.push_back({nodes[i]->x(), nodes[i]->y(), i ? (i - 1) / fanout : -1});
        return made;
    }();
    return found;
}

void buildTree(TreeArea &area)
{
    std::vector<TrAreaNode *> nodes;
    nodes.reserve(versionCount);
    auto root = std::make_unique<TrAreaNode>(&area);
    nodes.push_back(root.get());
    for (int i = 1; i < versionCount; ++i) nodes.push_back(new TrAreaNode(nodes[(i - 1) / fanout]));
    for (int i = 0; i < versionCount; ++i) {
        nodes[i]->setLabelA(String(labels()[i].c_str()));
        nodes[i]->setLabelB(String("working"));
    }
    scrollWindowByWindow(area);
    benchmark::DoNotOptimize(area.contents().constBits());
}

void treeAreaBuildAndScroll(benchmark::State &state)
{
    places();
    for (auto _ : state) buildTree(treeArea());
}

// What the tree area draws with, kept by the plain picture's maker.
struct PlainStyle {
    Pen pen;
    Brush background{0, Color(255, 255, 255)}, normal{0, Color(192, 192, 192)}, selected{0, Color(140, 160, 200)},
        marked{0, Color(160, 200, 240)}, head;
    FontSpec first{String("Times New Roman-bold-15-0")}, second{String("Times New Roman-italics-15-0")};
};

void plainPictureBuildAndScroll(benchmark::State &state)
{
    PlainArea *area = plain;
    PlainStyle style;
    const std::vector<Place> &at = places();
    for (auto _ : state) {
        GrPicture picture;
        picture.setDevice(area);
        area->picture = &picture;
        std::vector<std::unique_ptr<GrObject>> figures;
        figures.reserve(2 * versionCount);
        float right = 0, bottom = 0;
        for (int i = 0; i < versionCount; ++i) {
            const Place &place = at[i];
            auto box = std::make_unique<GrVbNode>(&picture, FPoint(float(place.x), float(place.y)), 100.0f, 100.0f,
                                                  &style.background, &style.normal, &style.selected, &style.marked,
                                                  &style.pen, &style.first, &style.second);
            box->setFirstLine(String(labels()[i].c_str()));
            box->setSecondLine(String("working"));
            box->markShown();
            figures.push_back(std::move(box));
            if (place.parent >= 0) {
                const Place &parent = at[place.parent];
                auto arrow = std::make_unique<GrVbArrow>(&picture, FPoint(parent.x + 50.0f, parent.y + 80.0f),
                                                         FPoint(place.x + 50.0f, place.y + 20.0f));
                arrow->setPen(&style.pen);
                arrow->setBrush(&style.head);
                figures.push_back(std::move(arrow));
            }
            right = std::max(right, place.x + 100.0f);
            bottom = std::max(bottom, place.y + 100.0f);
        }
        area->setDrawingSize(right, bottom);
        scrollWindowByWindow(*area);
        benchmark::DoNotOptimize(area->contents().constBits());
        area->picture = nullptr;
        picture.setDevice(nullptr);
    }
}

// A script's tree of many versions: every node but the root selected in one call, then the whole
// tree deleted with its root; the building is not timed.
void treeAreaSelectAndDelete(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TrAreaNode *> nodes;
        nodes.reserve(std::size_t(count));
        nodes.push_back(new TrAreaNode(&treeArea()));
        VtList<TrAreaNode> children;
        for (int i = 1; i < count; ++i) {
            nodes.push_back(new TrAreaNode(nodes[std::size_t((i - 1) / fanout)]));
            children.append(nodes.back());
        }
        state.ResumeTiming();
        treeArea().selectOnly(children);
        delete nodes.front();
    }
}

}  // namespace

int main(int argc, char **argv)
{
    MsGuiApplication made("bench-versiontree", "bench-versiontree");
    application = &made;
    tree = new BenchTreeArea(application, "tree");
    setUpArea(*tree);
    plain = new PlainArea(application, "plain");
    setUpArea(*plain);
    benchmark::RegisterBenchmark("tree area: build and scroll", treeAreaBuildAndScroll)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("plain picture: build and scroll", plainPictureBuildAndScroll)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("tree area: select all and delete", treeAreaSelectAndDelete)
        ->Arg(50000)
        ->Arg(100000)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (auto ratio = reporter.ratio("tree area: build and scroll", "plain picture: build and scroll"))
        std::printf("tree area / plain picture = %.2f (goal: at most 1.5)\n", *ratio);
    if (auto ratio =
            reporter.ratio("tree area: select all and delete/100000", "tree area: select all and delete/50000"))
        std::printf("tree area select all and delete: 100000 / 50000 nodes = %.2f (goal: 2.2 at most)\n", *ratio);
    benchmark::Shutdown();
    delete plain;
    delete tree;
    return 0;
}
