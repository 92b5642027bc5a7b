// A small class diagram built from the editor's components on a new in-memory image: two classes
// joined by a bent association whose name stands on its segment and which carries a
// propagation arrow, a note attached to a class, and an instance node that reads
// 'name : type'. It is drawn through the window device into a PNG file; then the class
// diagram's rules are asked of every connection and placement, and each finding is printed by
// the display names of the types.
//
//     diagramcomponents [output.png]

#include "diagram/components/nodes/compartmentnode.h"
#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/checks/cadcheck.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/nodes/eddirectnode.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/nodes/nametypenode.h"
#include "diagram/components/nodes/notesymbol.h"
#include "graphics/attributes/brush.h"
#include "graphics/devices/displayplatform.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/grlabeledline.h"
#include "graphics/objects/lines/grpropagation.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/devices/grwdevice.h"
#include "graphics/attributes/pen.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace pim;

namespace {

constexpr int imageWidth = 640;
constexpr int imageHeight = 420;

// The display resources an area would lend its collection.
struct Look {
    FontColor text{FontSpec(String("Arial"), FontNormal, 12, 0), Color(0, 0, 0), Color(255, 255, 255)};
    FontColor editing{FontSpec(String("Arial"), FontNormal, 12, 0), Color(0, 0, 160), Color(255, 255, 230)};
    Brush fill{0, Color(255, 250, 215)};
    Brush background{0, Color(255, 255, 255)};
    Brush handles{0, Color(0, 0, 0)};
    Pen pen{0, 1, Color(20, 40, 120)};

    DisplayResources resources() const
    {
        return {{&text, &editing, &text, &editing, &text, &editing}, {&fill, &background, &handles}, {&pen, &pen}};
    }
};

// The collection of the example: plain editor labels, and the verified label a name-and-type
// node checks itself.
class ExampleCollection : public CompCollection {
public:
    explicit ExampleCollection(const Look &look) : CompCollection(look.resources()) {}

    FILabel *loadLabel(const CompLabel &label, int copy) override
    {
        return new EditorLabel(this, label, copy, this, FPoint(), textStyle(1), textStyle(2));
    }
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override
    {
        if (fact->type == "name_type")
            return new ExtVerifiedLabel(component, fact, this, FPoint(), textStyle(1), textStyle(2));
        return new EditorLabel(component, fact, this, FPoint(), textStyle(1), textStyle(2));
    }
};

// A class box: its "name", "attributes" and "methods" labels in three compartments.
class ClassBox : public CompartmentNode {
public:
    ClassBox(CompCollection *collection, const FPoint &at, const Pen *pen, const Brush *fill)
        : CompartmentNode(collection, CompKnowledgeDB::findCompFact("cad_class"), box(collection, at, pen, fill))
    {
        setCompartmentCount(3);
        createCompartments();
    }
    void addLabel(FILabel *label) override
    {
        const char *order[] = {"name", "attributes", "methods"};
        for (int k = 0; k < 3; ++k)
            if (label->type() == order[k]) setLabel(k, dynamic_cast<EditorLabel *>(label));
    }

private:
    static GrNode *box(CompCollection *collection, const FPoint &at, const Pen *pen, const Brush *fill)
    {
        auto *drawing = new GrRectangle(collection, at, 120, 120);
        drawing->setPen(pen);
        drawing->setBrush(fill);
        return drawing;
    }
};

// The labels the component misses, with the texts given in the order of its label types.
void label(EditorComponent *component, std::initializer_list<const char *> texts)
{
    component->addMissingLabels();
    const char *const *text = texts.begin();
    for (FILabel *made : component->fiComponent()->labels())
        if (auto *shown = dynamic_cast<EditorLabel *>(made); shown && text != texts.end()) shown->setText(*text++);
}

EditorConnector *connect(ExampleCollection &collection, const Look &look, const char *type, EditorComponent *from,
                         const FPoint &start, EditorComponent *to, const FPoint &end)
{
    auto *line = new GrLabeledLine(&collection);
    line->setPen(&look.pen);
    auto *connector = new EditorConnector(&collection, CompKnowledgeDB::findCompFact(type), line, start, from, to);
    connector->setEndPoint(end);
    return connector;
}

// Splits the connector's last segment at the vertex, as the insert-vertex command does.
void bend(ExampleCollection &collection, EditorConnector *connector, const FPoint &vertex)
{
    EditorSegment *split = connector->lastSegment();
    auto *inserted = rttiCast<EditorSegment>(collection.newSegment("Segment", vertex, connector, split));
    split->splitAttachments(inserted);
    inserted->show();
}

std::string displayName(const EditorComponent *component)
{
    const String name = component->fact()->longName();
    return std::string((name.isEmpty() ? component->type() : name).view());
}

// Every connection and placement of the picture asked of the class diagram's rules.
int checkRules(const CompCollection &collection)
{
    CADCheck rules;
    int refusals = 0;
    const auto finding = [&](bool allowed, const std::string &what) {
        std::printf("%s %s\n", allowed ? "allowed:" : "refused:", what.c_str());
        refusals += allowed ? 0 : 1;
    };
    for (int i = 0; i < collection.componentCount(); ++i) {
        EditorComponent *component = collection.componentAt(i);
        if (auto *connector = rttiCast<EditorConnector>(component)) {
            EditorComponent *from = connector->fromComponent();
            EditorComponent *to = connector->toComponent();
            if (!from || !to) continue;
            finding(rules.mayStartAt(from->type(), connector->type()) &&
                        rules.mayConnect(from->type(), to->type(), connector->type()),
                    displayName(connector) + " from " + displayName(from) + " to " + displayName(to));
        } else if (auto *placed = rttiCast<EditorCoNode>(component); placed && placed->owner()) {
            const String &host = placed->owner()->type();
            EditorComponent *hostComponent = placed->owner();
            if (auto *segment = rttiCast<EditorSegment>(hostComponent)) hostComponent = segment->connector();
            finding(rules.mayPlaceOn(hostComponent->type(), placed->type()),
                    displayName(placed) + " on " + displayName(hostComponent) + " (" + std::string(host.view()) + ")");
        }
    }
    return refusals;
}

}  // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    const char *output = argc > 1 ? argv[1] : "diagramcomponents.png";
    initAllKnowledge();

    QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    GrWDevice device;
    device.setDC(&painter);
    device.initDC();

    const Look look;
    int refusals = 0;
    {
        ExampleCollection collection(look);
        collection.setDevice(&device);
        collection.setForeground(Color(0, 0, 0));
        collection.setBackground(Color(255, 255, 255));

        auto *account = new ClassBox(&collection, FPoint(40, 40), &look.pen, &look.fill);
        label(account, {"Account", "balance : Money", "deposit()\nwithdraw()"});
        auto *bank = new ClassBox(&collection, FPoint(440, 40), &look.pen, &look.fill);
        label(bank, {"Bank", "code : String", "open()"});
        auto *note = new NoteSymbol(&collection, CompKnowledgeDB::findCompFact("note"),
                                    new GrBentRectangle(&collection, FPoint(40, 300), 120, 40));
        note->drawing()->setPen(&look.pen);
        note->drawing()->setBrush(&look.fill);
        label(note, {"Accounts are opened\nby a bank."});
        auto *teller = new NameTypeNode(&collection, CompKnowledgeDB::findCompFact("instance"),
                                        new GrRectangle(&collection, FPoint(440, 320), 120, 40));
        teller->drawing()->setPen(&look.pen);
        label(teller, {"teller : Clerk"});
        teller->commitLabels();
        for (int i = 0; i < collection.componentCount(); ++i) collection.componentAt(i)->show();
        collection.layoutAll();  // the texts are measured on the device: the boxes fit them

        const FRectangle from = account->boundingBox();
        const FRectangle to = bank->boundingBox();
        const float right = from.x() + from.width;
        const float middle = (right + to.x()) / 2;
        // Ends at the boxes' middles: the drawn line is clipped where the line toward the centre
        // crosses the border.
        const float startY = from.center().y;
        const float endY = to.center().y;
        EditorConnector *holds =
            connect(collection, look, "association", account, FPoint(right, startY), bank, FPoint(to.x(), endY));
        bend(collection, holds, FPoint(middle, startY));
        bend(collection, holds, FPoint(middle, endY));
        const LabelFact *nameFact = holds->fact()->findLabelFact("name");
        dynamic_cast<EditorLabel *>(collection.newLabel(holds->firstSegment(), nameFact))->setText("holds");
        connect(collection, look, "note_conn", note, FPoint(100, 300), account, FPoint(100, from.y() + from.height));
        connect(collection, look, "association", account, FPoint(right, from.y() + from.height - 10), teller,
                FPoint(440, 340));
        auto *arrow =
            new EdDirectNode(&collection, CompKnowledgeDB::findCompFact("propagation"),
                             new GrPropagation(&collection, FPoint(0, 0), 35, 10, 8, &look.pen, &look.handles, true),
                             holds->lastSegment());
        arrow->moveTo(FPoint(middle + 30, endY - 12));
        // What a save and a load do: the editing state into the image, and back onto the screen.
        collection.commitAll();
        collection.prepareAll();
        bank->select();
        collection.draw(FRectangle(FPoint(0, 0), imageWidth, imageHeight));
        painter.end();
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(output).parent_path(), ignored);
        if (!image.save(output)) {
            std::fprintf(stderr, "diagramcomponents: cannot write %s\n", output);
            return 1;
        }
        std::printf("%s\n", output);
        refusals = checkRules(collection);
    }
    std::printf("%d refused\n", refusals);
    return refusals == 1 ? 0 : 1;
}
