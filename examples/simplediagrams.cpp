// One diagram of each of the four simple kinds built on an in-memory image with every node and
// connector type the kind has and a note, drawn through the window device into a PNG file per
// kind: a class communication diagram (classes, a class reference, a container, a subject and
// an actor exchanging messages), a data flow diagram (processes, a store, an actor, an anchor
// and a vertex joined by the four flows), a message generalization diagram (a message
// generalized into two through a bar) and a use case diagram (actors, use cases, both
// communication associations and generalizations with and without a stereotype). Then each
// kind's rules are asked of every connection, as the editor asks them, and the refusals counted.
//
//     simplediagrams [output folder]

#include "diagram/components/simple/ccdcompcollection.h"
#include "diagram/components/knowledge/checks/ccdcheck.h"
#include "diagram/components/knowledge/checks/dfdcheck.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/knowledge/checks/mgdcheck.h"
#include "diagram/components/knowledge/checks/ucdcheck.h"
#include "diagram/components/simple/dfdcompcollection.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/simple/mgdcompcollection.h"
#include "diagram/components/nodes/notesymbol.h"
#include "diagram/components/tests/rulewrapper.h"
#include "diagram/components/simple/ucdcompcollection.h"
#include "examples/examplelook.h"
#include "graphics/devices/displayplatform.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using namespace pim;
using pim::examples::Look;
using pim::examples::setLabel;

namespace {

// The canvas and the rectangle handed to draw share this size, so the fixed coordinates in the
// build functions below have to stay within 760 by 480.
constexpr int imageWidth = 760;
constexpr int imageHeight = 480;

// One diagram of a kind on its image, built as the editor's insert commands build it.
class Drawing {
public:
    // The diagram is given its canvas before any node exists. Both members are ready by then,
    // since they are initialised before this body runs.
    explicit Drawing(std::unique_ptr<CompCollection> made) : canvas(imageWidth, imageHeight), diagram(std::move(made))
    {
        canvas.take(*diagram);
    }

    // Adds a node and shows it. Returns null if the collection makes no such node. Without a name
    // no label is touched, as for the anchor, the vertex and the bar.
    EditorComponent *node(const char *type, const FPoint &at, const char *name = nullptr)
    {
        EditorComponent *made = diagram->newNode(type, at);
        if (!made) return nullptr;
        made->show();
        if (name) setLabel(made, "name", name);
        return made;
    }
    // From the middle of one node's side to the other's.
    EditorConnector *connect(const char *type, EditorComponent *from, const FPoint &start, EditorComponent *to,
                             const FPoint &end, const char *name = nullptr)
    {
        // Only the start is known to newConnector. The other end is set afterwards and before
        // show, so the line is never shown without its real end.
        EditorConnector *made = diagram->newConnector(type, start, from, to);
        if (!made) return nullptr;
        made->setEndPoint(end);
        made->show();
        // The label is set on the head segment, not on the connector as a whole.
        if (name) setLabel(made->headSegment(), "name", name);
        return made;
    }
    // The connector leaves the middle of the note's left side, so a note belongs to the right of
    // the point it is tied to, as in all four diagrams.
    void note(const FPoint &at, const char *text, EditorComponent *noted, const FPoint &end)
    {
        auto *made = rttiCast<NoteSymbol>(node("note", at));
        setLabel(made, "note_text", text);
        // The box is read only after this resizing; read earlier, its height would not yet follow
        // the text and the connector could start off the middle.
        made->resizeToLabels(1);
        const FRectangle box = made->boundingBox();
        connect("note_conn", made, FPoint(box.x(), box.center().y), noted, end);
    }
    // Lays out before drawing, so that the picture shows the final places. The result tells only
    // whether the image could be saved.
    bool draw(const std::string &file)
    {
        diagram->layoutAll();
        diagram->draw(FRectangle(FPoint(0, 0), imageWidth, imageHeight));
        return canvas.image.save(QString::fromStdString(file));
    }

    // Declared before the diagram and so destroyed after it: the diagram never outlives the canvas
    // it was given.
    pim::examples::Canvas canvas;
    std::unique_ptr<CompCollection> diagram;
};

// The connector ends are worked out by hand for boxes 120 by 40 placed by their top left corner.
// Order at (40, 40) thus has its right middle at (160, 60) and its bottom middle at (100, 80).
// Moving a node means moving the ends of its connectors too.
void classCommunication(Drawing &d)
{
    EditorComponent *order = d.node("ccd_class", FPoint(40, 40), "Order");
    EditorComponent *customer = d.node("ccd_class_ref", FPoint(360, 40), "Customer");
    EditorComponent *shop = d.node("ccd_container", FPoint(40, 240), "Shop");
    EditorComponent *billing = d.node("subject", FPoint(360, 240), "Billing");
    EditorComponent *clerk = d.node("ccd_actor", FPoint(600, 140), "Clerk");
    d.connect("com_message", order, FPoint(160, 60), customer, FPoint(360, 60), "confirm");
    d.connect("com_message", customer, FPoint(420, 80), billing, FPoint(420, 240), "bill");
    d.connect("com_message", clerk, FPoint(600, 160), customer, FPoint(480, 70), "register");
    d.connect("com_message", shop, FPoint(100, 240), order, FPoint(100, 80), "place");
    d.note(FPoint(560, 360), "Messages flow\nbetween classes.", billing, FPoint(480, 260));
}

void dataFlow(Drawing &d)
{
    EditorComponent *check = d.node("data_proc", FPoint(60, 60), "check order");
    EditorComponent *orders = d.node("data_store", FPoint(420, 60), "Orders");
    EditorComponent *customer = d.node("dfd_actor", FPoint(60, 300), "Customer");
    EditorComponent *ship = d.node("data_proc", FPoint(420, 300), "ship");
    EditorComponent *anchor = d.node("dfd_anchor", FPoint(300, 420));
    EditorComponent *split = d.node("data_vertex", FPoint(300, 200));
    d.connect("data_flow", customer, FPoint(120, 300), check, FPoint(120, 100), "order");
    d.connect("update_flow", check, FPoint(180, 80), orders, FPoint(420, 80), "entry");
    // The checked flow enters the vertex and leaves it as the two unnamed flows below. All three
    // use the vertex's own position, (300, 200), as their end there.
    d.connect("data_flow", check, FPoint(160, 100), split, FPoint(300, 200), "checked");
    d.connect("data_flow", split, FPoint(300, 200), ship, FPoint(460, 300));
    d.connect("data_flow", split, FPoint(300, 200), customer, FPoint(180, 310));
    d.connect("result_flow", ship, FPoint(470, 300), orders, FPoint(465, 100));
    d.connect("ctrl_flow", ship, FPoint(420, 330), anchor, FPoint(302, 420), "done");
    d.note(FPoint(580, 400), "Flows carry data\nbetween processes.", ship, FPoint(540, 320));
}

void messageGeneralization(Drawing &d)
{
    EditorComponent *request = d.node("message_def", FPoint(300, 40), "request");
    EditorComponent *bar = d.node("message_gen", FPoint(350, 180));
    EditorComponent *query = d.node("message_def", FPoint(140, 300), "query");
    EditorComponent *command = d.node("message_def", FPoint(460, 300), "command");
    // The x values keep the three lines upright: each is the node's left edge plus 60, so 300
    // gives 360, 140 gives 200 and 460 gives 520.
    d.connect("message_gen_conn", request, FPoint(360, 80), bar, FPoint(360, 180));
    d.connect("message_gen_conn", bar, FPoint(200, 181), query, FPoint(200, 300));
    d.connect("message_gen_conn", bar, FPoint(520, 181), command, FPoint(520, 300));
    d.note(FPoint(560, 60), "Every query and\ncommand is a request.", request, FPoint(420, 60));
}

void useCases(Drawing &d)
{
    // The cast is not checked at run time. It holds because the table in main pairs this function
    // only with UCDCompCollection.
    auto &collection = static_cast<UCDCompCollection &>(*d.diagram);
    EditorComponent *customer = d.node("ucd_actor", FPoint(40, 120), "Customer");
    EditorComponent *bank = d.node("ucd_actor", FPoint(680, 120), "Bank");
    EditorComponent *place = d.node("use_case", FPoint(240, 40), "place order");
    EditorComponent *pay = d.node("use_case", FPoint(440, 140), "pay");
    EditorComponent *card = d.node("use_case", FPoint(440, 320), "pay by card");
    EditorComponent *track = d.node("use_case", FPoint(120, 320), "track order");
    d.connect("und_com_assoc", customer, FPoint(70, 140), place, FPoint(240, 60));
    d.connect("dir_com_assoc", pay, FPoint(560, 160), bank, FPoint(680, 145));
    d.connect("und_com_assoc", customer, FPoint(70, 150), pay, FPoint(440, 160));
    d.connect("use_case_gen", card, FPoint(500, 320), pay, FPoint(500, 180));
    // Set between the two generalizations on purpose: the one above is made before the default
    // changes, the one below after it.
    collection.defaultStereotype = "extends";
    d.connect("use_case_gen", track, FPoint(180, 320), place, FPoint(300, 80));
    d.note(FPoint(580, 400), "Tracking extends\nplacing an order.", card, FPoint(560, 340));
}

// One row of the table in main. The check is held by reference, so it has to live as long as the
// row.
struct Kind {
    const char *code;
    std::unique_ptr<CompCollection> (*make)(const DisplayResources &);
    void (*build)(Drawing &);
    const DiagramCheck &check;
};

// Gives every collection class the same signature, so that the table can hold a plain function
// pointer for each.
template <class Collection> std::unique_ptr<CompCollection> make(const DisplayResources &resources)
{
    return std::make_unique<Collection>(resources);
}

}  // namespace

int main(int argc, char **argv)
{
    // Has to come before the application object, because Qt picks its platform plugin while that
    // is constructed.
    useOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    std::error_code ignored;
    // An error here is not reported on its own: if the folder cannot be used, saving fails and the
    // kind is printed as not written.
    std::filesystem::create_directories(folder, ignored);
    initAllKnowledge();
    // Lives outside the loop, so the resources passed to each collection outlast every drawing.
    const Look look;
    const CCDCheck ccd;
    const DFDCheck dfd;
    const MGDCheck mgd;
    const UCDCheck ucd;
    const Kind kinds[] = {{"ccd", make<CCDCompCollection>, classCommunication, ccd},
                          {"dfd", make<DFDCompCollection>, dataFlow, dfd},
                          {"mgd", make<MGDCompCollection>, messageGeneralization, mgd},
                          {"ucd", make<UCDCompCollection>, useCases, ucd}};
    int failures = 0;
    for (const Kind &kind : kinds) {
        // Each kind gets a fresh image and collection, both gone at the end of the turn, so
        // nothing carries over to the next kind.
        Drawing drawing(kind.make(look.resources()));
        kind.build(drawing);
        const std::string file = (folder / (std::string("simplediagrams-") + kind.code + ".png")).string();
        const bool written = drawing.draw(file);
        const auto refusals = pim::testing::ruleRefusals(*drawing.diagram, kind.check);
        std::printf("%s: %d components, %zu refused, %s\n", kind.code, drawing.diagram->componentCount(),
                    refusals.size(), written ? file.c_str() : "not written");
        // The condition covers both tests, and a kind counts once however much went wrong: a
        // written file with three refusals adds 1, as does a file that could not be saved.
        failures += written && refusals.empty() ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
