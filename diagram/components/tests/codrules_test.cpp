// The rules of collaboration diagrams over small diagrams built by the collection, asked as the
// editor's rule wrapper asks them: a connector's start (250001), a connected node's host
// (250002) and a connector's two ends (250003), a segment standing for its connector's type.

#include "diagram/components/knowledge/checks/codcheck.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/tests/codfixture.h"
#include "diagram/components/tests/rulewrapper.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::ruleRefusals;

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
    EXPECT_EQ(ruleRefusals(collection, check), std::vector<int>{});
}

TEST_F(CodRulesTest, ALinkBetweenActorsIsRefusedItsEnds)
{
    join("link", node("cod_actor", FPoint()), node("cod_actor", FPoint(300, 0)));
    EXPECT_EQ(ruleRefusals(collection, check), std::vector<int>{250003});
}

TEST_F(CodRulesTest, AMessageOnANoteLineIsRefusedItsHost)
{
    message(join("note_conn", node("note", FPoint()), node("instance", FPoint(300, 0))));
    EXPECT_EQ(ruleRefusals(collection, check), std::vector<int>{250002});
}

TEST_F(CodRulesTest, AnNaryLegBetweenInstancesIsRefusedItsEnds)
{
    join("nary_link_conn", node("instance", FPoint()), node("instance", FPoint(300, 0)));
    EXPECT_EQ(ruleRefusals(collection, check), std::vector<int>{250003});
}

TEST_F(CodRulesTest, AnAggregationFromAnActorIsRefusedAtItsStart)
{
    join("aggr_link", node("cod_actor", FPoint()), node("instance", FPoint(300, 0)));
    EXPECT_EQ(ruleRefusals(collection, check), std::vector<int>{250001});  // never drawn to its end
}

}  // namespace
}  // namespace pim
