// Pictures of each kind's area as the user sees it: a small diagram with a selection and a label
// in its editing display, and a loaded read-only diagram zoomed in.

#include "diagram/components/cadcompcollection.h"
#include "diagram/components/classsymbol.h"
#include "diagram/components/editorlabel.h"
#include "diagram/editor/cadarea.h"
#include "diagram/editor/ccdarea.h"
#include "diagram/editor/dfdarea.h"
#include "diagram/editor/mgdarea.h"
#include "diagram/editor/ucdarea.h"
#include "diagram/editor/tests/editorpeer.h"

#include <QDir>

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::AreaFixture;

EditorLabel *firstLabelOf(EditorComponent *component)
{
    const VtList<FILabel> &labels = component->fiComponent()->labels();
    return labels.isEmpty() ? nullptr : dynamic_cast<EditorLabel *>(labels.first());
}

void name(EditorComponent *component, const char *text)
{
    EditorLabel *label = firstLabelOf(component);
    if (!label) return;
    label->setText(text);
    component->labelEdited(label);
    component->updateLabelLayout();
    // As the insert commands do: a node's labels stand where it is before the diagram is centred.
    if (auto *node = rttiCast<EGraphNode>(component)) node->placeLabels();
}

// A connector with its first line's name.
template <class Kind>
EditorConnector *connect(AreaFixture<Kind> &fixture, const char *type, EditorComponent *from, const FPoint &start,
                         EditorComponent *to, const FPoint &end, const char *text = nullptr)
{
    EditorConnector *made = fixture.connect(type, from, to, start, end);
    if (text && made) name(made->headSegment(), text);
    return made;
}

template <class Kind> void savePicture(AreaFixture<Kind> &fixture, const char *file)
{
    fixture.collection().layoutAll();
    fixture.area().center();
    fixture.area().redrawAll();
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
    fixture.bend(go, FPoint(310, 180));
    fixture.connect("transition", start, idle, FPoint(54, 120), FPoint(100, 120));
    fixture.connectedNode("history_state", super, FPoint(120, 290));
    name(super, "working");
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
    EditorConnector *order = fixture.connect("etd_event", customer, shop, FPoint(101.5f, 150), FPoint(301.5f, 150));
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

TEST(EditorScreenshotsTest, DataFlowDiagram)
{
    AreaFixture<DFDArea> fixture(640, 420);
    EditorComponent *check = fixture.node("data_proc", FPoint(60, 60));
    EditorComponent *orders = fixture.node("data_store", FPoint(400, 60));
    EditorComponent *customer = fixture.node("dfd_actor", FPoint(60, 280));
    EditorComponent *ship = fixture.node("data_proc", FPoint(400, 280));
    name(check, "check order");
    name(orders, "Orders");
    name(customer, "Customer");
    name(ship, "ship");
    connect(fixture, "data_flow", customer, FPoint(120, 280), check, FPoint(120, 100), "order");
    connect(fixture, "update_flow", check, FPoint(180, 80), orders, FPoint(400, 80), "entry");
    EditorConnector *sent = connect(fixture, "data_flow", check, FPoint(160, 100), ship, FPoint(420, 285), "checked");
    connect(fixture, "ctrl_flow", ship, FPoint(400, 310), customer, FPoint(180, 300), "done");
    sent->select();
    firstLabelOf(ship)->setEditing(true);
    savePicture(fixture, "editor-dfd.png");
}

TEST(EditorScreenshotsTest, MessageGeneralizationDiagram)
{
    AreaFixture<MGDArea> fixture(640, 420);
    EditorComponent *request = fixture.node("message_def", FPoint(260, 40));
    EditorComponent *bar = fixture.node("message_gen", FPoint(310, 180));
    EditorComponent *query = fixture.node("message_def", FPoint(100, 290));
    EditorComponent *command = fixture.node("message_def", FPoint(420, 290));
    name(request, "request");
    name(query, "query");
    name(command, "command");
    fixture.connect("message_gen_conn", request, bar, FPoint(320, 80), FPoint(320, 180));
    fixture.connect("message_gen_conn", bar, query, FPoint(160, 181), FPoint(160, 290));
    fixture.connect("message_gen_conn", bar, command, FPoint(480, 181), FPoint(480, 290));
    query->select();
    firstLabelOf(command)->setEditing(true);
    savePicture(fixture, "editor-mgd.png");
}

TEST(EditorScreenshotsTest, UseCaseDiagram)
{
    AreaFixture<UCDArea> fixture(640, 420);
    EditorComponent *customer = fixture.node("ucd_actor", FPoint(40, 120));
    EditorComponent *place = fixture.node("use_case", FPoint(220, 40));
    EditorComponent *pay = fixture.node("use_case", FPoint(400, 140));
    EditorComponent *card = fixture.node("use_case", FPoint(400, 300));
    name(customer, "Customer");
    name(place, "place order");
    name(pay, "pay");
    name(card, "pay by card");
    fixture.connect("und_com_assoc", customer, place, FPoint(70, 140), FPoint(220, 60));
    fixture.connect("und_com_assoc", customer, pay, FPoint(70, 150), FPoint(400, 160));
    fixture.area().setCurrentStereoType("extends");
    EditorConnector *extends = fixture.connect("use_case_gen", card, pay, FPoint(460, 300), FPoint(460, 180));
    extends->select();
    firstLabelOf(place)->setEditing(true);
    savePicture(fixture, "editor-ucd.png");
}

TEST(EditorScreenshotsTest, ClassDiagram)
{
    AreaFixture<CADArea> fixture(640, 420);
    CADCompCollection &classes = *fixture.area().cadCollection();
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
    fixture.area().setCurrentStartMultiplicity("one");
    fixture.area().setCurrentEndMultiplicity("many");
    connect(fixture, "association", customer, FPoint(140, 75), order, FPoint(360, 75), "places");
    connect(fixture, "aggregation", order, FPoint(400, 90), item, FPoint(400, 260));
    order->select();
    firstLabelOf(item)->setEditing(true);
    savePicture(fixture, "editor-cad.png");
}

TEST(EditorScreenshotsTest, ClassCommunicationDiagram)
{
    AreaFixture<CCDArea> fixture(640, 420);
    EditorComponent *order = fixture.node("ccd_class", FPoint(40, 40));
    EditorComponent *customer = fixture.node("ccd_class_ref", FPoint(360, 40));
    EditorComponent *billing = fixture.node("subject", FPoint(360, 240));
    EditorComponent *clerk = fixture.node("ccd_actor", FPoint(60, 260));
    name(order, "Order");
    name(customer, "Customer");
    name(billing, "Billing");
    name(clerk, "Clerk");
    EditorConnector *confirm =
        connect(fixture, "com_message", order, FPoint(160, 60), customer, FPoint(360, 60), "confirm");
    connect(fixture, "com_message", customer, FPoint(420, 80), billing, FPoint(420, 240), "bill");
    connect(fixture, "com_message", clerk, FPoint(90, 260), order, FPoint(90, 80), "register");
    confirm->select();
    firstLabelOf(billing)->setEditing(true);
    savePicture(fixture, "editor-ccd.png");
}

struct ReadOnlyScreenshotTest : testing::AreaPeer<STDArea>, ::testing::Test {
    ReadOnlyScreenshotTest() : AreaPeer(testing::stateParts, "", 640, 400) {}
};

TEST_F(ReadOnlyScreenshotTest, ALoadedStateDiagramZoomedIn)
{
    ASSERT_EQ(area().load(testing::orders()), 0);
    area().setScale(1.5f);
    area().center();
    QDir().mkpath("screenshots");
    EXPECT_TRUE(area().contents().save("screenshots/editor-std-readonly.png"));
    EXPECT_EQ(area().cursorKind() == EditorArea::crossCursor, false);
}

}  // namespace
}  // namespace pim
