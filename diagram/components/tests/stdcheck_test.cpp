// The rules of state diagrams put to small diagrams built by the state diagram's collection, as
// the editor's rule wrapper asks them: a sound diagram passes, each faulty one is refused with
// the wrapper's message.

#include "diagram/components/knowledge/checks/stdcheck.h"
#include "diagram/components/framework/editorsegment.h"
#include "diagram/components/state/stdcompcollection.h"
#include "diagram/components/tests/rulewrapper.h"
#include "diagram/components/tests/statefixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace pim {
namespace {

// One small diagram of a case.
struct StateDiagram {
    // The device is set before a component exists, since node() and connect() show what they make
    // straight away.
    StateDiagram() { collection.setDevice(&device); }

    EditorComponent *node(const char *type, const FPoint &at)
    {
        EditorComponent *made = collection.newNode(type, at);
        made->show();
        return made;
    }
    EditorConnector *connect(const char *type, EditorComponent *from, EditorComponent *to)
    {
        EditorConnector *made = collection.newConnector(type, FPoint(), from, to);
        made->show();
        return made;
    }
    // Makes a node on a host and, unlike node() and connect(), does not show it here. The host is
    // the second argument here but the last one in the collection's call.
    EditorComponent *place(const char *type, EditorComponent *host, const FPoint &at)
    {
        return collection.newConnectedNode(type, at, host);
    }

    // The collection is given this device's address, so the device is declared first: members are
    // destroyed in reverse order, and the device then outlives the collection.
    GrRecordingDevice device;
    STDCompCollection collection{testing::testResources(), &testing::thickTestPen};
};

struct STDCheckTest : testing::ComponentFixture {};

TEST_F(STDCheckTest, SmallDiagramsAreRefusedWithTheWrappersMessages)
{
    using namespace testing::rulemessages;
    // The refusals are compared as a whole list, so a missing one, an extra one or another order
    // fails the case. An empty list means that the diagram passes.
    const struct {
        const char *diagram;
        std::function<void(StateDiagram &)> build;
        std::vector<int> refusals;
    } cases[] = {
        {"sound: start, states, a super state with history and a region, an event message",
         [](StateDiagram &t) {
             EditorComponent *start = t.node("start_state", FPoint(0, 0));
             EditorComponent *idle = t.node("state", FPoint(100, 0));
             EditorComponent *done = t.node("final_state", FPoint(300, 0));
             EditorComponent *busy = t.node("super_state", FPoint(100, 200));
             EditorComponent *fork = t.node("hor_compl_trans", FPoint(400, 100));
             EditorComponent *target = t.node("std_class", FPoint(500, 0));
             t.connect("transition", start, idle);
             // Kept because the event message below starts at this transition's first segment; the
             // same message starting at a state is refused in a later case.
             EditorConnector *leaving = t.connect("transition", idle, done);
             t.connect("transition", idle, fork);
             t.connect("transition", fork, busy);
             EditorComponent *history = t.place("history_state", busy, FPoint(110, 250));
             t.place("state_region", busy, FPoint(200, 300));
             t.connect("transition", history, idle);
             t.connect("event_msg", leaving->firstSegment(), target);
         },
         {}},
        {"a transition into a start state",
         [](StateDiagram &t) {
             // C++ leaves open which of the two nodes is made first. The expected list names no
             // component, so either order gives the same result.
             t.connect("transition", t.node("state", FPoint(0, 0)), t.node("start_state", FPoint(200, 0)));
         },
         {mayNotConnect}},
        {"a transition out of a final state",
         [](StateDiagram &t) {
             t.connect("transition", t.node("final_state", FPoint(0, 0)), t.node("state", FPoint(200, 0)));
         },
         {mayNotStart}},
        {"an event message from a state",
         [](StateDiagram &t) {
             t.connect("event_msg", t.node("state", FPoint(0, 0)), t.node("std_class", FPoint(200, 0)));
         },
         {mayNotStart}},
        {"two history states in one super state",
         [](StateDiagram &t) {
             EditorComponent *busy = t.node("super_state", FPoint(0, 0));
             t.place("history_state", busy, FPoint(10, 50));
             t.place("history_state", busy, FPoint(50, 50));
             // A second super state with one history state must not be refused. Three history
             // states thus give a single refusal: the rule counts within a super state, and the
             // surplus is reported once.
             t.place("history_state", t.node("super_state", FPoint(300, 0)), FPoint(310, 50));
         },
         {onlyOneAllowed}},
        {"a region on a plain state",
         [](StateDiagram &t) { t.place("state_region", t.node("state", FPoint(0, 0)), FPoint(10, 20)); },
         {mayNotPlace}},
        {"a region outside its super state",
         [](StateDiagram &t) { t.place("state_region", t.node("super_state", FPoint(0, 0)), FPoint(400, 400)); },
         {mustLieInside}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.diagram);
        // Built anew for each case, so a case cannot be refused for what an earlier one left
        // behind.
        StateDiagram diagram;
        c.build(diagram);
        EXPECT_EQ(testing::ruleRefusals(diagram.collection, STDCheck()), c.refusals);
    }
}

}  // namespace
}  // namespace pim
