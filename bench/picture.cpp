// A full repaint of a picture of 5 000 graphic objects (rectangles, ellipses, diamonds, texts, and
// lines with their arrow heads) against drawing the same primitives directly on the window device,
// both into the same image. The picture's cost over the direct calls is the object tree: the area
// test of every object, the virtual dispatch and the clipping of the damaged area. Prints the
// time ratio. Then selecting, deleting and tearing down pictures of 10 000 and 100 000 figures.
#include "bench/ratioreporter.h"
#include "graphics/objects/shapes/grarc.h"
#include "graphics/objects/shapes/grdiamond.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/grpicture.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/grtext.h"
#include "graphics/objects/lines/grtriangle.h"
#include "graphics/devices/grwdevice.h"
#include "graphics/events/idletaskmanager.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace pim;

constexpr int imageWidth = 1200;
constexpr int imageHeight = 900;
constexpr int objectsPerKind = 1000;

const Pen pen(0, 1, Color(20, 40, 160));
const Brush brush(0, Color(255, 250, 205));
const Brush headBrush(0, Color(20, 40, 160));
const FontColor fontColor(FontSpec(String("Arial"), 0, 12, 0), Color(0, 0, 0), Color(255, 255, 255));
const char *const names[] = {"Class", "attribute : Integer", "operation()", "1..*", "association end"};

// The picture and its objects, built once: what a diagram of 5 000 objects holds.
struct Scene {
    Scene()
    {
        image.fill(Qt::white);
        painter.begin(&image);
        device.setDC(&painter);
        device.initDC();
        picture.setDevice(&device);
        picture.setBackground(Color(255, 255, 255));
        std::mt19937 random(11);
        std::uniform_real_distribution<float> x(0, imageWidth - 100), y(20, imageHeight - 60), size(10, 90);
        for (int i = 0; i < objectsPerKind; i++) {
            nodes.push_back(
                std::make_unique<GrRectangle>(&picture, FPoint(x(random), y(random)), size(random), size(random) / 2));
            nodes.push_back(
                std::make_unique<GrArc>(&picture, FPoint(x(random), y(random)), size(random), size(random) / 2));
            nodes.push_back(
                std::make_unique<GrDiamond>(&picture, FPoint(x(random), y(random)), size(random), size(random) / 2));
            auto text = std::make_unique<GrText>(&picture, FPoint(x(random), y(random)), &fontColor, &fontColor);
            text->setText(String(names[random() % std::size(names)]));
            texts.push_back(std::move(text));
            if (i % 2 == 0) {
                auto line = std::make_unique<GrLabeledLine>(&picture);
                line->setPen(&pen);
                auto *head = new GrTriangle(&picture, 8, 12);
                head->setPen(&pen);
                head->setBrush(&headBrush);
                line->setEndSymbol(head);
                line->appendPoint(FPoint(x(random), y(random)));
                line->appendPoint(FPoint(x(random), y(random)));
                lines.push_back(std::move(line));
            }
        }
        for (auto &node : nodes) {
            node->setPen(&pen);
            node->setBrush(&brush);
            node->show();
        }
        for (auto &text : texts) text->show();
        for (auto &line : lines) line->show();
    }
    ~Scene()
    {
        lines.clear();
        texts.clear();
        nodes.clear();
        painter.end();
    }

    IdleTaskManager manager;
    QImage image{imageWidth, imageHeight, QImage::Format_RGB32};
    QPainter painter;
    GrWDevice device;
    GrPicture picture;
    std::vector<std::unique_ptr<GrNode>> nodes;
    std::vector<std::unique_ptr<GrText>> texts;
    std::vector<std::unique_ptr<GrLabeledLine>> lines;
};

// Made on first use and dropped before the application object goes.
std::unique_ptr<Scene> builtScene;

Scene &scene()
{
    if (!builtScene) builtScene = std::make_unique<Scene>();
    return *builtScene;
}

const FRectangle wholeImage(FPoint(0, 0), imageWidth, imageHeight);

void repaintPicture(benchmark::State &state)
{
    Scene &s = scene();
    for (auto _ : state) {
        s.picture.addDamage(wholeImage);
        s.manager.runTasks();
    }
    state.counters["objects"] = double(s.picture.objects().count());
    benchmark::DoNotOptimize(s.image.constBits());
}

// The same primitives in the same order, taken from the objects beforehand.
void drawDirectly(benchmark::State &state)
{
    Scene &s = scene();
    std::vector<FRectangle> rectangles, ellipses;
    std::vector<const VtList<FPoint> *> diamonds, lines, heads;
    std::vector<std::pair<FPoint, String>> strings;
    for (auto &node : s.nodes) {
        if (auto *diamond = dynamic_cast<GrDiamond *>(node.get()))
            diamonds.push_back(&diamond->points());
        else if (dynamic_cast<GrArc *>(node.get()))
            ellipses.push_back(node->getBox());
        else
            rectangles.push_back(node->getBox());
    }
    for (auto &text : s.texts) strings.emplace_back(FPoint(text->getBox().x(), text->firstBaseline()), text->text());
    for (auto &line : s.lines) {
        lines.push_back(&line->points());
        heads.push_back(&static_cast<GrTriangle *>(line->endSymbol())->points());
    }
    GrWDevice &device = s.device;
    for (auto _ : state) {
        device.clipRectangle(wholeImage);
        for (const FRectangle &r : rectangles) {
            device.fillRectangle(r, brush);
            device.drawRectangle(r, pen);
        }
        for (const FRectangle &e : ellipses) {
            device.fillArc(e, 0, FAngle::twoPi, brush);
            device.drawArc(e, 0, FAngle::twoPi, pen);
        }
        for (const VtList<FPoint> *d : diamonds) {
            device.fillPolygon(*d, brush);
            device.drawLines(*d, pen);
        }
        for (auto &[baseline, text] : strings)
            device.drawString(baseline, SubString(text, Range(0, int(text.length()))), fontColor.font,
                              fontColor.foreground, fontColor.background);
        for (std::size_t i = 0; i < lines.size(); i++) {
            device.drawLines(*lines[i], pen);
            device.fillPolygon(*heads[i], headBrush);
            device.drawLines(*heads[i], pen);
        }
        device.undoClip();
    }
    benchmark::DoNotOptimize(s.image.constBits());
}

// Pictures of many figures as a script edits them: every figure invalidated once (a selection of
// all), the middle half deleted first to last (a branch), and the rest torn down, newest first.
// The peer does the same to the same figures outside any picture, their boxes kept in a
// std::vector: what the picture's bookkeeping adds is the difference.
struct Figures {
    Figures(GrPicture *picture, long count)
    {
        for (long i = 0; i < count; ++i) {
            auto figure =
                std::make_unique<GrRectangle>(picture, FPoint(float(i % 300) * 40, float(i / 300) * 30), 30.0f, 20.0f);
            figure->show();
            figures.push_back(std::move(figure));
        }
    }
    std::vector<std::unique_ptr<GrRectangle>> figures;
};

enum class Edit { selectAll, deleteBranch, tearDown };

void edit(Edit what, Figures &made, std::vector<FRectangle> *boxes)
{
    std::vector<std::unique_ptr<GrRectangle>> &figures = made.figures;
    switch (what) {
        case Edit::selectAll:
            for (auto &figure : figures) {
                if (boxes) boxes->push_back(figure->boundingBox());
                figure->invalidate();
            }
            break;
        case Edit::deleteBranch:
            for (std::size_t i = figures.size() / 4; i < figures.size() * 3 / 4; ++i) {
                if (boxes) boxes->push_back(figures[i]->boundingBox());
                figures[i]->hide();
                figures[i].reset();
            }
            break;
        case Edit::tearDown:
            while (!figures.empty()) {
                figures.back()->hide();
                figures.pop_back();
            }
            break;
    }
}

void editFigures(benchmark::State &state, Edit what, bool inPicture)
{
    IdleTaskManager manager;
    for (auto _ : state) {
        state.PauseTiming();
        auto picture = std::make_unique<GrPicture>();
        Figures made(inPicture ? picture.get() : nullptr, state.range(0));
        std::vector<FRectangle> boxes;
        manager.runTasks();
        state.ResumeTiming();
        edit(what, made, inPicture ? nullptr : &boxes);
        benchmark::DoNotOptimize(boxes.data());
        state.PauseTiming();
        made.figures.clear();
        picture.reset();
        state.ResumeTiming();
    }
}

constexpr long fewFigures = 10000;
constexpr long manyFigures = 100000;
const std::pair<Edit, const char *> edits[] = {
    {Edit::selectAll, "select all"}, {Edit::deleteBranch, "delete a branch"}, {Edit::tearDown, "tear down"}};

// The registered name; the runs add "/" and the count.
std::string editName(bool inPicture, const char *what)
{
    return std::string(inPicture ? "GrPicture/" : "std::vector/") + what;
}

std::string editRun(bool inPicture, const char *what, long count)
{
    return editName(inPicture, what) + "/" + std::to_string(count);
}

void registerEdits()
{
    for (const auto &[what, name] : edits)
        for (bool inPicture : {true, false})
            benchmark::RegisterBenchmark(
                editName(inPicture, name).c_str(),
                [what, inPicture](benchmark::State &state) { editFigures(state, what, inPicture); })
                ->Arg(fewFigures)
                ->Arg(manyFigures)
                ->Unit(benchmark::kMillisecond);
}

// Growth per doubling of the figures, from ten times as many (2.0 at most), and the picture
// against the vector at the larger size (3.0 at most).
void printEditRatios(const RatioReporter &reporter)
{
    for (const auto &[what, name] : edits) {
        auto many = reporter.time(editRun(true, name, manyFigures));
        auto few = reporter.time(editRun(true, name, fewFigures));
        auto peer = reporter.ratio(editRun(true, name, manyFigures), editRun(false, name, manyFigures));
        if (!many || !few || !peer || *few <= 0) continue;
        const double perDoubling = std::pow(*many / *few, std::log(2.0) / std::log(double(manyFigures / fewFigures)));
        std::printf("%-16s 100000 / 10000 figures: %.2f per doubling (goal: 2.0 at most); "
                    "GrPicture / std::vector = %.2f (goal: 3.0 at most)\n",
                    name, perDoubling, *peer);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::RegisterBenchmark("GrPicture/full repaint", repaintPicture)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GrWDevice/same primitives", drawDirectly)->Unit(benchmark::kMillisecond);
    registerEdits();
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (auto ratio = reporter.ratio("GrPicture/full repaint", "GrWDevice/same primitives"))
        std::printf("5000 objects: GrPicture repaint / direct GrWDevice calls = %.2f\n", *ratio);
    printEditRatios(reporter);
    builtScene.reset();
    benchmark::Shutdown();
    return 0;
}
