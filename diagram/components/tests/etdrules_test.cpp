// The rules of sequence diagrams over small diagrams built by the collection, asked as the
// editor's rule wrapper asks them; each test's diagram and the messages it is refused.

#include "diagram/components/knowledge/checks/etdcheck.h"
#include "diagram/components/tests/collectionfixture.h"
#include "diagram/components/tests/rulewrapper.h"
#include "diagram/components/tests/sequencefixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::ruleRefusals;

// A diagram drawn on a collection of its own.
struct Diagram {
    explicit Diagram(testing::SequenceResources &r)
        : collection(r.resources, &r.underlined, &r.underlinedEdit, &r.initiatorPen, &r.terminationPen)
    {}
    EditorComponent *node(const char *type, float x)
    {
        EditorComponent *made = collection.newNode(type, FPoint(x, 100));
        made->show();
        return made;
    }
    EditorConnector *join(const char *type, EditorComponent *from, EditorComponent *to)
    {
        EditorConnector *made = collection.newConnector(type, FPoint(0, 150), from, to);
        made->show();
        return made;
    }
    // A node of a type that sequence diagrams do not make, as a foreign file may hold one.
    EditorComponent *foreign(const char *type, float x)
    {
        auto *made = new testing::BoxNode(&collection, &collection, type, FRectangle(FPoint(x, 100), 40, 20));
        made->show();
        return made;
    }
    EditorComponent *place(const char *type, EditorComponent *host)
    {
        return collection.newConnectedNode(type, FPoint(0, 150), host);
    }
    std::vector<int> refused() { return ruleRefusals(collection, ETDCheck()); }

    ETDCompCollection collection;
};

struct ETDRulesTest : testing::ComponentFixture, testing::SequenceResources {};

TEST_F(ETDRulesTest, ASoundDiagramIsRefusedNothing)
{
    Diagram d(*this);
    EditorComponent *actor = d.node("etd_initiator", 0), *order = d.node("etd_object", 200);
    EditorComponent *shop = d.node("etd_object", 400);
    d.join("etd_event", actor, order);
    d.join("etd_event", order, shop);
    d.join("etd_event", shop, d.place("object_termination", order));
    d.place("in_scope_region", d.place("in_scope_region", order));  // a call back: a box on a box
    d.place("in_scope_region", actor);
    d.place("object_termination", shop);
    d.join("note_conn", d.node("note", 600), order);
    d.join("note_conn", d.node("note", 700), d.node("etd_timing_constr", 800));
    EXPECT_EQ(d.refused(), std::vector<int>{});
}

struct FaultyDiagram {
    const char *what;
    void (*draw)(Diagram &);
    std::vector<int> refused;
};

TEST_F(ETDRulesTest, FaultyDiagramsAreRefusedTheirMessages)
{
    const FaultyDiagram diagrams[] = {
        {"an event message to a state",
         [](Diagram &d) { d.join("etd_event", d.node("etd_object", 0), d.foreign("state", 200)); },
         {250003}},
        {"an event message from a note",
         [](Diagram &d) { d.join("etd_event", d.node("note", 0), d.node("etd_object", 200)); },
         {250001}},  // refused at its start, the line is never drawn to its end
        {"two terminations",
         [](Diagram &d) {
             EditorComponent *order = d.node("etd_object", 0);
             d.place("object_termination", order);
             d.place("object_termination", order);
         },
         {250020}},
        {"a termination on an initiator",
         [](Diagram &d) { d.place("object_termination", d.node("etd_initiator", 0)); },
         {250002}},
        {"a box on a note", [](Diagram &d) { d.place("in_scope_region", d.node("note", 0)); }, {250002}},
        {"a note line between notes",
         [](Diagram &d) { d.join("note_conn", d.node("note", 0), d.node("note", 200)); },
         {250003}},
    };
    for (const FaultyDiagram &diagram : diagrams) {
        Diagram d(*this);
        diagram.draw(d);
        EXPECT_EQ(d.refused(), diagram.refused) << diagram.what;
    }
}

}  // namespace
}  // namespace pim
