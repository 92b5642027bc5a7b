// Three behaviour diagrams built from the editor's components on new in-memory images, each
// drawn through the window device into a PNG file of the folder given:
//
//   states.png          a start and a final state, states whose texts become hidden activities
//                       and internal transitions, a super state split into three concurrent
//                       regions with a history state, transitions with events, guards, actions
//                       and sends, a complex transition bar, a state name and a note
//   sequence.png        an initiator and three objects with their heads, activation boxes (one
//                       nested), a termination, and messages of every kind, a creation among them
//   collaboration.png   an actor and instances joined by plain, aggregate, qualified and n-ary
//                       links with roles and stereotypes, and messages on the links
//
// Each image is committed and prepared again before it is drawn, as a save and a load would.
//
//     behaviourdiagrams [folder]

#include "diagram/components/collaboration/codcompcollection.h"
#include "diagram/components/state/complextransnode.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/collaboration/edmessage.h"
#include "diagram/components/framework/ednodenode.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/state/enclosenode.h"
#include "diagram/components/sequence/etdcompcollection.h"
#include "diagram/components/sequence/eventconnector.h"
#include "diagram/components/sequence/evtraceinitiator.h"
#include "diagram/components/sequence/evtraceobject.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/state/historystate.h"
#include "diagram/components/sequence/objecttermination.h"
#include "diagram/components/state/stateregion.h"
#include "diagram/components/state/statesymbol.h"
#include "diagram/components/state/stdcompcollection.h"
#include "diagram/components/state/transitconnector.h"
#include "examples/examplelabels.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/attributes/brush.h"
#include "graphics/devices/displayplatform.h"
#include "graphics/devices/grwdevice.h"
#include "graphics/attributes/pen.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

using namespace pim;
using pim::examples::setLabel;

namespace {

// The display resources an area would lend its collections: six text styles (plain, editing,
// and a smaller pair for annotations), the underlined pair, three brushes and the pens.
struct Look {
    // Static so that the default initialisers below can call it. The background is white in each
    // style, matching the image the diagrams are drawn on.
    static FontColor style(int size, int underline, const Color &color)
    {
        return FontColor(FontSpec(String("Arial"), FontNormal, size, underline), color, Color(255, 255, 255));
    }
    FontColor text = style(11, 0, Color(0, 0, 0));
    FontColor editing = style(11, 0, Color(0, 0, 160));
    FontColor small = style(10, 0, Color(40, 40, 40));
    FontColor underlined = style(11, 1, Color(0, 0, 0));
    FontColor underlinedEdit = style(11, 1, Color(0, 0, 160));
    Brush foreground{0, Color(0, 0, 0)};
    Brush background{0, Color(255, 255, 255)};
    Brush fill{0, Color(255, 250, 215)};
    Pen pen{0, 1, Color(20, 40, 120)};
    Pen dashed{2, 1, Color(20, 40, 120)};
    Pen thick{0, 3, Color(20, 40, 120)};
    Pen termination{0, 2, Color(20, 40, 120)};

    // The entries are found by position, so their order matters: texts, then brushes, then pens.
    // They are addresses of this object's members, so the Look must outlive the collections that
    // receive them. The underlined styles and the thick and termination pens are not among them;
    // main passes those to the constructors that want them.
    DisplayResources resources() const
    {
        return {{&text, &editing, &text, &editing, &small, &small}, {&foreground, &background, &fill}, {&pen, &dashed}};
    }
};

// Gives null, and shows nothing, when the component is not of the type asked for. The type in the
// angle brackets therefore has to fit the type name given to newNode, as callers use the result
// unchecked.
template <class Component> Component *shown(EditorComponent *made)
{
    auto *component = rttiCast<Component>(made);
    if (component) component->show();
    return component;
}

// Takes each component next to its own point, unlike newConnector, which wants the start point
// first and then both components. The end point is set afterwards and before show, so the
// connector appears with both ends in place.
EditorConnector *connect(CompCollection &collection, const char *type, EditorComponent *from, const FPoint &start,
                         EditorComponent *to, const FPoint &end)
{
    EditorConnector *made = collection.newConnector(type, start, from, to);
    made->setEndPoint(end);
    made->show();
    return made;
}

// The collection committed and prepared again, laid out and drawn into the file.
bool photograph(CompCollection &collection, const std::filesystem::path &file, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the white has to be painted before the diagram.
    image.fill(Qt::white);
    QPainter painter(&image);
    GrWDevice device;
    device.setDC(&painter);
    device.initDC();
    collection.setDevice(&device);
    collection.setForeground(Color(0, 0, 0));
    collection.setBackground(Color(255, 255, 255));
    // Layout needs the device set just above. It runs before the commit, and again after
    // prepareAll, so that what is drawn has been measured after the components were prepared anew.
    collection.layoutAll();
    collection.commitAll();
    collection.prepareAll();
    collection.layoutAll();
    collection.draw(FRectangle(FPoint(0, 0), float(width), float(height)));
    // Painting must be finished before the image is read by save. The collection outlives this
    // function while the device doesn't, so its pointer is cleared as well.
    painter.end();
    collection.setDevice(nullptr);
    // Qt picks the format from the file name's extension. A missing folder also ends up here, as a
    // failed save.
    if (!image.save(QString::fromStdString(file.string()))) {
        std::fprintf(stderr, "behaviourdiagrams: cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("%s\n", file.string().c_str());
    return true;
}

// Every message a component raised while the diagram was built, as "message N: text"; a
// refused text or type is a fault of the example.
bool reportMessages()
{
    // Returns true when there was nothing to report. Clearing the handler at the end makes the
    // next call count only what was raised since this one.
    ExceptionHandler *handler = ExceptionHandler::current();
    for (int i = 0; i < handler->count(); ++i) {
        const std::string_view text = handler->at(i).text().view();
        // A string_view need not end in a zero byte, so the length is passed along with the
        // pointer.
        std::printf("message %d: %.*s\n", handler->at(i).number(), int(text.size()), text.data());
    }
    const bool none = handler->count() == 0;
    handler->clear();
    return none;
}

// Builds on a device already, so that texts are measured as they are typed.
template <class Collection> bool drawDiagram(Collection &collection, const std::filesystem::path &file, int width,
                                             int height, const std::function<void(Collection &)> &build)
{
    // One pixel is enough: nothing here is kept, the image merely gives the painter and device
    // something to measure text on while the diagram is built.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    GrWDevice device;
    device.setDC(&painter);
    device.initDC();
    collection.setDevice(&device);
    build(collection);
    // The device is local to this function, and photograph brings its own, so the collection has
    // to let go of this one first.
    collection.setDevice(nullptr);
    painter.end();
    const bool built = reportMessages();
    // photograph stands first so that the file is written even when building raised messages; the
    // result is false all the same, and main turns that into its exit code.
    return photograph(collection, file, width, height) && built && reportMessages();
}

// The order matters: both texts are entered and committed before the symbol is resized, so the new
// size is taken from the final labels.
StateSymbol *state(STDCompCollection &collection, const FPoint &at, const char *name, const char *text)
{
    auto *made = shown<StateSymbol>(collection.newNode("state", at));
    setLabel(made, "name", name);
    made->textLabel()->setText(text);
    made->commitLabels();
    made->resizeToLabels(1);
    return made;
}

void buildStates(STDCompCollection &collection)
{
    auto *start = shown<EGraphNode>(collection.newNode("start_state", FPoint(30, 60)));
    StateSymbol *idle = state(collection, FPoint(80, 30), "Idle", "entry / lamp := off\ndo/ wait");
    StateSymbol *ready = state(collection, FPoint(80, 200), "Ready", "do/ blink\npress / beep");

    auto *working = shown<EncloseNode>(collection.newNode("super_state", FPoint(330, 30)));
    setLabel(working, "name", "Working");
    working->commitLabels();
    // The box, spanning x 330 to 690 and y 30 to 300, has to be in place before the regions, since
    // acceptsInside is asked about points in it.
    working->setBox(FRectangle(FPoint(330, 30), 360, 270));
    // Three regions: a column on the left, the right half split in two.
    collection.setVerticalSeparator(1);
    // 510 is the middle of the box, 330 + 360 / 2, so the first, vertical separator halves it. The
    // next point, (600, 190), lies in the right half, and with the setting back at 0 the separator
    // there runs across.
    FPoint at(510, 150);
    if (working->acceptsInside(at)) collection.newConnectedNode("state_region", at, working)->show();
    collection.setVerticalSeparator(0);
    at = FPoint(600, 190);
    if (working->acceptsInside(at)) collection.newConnectedNode("state_region", at, working)->show();
    // The places of the states match the separators: Heating and Cooling start left of x 510,
    // Pumping right of it and above y 190, Drying right of it and below. Moving a separator means
    // moving them too.
    auto *heating = shown<EditorNode>(collection.newNode("name_state", FPoint(360, 120)));
    setLabel(heating, "name", "Heating");
    auto *cooling = shown<EditorNode>(collection.newNode("name_state", FPoint(360, 220)));
    setLabel(cooling, "name", "Cooling");
    auto *pumping = shown<EditorNode>(collection.newNode("name_state", FPoint(560, 80)));
    setLabel(pumping, "name", "Pumping");
    auto *drying = shown<EditorNode>(collection.newNode("name_state", FPoint(550, 215)));
    setLabel(drying, "name", "Drying");
    shown<EditorCoNode>(collection.newConnectedNode("history_state", FPoint(655, 265), working));

    auto *bar = shown<ComplexTransNode>(collection.newNode("ver_compl_trans", FPoint(250, 28)));
    // Keeps the bar's own width and stretches it to a height of 100, from y 28 to 128. Its middle
    // is then 78, and the offsets of -20 and 20 used for the transitions meet it at y 58 and 98.
    bar->setBox(FRectangle(FPoint(250, 28), bar->width(), 100));
    auto *final = shown<EGraphNode>(collection.newNode("final_state", FPoint(720, 350)));
    auto *note = shown<EGraphNode>(collection.newNode("note", FPoint(60, 330)));
    setLabel(note, "note_text", "The lamp blinks\nwhile ready.");
    // The transitions take their end points from the nodes' boxes, so the boxes must have their
    // laid-out sizes before the first one is read.
    collection.layoutAll();

    // Middle of the right side, moved down by dy, or up when it is negative; left does the same
    // for the other side.
    const auto right = [](EGraphNode *node, float dy = 0) {
        const FRectangle box = node->boundingBox();
        return FPoint(box.x() + box.width, box.center().y + dy);
    };
    const auto left = [](EGraphNode *node, float dy = 0) {
        const FRectangle box = node->boundingBox();
        return FPoint(box.x(), box.center().y + dy);
    };
    // The whole inscription goes into one label: in "hot / cool ^ fan.on(1)" the event is hot, the
    // action cool, and fan.on(1) is sent. A null text leaves the transition without inscription.
    const auto transition = [&](EGraphNode *from, const FPoint &begin, EGraphNode *to, const FPoint &end,
                                const char *text) {
        auto *made = rttiCast<TransitConnector>(connect(collection, "transition", from, begin, to, end));
        if (made && text) {
            made->textLabel()->setText(text);
            made->commitLabels();
        }
    };
    transition(start, right(start), idle, left(idle), nullptr);
    const FRectangle idleBox = idle->boundingBox();
    const FRectangle readyBox = ready->boundingBox();
    transition(idle, FPoint(idleBox.center().x, idleBox.y() + idleBox.height), ready,
               FPoint(readyBox.center().x, readyBox.y()), "power(v) [v > 0] / lamp := on");
    transition(idle, right(idle), bar, left(bar, -20), "start");
    transition(bar, right(bar, -20), heating, left(heating), nullptr);
    transition(bar, right(bar, 20), pumping, left(pumping), nullptr);
    transition(heating, FPoint(heating->center().x, heating->boundingBox().y() + heating->boundingBox().height),
               cooling, FPoint(cooling->center().x, cooling->boundingBox().y()), "hot / cool ^ fan.on(1)");
    transition(pumping, FPoint(pumping->center().x, pumping->boundingBox().y() + pumping->boundingBox().height), drying,
               FPoint(drying->center().x, drying->boundingBox().y()), "full");
    // Leaves from the middle of the lower edge of the super state, so the transition belongs to
    // the state as a whole and not to one of its regions.
    const FRectangle workingBox = working->boundingBox();
    transition(working, FPoint(workingBox.center().x, workingBox.y() + workingBox.height), final, left(final),
               "stop / save()");
    connect(collection, "note_conn", note, FPoint(note->center().x, note->boundingBox().y()), ready,
            FPoint(ready->center().x, readyBox.y() + readyBox.height));
}

void buildSequence(ETDCompCollection &collection)
{
    // The heads share the top at y 80, and height is the full length from there: 340 reaches down
    // to 420. The width is read after the name has been committed and is kept as it is.
    const auto lifeline = [&](const char *type, float x, const char *name, float height) {
        auto *made = rttiCast<EvTraceNode>(collection.newNode(type, FPoint(x, 80)));
        setLabel(made, "name_type", name);
        made->commitLabels();
        made->setBox(FRectangle(FPoint(x, 80), made->width(), height));
        made->show();
        return made;
    };
    EvTraceNode *user = lifeline("etd_initiator", 40, "Clerk", 340);
    EvTraceNode *order = lifeline("etd_object", 200, "o:Order", 340);
    EvTraceNode *shop = lifeline("etd_object", 380, "s:Shop", 340);
    // Shorter than the others, ending at 80 + 250 = 330, because this object is terminated before
    // the interaction is over.
    EvTraceNode *invoice = lifeline("etd_object", 560, "i:Invoice", 250);

    // Only the height is chosen here; x is passed as 0 for each box, whichever lifeline or box it
    // sits on. The final moveTo sets the wanted y again after the placement has been taken.
    const auto box = [&](EditorComponent *on, float y) {
        auto *made = rttiCast<EdNodeNode>(collection.newConnectedNode("in_scope_region", FPoint(0, y), on));
        made->takePlacement();
        made->show();
        made->moveTo(FPoint(0, y));
        return made;
    };
    box(order, 170);
    EdNodeNode *shopBox = box(shop, 200);
    // A call back into the shop while it is busy: a shorter box on its box.
    EdNodeNode *nested = box(shopBox, 235);
    // A height of 30 makes the box reach from 235 to 265, so the check() message at 245 arrives
    // within it. The moveTo that follows sets the top to 235 again after the change of box.
    nested->setBox(FRectangle(nested->position(), nested->width(), 30));
    nested->moveTo(FPoint(nested->position().x, 235));
    auto *end = rttiCast<ObjectTermination>(collection.newConnectedNode("object_termination", FPoint(0, 0), invoice));
    end->takePlacement();
    end->show();
    collection.layoutAll();

    // The message type is a setting of the collection, so it must be set before the connector is
    // made. Both ends get the same y, which keeps the line level, and x comes from the centres of
    // the two components. If the segment's label is no EditorLabel, the text is left out.
    const auto message = [&](const char *kind, EGraphNode *from, EGraphNode *to, float y, const char *text) {
        collection.setNewMessageType(kind);
        auto *made = rttiCast<EventConnector>(
            connect(collection, "etd_event", from, FPoint(from->center().x, y), to, FPoint(to->center().x, y)));
        if (auto *label = dynamic_cast<EditorLabel *>(made->segmentLabelAt(FPoint()))) label->setText(text);
        made->commitLabels();
    };
    // Time runs downwards, so y grows from call to call, and the values have to fit the boxes
    // above: 175 is just below the top of the order's box at 170, and 205 just below that of the
    // shop's at 200.
    message("nested", user, order, 175, "place(item)");
    message("nested", order, shop, 205, "reserve(item)");
    message("flat", order, shop, 245, "check()");
    message("asynchronous", shop, invoice, 280, "bill(item)");
    message("return", shop, order, 300, "reserved");
    // Goes to the termination mark itself and not to the invoice, at the height of the mark's
    // centre, so the level line meets it.
    message("nested", order, end, end->center().y, "close()");
    message("return", order, user, 380, "done");
}

void buildCollaboration(CODCompCollection &collection)
{
    const auto node = [&](const char *type, const FPoint &at, const char *text) {
        auto *made = shown<EGraphNode>(collection.newNode(type, at));
        setLabel(made, "name_type", text);
        made->commitLabels();
        return made;
    };
    // The actor's label is called "name" and not "name_type", so the node helper can't be used for
    // it.
    auto *clerk = shown<EGraphNode>(collection.newNode("cod_actor", FPoint(40, 60)));
    setLabel(clerk, "name", "Clerk");
    clerk->commitLabels();
    EGraphNode *order = node("instance", FPoint(220, 60), "o:Order");
    EGraphNode *shop = node("instance", FPoint(500, 60), "s:Shop");
    EGraphNode *line = node("instance", FPoint(220, 300), "l:OrderLine");
    EGraphNode *bank = node("instance", FPoint(500, 300), "b:Bank");
    EGraphNode *meeting = shown<EGraphNode>(collection.newNode("nary_link", FPoint(390, 200)));
    // attachPoint and center are asked for below, so the nodes need their laid-out sizes first.
    collection.layoutAll();

    // Each end is the attach point of its node towards the centre of the other, so the link
    // follows the nodes if their coordinates above are changed.
    const auto between = [&](const char *type, EGraphNode *from, EGraphNode *to) {
        const FPoint start = from->attachPoint(to->center());
        const FPoint end = to->attachPoint(from->center());
        return connect(collection, type, from, start, to, end);
    };
    // A setting of the collection that applies to connectors made after it. It is set to
    // "parameter" for the link between order and shop alone and emptied again right after, or the
    // links that follow would be made with it too.
    collection.newStartStereotype = "";
    EditorConnector *places = between("link", clerk, order);
    collection.newStartStereotype = "parameter";
    EditorConnector *asks = between("link", order, shop);
    setLabel(asks, "role_start", "buyer");
    setLabel(asks, "role_end", "seller");
    collection.newStartStereotype = "";
    EditorConnector *holds = between("aggr_link", order, line);
    setLabel(holds, "role_end", "lines");
    EditorConnector *pays = between("qualif_link", shop, bank);
    setLabel(pays, "qualifier", "account");
    for (EGraphNode *leg : {order, shop, bank}) between("nary_link_conn", meeting, leg);

    // Direction and kind are settings of the collection as well, and have to be set before
    // newConnectedNode. Each call sets both, so nothing carries over from the message before.
    const auto message = [&](EditorConnector *link, const char *direction, const char *kind, const char *text) {
        collection.newMessageDirection = direction;
        collection.newMessageType = kind;
        EditorSegment *segment = link->firstSegment();
        const FPoint from = segment->vertex();
        const FPoint to = segment->endPoint();
        // Beside the link, with room for the text between: above a line across, to the right of
        // one down.
        const FPoint along = to - from;
        // At least 1, so that two coinciding ends don't lead to a division by zero.
        const float length = std::max(1.0f, std::hypot(along.x, along.y));
        // The middle of the segment plus an offset at right angles to it. Along (200, 0) the shift
        // is (0, -24), which is up because y grows downwards; along (0, 200) it is (44, 0), to the
        // right. A link drawn the other way round would get its message on the opposite side.
        const FPoint beside((from.x + to.x) / 2 + 44 * along.y / length, (from.y + to.y) / 2 - 24 * along.x / length);
        EditorComponent *made = collection.newConnectedNode("cod_message", beside, segment);
        made->show();
        // The text goes into the first label; if that is no EditorLabel, the message stays without
        // text.
        if (EditorLabel *label = dynamic_cast<EditorLabel *>(made->fiComponent()->labels().first())) {
            label->setText(text);
            made->commitLabels();
        }
    };
    message(places, "forward", "nested", "1: place(item)");
    message(asks, "forward", "nested", "1.1: reserve(item)");
    message(holds, "forward", "flat", "1.2: add(item)");
    message(pays, "backward", "asynchronous", "2: paid");
    // The roles and the qualifier were only entered by setLabel above; this commits them.
    for (EditorConnector *link : {places, asks, holds, pays}) link->commitLabels();
}

}  // namespace

int main(int argc, char **argv)
{
    // Has to come before the application object, because Qt chooses its platform when that is
    // constructed.
    useOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    // With an error code the call doesn't throw. A failure is passed over here because it shows
    // later, when an image can't be saved.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    initAllKnowledge();

    // Declared ahead of the blocks so that it outlives the three collections, which hold pointers
    // to its styles, brushes and pens.
    const Look look;
    bool written = true;
    {
        STDCompCollection states(look.resources(), &look.thick);
        // &= evaluates its right side in any case, so one failed diagram doesn't keep the others
        // from being drawn. The template argument is spelled out because it can't be deduced from
        // a plain function passed as a std::function.
        written &= drawDiagram<STDCompCollection>(states, folder / "states.png", 780, 420, buildStates);
    }
    {
        ETDCompCollection sequence(look.resources(), &look.underlined, &look.underlinedEdit, &look.thick,
                                   &look.termination);
        written &= drawDiagram<ETDCompCollection>(sequence, folder / "sequence.png", 720, 460, buildSequence);
    }
    {
        CODCompCollection collaboration(look.resources(), &look.underlined, &look.underlinedEdit);
        written &=
            drawDiagram<CODCompCollection>(collaboration, folder / "collaboration.png", 700, 400, buildCollaboration);
    }
    return written ? 0 : 1;
}
