// One class diagram built from the class diagram's components on an in-memory image, drawn in
// each look ("UML", then "OMT") through the window device into a PNG file per look: open and
// folded classes, a container holding a class, associations with roles and multiplicities, an
// aggregation, a qualified association, an n-ary association with three legs, a rake of three
// subclasses, a link attribute box, a propagation, a constraint between two associations and
// a note. Then the class diagram's rules are asked of every connection and placement, as the
// editor asks them, and the refusals are counted.
//
//     classdiagram [output folder]

#include "diagram/components/class/assocconnector.h"
#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/class/classsymbol.h"
#include "diagram/components/knowledge/checks/cadcheck.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/class/linkattrbox.h"
#include "diagram/components/nodes/notesymbol.h"
#include "diagram/components/class/rakeconnector.h"
#include "diagram/components/class/rakenode.h"
#include "diagram/components/tests/rulewrapper.h"
#include "examples/examplelook.h"
#include "foundation/configuration/q5environment.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/attributes/pen.h"
#include "graphics/devices/displayplatform.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace pim;
using pim::examples::Look;
using pim::examples::setLabel;

namespace {

constexpr int imageWidth = 980;
constexpr int imageHeight = 700;

// The diagram of one look, drawn.
class Example {
public:
    // The texts are measured on the device: the boxes fit them.
    explicit Example(const Look &look) : canvas(imageWidth, imageHeight), diagram(look.resources())
    {
        canvas.take(diagram);
    }

    // A class with its texts: the lower two are the rows of its definition matrix.
    ClassSymbol *addClass(const char *name, const FPoint &at, const char *attributes = nullptr,
                          const char *operations = nullptr, const char *type = "cad_class")
    {
        ClassSymbol *made = diagram.newClass(type, at);
        made->nameLabel()->setText(name);
        if (attributes || operations) {
            if (made->definition().setContents(attributes ? attributes : "", operations ? operations : "") != 0)
                std::fprintf(stderr, "classdiagram: the texts of %s are refused\n", name);
            made->showDefinition();
        } else {
            made->setFoldState(1);
        }
        made->resizeToLabels(1);
        return made;
    }
    void build(bool uml)
    {
        ClassSymbol *customer =
            addClass("Customer", FPoint(40, 40), "name : String\nemail : String", "order(item : Item) : Order");
        ClassSymbol *order =
            addClass("Order", FPoint(440, 40), "number : int\ndate : Date", "total() : Money\ncancel()");
        ClassSymbol *line = addClass("OrderLine", FPoint(800, 40), "quantity : int");
        ClassSymbol *shop = addClass("Shop", FPoint(20, 300), nullptr, nullptr, "cad_container");
        ClassSymbol *catalog = addClass("Catalog", FPoint(40, 340));
        ClassSymbol *item = addClass("Item", FPoint(380, 350), "code : String", "price() : Money");
        ClassSymbol *courier = addClass("Courier", FPoint(830, 230));
        ClassSymbol *payment = addClass("Payment", FPoint(620, 480), "amount : Money");

        diagram.startMultiplicityKind = "one";
        diagram.endMultiplicityKind = "many";
        AssocConnector *places = diagram.associate("association", FPoint(160, 70), customer, order, FPoint(440, 70));
        setLabel(places->headSegment(), "name", "places");
        setLabel(places, "role_start", "buyer");
        setLabel(places, "role_end", "orders");
        AssocConnector *holds = diagram.associate("aggregation", FPoint(560, 70), order, line, FPoint(800, 70));
        setLabel(holds, "constraint_end", uml ? "1..*" : "1+");
        diagram.startMultiplicityKind = "many";
        diagram.endMultiplicityKind = "optional";
        AssocConnector *buys = diagram.associate("association", FPoint(130, 118), customer, item, FPoint(380, 370));
        setLabel(buys->headSegment(), "name", "buys");
        AssocConnector *lists = diagram.associate("qualif_assoc", FPoint(160, 352), catalog, item, FPoint(380, 392));
        setLabel(lists, "qualifier", "code");
        diagram.startMultiplicityKind = "one";
        diagram.endMultiplicityKind = "one";
        diagram.associate("association", FPoint(520, 128), order, payment, FPoint(660, 480));

        auto *delivery = rttiCast<EGraphNode>(diagram.node("nary_assoc", FPoint(660, 230)));
        setLabel(delivery, "name", "Delivery");
        diagram.connect("nary_assoc_conn", FPoint(560, 100), order, delivery, FPoint(705, 230));
        diagram.connect("nary_assoc_conn", FPoint(750, 250), delivery, courier, FPoint(830, 250));
        diagram.connect("nary_assoc_conn", FPoint(705, 270), delivery, item, FPoint(500, 370));

        RakeNode *rake = diagram.rake(FPoint(680, 590));
        diagram.generalize(payment, FPoint(680, 542), rake, FPoint(680, 590));
        for (const auto &[name, x] : {std::pair{"Cash", 480.0f}, {"Card", 620.0f}, {"Cheque", 760.0f}}) {
            ClassSymbol *kind = addClass(name, FPoint(x, 640));
            diagram.generalize(rake, FPoint(x + 60, 590), kind, FPoint(x + 60, 640));
        }
        setLabel(rake, "name", "method");

        LinkAttrBox *since = diagram.linkAttributes(FPoint(260, 120));
        setLabel(since, "attributes", "since : Date");
        since->commitAttributes();  // a hidden node per attribute, which the rules leave alone
        since->resizeToLabels(1);
        diagram.connect("loop", FPoint(320, 70), places->headSegment(), since, FPoint(320, 120));
        if (EditorComponent *notify = diagram.place("propagation", FPoint(340, 58), places->headSegment()))
            setLabel(notify, "name", "notify");
        if (EditorConnector *subset = diagram.connect("constraint", FPoint(200, 189), buys->headSegment(),
                                                      places->headSegment(), FPoint(200, 70)))
            setLabel(subset->headSegment(), "constraint", "{subset}");

        auto *note = rttiCast<NoteSymbol>(diagram.node("note", FPoint(800, 470)));
        setLabel(note, "note_text", "An order is paid\nonce, in one way.");
        note->resizeToLabels(1);
        const FRectangle noted = note->boundingBox(), paid = payment->boundingBox();
        diagram.connect("note_conn", FPoint(noted.x(), noted.center().y), note, payment,
                        FPoint(paid.x() + paid.width, paid.center().y));
        diagram.layoutAll();
        // The container holds the class drawn in it.
        shop->setBox(FRectangle(FPoint(20, 300), 230, 100));
    }

    // Into the PNG file; false when it cannot be written.
    bool draw(const std::string &file)
    {
        diagram.draw(FRectangle(FPoint(0, 0), imageWidth, imageHeight));
        return canvas.image.save(QString::fromStdString(file));
    }

    pim::examples::Canvas canvas;
    CADCompCollection diagram;
};

}  // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    initAllKnowledge();
    const Look look;
    int failures = 0;
    for (const char *notation : {"UML", "OMT"}) {
        Q5Environment::current()->define("Q5_diagram_look", notation, 0, false);
        Example example(look);
        example.build(std::string(notation) == "UML");
        const std::string file = (folder / (std::string("classdiagram-") + notation + ".png")).string();
        const bool written = example.draw(file);
        const auto refusals = pim::testing::ruleRefusals(example.diagram, CADCheck());
        std::printf("%s: %d components, %zu refused, %s\n", notation, example.diagram.componentCount(), refusals.size(),
                    written ? file.c_str() : "not written");
        failures += written && refusals.empty() ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
