// The diagram print-outs on stored diagrams of the repository's test peer, printed on a
// recording device: the refusals before a diagram, two diagrams in turn, the collaboration
// diagram's underlined names, black on white even when selected, and a failing load.

#include "diagram/components/framework/editorcomponent.h"
#include "diagram/image/tests/propinfopeer.h"
#include "foundation/messages/exceptionhandler.h"
#include "orb/tests/wirefixture.h"
#include "print/printouts/cadprintout.h"
#include "print/printouts/ccdprintout.h"
#include "print/printouts/codprintout.h"
#include "print/printouts/dfdprintout.h"
#include "print/printouts/etdprintout.h"
#include "print/printouts/mgdprintout.h"
#include "print/printouts/stdprintout.h"
#include "print/tests/recordingprintdevice.h"
#include "print/printouts/ucdprintout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace pim {
namespace {

using testing::peerId;

// Two data flow diagrams (graphs 100 and 200) and a collaboration diagram (graph 300).
std::string printedScenario()
{
    // Labels belong to nodes by serial: 120, "check", names node 110. The graphs differ in what
    // the tests count: 100 has two nodes, 200 has one with the single text "archive". No diagram
    // has serial 999.
    return std::string("{") + testing::peerImplementations + R"json(, "rules": [],
  "repository": {
    "implementation": 196609,
    "corporate": {"name": "ACME", "projects": [{"name": "billing"}]},
    "diagrams": [
      {"serial": 100, "name": "orders", "project": 3, "file": {"serial": 101, "name": "orders"},
       "nodes": [{"serial": 110, "type": "data_proc", "x": 10, "y": 20, "sizeX": 80, "sizeY": 40},
                 {"serial": 111, "type": "data_proc", "x": 300, "y": 20, "sizeX": 80, "sizeY": 40}],
       "labels": [{"serial": 120, "component": 110, "type": "name", "value": "check"},
                  {"serial": 121, "component": 111, "type": "name", "value": "ship"}]},
      {"serial": 200, "name": "archive", "project": 3, "file": {"serial": 201, "name": "archive"},
       "nodes": [{"serial": 210, "type": "data_store", "x": 40, "y": 40, "sizeX": 90, "sizeY": 30}],
       "labels": [{"serial": 220, "component": 210, "type": "name", "value": "archive"}]},
      {"serial": 300, "name": "meeting", "project": 3, "file": {"serial": 301, "name": "meeting"},
       "nodes": [{"serial": 310, "type": "instance", "x": 0, "y": 0, "sizeX": 120, "sizeY": 40}],
       "labels": [{"serial": 320, "component": 310, "type": "name_type", "value": "a : Person"}]}]
  }})json";
}

// Serves the scenario to the print-outs. These tests have no fixture class, so the peer's
// destructor clears the messages a test may leave for the next one. A test declares it first, so
// that it outlives the print-out that loads from it.
struct PrintOutPeer : testing::PropertyPeer {
    PrintOutPeer() : PropertyPeer(Scenario{printedScenario()}) {}
    ~PrintOutPeer() { ExceptionHandler::current()->clear(); }
    static Graph graph(std::uint32_t serial) { return Graph(peerId("Graph", serial)); }
};

// The texts printed, in order.
std::vector<std::string> textsOf(const RecordingPrintDevice &device)
{
    // Each view is copied into a string, so the result does not depend on the device afterwards.
    std::vector<std::string> texts;
    for (const GrRecordedCall &call : device.calls())
        if (call.kind == GrRecordedCall::Text) texts.emplace_back(call.text.view());
    return texts;
}

TEST(DiagramPrintOutTest, EveryKindRefusesToPrepareWithoutADiagramAndPrintsNothing)
{
    // Factories rather than finished objects, because constructing one can itself raise messages.
    // Each is made inside the loop, where those can be cleared before prepare() is tested.
    const std::function<std::unique_ptr<DiagramPrintOut>()> kinds[] = {
        [] { return std::make_unique<CADPrintOut>(); }, [] { return std::make_unique<CCDPrintOut>(); },
        [] { return std::make_unique<CODPrintOut>(); }, [] { return std::make_unique<DFDPrintOut>(); },
        [] { return std::make_unique<ETDPrintOut>(); }, [] { return std::make_unique<MGDPrintOut>(); },
        [] { return std::make_unique<STDPrintOut>(); }, [] { return std::make_unique<UCDPrintOut>(); },
    };
    for (const auto &make : kinds) {
        std::unique_ptr<DiagramPrintOut> printOut = make();
        // Without a client context the class diagram's collection has no level to read.
        ExceptionHandler::current()->clear();
        RecordingPrintDevice device;
        ASSERT_NE(printOut->collection(), nullptr);
        EXPECT_EQ(printOut->picture(), printOut->collection());
        EXPECT_EQ(printOut->prepare(device), -1);
        // Compares the whole list, so the refusal must raise this one message and nothing besides.
        EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{260004});
        ExceptionHandler::current()->clear();
        EXPECT_TRUE(device.calls().empty());
        // A refused prepare() must not leave the caller's device suspended.
        EXPECT_FALSE(device.isSuspended());
    }
}

TEST(DiagramPrintOutTest, TwoDiagramsInTurnPrintOnlyTheSecondsComponents)
{
    PrintOutPeer peer;
    DFDPrintOut printOut;
    RecordingPrintDevice device;
    printOut.setDiagram(PrintOutPeer::graph(100));
    ASSERT_EQ(printOut.prepare(device), 0);
    EXPECT_EQ(printOut.collection()->componentCount(), 2);
    printOut.setDiagram(PrintOutPeer::graph(200));
    ASSERT_EQ(printOut.prepare(device), 0);
    // One and not three: the second prepare() replaces the components of graph 100 instead of
    // adding to them.
    EXPECT_EQ(printOut.collection()->componentCount(), 1);
    // Nothing reached the device while the diagram loaded, and the collection has no device of
    // its own afterwards.
    EXPECT_TRUE(device.calls().empty());
    EXPECT_EQ(printOut.collection()->device(), nullptr);
    ASSERT_EQ(printOut.print(device), 0);
    // "check" and "ship" of graph 100 would show up here if anything of the first diagram were
    // still drawn.
    EXPECT_EQ(textsOf(device), std::vector<std::string>{"archive"});
    EXPECT_TRUE(wire::raisedNumbers().empty());
}

TEST(DiagramPrintOutTest, AFailedLoadLeavesAnEmptyImageAndTheCollectionsDevice)
{
    PrintOutPeer peer;
    DFDPrintOut printOut;
    RecordingPrintDevice device;
    printOut.setDiagram(PrintOutPeer::graph(100));
    // A successful load comes first, so that the failing one has two components to remove;
    // otherwise the count of 0 below would prove nothing.
    ASSERT_EQ(printOut.prepare(device), 0);
    printOut.setDiagram(PrintOutPeer::graph(999));
    EXPECT_EQ(printOut.prepare(device), -1);
    EXPECT_FALSE(wire::raisedNumbers().empty());
    ExceptionHandler::current()->clear();
    EXPECT_EQ(printOut.collection()->componentCount(), 0);
    EXPECT_EQ(printOut.collection()->device(), nullptr);
    // The failing path, too, has to end any suspension it began, or the caller would get back a
    // device in a different state.
    EXPECT_FALSE(device.isSuspended());
}

TEST(DiagramPrintOutTest, ACollaborationDiagramUnderlinesItsNamesInTheNormalFont)
{
    PrintOutPeer peer;
    CODPrintOut printOut;
    RecordingPrintDevice device;
    // The expected font is the normal one with just the underline changed, so a difference in
    // family, size or style fails the comparison as well.
    FontSpec underlined = printOut.normalStyle().font;
    underlined.underline = 1;
    EXPECT_EQ(printOut.underlinedStyle().font, underlined);
    printOut.setDiagram(PrintOutPeer::graph(300));
    ASSERT_EQ(printOut.prepare(device), 0);
    ASSERT_EQ(printOut.print(device), 0);
    // A set, because what matters is which texts are underlined and not how often or in what order
    // they are drawn. The whole font is compared, so text underlined in some other font would be
    // missed here and fail the test.
    std::set<std::string> underlinedTexts;
    for (const GrRecordedCall &call : device.calls())
        if (call.kind == GrRecordedCall::Text && call.font == underlined) underlinedTexts.emplace(call.text.view());
    EXPECT_EQ(underlinedTexts, std::set<std::string>{"a : Person"});
    // A new normal style brings its underlined copy along.
    const FontColor courier(FontSpec(String("Courier New-normal-12-0")), Color(0, 0, 0), Color(255, 255, 255));
    // Set after printing, to show that the underlined style is derived anew and does not stay with
    // the font it had at construction.
    printOut.setTextStyle(courier);
    EXPECT_EQ(printOut.normalStyle(), courier);
    EXPECT_EQ(printOut.underlinedStyle().font.family, courier.font.family);
    EXPECT_EQ(printOut.underlinedStyle().font.underline, 1);
}

TEST(DiagramPrintOutTest, EvenASelectionPrintsBlackOnWhiteAndTheNextPrepareDropsIt)
{
    PrintOutPeer peer;
    DFDPrintOut printOut;
    printOut.setDiagram(PrintOutPeer::graph(100));
    // One device for each printing, so that the recordings can be compared whole.
    RecordingPrintDevice unselected, selected, again;
    ASSERT_EQ(printOut.prepare(unselected), 0);
    ASSERT_EQ(printOut.print(unselected), 0);
    // The selection is made after prepare(), which loads the components anew, and print() follows
    // without another prepare(), so the components are still selected when drawn.
    for (int index = 0; index < printOut.collection()->componentCount(); ++index)
        printOut.collection()->componentAt(index)->select();
    ASSERT_EQ(printOut.print(selected), 0);
    const Color black(0, 0, 0), white(255, 255, 255);
    for (const GrRecordedCall &call : selected.calls()) {
        // All four colours of each call are checked, whether or not that kind of call uses them.
        for (const Color &color : {call.pen.color, call.brush.color, call.foreground, call.background})
            EXPECT_TRUE(color == black || color == white) << call.describe();
    }
    ASSERT_EQ(printOut.prepare(again), 0);
    ASSERT_EQ(printOut.print(again), 0);
    // Equal descriptions mean that the reloaded diagram draws exactly as before the selection.
    EXPECT_EQ(again.describe(), unselected.describe());
}

}  // namespace
}  // namespace pim
