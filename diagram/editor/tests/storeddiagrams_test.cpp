// Stored diagrams that no user made, and some that users do make, opened for editing against the
// repository's test peer and saved: the peer names what each save did to the parts it held, and
// nothing is deleted, retyped, resized, renamed, saved twice or left without its end unless the
// user changed it.

#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/codarea.h"
#include "diagram/editor/areas/etdarea.h"
#include "diagram/editor/areas/ucdarea.h"
#include "diagram/editor/tests/editorpeer.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace pim {
namespace {

using wire::raisedNumbers;

template <class Kind> struct StoredPeer : testing::AreaPeer<Kind> {
    explicit StoredPeer(const char *parts) : testing::AreaPeer<Kind>(parts) {}

    // The diagram opened for editing: "" or what went wrong.
    std::string edit()
    {
        if (this->area().edit(testing::orders()) != 0) return "edit failed";
        const std::vector<int> pending = raisedNumbers();
        return pending.empty() ? "" : "edit left message " + std::to_string(pending.front());
    }
    // Everything moved by the user's drag.
    void moveEverything()
    {
        this->move(FPoint(200, 200));
        this->area().selectAll();
        ASSERT_EQ(this->area().moveSelection(), 0);
        this->move(FPoint(240, 240));
        this->release(FPoint(240, 240));
    }
    void place(const char *tool, const FPoint &at)
    {
        this->area().setCurrentSymbol(tool);
        this->move(at);
        this->press(at);
        this->release(at);
    }
    // What the last save did to the parts the repository held.
    std::string saved()
    {
        if (this->area().save() != 0) return "save failed";
        const std::vector<std::string> found = this->alterations();
        return found.empty() ? "nothing saved" : found.back();
    }
};

const char *const strayAssociation = R"(,
       "nodes": [{"serial": 130, "type": "cad_class", "x": 0, "y": 0, "sizeX": 40, "sizeY": 20}],
       "connectors": [{"serial": 140, "type": "association", "from": 999, "to": 130, "endX": 0, "endY": 10}],
       "segments": [{"serial": 150, "type": "Segment", "connector": 140, "startX": 200, "startY": 10}])";

const char *const strayTransition = R"(,
       "nodes": [{"serial": 130, "type": "state", "x": 100, "y": 100, "sizeX": 120, "sizeY": 60}],
       "connectors": [{"serial": 140, "type": "transition", "from": 999, "to": 130, "endX": 100, "endY": 120}],
       "segments": [{"serial": 150, "type": "Segment", "connector": 140, "startX": 0, "startY": 120}])";

// The class diagram asks the server for the state of its association's start, which this server
// does not know: the edit fails and quits. The state diagram asks nothing: it opens and a move of
// everything keeps the stored start.
TEST(StoredDiagramsTest, AConnectorWhoseEndIsNotInTheDiagramKeepsItsStoredEnd)
{
    {
        StoredPeer<CADArea> peer(strayAssociation);
        EXPECT_EQ(peer.edit(), "edit failed");
        EXPECT_EQ(peer.area().readOnly(), 1);
        EXPECT_TRUE(peer.area().graph().isNull());
    }
    StoredPeer<STDArea> peer(strayTransition);
    ASSERT_EQ(peer.edit(), "");
    peer.moveEverything();
    EXPECT_EQ(peer.saved(), "");
}

// Its two records would be saved as two conflicting changes of one class.
TEST(StoredDiagramsTest, AReplyNamingAPartTwiceIsRefused)
{
    StoredPeer<CADArea> peer(R"(,
       "nodes": [{"serial": 130, "type": "cad_class", "x": 0, "y": 0, "sizeX": 40, "sizeY": 20},
                 {"serial": 130, "type": "cad_class", "x": 100, "y": 0, "sizeX": 60, "sizeY": 20}])");
    EXPECT_EQ(peer.area().edit(testing::orders()), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{112311, 112149}));
    EXPECT_TRUE(peer.area().graph().isNull());
}

// The user places a note beside stored actors of other sizes than a new one's, and saves.
TEST(StoredDiagramsTest, ANoteBesideStoredActorsLeavesTheirSizes)
{
    {
        StoredPeer<UCDArea> peer(R"(,
       "nodes": [{"serial": 130, "type": "ucd_actor", "x": 100, "y": 100, "sizeX": 40, "sizeY": 70}])");
        ASSERT_EQ(peer.edit(), "");
        peer.place("note", FPoint(400, 400));
        EXPECT_EQ(peer.saved(), "");
    }
    StoredPeer<CODArea> peer(R"(,
       "nodes": [{"serial": 130, "type": "cod_actor", "x": 100, "y": 100, "sizeX": 30, "sizeY": 60}])");
    ASSERT_EQ(peer.edit(), "");
    peer.place("note", FPoint(400, 400));
    EXPECT_EQ(peer.saved(), "");
}

// Nothing changes between the two saves of a sequence diagram.
TEST(StoredDiagramsTest, ASecondSaveOfASequenceDiagramSendsNothing)
{
    StoredPeer<ETDArea> peer(R"(,
       "nodes": [{"serial": 130, "type": "etd_object", "x": 100, "y": 100, "sizeX": 3, "sizeY": 200}],
       "labels": [{"serial": 170, "component": 130, "type": "name_type", "value": "a:Order"}],
       "itemRefs": [{"serial": 180, "label": 170, "begin": 2, "length": 5, "spacedName": "Order", "type": "cl",
                     "scope": "scopePhase", "item": 500}])");
    ASSERT_EQ(peer.edit(), "");
    peer.place("note", FPoint(400, 400));
    EXPECT_EQ(peer.saved(), "");
    peer.area().markModified();
    EXPECT_EQ(peer.saved(), "");
    EXPECT_NE(peer.saves().back().find("itemRefs:  |"), std::string::npos) << peer.saves().back();
}

// Regions stored on a region, on themselves or on each other, and one on a plain state; the
// user moves everything.
TEST(StoredDiagramsTest, RegionsOnSomethingElseThanASuperStateKeepTheirSizes)
{
    StoredPeer<STDArea> peer(R"(,
       "nodes": [{"serial": 130, "type": "state", "x": 100, "y": 100, "sizeX": 120, "sizeY": 60}],
       "connectedNodes": [{"serial": 150, "type": "state_region", "from": 150, "x": 300, "y": 100,
                           "sizeX": 200, "sizeY": 100},
                          {"serial": 151, "type": "state_region", "from": 152, "x": 300, "y": 300,
                           "sizeX": 200, "sizeY": 100},
                          {"serial": 152, "type": "state_region", "from": 151, "x": 300, "y": 500,
                           "sizeX": 200, "sizeY": 100},
                          {"serial": 153, "type": "state_region", "from": 130, "x": 100, "y": 100,
                           "sizeX": 120, "sizeY": 60}])");
    ASSERT_EQ(peer.edit(), "");
    peer.moveEverything();
    EXPECT_EQ(peer.saved(), "");
}

}  // namespace
}  // namespace pim
