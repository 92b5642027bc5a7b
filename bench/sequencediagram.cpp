// The sequence diagram components against the plain graphics tree of the same shapes, in one
// run: 40 lifelines (a composite of the line and the head box, with the name), 2,000 messages
// between neighbouring lifelines (an event line with its arrowhead, its text and two timing
// marks) and 200 activation boxes, five on each lifeline, each holding the message ends and
// starts it captured. One step moves every lifeline sideways (its boxes and every message end
// on it follow) and then every box down the lifeline (the ends and starts it captured follow);
// steps alternate their direction. The plain tree makes the same point moves on the same
// figures, told beforehand which line points belong to which lifeline and box. The difference
// is the components' own work: the limits, the clipping of every end to its lifeline, the
// records and the casts. The runs of both sides alternate, and the median of nine stands for
// each (the machine may be shared). Prints the ratio.
#include "bench/plainlook.h"
#include "bench/ratioreporter.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/framework/ednodenode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/sequence/etdcompcollection.h"
#include "diagram/components/sequence/eventconnector.h"
#include "diagram/components/sequence/evtraceobject.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "graphics/attributes/brush.h"
#include "graphics/objects/grcomposite.h"
#include "graphics/objects/lines/gretdevent.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/grtext.h"
#include "graphics/objects/lines/grtriangle.h"
#include "graphics/objects/shapes/grverline.h"
#include "graphics/attributes/pen.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pim;
using namespace pim::plainlook;

constexpr int lifelineCount = 40;
constexpr int messageCount = 2000;
constexpr int boxesPerLifeline = 5;
constexpr float lifelineSpacing = 150;
constexpr float messageSpacing = 5;
constexpr float top = 100;
// 2000 * 5 + 200 = 10200, so a lifeline spans y from 100 to 10300. The messages lie between 150
// and 10145, which leaves every one of them inside it with room to spare at both ends.
constexpr float lifelineHeight = messageCount * messageSpacing + 200;
// 10200 / 5 = 2040, which puts the tops of a lifeline's boxes at y = 140, 2180, 4220, 6260 and
// 8300.
constexpr float boxSpacing = lifelineHeight / boxesPerLifeline;
constexpr float step = 2;

struct ComponentScene {
    // The order matters: messages need the lifelines they join, and the boxes come last so that
    // the messages they are to capture are already in place.
    ComponentScene()
    {
        for (int i = 0; i < lifelineCount; ++i) {
            auto *object = rttiCast<EvTraceObject>(collection.newNode("etd_object", FPoint(i * lifelineSpacing, top)));
            dynamic_cast<EditorLabel *>(object->fiComponent()->labels().first())
                ->setText(String(("o" + std::to_string(i) + ":Order").c_str()));
            // Keeps the place and width the new node was given and only stretches it, so that the
            // later rows of messages still fall on the lifeline.
            object->setBox(FRectangle(object->position(), object->width(), lifelineHeight));
            object->show();
            lifelines.push_back(object);
        }
        for (int k = 0; k < messageCount; ++k) {
            // The target index wraps: message 38 goes from lifeline 38 to 39, but message 39 goes
            // from 39 back to 0, right across the diagram. Each lifeline so gets 50 starts and 50
            // ends.
            EvTraceObject *from = lifelines[k % lifelineCount], *to = lifelines[(k + 1) % lifelineCount];
            const float y = top + 50 + k * messageSpacing;
            auto *message =
                rttiCast<EventConnector>(collection.newConnector("etd_event", FPoint(from->center().x, y), from, to));
            // Same y as the start, so the message is horizontal and both its ends lie on the
            // centres of their lifelines.
            message->setEndPoint(FPoint(to->center().x, y));
            message->show();
            messages.push_back(message);
        }
        for (EvTraceObject *lifeline : lifelines)
            for (int j = 0; j < boxesPerLifeline; ++j) {
                const float y = top + 40 + j * boxSpacing;
                auto *box =
                    rttiCast<EdNodeNode>(collection.newConnectedNode("in_scope_region", FPoint(0, y), lifeline));
                box->takePlacement();
                box->show();
                box->moveTo(FPoint(0, y));
                box->connectedNodesChanged();
                // Boxes are stored lifeline by lifeline; PlainScene relies on this when it finds
                // the lifeline of box b as b / boxesPerLifeline.
                boxes.push_back(box);
            }
    }

    void move(float distance)
    {
        // Only the lifelines are told to move sideways. The second loop reads each box's position
        // afresh, so its downward offset is added to wherever the first loop left the box.
        for (EvTraceObject *lifeline : lifelines) lifeline->moveTo(lifeline->position() + FPoint(distance, 0));
        for (EdNodeNode *box : boxes) box->moveTo(box->position() + FPoint(0, distance));
    }

    ETDCompCollection collection{resources(), &fontColor, &fontColor, &pen, &pen};
    // These vectors hold plain pointers for quick access and delete nothing.
    std::vector<EvTraceObject *> lifelines;
    std::vector<EventConnector *> messages;
    std::vector<EdNodeNode *> boxes;
};

// A point of a line that a lifeline or a box moves.
struct LinePoint {
    GrLabeledLine *line;
    // The point is known by its address within the line, and that address is used again on every
    // step. The line must therefore outlive this record and keep the point where it is in memory.
    FPoint *point;
};

// The drawing and the name are owned; the ends and boxes are borrowed from the scene's lines and
// from its PlainBox records. Each lifeline holds 100 ends, 50 message starts and 50 message ends.
struct PlainLifeline {
    std::unique_ptr<GrComposite> drawing;
    std::unique_ptr<GrText> name;
    std::vector<LinePoint> ends;
    std::vector<GrRectangle *> boxes;
};

struct PlainBox {
    std::unique_ptr<GrRectangle> drawing;
    std::vector<LinePoint> ends;
};

// The same figures, read from the components', straight into a picture.
struct PlainScene {
    // Takes the geometry and the captured messages as they stand at this moment, so it must run
    // before the components are moved if both sides are to start alike.
    explicit PlainScene(ComponentScene &components)
    {
        std::vector<GrLabeledLine *> lineOf(messageCount);
        for (int k = 0; k < messageCount; ++k) lineOf[k] = line(components.messages[k]);
        for (EvTraceObject *object : components.lifelines) lifelines.push_back(lifeline(object));
        for (int k = 0; k < messageCount; ++k) {
            EventConnector *message = components.messages[k];
            GrLabeledLine *line = lineOf[k];
            // A message starts at its first point and ends at its last, and its two lifelines
            // follow from k by the same wrapping rule the components were made with.
            lifelines[k % lifelineCount].ends.push_back({line, line->points().first()});
            lifelines[(k + 1) % lifelineCount].ends.push_back({line, line->points().last()});
            // This asks 200 boxes about each of 2,000 messages, which is slow but happens once,
            // before the timing. The start and the end are tested separately, since different
            // boxes may hold them.
            for (std::size_t b = 0; b < components.boxes.size(); ++b) {
                if (components.boxes[b]->capturedEnds().contains(message))
                    boxEnds[b].push_back({line, line->points().last()});
                if (components.boxes[b]->capturedStarts().contains(message))
                    boxEnds[b].push_back({line, line->points().first()});
            }
        }
        for (std::size_t b = 0; b < components.boxes.size(); ++b) {
            PlainBox box{rectangle(components.boxes[b]->boundingBox()), boxEnds[b]};
            // The raw pointer stays good after the box is moved into the vector, because moving a
            // unique_ptr leaves the rectangle itself where it is.
            lifelines[b / boxesPerLifeline].boxes.push_back(box.drawing.get());
            boxes.push_back(std::move(box));
        }
    }
    // Members would otherwise go in reverse order of declaration, the texts before the lines that
    // were given pointers to them. Clearing the lines here lets the texts go after them, and the
    // picture, declared first, goes last.
    ~PlainScene()
    {
        boxes.clear();
        lifelines.clear();
        lines.clear();
    }

    std::unique_ptr<GrRectangle> rectangle(const FRectangle &box)
    {
        auto made = std::make_unique<GrRectangle>(&picture, box.origin, box.width, box.height);
        made->setPen(&pen);
        made->setBrush(&brush);
        made->show();
        return made;
    }
    std::unique_ptr<GrText> text(const FRectangle &box, const String &content)
    {
        auto made = std::make_unique<GrText>(&picture, box.origin, &fontColor, &fontColor);
        made->setText(content);
        made->moveTo(box.origin);
        made->show();
        return made;
    }
    PlainLifeline lifeline(EvTraceObject *object)
    {
        const FRectangle box = object->boundingBox();
        auto composite = std::make_unique<GrComposite>(&picture, box.origin, box.width, box.height);
        auto *line = new GrVerLine(&picture, box.origin, box.width, box.height);
        line->setPen(&pen);
        composite->addPart(line);
        auto *head =
            new GrRectangle(&picture, object->headBox().origin, object->headBox().width, object->headBox().height);
        head->setPen(&pen);
        composite->addPart(head);
        composite->show();
        auto *label = dynamic_cast<EditorLabel *>(object->fiComponent()->labels().first());
        // The two empty lists are the ends and the boxes, which the constructor fills in once the
        // lines and rectangles exist.
        return {std::move(composite), text(label->getBox(), label->text()), {}, {}};
    }
    GrLabeledLine *line(EventConnector *message)
    {
        auto made = std::make_unique<GrEtdEvent>(&picture);
        made->setPen(&pen);
        // The points are copied by value, so moving one scene leaves the other's lines alone.
        for (const FPoint *point : message->line()->points()) made->appendPoint(*point);
        made->setLabel(text(FRectangle(), String("")).release());  // the line owns its label
        texts.push_back(text(FRectangle(), String("")));
        // Unlike the label, the start and end texts stay owned by the scene, two for each message.
        // Growth of the vector moves only the owning pointers, so the address given to the line
        // remains valid.
        made->setStartText(texts.back().get());
        texts.push_back(text(FRectangle(), String("")));
        made->setEndText(texts.back().get());
        // An end symbol of another kind, or none, leaves the plain line without an arrowhead.
        if (auto *arrow = dynamic_cast<GrTriangle *>(message->line()->endSymbol())) {
            auto *head = new GrTriangle(&picture, arrow->width(), arrow->length());
            head->setPen(&pen);
            head->setBrush(&brush);
            made->setEndSymbol(head);  // the line owns its symbols
        }
        made->show();
        lines.push_back(std::move(made));
        return lines.back().get();
    }

    static void moveEnds(const std::vector<LinePoint> &ends, const FPoint &offset)
    {
        // Adds the offset to the point's present place, so moves build up. A message has its ends
        // on two lifelines, so its line is changed twice in a sideways pass.
        for (const LinePoint &end : ends) end.line->movePoint(end.point, *end.point + offset);
    }
    // An end held by both a lifeline and a box moves twice: with a distance of 2, a point at (75,
    // 150) goes to (77, 150) with the lifeline and then to (77, 152) with the box.
    void move(float distance)
    {
        const FPoint across(distance, 0), down(0, distance);
        for (PlainLifeline &lifeline : lifelines) {
            lifeline.drawing->moveTo(lifeline.drawing->getBox().origin + across);
            lifeline.name->moveTo(lifeline.name->getBox().origin + across);
            moveEnds(lifeline.ends, across);
            for (GrRectangle *box : lifeline.boxes) box->moveTo(box->getBox().origin + across);
        }
        for (PlainBox &box : boxes) {
            box.drawing->moveTo(box.drawing->getBox().origin + down);
            moveEnds(box.ends, down);
        }
    }

    GrPicture picture;
    std::vector<std::unique_ptr<GrLabeledLine>> lines;
    std::vector<std::unique_ptr<GrText>> texts;
    std::vector<PlainLifeline> lifelines;
    std::vector<PlainBox> boxes;
    // An int does not convert implicitly to an inner vector, so the braces choose the sized
    // constructor and give 40 * 5 = 200 empty lists, one for each box.
    std::vector<std::vector<LinePoint>> boxEnds{lifelineCount * boxesPerLifeline};
};

// At namespace scope because the benchmark functions receive only the state.
std::unique_ptr<ComponentScene> components;
std::unique_ptr<PlainScene> plain;

void moveComponents(benchmark::State &state)
{
    // The distance runs 2, -2, 2 and so on, so the shift does not grow with the number of
    // iterations.
    float distance = step;
    for (auto _ : state) {
        components->move(distance);
        distance = -distance;
    }
    // Counted after the timed loop from the plain boxes, whose lists were copied from the
    // components. A message whose start and end are both captured counts twice; a total of zero
    // would mean that the box moves carry no messages.
    state.counters["captured"] = double([] {
        std::size_t held = 0;
        for (const PlainBox &box : plain->boxes) held += box.ends.size();
        return held;
    }());
}

void movePlain(benchmark::State &state)
{
    float distance = step;
    for (auto _ : state) {
        plain->move(distance);
        distance = -distance;
    }
}

}  // namespace

int main(int argc, char **argv)
{
    initAllKnowledge();
    components = std::make_unique<ComponentScene>();
    plain = std::make_unique<PlainScene>(*components);
    benchmark::RegisterBenchmark("ETDCompCollection/move lifelines and boxes", moveComponents)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GrPicture/move lifelines and boxes", movePlain)->Unit(benchmark::kMillisecond);
    pim::initializeAlternating(argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered ones exactly, and nothing is printed without a ratio.
    // The counts in the text are typed out, so a change to the constants has to be made here too.
    if (auto ratio = reporter.ratio("ETDCompCollection/move lifelines and boxes", "GrPicture/move lifelines and boxes"))
        std::printf("40 lifelines, 2000 messages, 200 boxes: component moves / plain moves = %.2f (goal <= 2.0)\n",
                    *ratio);
    // Frees both scenes while main is still running rather than during the destruction of globals.
    plain.reset();
    components.reset();
    benchmark::Shutdown();
    return 0;
}
