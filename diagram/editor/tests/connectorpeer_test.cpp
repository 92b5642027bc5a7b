// Connector drawings saved to the repository's test peer: what the peer decoded from the save
// of a drawing kept, undone, and undone and redone, and of a flow that split another.

#include "diagram/editor/areas/dfdarea.h"
#include "diagram/editor/tests/connectorfixture.h"
#include "diagram/editor/tests/editorpeer.h"
#include "repository/content/node.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::insideOf;

// An actor and a process joined by a stored flow, and a store below.
const char *const flowParts = R"(,
       "nodes": [{"serial": 130, "type": "dfd_actor", "x": 40, "y": 40, "sizeX": 120, "sizeY": 40},
                 {"serial": 131, "type": "data_proc", "x": 300, "y": 40, "sizeX": 80, "sizeY": 80},
                 {"serial": 132, "type": "data_store", "x": 300, "y": 300, "sizeX": 90, "sizeY": 40}],
       "connectors": [{"serial": 140, "type": "data_flow", "from": 130, "to": 131, "endX": 300, "endY": 80}],
       "segments": [{"serial": 150, "type": "Segment", "connector": 140, "startX": 160, "startY": 60}],
       "labels": [{"serial": 160, "component": 130, "type": "name", "value": "Customer"}])";

// Every test starts from the stored flow 140 (actor 130 to process 131) and draws another from
// store 132 to process 131, so the checks tell old from new by these serials.
struct ConnectorPeerTest : testing::AreaPeer<DFDArea>, ::testing::Test {
    ConnectorPeerTest() : AreaPeer(flowParts, "", 700, 500) {}

    // Goes from the serial in flowParts through the peer's id to the shown component. Callers hand
    // the result straight to insideOf, so pass only serials of nodes listed there.
    EditorComponent *node(std::uint32_t serial)
    {
        return dynamic_cast<EditorComponent *>(collection().findNode(Node(testing::peerId("Node", serial))));
    }
    void click(const FPoint &at)
    {
        move(at);
        press(at);
        release(at);
    }
    // From the store over a bend at (560, 200), on the grid at (560, 208), to the process.
    void drawFlow()
    {
        // The tool comes first, as it decides what the presses start. The click on the store
        // begins the flow, the one on empty ground sets the bend and the one on the process ends
        // it.
        area().setCurrentSymbol("data_flow");
        click(insideOf(node(132)));
        click(FPoint(560, 200));
        click(insideOf(node(131)));
    }
    // Runs the work between taking the diagram for editing and saving it, and returns the last
    // save the peer received. With nothing sent the result is empty, so a check for a text that
    // must be there fails.
    std::string savedAfter(const std::function<void()> &work)
    {
        EXPECT_EQ(area().edit(testing::orders()), 0);
        work();
        EXPECT_EQ(area().save(), 0);
        const std::vector<std::string> sent = saves();
        return sent.empty() ? std::string() : sent.back();
    }
};

TEST_F(ConnectorPeerTest, AKeptDrawingIsSavedWithItsBend)
{
    const std::string kept = savedAfter([this] { drawFlow(); });
    EXPECT_NE(kept.find("type=data_flow from=Node#132 to=Node#131"), std::string::npos) << kept;
    EXPECT_NE(kept.find("startX=560 startY=208"), std::string::npos) << kept;
}

TEST_F(ConnectorPeerTest, AnUndoneDrawingSendsNoConnector)
{
    const std::string undone = savedAfter([this] {
        drawFlow();
        area().toggleUndo();
    });
    // Both searches stop at the same place only if the first connector named is the stored 140, or
    // if none is named at all.
    EXPECT_EQ(undone.find("Connector#"), undone.find("Connector#140")) << undone;
    EXPECT_EQ(undone.find("New"), std::string::npos) << undone;
}

TEST_F(ConnectorPeerTest, ARedoneDrawingSavesAsTheDrawingDid)
{
    // The first toggle undoes the drawing and the second redoes it, so the save must hold the same
    // ends and bend as a kept drawing.
    const std::string redone = savedAfter([this] {
        drawFlow();
        area().toggleUndo();
        area().toggleUndo();
    });
    EXPECT_NE(redone.find("type=data_flow from=Node#132 to=Node#131"), std::string::npos) << redone;
    EXPECT_NE(redone.find("startX=560 startY=208"), std::string::npos) << redone;
}

TEST_F(ConnectorPeerTest, AFlowOntoAnotherFlowsVertexSavesTheSplit)
{
    const std::string split = savedAfter([this] {
        drawFlow();
        // The tool is still data_flow from drawFlow. The second click repeats the point that set
        // the bend, and so lands on the vertex at (560, 208).
        click(insideOf(node(130)));
        click(FPoint(560, 200));
    });
    // The new vertex node, new1 in the save, takes three flow ends: the drawn flow is cut into 132
    // to new1 and new1 to 131, and the actor's flow ends there.
    EXPECT_NE(split.find("type=data_vertex"), std::string::npos) << split;
    EXPECT_NE(split.find("from=Node#130 to=new1"), std::string::npos) << split;
    EXPECT_NE(split.find("from=new1 to=Node#131"), std::string::npos) << split;
    EXPECT_NE(split.find("from=Node#132 to=new1"), std::string::npos) << split;
}

}  // namespace
}  // namespace pim
