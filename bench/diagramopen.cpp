// A stored class diagram opened from a recorded "loadGraph" reply into the class diagram's
// collection (answered in process), prepared and drawn once through the window device on an
// image: classes with their name, attribute and operation texts, associations of two segments
// with a name, and notes, of 1,000, 10,000 and 100,000 elements. Against decoding the same bytes
// with plain libtirpc memory-stream code and building and drawing the plain graphics tree of
// the same shapes (a rectangle and three texts a class, a bent rectangle and its text a note, a
// labelled line of three points an association). Prints the time ratios and their goal.

#include "bench/storeddiagrams.h"
#include "bench/plainlook.h"
#include "bench/ratioreporter.h"
#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "fuzz/diagram/inprocessqueue.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/grtext.h"
#include "graphics/devices/grwdevice.h"
#include "graphics/attributes/pen.h"
#include "orb/admin/orb_admin.h"
#include "repository/interfaces.h"
#include "repository/model/cachedstate.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pim;
using namespace pim::plainlook;
using namespace pim::plainxdr;
using namespace pim::storeddiagrams;

constexpr int sizes[] = {1000, 10000, 100000};
constexpr int imageSide = 1024;

const std::vector<char> &replyOf(int elements)
{
    static std::map<int, std::vector<char>> replies;
    auto &bytes = replies[elements];
    if (bytes.empty()) bytes = loadGraphReply(classDiagram(elements));
    return bytes;
}

// The image every run draws on, and the window device over it.
struct Canvas {
    Canvas() : image(imageSide, imageSide, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        device.setDC(&painter);
        device.initDC();
    }
    static FRectangle area(int elements)
    {
        return FRectangle(FPoint(0, 0), columns * spacingX, float(classDiagram(elements).rows()) * spacingY);
    }

    QImage image;
    QPainter painter;
    GrWDevice device;
};

// --- the collection's side -----------------------------------------------------------------

const OBID graphId(4, 0x7F000001, 1000, "Graph", 0x00020001, 0);

void openDiagram(benchmark::State &state, int elements)
{
    initCADKnowledge();
    initCDMKnowledge();
    fuzzing::InProcessQueue queue;
    queue.answer("Graph.4", replyOf(elements));
    queue.answer("RepositoryObject.4", fuzzing::InProcessQueue::recordOf({0}));
    queue.answer("RepositoryObject.5", fuzzing::InProcessQueue::recordOf({0}));
    ORB_admin::instance()->setRequestQueue(&queue);
    Canvas canvas;
    const int components = classDiagram(elements).components();
    for (auto _ : state) {
        auto diagram = std::make_unique<CADCompCollection>(resources());
        diagram->setDevice(&canvas.device);
        if (diagram->load(Graph(graphId)) != 0 || diagram->componentCount() != components)
            state.SkipWithError("loading failed");
        diagram->prepareAll();
        diagram->draw(Canvas::area(elements));
        state.PauseTiming();
        diagram.reset();
        releaseCachedStates();
        state.ResumeTiming();
    }
    ORB_admin::instance()->setRequestQueue(nullptr);
}

// --- the plain side ------------------------------------------------------------------------

struct PlainTree {
    // Not owned: a line owns its label.
    GrText *text(const FPoint &at, const std::string &value)
    {
        auto *made = new GrText(&picture, at, &fontColor, &fontColor);
        made->setText(String(value.c_str()));
        made->show();
        return made;
    }
    template <class Figure> Figure *own(Figure *figure)
    {
        owned.emplace_back(figure);
        return figure;
    }

    GrPicture picture;
    std::vector<std::unique_ptr<GrObject>> owned;  // before the picture goes
};

void buildPlain(const PlainGraph &g, PlainTree &tree)
{
    std::unordered_map<const PlainNode *, std::vector<const PlainLabel *>> nodeLabels;
    std::unordered_map<PlainId, const PlainLabel *, IdHash, IdEqual> segmentLabels;
    for (const PlainLabel &l : g.labels) {
        if (l.component)
            nodeLabels[l.component].push_back(&l);
        else
            segmentLabels[l.componentId] = &l;
    }
    for (const PlainNode &n : g.nodes) {
        const bool note = n.type == "note";
        GrNode *box =
            note ? static_cast<GrNode *>(new GrBentRectangle(&tree.picture, FPoint(n.x, n.y), n.sizeX, n.sizeY))
                 : new GrRectangle(&tree.picture, FPoint(n.x, n.y), n.sizeX, n.sizeY);
        tree.own(box)->setPen(&pen);
        box->show();
        float y = n.y + 4;
        for (const PlainLabel *l : nodeLabels[&n]) {
            tree.own(tree.text(FPoint(n.x + 4, y), l->value));
            y += 24;
        }
    }
    for (const PlainSegment &s : g.segments) {
        if (s.previous || !s.connector || !s.next) continue;
        auto *line = tree.own(new GrLabeledLine(&tree.picture));
        line->setPen(&pen);
        line->appendPoint(FPoint(s.startX, s.startY));
        line->appendPoint(FPoint(s.next->startX, s.next->startY));
        line->appendPoint(FPoint(s.connector->endX, s.connector->endY));
        if (const auto found = segmentLabels.find(s.id); found != segmentLabels.end())
            line->setLabel(tree.text(FPoint(), found->second->value));
        line->show();
    }
}

void openPlain(benchmark::State &state, int elements)
{
    Canvas canvas;
    for (auto _ : state) {
        auto g = std::make_unique<PlainGraph>();
        if (!plainLoad(replyOf(elements), *g)) state.SkipWithError("decoding failed");
        auto tree = std::make_unique<PlainTree>();
        tree->picture.setDevice(&canvas.device);
        buildPlain(*g, *tree);
        tree->picture.draw(Canvas::area(elements));
        state.PauseTiming();
        tree.reset();
        g.reset();
        state.ResumeTiming();
    }
}

// Fewer runs of the largest diagram, which takes seconds a run.
int runsOf(int elements)
{
    return elements >= 100000 ? 2 : 5;
}

// As the reporter names the row: with its count of runs.
std::string rowName(const char *side, int elements)
{
    return std::string(side) + "/" + std::to_string(elements) + "/iterations:" + std::to_string(runsOf(elements));
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    for (int elements : sizes) {
        benchmark::RegisterBenchmark(("CADCompCollection/" + std::to_string(elements)).c_str(),
                                     [elements](benchmark::State &state) { openDiagram(state, elements); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(runsOf(elements));
        benchmark::RegisterBenchmark(("xdrmem+GrPicture/" + std::to_string(elements)).c_str(),
                                     [elements](benchmark::State &state) { openPlain(state, elements); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(runsOf(elements));
    }
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int elements : sizes)
        if (auto ratio = reporter.ratio(rowName("CADCompCollection", elements), rowName("xdrmem+GrPicture", elements)))
            std::printf("open %d elements: class diagram collection / plain xdrmem and picture = %.2f%s\n", elements,
                        *ratio, elements == 10000 ? " (goal at most 2.0)" : "");
    benchmark::Shutdown();
    return 0;
}
