// Pictures of connectors being drawn in each kind's area: the loose end at the pointer after a
// bend, a flow started on another flow's vertex, a rake with its new hub, messages drawn on a
// link and between lifelines.

#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/ccdarea.h"
#include "diagram/editor/areas/codarea.h"
#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/areas/etdarea.h"
#include "diagram/editor/areas/mgdarea.h"
#include "diagram/editor/areas/stdarea.h"
#include "diagram/editor/areas/ucdarea.h"
#include "diagram/editor/tests/connectorfixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::AreaFixture;
using testing::insideOf;

// Gives the component's first label a text and carries the change through to the layout. A
// component without labels is left as it is.
void nameComponent(EditorComponent *component, const char *text)
{
    const VtList<FILabel> &labels = component->fiComponent()->labels();
    auto *label = labels.isEmpty() ? nullptr : dynamic_cast<EditorLabel *>(labels.first());
    if (!label) return;
    label->setText(text);
    // The component hears of the edit before its layout is updated, and a graph node then places
    // its labels by that layout. Other components skip the last step.
    component->labelEdited(label);
    component->updateLabelLayout();
    if (auto *node = rttiCast<EGraphNode>(component)) node->placeLabels();
}

// Members of the base are reached through this-> because the base depends on the template
// parameter, and an unqualified name would not be looked up in it.
template <class Kind> struct Sketch : AreaFixture<Kind> {
    Sketch() : AreaFixture<Kind>(640, 400) {}
    EditorComponent *named(const char *type, const FPoint &at, const char *text)
    {
        EditorComponent *made = this->node(type, at);
        nameComponent(made, text);
        return made;
    }
    // One full click. The move comes before the press so that the pointer is already at the point
    // when the button goes down.
    void click(const FPoint &at)
    {
        this->move(at);
        this->press(at);
        this->release(at);
    }
    // The drawing as it stands, the pointer at the point.
    void save(const FPoint &pointer, const char *file)
    {
        // The last motion carries the loose end to the pointer. No press follows, so the connector
        // stays unfinished in the picture.
        this->move(pointer);
        // The picture is of a drawing in progress, so a command must still be running. This fails
        // if an earlier click ended the drawing or never started it.
        EXPECT_NE(this->area().currentCommand(), nullptr) << file;
        this->collection().layoutAll();
        this->area().redrawAll();
        // Saving an image does not create its directory. The path is relative to the working
        // directory of the test run, and mkpath also succeeds when the directory exists.
        QDir().mkpath("screenshots");
        EXPECT_TRUE(this->area().contents().save(QString("screenshots/") + file));
    }
};

// From the first node over a bend toward the second, the end loose before it.
template <class Kind> void drawTwoNodes(const char *nodeType, const char *tool, const char *file,
                                        const char *first = "first", const char *second = "second")
{
    Sketch<Kind> sketch;
    EditorComponent *from = sketch.named(nodeType, FPoint(80, 80), first);
    EditorComponent *to = sketch.named(nodeType, FPoint(420, 240), second);
    sketch.area().setCurrentSymbol(tool);
    sketch.click(insideOf(from));
    sketch.click(FPoint(300, 100));
    // insideOf lies 6 units right of the left edge, so 40 less puts the pointer 34 units left of
    // the second node, and 40 below its half height. The end stays loose instead of landing on the
    // node.
    sketch.save(FPoint(insideOf(to).x - 40, insideOf(to).y + 40), file);
}

TEST(ConnectorScreenshots, EachKindDrawsAConnectorWithABend)
{
    // The tool must belong to the area's kind and accept the node type at its start; otherwise no
    // command runs and save reports it under the picture's file name.
    drawTwoNodes<STDArea>("state", "transition", "editor-std-connector.png", "idle", "busy");
    drawTwoNodes<CODArea>("instance", "link", "editor-cod-connector.png", "shop", "bank");
    drawTwoNodes<CCDArea>("ccd_class", "com_message", "editor-ccd-connector.png", "Order", "Invoice");
    drawTwoNodes<UCDArea>("use_case", "use_case_gen", "editor-ucd-connector.png", "pay", "pay by card");
}

TEST(ConnectorScreenshots, AFlowDrawnFromAnotherFlowsVertex)
{
    Sketch<DFDArea> sketch;
    EditorComponent *process = sketch.named("data_proc", FPoint(60, 60), "check");
    EditorComponent *store = sketch.named("data_store", FPoint(460, 60), "Orders");
    EditorComponent *actor = sketch.named("dfd_actor", FPoint(420, 300), "Customer");
    EditorConnector *flow = sketch.connect("data_flow", process, store, FPoint(140, 100), FPoint(460, 80));
    // The bend gives the flow a vertex at (300, 200). The first click below must use the same
    // point, since the new flow is to start on that vertex and not on a node.
    sketch.bend(flow, FPoint(300, 200));
    sketch.area().setCurrentSymbol("data_flow");
    sketch.click(FPoint(300, 200));
    sketch.click(FPoint(300, 330));
    // The pointer stops 24 units left of the actor's edge (6 - 30), close to the node but not on
    // it.
    sketch.save(insideOf(actor) + FPoint(-30, 10), "editor-dfd-connector.png");
}

TEST(ConnectorScreenshots, RakesWithTheirNewHubs)
{
    {
        // Each block has its own sketch, so the first area is gone before the next kind's is
        // built.
        Sketch<CADArea> sketch;
        EditorComponent *general = sketch.named("cad_class", FPoint(240, 40), "Payment");
        EditorComponent *left = sketch.named("cad_class", FPoint(60, 240), "Card");
        sketch.named("cad_class", FPoint(420, 240), "Cash");
        sketch.area().setCurrentSymbol("generalization_conn");
        // The start lies 56 units from the left edge of the general class and 40 below its half
        // height.
        sketch.click(insideOf(general) + FPoint(50, 40));
        // The pointer stays 70 units above the half height of the left class, so the rake is
        // pictured before it reaches a class below.
        sketch.save(insideOf(left) + FPoint(50, -70), "editor-cad-connector.png");
    }
    {
        Sketch<MGDArea> sketch;
        EditorComponent *general = sketch.named("message_def", FPoint(240, 40), "request");
        EditorComponent *left = sketch.named("message_def", FPoint(60, 260), "order");
        sketch.area().setCurrentSymbol("message_gen_conn");
        sketch.click(insideOf(general) + FPoint(50, 0));
        // The same with message definitions: the pointer is 56 units in from the left edge of the
        // lower node and 30 above its half height, with the drawing still open.
        sketch.save(insideOf(left) + FPoint(60, -30), "editor-mgd-connector.png");
    }
}

TEST(ConnectorScreenshots, MessagesOnALinkAndBetweenLifelines)
{
    {
        Sketch<CODArea> sketch;
        EditorComponent *shop = sketch.named("instance", FPoint(80, 80), "shop");
        EditorComponent *bank = sketch.named("instance", FPoint(420, 80), "bank");
        EditorConnector *link = sketch.connect("link", shop, bank, FPoint(200, 100), FPoint(420, 100));
        // The message is a connected node: it sits on a segment of the link, not on the diagram
        // itself, so the link has to exist first.
        sketch.connectedNode("cod_message", link->firstSegment(), FPoint(300, 80));
        EditorComponent *clerk = sketch.named("instance", FPoint(240, 260), "clerk");
        sketch.area().setCurrentSymbol("link");
        sketch.click(insideOf(clerk));
        // The link runs at about y = 100 and the clerk is placed at y = 260, so the pointer at 160
        // leaves the new link's end loose between them.
        sketch.save(FPoint(300, 160), "editor-cod-message-connector.png");
    }
    {
        Sketch<ETDArea> sketch;
        EditorComponent *shop = sketch.named("etd_object", FPoint(120, 40), "shop");
        sketch.named("etd_object", FPoint(420, 40), "bank");
        sketch.area().setCurrentSymbol("etd_event");
        // A lifeline runs below the middle of its object, so the start takes the centre's x and a
        // y well below the object's top at 40. insideOf would give a point near the left edge.
        sketch.click(FPoint(rttiCast<EGraphNode>(shop)->center().x, 160));
        sketch.save(FPoint(380, 170), "editor-etd-connector.png");
    }
}

}  // namespace
}  // namespace pim
