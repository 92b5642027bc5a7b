// Pictures of each kind's area as the user sees it: a small diagram with a selection and a label
// in its editing display, and a loaded read-only diagram zoomed in.

#include "diagram/components/framework/editorlabel.h"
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
