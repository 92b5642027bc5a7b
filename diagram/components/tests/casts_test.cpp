// The casts of the component classes: every component of a class diagram and of a state
// diagram, and each of their segments, answers castTo for every component and record class
// exactly as the language's dynamic_cast does (null for a class it is not, and for one it holds
// twice), and its graph record is the part dynamic_cast finds.

#include "diagram/components/state/complextransnode.h"
#include "diagram/components/state/historystate.h"
#include "diagram/components/class/omtattrparser.h"
#include "diagram/components/tests/classfixture.h"
#include "diagram/components/tests/statefixture.h"
#include "diagram/components/state/transitconnector.h"
#include "diagram/image/graph/ficonnectednode.h"

#include <gtest/gtest.h>

#include <vector>

namespace pim {
namespace {

template <class Target> void expectCast(RTTI *object)
{
    // Kept as void * so that the addresses are compared, not just whether both are null. With
    // several bases a part can lie at another address than the object, and castTo must return the
    // address of that part. An ambiguous base makes dynamic_cast give null, and castTo must do the
    // same.
    void *expected = dynamic_cast<Target *>(object);
    EXPECT_EQ(object->castTo(typeid(Target)), expected) << typeid(*object).name() << " as " << typeid(Target).name();
}

// The fold over the comma runs expectCast once per class, from left to right. As these are EXPECT
// checks, a wrong cast does not stop the ones after it.
template <class... Targets> void expectCasts(RTTI *object)
{
    (expectCast<Targets>(object), ...);
}

void expectCastsOf(EditorComponent *component)
{
    // The list mixes the classes of both diagram kinds on purpose: a class symbol is also asked
    // for StateNode, where the answer must be null. A component class that is not listed here is
    // not checked as a target, so a new one has to be added.
    expectCasts<RTTI, EditorComponent, EGraphNode, EditorNode, EditorCoNode, EditorConnector, EditorSegment,
                AutoResizeNode, CompartmentNode, ClassSymbol, NoteSymbol, LinkAttrBox, OmtAttrParser, RakeNode,
                RakeConnector, AssocConnector, QualConnector, NAssocConnector, EdPropagation, EdDirectNode, EdSegmNode,
                ReuseNono, EdNonosNode, StateNode, StateSymbol, EncloseNode, StateRegion, ComplexTransNode,
                TransitConnector, EdNodeNode, HistoryState, FIComponent, FIGraphComponent, FINode, FIConnector,
                FISegment, FIConnectedNode>(component);
    EXPECT_EQ(component->fiGraphComponent(), dynamic_cast<FIGraphComponent *>(component)) << typeid(*component).name();
}

// Every component of the collection, and the segments of its connectors.
void expectCastsOfAll(CompCollection &collection)
{
    std::vector<EditorComponent *> components;
    for (int k = 0; k < collection.componentCount(); ++k) components.push_back(collection.componentAt(k));
    // Guards against a test that passes because hardly anything was built, as the loop below would
    // find nothing wrong in an empty collection.
    ASSERT_GT(components.size(), 5u);
    for (EditorComponent *component : components) {
        SCOPED_TRACE(typeid(*component).name());
        expectCastsOf(component);
        // The segments are reached through their connector, from firstSegment along next until
        // null. They get the same checks as the components, including the one for the graph
        // record.
        if (auto *connector = rttiCast<EditorConnector>(component))
            for (EditorSegment *segment = connector->firstSegment(); segment; segment = segment->next())
                expectCastsOf(segment);
    }
}

using ClassCastsTest = testing::ClassFixture;

TEST_F(ClassCastsTest, EveryClassDiagramComponentCastsAsTheLanguageDoes)
{
    std::vector<EditorComponent *> nodes;
    float x = 0;
    // The order matters, as the connectors below pick their ends by index: 0 is the class, 1 the
    // container, 2 the attribute box, 3 the diamond, 4 the note and 5 the rake bar.
    for (const char *type : {"cad_class", "cad_container", "link_attr_box", "nary_assoc", "note", "generalization"}) {
        nodes.push_back(collection.newNode(type, FPoint(x, 0)));
        x += 300;
    }
    auto connect = [&](const char *type, EditorComponent *from, EditorComponent *to) {
        collection.connect(type, FPoint(10, 10), from, to, FPoint(310, 10));
    };
    // The ends need not be sound for a class diagram: a loop from a class is refused by CADCheck,
    // but here a connector only has to exist for its casts to be tried.
    for (const char *type : {"association", "aggregation", "qualif_assoc", "constraint", "loop"})
        connect(type, nodes[0], nodes[1]);
    connect("nary_assoc_conn", nodes[0], nodes[3]);
    connect("note_conn", nodes[4], nodes[0]);
    connect("generalization_conn", nodes[0], nodes[5]);
    collection.newConnectedNode("propagation", FPoint(20, 20), nodes[0]);
    expectCastsOfAll(collection);
}

using StateCastsTest = testing::StateFixture;

TEST_F(StateCastsTest, EveryStateDiagramComponentCastsAsTheLanguageDoes)
{
    // These two are kept because the transition joins them and the connected nodes below need one
    // of them as owner: the region and the history state take the super state, the action and the
    // activity take the state.
    EditorComponent *state = collection->newNode("state", FPoint(0, 0));
    EditorComponent *superState = collection->newNode("super_state", FPoint(300, 0));
    // All five lie on the same point, since the casts do not depend on the position.
    for (const char *type : {"hor_compl_trans", "start_state", "final_state", "name_state", "note"})
        collection->newNode(type, FPoint(0, 300));
    collection->newConnector("transition", FPoint(10, 10), state, superState);
    collection->newConnectedNode("state_region", FPoint(400, 100), superState);
    collection->newConnectedNode("state_action", FPoint(), state);
    collection->newConnectedNode("activity", FPoint(), state);
    collection->newConnectedNode("history_state", FPoint(320, 40), superState);
    expectCastsOfAll(*collection);
}

}  // namespace
}  // namespace pim
