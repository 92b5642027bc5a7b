// The diagram components against a bare picture of the same figures, in one run: 5,000
// components (2,500 classes with their name labels, 2,500 associations of three segments each
// with a label on the line) in a component collection, against the same rectangles, texts and
// labelled lines built straight into a GrPicture. Both are repainted whole through the window
// device into an image, and both answer 10,000 hit tests: the collection in its component order
// through the components, the picture through the same figures in the same order. The
// difference is the components' own work: their records, labels, segment bookkeeping and the
// casts between them. Prints both time ratios.
#include "bench/ratioreporter.h"
#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/framework/egraphnode.h"
#include "diagram/image/graph/finode.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/devices/grwdevice.h"
#include "graphics/events/idletaskmanager.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace pim;

// The grid gives 50 × 50 = 2,500 classes. A cell is 1200 / 50 = 24 wide and 900 / 50 = 18 high, so
// a 16 × 10 node set in by 4 leaves a margin of 4 on every side and neighbours do not touch.
constexpr int imageWidth = 1200;
constexpr int imageHeight = 900;
constexpr int columns = 50;
constexpr int rows = 50;
constexpr float cellWidth = float(imageWidth) / columns;
constexpr float cellHeight = float(imageHeight) / rows;
constexpr float nodeWidth = 16;
constexpr float nodeHeight = 10;
constexpr int hitTests = 10000;

// Both scenes take the addresses of these same three objects, so the figures on the two sides look
// alike and a difference in time does not come from the attributes.
const Pen pen(0, 1, Color(20, 40, 160));
const Brush brush(0, Color(255, 250, 205));
const FontColor fontColor(FontSpec(String("Arial"), 0, 8, 0), Color(0, 0, 0), Color(255, 255, 255));

// A class of the diagram: a rectangle whose geometry lies in its node record.
class BenchNode : public FINode, public EGraphNode {
public:
    // FINode is built first, then EGraphNode with the rectangle made for it. The fact is looked up
    // by name here, so the knowledge has to be initialised before the first node is made.
    BenchNode(FIFileInfo *image, GrPicture *picture, const FRectangle &box)
        : FINode(image, "cad_class"), EGraphNode(CompKnowledgeDB::findCompFact("cad_class"), rectangle(picture, box))
    {}
    // The body runs before either base is destroyed, so deselect still works on a whole node.
    ~BenchNode() override { deselect(); }
    using FIComponent::type;
    // The result is a bare address, so it must already point at the part of the object that has
    // the requested class. With two bases those parts can lie at different addresses, which is why
    // each base answers for itself and uniqueCast gets both answers.
    void *castTo(const std::type_info &type) override
    {
        if (isClass<BenchNode>(type)) return this;
        return RTTI::uniqueCast(type, FINode::castTo(type), EGraphNode::castTo(type));
    }
    // Leads from the graph node side back to the component side; PlainScene uses it to reach a
    // node's labels.
    FIComponent *fiComponent() override { return this; }
    const FIComponent *fiComponent() const override { return this; }
    // No selection list is kept for these nodes, so both calls do nothing.
    void addToSelectionList() override {}
    void removeFromSelectionList() override {}
    // Storing and reading go through matching accessors, setPosition with x and y, setSize with
    // sizeX and sizeY. Change them in pairs, or a node would read back other geometry than was
    // stored.
    void storePosition(const FPoint &p) override { setPosition(p.x, p.y); }
    FPoint storedPosition() override { return FPoint(x(), y()); }
    void storeSize(float width, float height) override { setSize(width, height); }
    float storedWidth() override { return sizeX(); }
    float storedHeight() override { return sizeY(); }

    // Static because the constructor calls it while the node's bases are still being built.
    // PlainScene calls it too, which keeps the rectangles of both scenes the same. The caller has
    // to show the result.
    static GrRectangle *rectangle(GrPicture *picture, const FRectangle &box)
    {
        auto *made = new GrRectangle(picture, box.origin, box.width, box.height);
        made->setPen(&pen);
        made->setBrush(&brush);
        return made;
    }
};

DisplayResources resources()
{
    return DisplayResources::uniform(fontColor, brush, pen);
}

// Supplies the label class for the collection. The scenes cast the labels they get to EditorLabel
// and use the result at once, so newLabel has to go on making that class.
class BenchCollection : public CompCollection {
public:
    BenchCollection() : CompCollection(resources()) {}
    FILabel *loadLabel(const CompLabel &label, int copy) override
    {
        return new EditorLabel(this, label, copy, this, FPoint(), &fontColor, &fontColor);
    }
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override
    {
        return new EditorLabel(component, fact, this, FPoint(), &fontColor, &fontColor);
    }
};

// Index 51 is column 51 % 50 = 1 and row 51 / 50 = 1, so its box starts at (1 * 24 + 4, 1 * 18 +
// 4) = (28, 22). The integer division is what yields the row.
FRectangle cell(int index)
{
    return FRectangle(FPoint((index % columns) * cellWidth + 4, (index / columns) * cellHeight + 4), nodeWidth,
                      nodeHeight);
}

// Both scenes draw into one image through one window device.
struct Canvas {
    Canvas()
    {
        // A new QImage has undefined contents until it is filled. The painter must be active on it
        // before the device gets it.
        image.fill(Qt::white);
        painter.begin(&image);
        device.setDC(&painter);
        device.initDC();
    }
    // Painting ends before the image goes. Members are then destroyed in reverse order: device,
    // painter, image and, last, the manager.
    ~Canvas() { painter.end(); }

    IdleTaskManager manager;
    QImage image{imageWidth, imageHeight, QImage::Format_RGB32};
    QPainter painter;
    GrWDevice device;
};

// Held by pointer so that main can build it after the application object. Both scenes take its
// device in their constructors, so it has to exist before them and outlive them.
std::unique_ptr<Canvas> canvas;

// The collection: each class named, each association from a class to its right neighbour's
// row below, bent twice, its name on the line.
struct ComponentScene {
    ComponentScene()
    {
        collection.setDevice(&canvas->device);
        collection.setBackground(Color(255, 255, 255));
        const int nodes = columns * rows;
        // All classes are made before the first association, so indexes 0 to 2,499 of the
        // collection are classes and the second loop can fetch either end by index.
        for (int i = 0; i < nodes; ++i) {
            auto *node = new BenchNode(&collection, &collection, cell(i));
            auto *name = dynamic_cast<EditorLabel *>(collection.newLabel(node, node->fact()->findLabelFact("name")));
            name->setText(String(("C" + std::to_string(i)).c_str()));
            node->setBox(node->boundingBox());
            node->show();
        }
        for (int i = 0; i < nodes; ++i) {
            auto *from = rttiCast<EGraphNode>(collection.componentAt(i));
            // Adding 51 goes one row down and one column right: class 0 leads to class 51. From
            // the last column it wraps to the left edge, 49 to 100 (column 0, row 2), and from the
            // last row to the top, 2,450 to 1.
            auto *to = rttiCast<EGraphNode>(collection.componentAt((i + columns + 1) % nodes));
            auto *line = new GrLabeledLine(&collection);
            line->setPen(&pen);
            auto *connector = new EditorConnector(&collection, CompKnowledgeDB::findCompFact("association"), line,
                                                  from->center(), from, to);
            connector->setEndPoint(to->center());
            const FPoint start = from->center(), end = to->center();
            // For class 0 the centres are (12, 9) and (36, 27), so the bends are (36, 9) and (36,
            // 18). The second lies on the straight vertical run: it adds the third segment without
            // adding a visible corner.
            const FPoint bends[] = {FPoint(end.x, start.y), FPoint(end.x, (start.y + end.y) / 2)};
            for (const FPoint &bend : bends) {
                // Read anew for each bend, so that the second bend goes in behind the first and
                // the points keep their order along the line.
                EditorSegment *last = connector->lastSegment();
                auto *inserted = rttiCast<EditorSegment>(collection.newSegment("Segment", bend, connector, last));
                last->splitAttachments(inserted);
                inserted->show();
            }
            // PlainScene asks with the same default point to find this label again.
            auto *name = dynamic_cast<EditorLabel *>(connector->segmentLabelAt(FPoint()));
            name->setText(String(("a" + std::to_string(i)).c_str()));
            connector->show();
        }
    }

    BenchCollection collection;
};

// The same figures, read from the collection's, straight into a picture.
struct PlainScene {
    explicit PlainScene(CompCollection &components)
    {
        picture.setDevice(&canvas->device);
        picture.setBackground(Color(255, 255, 255));
        // A null component marks the end of the collection. Classes come before associations
        // there, so nodes and lines are filled in the same relative order, which the hit tests
        // depend on.
        for (int i = 0; EditorComponent *component = components.componentAt(i); ++i) {
            if (auto *node = rttiCast<EGraphNode>(component)) {
                nodes.emplace_back(BenchNode::rectangle(&picture, node->boundingBox()));
                nodes.back()->show();
                auto *name = dynamic_cast<EditorLabel *>(node->fiComponent()->labels().first());
                texts.push_back(text(name));
            } else if (auto *connector = rttiCast<EditorConnector>(component)) {
                auto line = std::make_unique<GrLabeledLine>(&picture);
                line->setPen(&pen);
                // Copies the bends along with both ends: three segments make four points.
                for (const FPoint *point : connector->line()->points()) line->appendPoint(*point);
                auto *name = dynamic_cast<EditorLabel *>(connector->segmentLabelAt(FPoint()));
                line->setLabelSegment(connector->line()->labelSegment());
                // The line takes over its label, hence the release. Putting the text into texts as
                // well would delete it twice.
                line->setLabel(text(name).release());
                line->show();
                lines.push_back(std::move(line));
            }
        }
    }
    // The figures were built on the picture, so they go while it still exists. Declaring the
    // picture as the first member gives the same order.
    ~PlainScene()
    {
        lines.clear();
        texts.clear();
        nodes.clear();
    }

    std::unique_ptr<GrText> text(EditorLabel *label)
    {
        auto made = std::make_unique<GrText>(&picture, label->getBox().origin, &fontColor, &fontColor);
        made->setAlignment(label->horizontalAlignment(), label->verticalAlignment());
        made->setText(label->text());
        // The position is set once more after alignment and text, so that neither of them decides
        // where the text ends up.
        made->moveTo(label->getBox().origin);
        made->show();
        return made;
    }

    GrPicture picture;
    std::vector<std::unique_ptr<GrRectangle>> nodes;
    std::vector<std::unique_ptr<GrText>> texts;
    std::vector<std::unique_ptr<GrLabeledLine>> lines;
};

std::unique_ptr<ComponentScene> components;
std::unique_ptr<PlainScene> plain;

const FRectangle wholeImage(FPoint(0, 0), imageWidth, imageHeight);

// Filled on the first call and kept. Both sides read the same vector and so test the same points;
// the fixed seed repeats them from run to run.
const std::vector<FPoint> &hitPoints()
{
    static const std::vector<FPoint> made = [] {
        std::mt19937 random(17);
        std::uniform_real_distribution<float> x(0, imageWidth), y(0, imageHeight);
        std::vector<FPoint> points;
        for (int i = 0; i < hitTests; ++i) points.emplace_back(x(random), y(random));
        return points;
    }();
    return made;
}

void repaintComponents(benchmark::State &state)
{
    for (auto _ : state) {
        components->collection.addDamage(wholeImage);
        // The damage is only recorded by the line above; the drawing happens when the manager runs
        // its tasks, so both belong in the timed loop.
        canvas->manager.runTasks();
    }
    state.counters["components"] = double(components->collection.componentCount());
    // constBits gives the pixels without the deep copy that bits could make.
    benchmark::DoNotOptimize(canvas->image.constBits());
}

void repaintPlain(benchmark::State &state)
{
    for (auto _ : state) {
        plain->picture.addDamage(wholeImage);
        canvas->manager.runTasks();
    }
    // Counts graphics objects, not components: a class is a rectangle and a text here, so the
    // figure need not match the other row's.
    state.counters["objects"] = double(plain->picture.objects().count());
    benchmark::DoNotOptimize(canvas->image.constBits());
}

// The first component under each point, as the editor area looks for one.
void hitComponents(benchmark::State &state)
{
    CompCollection &collection = components->collection;
    for (auto _ : state) {
        int hits = 0;
        // Each point counts once at most, because the search stops at the first component that
        // contains it. A point on nothing costs a walk through the whole collection.
        for (const FPoint &point : hitPoints())
            for (int i = 0; EditorComponent *component = collection.componentAt(i); ++i)
                if (component->contains(point)) {
                    ++hits;
                    break;
                }
        benchmark::DoNotOptimize(hits);
    }
}

// Rectangles are tried before lines, as in the collection's order, and a line is tried only when
// no rectangle was hit, so a point on both counts once. The class names in texts are not tested.
void hitPlain(benchmark::State &state)
{
    for (auto _ : state) {
        int hits = 0;
        for (const FPoint &point : hitPoints()) {
            bool hit = false;
            for (auto &node : plain->nodes)
                if (node->contains(point)) {
                    hit = true;
                    break;
                }
            if (!hit)
                for (auto &line : plain->lines)
                    if (line->contains(point)) {
                        hit = true;
                        break;
                    }
            hits += hit;
        }
        benchmark::DoNotOptimize(hits);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    // The scenes look up their facts by name, so this comes before them; the canvas comes before
    // both scenes, and the components before the plain scene that copies them.
    initAllKnowledge();
    canvas = std::make_unique<Canvas>();
    components = std::make_unique<ComponentScene>();
    plain = std::make_unique<PlainScene>(components->collection);
    canvas->manager.runTasks();  // what building damaged is repainted once, before the timing
    benchmark::RegisterBenchmark("CompCollection/full repaint", repaintComponents)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GrPicture/full repaint", repaintPlain)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CompCollection/10000 hit tests", hitComponents)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GrPicture/10000 hit tests", hitPlain)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered ones exactly. Without a ratio, nothing is printed.
    if (auto ratio = reporter.ratio("CompCollection/full repaint", "GrPicture/full repaint"))
        std::printf("5000 components: collection repaint / bare picture repaint = %.2f (goal <= 1.2)\n", *ratio);
    if (auto ratio = reporter.ratio("CompCollection/10000 hit tests", "GrPicture/10000 hit tests"))
        std::printf("5000 components: collection hit tests / bare picture hit tests = %.2f (goal <= 2)\n", *ratio);
    // Taken down in reverse order while the application object still exists; left to themselves,
    // these globals would be destroyed only after main had returned.
    plain.reset();
    components.reset();
    canvas.reset();
    benchmark::Shutdown();
    return 0;
}
