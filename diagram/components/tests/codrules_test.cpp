// The rules of collaboration diagrams over small diagrams built by the collection, asked as the
// editor's rule wrapper asks them: a connector's start (250001), a connected node's host
// (250002) and a connector's two ends (250003), a segment standing for its connector's type.

#include "diagram/components/core/codcheck.h"
#include "diagram/components/editorconode.h"
#include "diagram/components/tests/codfixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

// The type the rules see for a component: a segment counts as its connector.
String ruleType(EditorComponent *component)
{
    if (auto *segment = rttiCast<EditorSegment>(component)) return segment->connector()->type();
    return component ? component->type() : String();
}

// The numbers the rule wrapper would raise for the diagram's components, in their order.
std::vector<int> refusals(CompCollection &diagram, const DiagramCheck &check)
{
    std::vector<int> numbers;
    for (int i = 0; EditorComponent *component = diagram.componentAt(i); ++i) {
        if (auto *connector = rttiCast<EditorConnector>(component)) {
            const String from = ruleType(connector->fromComponent()), to = ruleType(connector->toComponent());
            if (!check.mayStartAt(from, connector->type())) numbers.push_back(250001);
            if (!check.mayConnect(from, to, connector->type())) numbers.push_back(250003);
        }
        if (auto *placed = rttiCast<EditorCoNode>(component))
            if (!check.mayPlaceOn(ruleType(placed->owner()), placed->type())) numbers.push_back(250002);
    }
    return numbers;
}

struct CodRulesTest : testing::CodFixture {
    EditorConnector *join(const char *type, EditorComponent *from, EditorComponent *to)
    {
        return connect(type, from, FPoint(120, 20), to, FPoint(300, 20));
    }
    CODCheck check;
};

// One diagram per test: the table of expected messages is the tests' expectations.
TEST_F(CodRulesTest, ASoundDiagramIsRefusedNothing)
{
    EditorComponent *a = node("instance", FPoint(0, 0)), *b = node("instance", FPoint(300, 0));
    EditorComponent *actor = node("cod_actor", FPoint(0, 200)), *diamond = node("nary_link", FPoint(300, 200));
    message(join("qualif_aggr_link", a, b));
    message(join("link", actor, a));
    message(join("nary_link_conn", diamond, b));
    join("nary_link_conn", a, diamond);
    join("note_conn", node("note", FPoint(600, 0)), a);
    EXPECT_EQ(refusals(collection, check), std::vector<int>{});
}

TEST_F(CodRulesTest, ALinkBetweenActorsIsRefusedItsEnds)
{
    join("link", node("cod_actor", FPoint()), node("cod_actor", FPoint(300, 0)));
    EXPECT_EQ(refusals(collection, check), std::vector<int>{250003});
}

TEST_F(CodRulesTest, AMessageOnANoteLineIsRefusedItsHost)
{
    message(join("note_conn", node("note", FPoint()), node("instance", FPoint(300, 0))));
    EXPECT_EQ(refusals(collection, check), std::vector<int>{250002});
}

TEST_F(CodRulesTest, AnNaryLegBetweenInstancesIsRefusedItsEnds)
{
    join("nary_link_conn", node("instance", FPoint()), node("instance", FPoint(300, 0)));
    EXPECT_EQ(refusals(collection, check), std::vector<int>{250003});
}

TEST_F(CodRulesTest, AnAggregationFromAnActorIsRefusedItsStartAndItsEnds)
{
    join("aggr_link", node("cod_actor", FPoint()), node("instance", FPoint(300, 0)));
    EXPECT_EQ(refusals(collection, check), (std::vector<int>{250001, 250003}));
}

}  // namespace
}  // namespace pim
