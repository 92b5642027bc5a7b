// The rules of class diagrams put to small diagrams built from the class diagram's components,
// as the editor's rule wrapper asks them: a sound diagram passes, each faulty one is refused
// with the wrapper's message.

#include "diagram/components/knowledge/checks/cadcheck.h"
#include "diagram/components/tests/classfixture.h"
#include "diagram/components/tests/rulewrapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace pim {
namespace {

struct CADRulesTest : testing::ComponentFixture {};

// One small class diagram of a case, with two classes side by side.
struct Diagram {
    // The body runs after the member initialisers, so both classes are already in the collection
    // when it gets its device.
    Diagram() { collection.setDevice(&device); }

    // The default y of 200 puts a node below the two classes, which stand at y 0.
    EditorComponent *node(const char *type, float x, float y = 200) { return collection.node(type, FPoint(x, y)); }
    EditorConnector *join(const char *type, EditorComponent *from, EditorComponent *to)
    {
        // The points are the same for all connectors, from (0, 0) to (300, 0); the cases differ in
        // the types and ends they join, not in where the lines run.
        return collection.connect(type, FPoint(), from, to, FPoint(300, 0));
    }
    // The connector's first segment, as the editor takes a connector hit at a start or an end.
    static EditorComponent *onLine(EditorConnector *connector) { return connector->firstSegment(); }

    // Declared before the collection, so it is destroyed after it. The collection in turn must
    // precede order and customer, whose initialisers call it.
    GrRecordingDevice device;
    testing::TestClassDiagram collection;
    EditorComponent *order = collection.newClass("cad_class", FPoint(0, 0));
    EditorComponent *customer = collection.newClass("cad_class", FPoint(400, 0));
};

TEST_F(CADRulesTest, SmallDiagramsAreRefusedWithTheWrappersMessages)
{
    using namespace testing::rulemessages;
    // The numbers a case expects are listed in full; an empty list means the diagram must pass
    // without a refusal.
    const struct {
        const char *diagram;
        std::function<void(Diagram &)> build;
        std::vector<int> refusals;
    } cases[] = {
        {"sound: associations of each kind, an n-ary diamond, a rake, a link attribute box, a propagation, "
         "a constraint, a note",
         [](Diagram &d) {
             // These two are kept because the loop, the propagation and the constraint below
             // attach to their segments.
             EditorConnector *places = d.join("association", d.order, d.customer);
             EditorConnector *owns = d.join("aggregation", d.customer, d.order);
             d.join("qualif_assoc", d.order, d.customer);
             d.join("qualif_aggr", d.customer, d.order);
             // One leg runs from a class to the diamond and one from the diamond to a class, so
             // both directions are sound. The refused cases below break this with a plain
             // association to a diamond and with a leg that has no diamond at all.
             EditorComponent *diamond = d.node("nary_assoc", 200);
             d.join("nary_assoc_conn", d.order, diamond);
             d.join("nary_assoc_conn", diamond, d.customer);
             EditorComponent *bar = d.node("generalization", 200, 400);
             d.join("generalization_conn", d.order, bar);
             d.join("generalization_conn", bar, d.node("cad_container", 100, 500));
             // "more_classes" is accepted here as the end of a generalisation; starting one from
             // it is refused below.
             d.join("generalization_conn", bar, d.node("more_classes", 300, 500));
             // Joins two classes directly, so a generalisation needs no rake between them.
             d.join("overlap_gen_conn", d.customer, d.node("cad_class", 500, 500));
             LinkAttrBox *since = d.collection.linkAttributes(FPoint(200, 100));
             // The loop starts on the association's line and ends at the box. The same loop
             // started from a class is refused below with mayNotStart.
             d.join("loop", Diagram::onLine(places), since);
             static_cast<EditorLabel *>(since->FIComponent::labels().first())->setText("since : date\nuntil : date");
             since->commitAttributes();  // its hidden attribute nodes are none the user placed
             d.collection.place("propagation", FPoint(200, 20), Diagram::onLine(places));
             d.join("constraint", Diagram::onLine(places), Diagram::onLine(owns));
             d.join("note_conn", d.node("note", 600, 0), d.customer);
         },
         {}},
        {"an association to an n-ary diamond",
         [](Diagram &d) { d.join("association", d.order, d.node("nary_assoc", 200)); },
         {mayNotConnect}},
        {"an n-ary leg between two classes",
         [](Diagram &d) { d.join("nary_assoc_conn", d.order, d.customer); },
         {mayNotConnect}},
        {"a generalisation from \"more_classes\"",
         [](Diagram &d) { d.join("generalization_conn", d.node("more_classes", 200), d.order); },
         {mayNotStart}},
        {"a generalisation to the other kind of rake",
         [](Diagram &d) { d.join("generalization_conn", d.order, d.node("overlap_gen", 200)); },
         {mayNotConnect}},
        {"a note line to a rake bar",
         [](Diagram &d) { d.join("note_conn", d.node("note", 200), d.node("generalization", 200, 400)); },
         {mayNotConnect}},
        {"a propagation on a generalisation",
         [](Diagram &d) {
             // A generalisation straight between two classes is sound in itself, so the one
             // refusal expected comes from the propagation placed on it. The same propagation on
             // an association passes in the first case.
             EditorConnector *kind = d.join("generalization_conn", d.order, d.customer);
             d.collection.place("propagation", FPoint(200, 20), Diagram::onLine(kind));
         },
         {mayNotPlace}},
        {"a loop from a class",
         [](Diagram &d) { d.join("loop", d.order, d.collection.linkAttributes(FPoint(200, 100))); },
         {mayNotStart}},
        {"a constraint from a note, never drawn to its end",
         [](Diagram &d) { d.join("constraint", d.node("note", 200), d.order); },
         {mayNotStart}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.diagram);
        // A new diagram for each case keeps the components of one case from causing refusals in
        // the next.
        Diagram diagram;
        c.build(diagram);
        // The whole lists are compared, so a faulty diagram must be refused exactly once and with
        // the right number; a second refusal for the same fault fails the case too.
        EXPECT_EQ(testing::ruleRefusals(diagram.collection, CADCheck()), c.refusals);
    }
}

}  // namespace
}  // namespace pim
