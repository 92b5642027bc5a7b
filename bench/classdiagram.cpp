// The class diagram components against the plain graphics tree of the same shapes, in one run:
// 500 classes in a grid of 20 rows and 25 columns (their names, attributes and operations in
// three compartments, every fifth folded), 1,000 associations with their names and
// multiplicities (to the right and downward neighbours, then 45 diagonals) and 50 rakes of a
// superclass and three subclasses in the row below. Two rows: `layoutAll` of the whole
// diagram, and moving 50 classes that are in no rake, each carrying its association ends and
// their labels; moves alternate their direction. The plain tree lays out and moves the same
// figures, told beforehand which line points belong to which class. The difference is the
// components' own work: the connection points, the records and the casts. Prints the ratios.
#include "bench/plainlook.h"
#include "bench/ratioreporter.h"
#include "diagram/components/class/assocconnector.h"
#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/class/classsymbol.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/class/rakeconnector.h"
#include "diagram/components/class/rakenode.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/attributes/pen.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/grpicture.h"
#include "graphics/objects/grtext.h"
#include "graphics/objects/grzigzagline.h"
#include "graphics/objects/lines/grcadassoc.h"
#include "graphics/objects/shapes/grhorline.h"
#include "graphics/objects/shapes/grrectangle.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pim;
using namespace pim::plainlook;
using pim::CADCompCollection;

constexpr int rows = 20;
constexpr int columns = 25;
constexpr int associationCount = 1000;
constexpr float spacingX = 220;
constexpr float spacingY = 200;
constexpr float step = 2;
// The rakes' superclasses stand in every second row at these columns, the subclasses one
// column to either side and below; the moved classes are in the free columns.
constexpr int rakeColumns[] = {2, 7, 12, 17, 22};
constexpr int movedColumns[] = {0, 10, 5};

int classIndex(int row, int column)
{
    return row * columns + column;
}

void setText(EditorLabel *label, const std::string &text)
{
    if (label) label->setText(String(text.c_str()));
}

struct ComponentScene {
    ComponentScene()
    {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) addClass(row, column);
        for (int row = 0; row < rows && int(associations.size()) < associationCount; ++row)
            for (int column = 0; column < columns; ++column) {
                if (column + 1 < columns) associate(classIndex(row, column), classIndex(row, column + 1));
                if (row + 1 < rows) associate(classIndex(row, column), classIndex(row + 1, column));
            }
        for (int k = 0; int(associations.size()) < associationCount; ++k) associate(k, k + columns + 1);
        for (int row = 0; row + 1 < rows; row += 2)
            for (int column : rakeColumns) addRake(row, column);
        for (int column : movedColumns)
            for (int row = 0; row < rows && moved.size() < 50; ++row) moved.push_back(classes[classIndex(row, column)]);
        collection.layoutAll();
    }

    void addClass(int row, int column)
    {
        const int index = classIndex(row, column);
        ClassSymbol *made = collection.newClass("cad_class", FPoint(column * spacingX, row * spacingY));
        setText(made->nameLabel(), "C" + std::to_string(index));
        setText(made->attributesLabel(), "a" + std::to_string(index) + " : int\nb : String");
        setText(made->operationsLabel(), "f()\ng(x : int) : int");
        made->setFoldState(index % 5 == 4 ? 1 : 0);
        made->resizeToLabels(1);
        classes.push_back(made);
    }
    void associate(int from, int to)
    {
        ClassSymbol *a = classes[from], *b = classes[to];
        collection.startMultiplicityKind = associations.size() % 2 ? "one" : "many";
        collection.endMultiplicityKind = "optional";
        AssocConnector *made = collection.associate("association", a->center(), a, b, b->center());
        setText(dynamic_cast<EditorLabel *>(made->headSegment()->FIComponent::findLabel("name")),
                "r" + std::to_string(associations.size()));
        associations.push_back(made);
    }
    void addRake(int row, int column)
    {
        ClassSymbol *super = classes[classIndex(row, column)];
        const float barY = row * spacingY + spacingY - 30;
        RakeNode *bar = collection.rake(FPoint(super->center().x, barY));
        generalizations.push_back(collection.generalize(super, super->center(), bar, FPoint(super->center().x, barY)));
        for (int sub = column - 1; sub <= column + 1; ++sub) {
            ClassSymbol *subclass = classes[classIndex(row + 1, sub)];
            generalizations.push_back(
                collection.generalize(bar, FPoint(subclass->center().x, barY), subclass, subclass->center()));
        }
        rakes.push_back(bar);
    }

    void move(float distance)
    {
        for (ClassSymbol *symbol : moved) symbol->moveTo(symbol->position() + FPoint(distance, 0));
    }

    CADCompCollection collection{resources()};
    std::vector<ClassSymbol *> classes;
    std::vector<AssocConnector *> associations;
    std::vector<RakeConnector *> generalizations;
    std::vector<RakeNode *> rakes;
    std::vector<ClassSymbol *> moved;
};

// A point of a line that a class moves.
struct LinePoint {
    GrZigZagLine *line;
    FPoint *point;
};

// What moves with a class: its box, its texts, and the points of its separators and of the
// association ends at it.
struct PlainClass {
    GrRectangle *box;
    std::vector<GrText *> texts;
    std::vector<LinePoint> points;
};

// The same figures, read from the components', straight into a picture.
struct PlainScene {
    explicit PlainScene(ComponentScene &components)
    {
        std::vector<PlainClass> byIndex;
        for (ClassSymbol *symbol : components.classes) byIndex.push_back(plainClass(symbol));
        for (AssocConnector *association : components.associations) {
            GrLabeledLine *drawn = line(association, own(new GrCadAssoc(&picture)));
            endAt(byIndex, components, association->fromComponent(), {drawn, drawn->points().first()});
            endAt(byIndex, components, association->toComponent(), {drawn, drawn->points().last()});
        }
        for (RakeConnector *generalization : components.generalizations)
            line(generalization, own(new GrLabeledLine(&picture)));
        for (RakeNode *rake : components.rakes) {
            const FRectangle box = rake->boundingBox();
            auto *bar = own(new GrHorLine(&picture, box.origin, box.width, 1));
            bar->setPen(&pen);
            bar->show();
        }
        for (ClassSymbol *symbol : components.moved)
            for (std::size_t k = 0; k < components.classes.size(); ++k)
                if (components.classes[k] == symbol) moved.push_back(byIndex[k]);
    }

    template <class Figure> Figure *own(Figure *figure)
    {
        owned.emplace_back(figure);
        return figure;
    }
    GrText *text(EditorLabel *label)
    {
        auto *made = new GrText(&picture, label ? label->getBox().origin : FPoint(), &fontColor, &fontColor);
        if (label) made->setText(label->text());
        made->show();
        return made;
    }
    PlainClass plainClass(ClassSymbol *symbol)
    {
        const FRectangle box = symbol->boundingBox();
        PlainClass made{own(new GrRectangle(&picture, box.origin, box.width, box.height)), {}, {}};
        made.box->setPen(&pen);
        made.box->show();
        for (EditorLabel *label : {symbol->nameLabel(), symbol->attributesLabel(), symbol->operationsLabel()})
            made.texts.push_back(own(text(label)));
        for (const GrZigZagLine *separator : symbol->separators()) {
            auto *copy = own(new GrZigZagLine(&picture));
            for (const FPoint *point : separator->points()) made.points.push_back({copy, copy->appendPoint(*point)});
            copy->setPen(&pen);
            copy->show();
        }
        return made;
    }
    // The line with the connector's points and a text for each of its labels.
    GrLabeledLine *line(EditorConnector *connector, GrLabeledLine *drawn)
    {
        drawn->setPen(&pen);
        for (const FPoint *point : connector->line()->points()) drawn->appendPoint(*point);
        if (auto *cad = dynamic_cast<GrCadAssoc *>(drawn)) {
            auto label = [&](const char *type) {
                return text(dynamic_cast<EditorLabel *>(connector->FIComponent::findLabel(type)));
            };
            cad->setStartRole(own(label("role_start")));
            cad->setStartConstraint(own(label("constraint_start")));
            cad->setEndRole(own(label("role_end")));
            cad->setEndConstraint(own(label("constraint_end")));
            EditorLabel *name = dynamic_cast<EditorLabel *>(connector->headSegment()->FIComponent::findLabel("name"));
            drawn->setLabel(text(name));  // the line's own
        }
        drawn->show();
        return drawn;
    }
    static void endAt(std::vector<PlainClass> &classes, ComponentScene &components, EditorComponent *end,
                      LinePoint point)
    {
        for (std::size_t k = 0; k < components.classes.size(); ++k)
            if (components.classes[k] == end) classes[k].points.push_back(point);
    }

    void move(float distance)
    {
        const FPoint offset(distance, 0);
        for (PlainClass &moving : moved) {
            moving.box->moveTo(moving.box->getBox().origin + offset);
            for (GrText *text : moving.texts) text->moveTo(text->getBox().origin + offset);
            for (const LinePoint &end : moving.points) end.line->movePoint(end.point, *end.point + offset);
        }
    }

    GrPicture picture;
    std::vector<std::unique_ptr<GrObject>> owned;  // before the picture goes
    std::vector<PlainClass> moved;
};

std::unique_ptr<ComponentScene> components;
std::unique_ptr<PlainScene> plain;

template <class Scene> void moveClasses(benchmark::State &state, Scene &scene)
{
    float distance = step;
    for (auto _ : state) {
        scene.move(distance);
        distance = -distance;
    }
}

void moveComponents(benchmark::State &state)
{
    moveClasses(state, *components);
}
void movePlain(benchmark::State &state)
{
    moveClasses(state, *plain);
}
void layOutComponents(benchmark::State &state)
{
    for (auto _ : state) components->collection.layoutAll();
}
void layOutPlain(benchmark::State &state)
{
    for (auto _ : state) plain->picture.layoutAll();
}

const char *const rowNames[][2] = {
    {"ClassDiagram/layoutAll", "GrPicture/layoutAll"},
    {"ClassDiagram/move 50 classes", "GrPicture/move 50 classes"},
};

}  // namespace

int main(int argc, char **argv)
{
    initAllKnowledge();
    components = std::make_unique<ComponentScene>();
    plain = std::make_unique<PlainScene>(*components);
    benchmark::RegisterBenchmark(rowNames[0][0], layOutComponents)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(rowNames[0][1], layOutPlain)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(rowNames[1][0], moveComponents)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(rowNames[1][1], movePlain)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto &row : rowNames)
        if (auto ratio = reporter.ratio(row[0], row[1]))
            std::printf("500 classes, 1000 associations, 50 rakes: %s / plain = %.2f (goal <= 2.0)\n", row[0], *ratio);
    plain.reset();
    components.reset();
    benchmark::Shutdown();
    return 0;
}
