// Pictures of each kind's area as the user sees it: a small diagram with a selection and a label
// in its editing display, and a loaded read-only diagram zoomed in.

#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/class/classsymbol.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/ccdarea.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/areas/mgdarea.h"
#include "diagram/editor/areas/ucdarea.h"
#include "diagram/editor/tests/editorpeer.h"

#include <QDir>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::AreaFixture;

// Gives null both when the component carries no label and when its first label record is no
// EditorLabel. name() handles the null, while the tests that open a label for editing use the
// result directly, so they must pick components whose first label is an EditorLabel.
EditorLabel *firstLabelOf(EditorComponent *component)
{
    const VtList<FILabel> &labels = component->fiComponent()->labels();
    return labels.isEmpty() ? nullptr : dynamic_cast<EditorLabel *>(labels.first());
}

void name(EditorComponent *component, const char *text)
{
    EditorLabel *label = firstLabelOf(component);
    // A component without such a label stays unnamed and the test goes on.
    if (!label) return;
    label->setText(text);
    // The component hears of the edit once the text is in place, and the label layout follows so
    // that it works with the new text.
    component->labelEdited(label);
    component->updateLabelLayout();
    // As the insert commands do: a node's labels stand where it is before the diagram is centred.
    if (auto *node = rttiCast<EGraphNode>(component)) node->placeLabels();
}

// A connector with its first line's name.
template <class Kind> EditorConnector *connect(AreaFixture<Kind> &fixture, const char *type, EditorComponent *from,
                                               const FPoint &start, EditorComponent *to, const FPoint &end,
                                               const char *text = nullptr)
{
    EditorConnector *made = fixture.connect(type, from, to, start, end);
    // The text goes to the label of the head segment; a null text, the default, leaves the
    // connector as the fixture made it.
    if (text && made) name(made->headSegment(), text);
    return made;
}

// Brings the area to its final look and writes it to a file below the working directory. Texts,
// selection and editing display must be set before the call, because nothing is drawn again
// afterwards. The check covers the writing of the file; the picture is compared with no reference,
// so a wrong drawing shows up when someone opens it.
template <class Kind> void savePicture(AreaFixture<Kind> &fixture, const char *file)
{
    // Layout comes before centring because it can change the extent that is centred, and the
    // redraw comes last so that the saved contents show both.
    fixture.collection().layoutAll();
    fixture.area().center();
    fixture.area().redrawAll();
    // An existing directory is left alone; should the creation fail, the save below fails the
    // test.
    QDir().mkpath("screenshots");
    EXPECT_TRUE(fixture.area().contents().save(QString("screenshots/") + file));
}

TEST(EditorScreenshotsTest, StateDiagram)
{
    AreaFixture<STDArea> fixture(640, 400);
    EditorComponent *idle = fixture.node("state", FPoint(100, 100));
    EditorComponent *busy = fixture.node("state", FPoint(400, 100));
    EditorComponent *start = fixture.node("start_state", FPoint(40, 113));
    EditorComponent *super = fixture.node("super_state", FPoint(100, 250));
    name(idle, "idle");
    name(busy, "busy");
    EditorConnector *go = fixture.connect("transition", idle, busy, FPoint(220, 120), FPoint(400, 120));
    // Half way between the ends at x 220 and 400 and 60 units below their line at y 120, so the
    // transition is pictured with a clear corner.
    fixture.bend(go, FPoint(310, 180));
    fixture.connect("transition", start, idle, FPoint(54, 120), FPoint(100, 120));
    fixture.connectedNode("history_state", super, FPoint(120, 290));
    name(super, "working");
    // Selection and editing display go to different states, so one picture shows both looks.
    busy->select();
    firstLabelOf(idle)->setEditing(true);
    savePicture(fixture, "editor-std.png");
}

TEST(EditorScreenshotsTest, SequenceDiagram)
{
    AreaFixture<ETDArea> fixture(640, 400);
    EditorComponent *customer = fixture.node("etd_object", FPoint(100, 60));
    EditorComponent *shop = fixture.node("etd_object", FPoint(300, 60));
    name(customer, "c:Customer");
    name(shop, "s:Shop");
    // Both ends have y 150, so the event runs level from one object to the other.
    EditorConnector *order = fixture.connect("etd_event", customer, shop, FPoint(101.5f, 150), FPoint(301.5f, 150));
    // Puts the text straight into the label, without the notice and label layout that name() adds;
    // the layoutAll() in savePicture() comes after it.
    if (EditorSegment *segment = order->firstSegment(); segment && !segment->fiComponent()->labels().isEmpty())
        dynamic_cast<EditorLabel *>(segment->fiComponent()->labels().first())->setText("order");
    order->select();
    firstLabelOf(shop)->setEditing(true);
    savePicture(fixture, "editor-etd.png");
}

TEST(EditorScreenshotsTest, CollaborationDiagram)
{
    AreaFixture<CODArea> fixture(640, 400);
    EditorComponent *customer = fixture.node("instance", FPoint(100, 100));
    EditorComponent *shop = fixture.node("instance", FPoint(400, 100));
    EditorComponent *actor = fixture.node("cod_actor", FPoint(30, 200));
    name(customer, "c:Customer");
    name(shop, "s:Shop");
    name(actor, "Clerk");
    fixture.connect("link", customer, shop, FPoint(220, 120), FPoint(400, 120));
    customer->select();
    firstLabelOf(shop)->setEditing(true);
    savePicture(fixture, "editor-cod.png");
}

// A small diagram of a simple kind: named nodes, connectors between them (by their index), the
// selected component and the node whose name is in its editing display.
struct SketchNode {
    const char *type;
    FPoint at;
    // Null leaves the node unnamed.
    const char *name;
};
struct SketchConnector {
    const char *type;
    // Like `to`, an index into Sketch::nodes, used without a range check; inserting a node in a
    // sketch means renumbering the connectors that refer to later ones.
    int from;
    FPoint start;
    int to;
    FPoint end;
    const char *name;
};
struct Sketch {
    std::vector<SketchNode> nodes;
    std::vector<SketchConnector> connectors;
    int selectedConnector;  // -1: the node selectedNode
    // Read when selectedConnector is negative; otherwise its value has no effect.
    int selectedNode;
    // Must be the index of a node whose first label is an EditorLabel, on which drawSketch()
    // relies.
    int editedNode;
};

// `setUp` prepares the area before the components are made.
template <class Kind>
void drawSketch(const Sketch &sketch, const char *file, const std::function<void(Kind &)> &setUp = nullptr)
{
    AreaFixture<Kind> fixture(640, 420);
    if (setUp) setUp(fixture.area());
    // Filled in the sketch's order, so an index in the sketch is also the index here.
    std::vector<EditorComponent *> nodes;
    for (const SketchNode &each : sketch.nodes) {
        nodes.push_back(fixture.node(each.type, each.at));
        if (each.name) name(nodes.back(), each.name);
    }
    // Connectors are made after all the nodes, since one may point to any index: the first in the
    // data flow sketch goes from node 2 to node 0.
    std::vector<EditorConnector *> connectors;
    for (const SketchConnector &each : sketch.connectors)
        connectors.push_back(
            connect(fixture, each.type, nodes[each.from], each.start, nodes[each.to], each.end, each.name));
    if (sketch.selectedConnector >= 0)
        connectors[sketch.selectedConnector]->select();
    else
        nodes[sketch.selectedNode]->select();
    firstLabelOf(nodes[sketch.editedNode])->setEditing(true);
    savePicture(fixture, file);
}

TEST(EditorScreenshotsTest, DataFlowDiagram)
{
    // The closing 2, 0, 3 select connector 2, the flow "checked" from node 0 to node 3, and open
    // the name of node 3, "ship"; the 0 between them is not read.
    drawSketch<DFDArea>({{{"data_proc", {60, 60}, "check order"},
                          {"data_store", {400, 60}, "Orders"},
                          {"dfd_actor", {60, 280}, "Customer"},
                          {"data_proc", {400, 280}, "ship"}},
                         {{"data_flow", 2, {120, 280}, 0, {120, 100}, "order"},
                          {"update_flow", 0, {180, 80}, 1, {400, 80}, "entry"},
                          {"data_flow", 0, {160, 100}, 3, {420, 285}, "checked"},
                          {"ctrl_flow", 3, {400, 310}, 2, {180, 300}, "done"}},
                         2,
                         0,
                         3},
                        "editor-dfd.png");
}

TEST(EditorScreenshotsTest, MessageGeneralizationDiagram)
{
    // Node 1 has a null name and stays unnamed. The closing -1, 2, 3 select a node instead of a
    // connector: "query" is selected and "command" is being edited.
    drawSketch<MGDArea>({{{"message_def", {260, 40}, "request"},
                          {"message_gen", {310, 180}, nullptr},
                          {"message_def", {100, 290}, "query"},
                          {"message_def", {420, 290}, "command"}},
                         {{"message_gen_conn", 0, {320, 80}, 1, {320, 180}, nullptr},
                          {"message_gen_conn", 1, {160, 181}, 2, {160, 290}, nullptr},
                          {"message_gen_conn", 1, {480, 181}, 3, {480, 290}, nullptr}},
                         -1,
                         2,
                         3},
                        "editor-mgd.png");
}

// Connector 2, the generalization from "pay by card" to "pay", is selected, and node 1, "place
// order", is being edited. The stereotype goes through the setUp callback because it has to be
// current before the connectors are made.
TEST(EditorScreenshotsTest, UseCaseDiagram)
{
    // The generalization is named by its stereotype, which the area hands to the new ones.
    drawSketch<UCDArea>({{{"ucd_actor", {40, 120}, "Customer"},
                          {"use_case", {220, 40}, "place order"},
                          {"use_case", {400, 140}, "pay"},
                          {"use_case", {400, 300}, "pay by card"}},
                         {{"und_com_assoc", 0, {70, 140}, 1, {220, 60}, nullptr},
                          {"und_com_assoc", 0, {70, 150}, 2, {400, 160}, nullptr},
                          {"use_case_gen", 3, {460, 300}, 2, {460, 180}, nullptr}},
                         2,
                         0,
                         1},
                        "editor-ucd.png", [](UCDArea &area) { area.setCurrentStereoType("extends"); });
}

TEST(EditorScreenshotsTest, ClassCommunicationDiagram)
{
    // The messages chain the nodes from 3 to 0, 0 to 1 and 1 to 2. Connector 0, "confirm", is
    // selected and node 2, "Billing", is being edited.
    drawSketch<CCDArea>({{{"ccd_class", {40, 40}, "Order"},
                          {"ccd_class_ref", {360, 40}, "Customer"},
                          {"subject", {360, 240}, "Billing"},
                          {"ccd_actor", {60, 260}, "Clerk"}},
                         {{"com_message", 0, {160, 60}, 1, {360, 60}, "confirm"},
                          {"com_message", 1, {420, 80}, 2, {420, 240}, "bill"},
                          {"com_message", 3, {90, 260}, 0, {90, 80}, "register"}},
                         0,
                         0,
                         2},
                        "editor-ccd.png");
}

TEST(EditorScreenshotsTest, ClassDiagram)
{
    AreaFixture<CADArea> fixture(640, 420);
    CADCompCollection &classes = *fixture.area().cadCollection();
    // Classes come from the class collection itself, not from fixture.node(), so they are shown
    // here explicitly. The resize comes last because it fits the symbol to its labels, whose text
    // and fold state are set just before.
    auto addClass = [&](const char *text, const FPoint &at) {
        ClassSymbol *made = classes.newClass("cad_class", at);
        made->show();
        made->nameLabel()->setText(text);
        made->setFoldState(1);
        made->resizeToLabels(1);
        return made;
    };
    ClassSymbol *customer = addClass("Customer", FPoint(40, 60));
    ClassSymbol *order = addClass("Order", FPoint(360, 60));
    ClassSymbol *item = addClass("Item", FPoint(360, 260));
    // Set before the connectors are made, so that both are created with these multiplicities
    // current.
    fixture.area().setCurrentStartMultiplicity("one");
    fixture.area().setCurrentEndMultiplicity("many");
    connect(fixture, "association", customer, FPoint(140, 75), order, FPoint(360, 75), "places");
    connect(fixture, "aggregation", order, FPoint(400, 90), item, FPoint(400, 260));
    order->select();
    firstLabelOf(item)->setEditing(true);
    savePicture(fixture, "editor-cad.png");
}

// Deriving from the area peer lets the test body call area() directly; as the first base, the peer
// is built before the test part.
struct ReadOnlyScreenshotTest : testing::AreaPeer<STDArea>, ::testing::Test {
    ReadOnlyScreenshotTest() : AreaPeer(testing::stateParts, "", 640, 400) {}
};

TEST_F(ReadOnlyScreenshotTest, ALoadedStateDiagramZoomedIn)
{
    // Stops the test on any answer but 0, as a picture of a diagram that did not load would prove
    // nothing.
    ASSERT_EQ(area().load(testing::orders()), 0);
    area().setScale(1.5f);
    // Centred after the zoom, so that the position is worked out at the scale pictured.
    area().center();
    QDir().mkpath("screenshots");
    EXPECT_TRUE(area().contents().save("screenshots/editor-std-readonly.png"));
    EXPECT_EQ(area().cursorKind() == EditorArea::crossCursor, false);
}

}  // namespace
}  // namespace pim
