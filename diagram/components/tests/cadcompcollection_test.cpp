// The class diagram's collection: its connector table in both looks, its label table (a
// segment's label is its association's), its refusals with "CAD"; and against the repository's
// test peer a stored diagram with an open and a folded class, the matrices it locks, saves that
// finish each open matrix before the diagram, a save a matrix stops, clear, and renames that
// rebind a class's matrix.

#include "diagram/components/class/diagraminfo.h"
#include "diagram/components/tests/kindcollection.h"
#include "diagram/components/tests/classfixture.h"
#include "diagram/components/tests/matrixpeer.h"
#include "diagram/image/handleidentity.h"
#include "graphics/objects/lines/grcadassoc.h"
#include "graphics/objects/lines/grloop.h"
#include "graphics/objects/lines/grqualassoc.h"
#include "repository/interfaces.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace pim {
namespace {

using testing::ClassMatrixPeer;
using testing::peerId;

struct CadCollectionTest : testing::ComponentFixture {
    // As a member it is built anew for each test, since googletest makes a fresh fixture every
    // time. The tests below compare the complete list of raised numbers, so a message left over
    // from an earlier test would fail them.
    wire::ClearMessages clearsMessages;
};

TEST_F(CadCollectionTest, EachConnectorTypeGetsItsLineAndPenInBothLooks)
{
    // A row names the look, the connector type, the exact class of its line and the number of the
    // pen. The loop stands in both looks because it changes with them: a GrLoop with pen 1 in OMT,
    // a GrLabeledLine with pen 2 in UML.
    const struct {
        const char *look, *type;
        std::type_index line;
        int pen;
    } rows[] = {
        {"OMT", "loop", typeid(GrLoop), 1},
        {"UML", "loop", typeid(GrLabeledLine), 2},
        {"UML", "association", typeid(GrCadAssoc), 1},
        {"OMT", "qualif_aggr", typeid(GrQualAssoc), 1},
        {"UML", "nary_assoc_conn", typeid(GrCadAssoc), 1},
        {"UML", "constraint", typeid(GrLabeledLine), 2},
        {"OMT", "note_conn", typeid(GrLabeledLine), 2},
        {"OMT", "generalization_conn", typeid(GrLabeledLine), 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.look) + " " + row.type);
        // The look is set before the collection is built, and as locals are destroyed in reverse,
        // the collection is gone before the setting ends. Swapping the two lines would build the
        // collection outside the look the row asks for.
        testing::ScopedSetting look("Q5_diagram_look", row.look);
        testing::KindCollection kind("cad");
        // Both ends are null, because the type and the look alone are to decide the line and the
        // pen.
        EditorConnector *made = kind.collection->newConnector(row.type, FPoint(0, 0), nullptr, nullptr);
        ASSERT_NE(made, nullptr);
        // typeid on the dereferenced pointer gives the object's own class, so a class derived from
        // the expected line fails here, where a dynamic_cast would accept it.
        EXPECT_EQ(std::type_index(typeid(*made->line())), row.line);
        EXPECT_EQ(made->line()->pen(), kind.pen(row.pen));
    }
    // Checked once after the loop, so a message raised by any row's connector fails the test even
    // if its line came out right.
    EXPECT_TRUE(wire::raisedNumbers().empty());
}

TEST_F(CadCollectionTest, LabelClassesFollowTheOwnerAndASegmentsLabelIsItsAssociations)
{
    testing::KindCollection kind("cad");
    // The cast is unchecked and holds only while the kind "cad" builds a CADCompCollection;
    // newClass and labelClassFor need that type.
    auto &diagram = static_cast<CADCompCollection &>(*kind.collection);
    ClassSymbol *order = diagram.newClass("cad_class", FPoint(0, 0));
    EditorConnector *association = diagram.newConnector("association", FPoint(0, 0), nullptr, nullptr);
    auto *className = dynamic_cast<EditorLabel *>(order->FIComponent::findLabel("name"));
    // The label is looked up on the head segment, not on the connector, though it shows the
    // association's name.
    auto *associationName = dynamic_cast<EditorLabel *>(association->headSegment()->FIComponent::findLabel("name"));
    ASSERT_NE(className, nullptr);
    ASSERT_NE(associationName, nullptr);
    EXPECT_EQ(std::type_index(typeid(*className)), std::type_index(typeid(DerivedLabel)));
    EXPECT_EQ(className->fontColor(), &kind.styles.styles[2]);  // bold
    EXPECT_EQ(std::type_index(typeid(*associationName)), std::type_index(typeid(DerivedLabel)));  // the segment's
    // Both labels have the type "name" and the same class; the owner decides the style, styles[2]
    // on a class and styles[0] on an association's segment.
    EXPECT_EQ(associationName->fontColor(), &kind.styles.styles[0]);
    EXPECT_EQ(CADCompCollection::labelClassFor("nary_assoc_conn", "constraint"),
              CADCompCollection::LabelClass::constraint);
    // The owner's type comes first, the label's second. The same "name" that is a derived label on
    // a class is hidden on a link_attrib, so the label's type alone cannot pick the class.
    EXPECT_EQ(CADCompCollection::labelClassFor("link_attrib", "name"), CADCompCollection::LabelClass::hidden);
}

TEST_F(CadCollectionTest, TypesWithoutAClassDiagramDrawingAndUnknownOnesAreRefusedWithCad)
{
    testing::KindCollection kind("cad");
    CompCollection &diagram = *kind.collection;
    EXPECT_EQ(diagram.newNode("use_case", FPoint()), nullptr);
    EXPECT_EQ(diagram.newConnector("com_message", FPoint(), nullptr, nullptr), nullptr);
    EXPECT_EQ(diagram.newConnectedNode("cod_message", FPoint(), nullptr), nullptr);
    // The numbers follow the calls: 251001 for a node, 251002 for a connector, 251003 for a
    // connected node. The unknown types below must give the same three, so a type known elsewhere
    // and one known nowhere are refused alike.
    EXPECT_EQ(wire::raisedNumbers(), (std::vector<int>{251001, 251002, 251003}));
    EXPECT_EQ(std::string(ExceptionHandler::current()->at(0).text().view()),
              "The node type 'use_case' is not part of CAD diagrams.");
    // Without this the second comparison would see six numbers instead of the three of the second
    // round.
    ExceptionHandler::current()->clear();
    EXPECT_EQ(diagram.newNode("no such type", FPoint()), nullptr);
    EXPECT_EQ(diagram.newConnector("no such type", FPoint(), nullptr, nullptr), nullptr);
    EXPECT_EQ(diagram.newConnectedNode("no such type", FPoint(), nullptr), nullptr);
    EXPECT_EQ(wire::raisedNumbers(), (std::vector<int>{251001, 251002, 251003}));
    ExceptionHandler::current()->clear();
    // A refused call returns null and also leaves nothing behind in the collection.
    EXPECT_EQ(diagram.componentCount(), 0);
}

// The peer's rules are a template argument because googletest default-constructs its fixtures and
// so cannot pass them in. The constructor's body runs after the members are initialised, so the
// peer already has its rules when it opens in the collection.
template <const char *rules> struct CadPeerTestOf : testing::ClassFixture {
    CadPeerTestOf() { peer.openIn(collection); }

    int edit() { return collection.edit(Graph(peerId("Graph", 200))); }
    // Serial 210 is the class Order and 211 is Invoice. A node that is no class symbol gives null.
    ClassSymbol *symbol(std::uint32_t serial)
    {
        return rttiCast<ClassSymbol>(collection.findNode(Node(peerId("Node", serial))));
    }
    // The order of the matrices' saves (M) and the diagram's (G) on the wire.
    std::string saves() const
    {
        // Built from the whole request log on each call and never reset, so a later save adds to
        // the earlier ones: "MMG" after the first save becomes "MMGG" after the second.
        std::string order;
        for (const testing::LoggedRequest &request : peer.peer.requests()) {
            if (request.is("Matrix", 3)) order += "M";
            if (request.is("Graph", 5)) order += "G";
        }
        return order;
    }

    // Declared in the derived fixture, the peer is built after the base's collection and destroyed
    // before it.
    ClassMatrixPeer peer{rules};
};

constexpr char cadNoRules[] = "";
// Answers -1 to the very request that saves() counts as "M", so the matrix's save is sent but
// fails.
constexpr char matrixSaveFails[] = R"({"iface": "Matrix", "method": 3, "answer": {"results": [["int", -1]]}})";
using CadPeerTest = CadPeerTestOf<cadNoRules>;
using CadSaveFailsTest = CadPeerTestOf<matrixSaveFails>;

TEST_F(CadPeerTest, AStoredDiagramLoadsItsClassesAndLocksItselfThenItsOpenMatrices)
{
    ASSERT_EQ(edit(), 0);
    ASSERT_EQ(collection.prepareAll(), 0);
    ClassSymbol *order = symbol(210), *invoice = symbol(211);
    ASSERT_NE(order, nullptr);
    ASSERT_NE(invoice, nullptr);
    EXPECT_TRUE(order->hasFoldState(1));
    EXPECT_EQ(invoice->className(), "Invoice");
    // With no definition opened yet, the diagram is the only locked file; the two opened below
    // raise the count to 3.
    EXPECT_EQ(collection.lockedFiles().count(), 1);

    ASSERT_EQ(order->openDefinition(), 0);
    ASSERT_EQ(invoice->openDefinition(), 0);  // created in ledger
    const ORB_Sequence<Diagram> locked = collection.lockedFiles();
    ASSERT_EQ(locked.count(), 3);
    EXPECT_EQ(identityOf(locked.elementAt(0)), peerId("Graph", 200));
    // Then the matrices, in the collection's order of its classes.
    const OBID first = identityOf(locked.elementAt(1)), second = identityOf(locked.elementAt(2));
    const OBID ofOrder = identityOf(order->definitionInfo()->matrix());
    const OBID ofInvoice = identityOf(invoice->definitionInfo()->matrix());
    // Either order of the two matrices passes; what is fixed is that they come after the diagram.
    EXPECT_TRUE((first == ofOrder && second == ofInvoice) || (first == ofInvoice && second == ofOrder));
    // Needed beside the check above, which would also pass if both classes shared one matrix and
    // it were listed twice.
    EXPECT_FALSE(ofOrder == ofInvoice);
    peer.messages();
}

TEST_F(CadPeerTest, ASaveFinishesEveryOpenMatrixThenSendsOneSaveGraph)
{
    ASSERT_EQ(edit(), 0);
    collection.prepareAll();
    ClassSymbol *order = symbol(210), *invoice = symbol(211);
    ASSERT_EQ(order->openDefinition(), 0);
    ASSERT_EQ(invoice->openDefinition(), 0);
    // Order's matrix gets a change while Invoice's is opened and left as it is. Two matrix saves
    // are expected all the same, so being open is enough to be finished.
    order->attributesLabel()->setText("total : int\ncount");
    collection.commitAll();
    peer.messages();

    EXPECT_EQ(collection.save(), 0);
    EXPECT_EQ(saves(), "MMG");
    // A finished matrix is let go everywhere: by its class, by the lookup under the class name,
    // and by the locked files, which fall from three back to the diagram alone.
    EXPECT_EQ(order->definitionInfo(), nullptr);
    EXPECT_EQ(invoice->definitionInfo(), nullptr);
    EXPECT_EQ(collection.findInfo("Order"), nullptr);
    EXPECT_EQ(collection.lockedFiles().count(), 1);
    // Nothing is open any more: the next save is the diagram's alone.
    EXPECT_EQ(collection.save(), 0);
    EXPECT_EQ(saves(), "MMGG");
}

TEST_F(CadSaveFailsTest, AMatrixThatCannotBeFinishedStopsTheSaveBeforeTheDiagram)
{
    ASSERT_EQ(edit(), 0);
    collection.prepareAll();
    ClassSymbol *order = symbol(210);
    ASSERT_EQ(order->openDefinition(), 0);
    peer.messages();
    EXPECT_EQ(collection.save(), -1);
    // The matrix request went out and was answered with -1; the missing "G" shows that the diagram
    // was not sent after it.
    EXPECT_EQ(saves(), "M");
    EXPECT_NE(ExceptionHandler::current()->count(), 0);  // reported, not hidden
    EXPECT_NE(order->definitionInfo(), nullptr);  // still open for another try
    // The entry must remain both in the class and under its name, or a second save would find no
    // matrix to finish.
    EXPECT_EQ(collection.findInfo("Order"), order->definitionInfo());
    peer.messages();
}

TEST_F(CadPeerTest, AfterClearALaterSaveAsksNoMatrix)
{
    ASSERT_EQ(edit(), 0);
    collection.prepareAll();
    ASSERT_EQ(symbol(210)->openDefinition(), 0);
    collection.clear();
    EXPECT_EQ(collection.findInfo("Order"), nullptr);
    EXPECT_EQ(collection.componentCount(), 0);
    // Loads the same diagram again, Order included. Its matrix was open before clear and is not
    // opened again, so an "M" below could only come from an entry that clear had left behind.
    ASSERT_EQ(edit(), 0);
    collection.prepareAll();
    peer.messages();
    EXPECT_EQ(collection.save(), 0);
    EXPECT_EQ(saves(), "G");
}

TEST_F(CadPeerTest, ARenameRebindsTheOpenMatrixUnderTheNewClassName)
{
    ASSERT_EQ(edit(), 0);
    collection.prepareAll();
    ClassSymbol *order = symbol(210);
    ASSERT_EQ(order->openDefinition(), 0);
    DiagramInfo *info = order->definitionInfo();
    // The identity is taken now because the rename changes the matrix inside this same info; read
    // afterwards, it would already be the new one.
    const OBID before = identityOf(info->matrix());
    peer.messages();

    ASSERT_EQ(
        collection.renameRefs(Item(peerId("Item", 500)), "Purchase", 0, ConfigVersion(peerId("ConfigVersion", 8))), 0);
    EXPECT_EQ(order->className(), "Purchase");
    // The info object itself survives the rename and only its matrix is exchanged, so pointers to
    // it stay usable. The checks below read through the old pointer and depend on this.
    ASSERT_EQ(order->definitionInfo(), info);
    EXPECT_NE(identityOf(info->matrix()), before);
    // The class's stored definition and its open info must name the same matrix, otherwise the
    // diagram would refer to one matrix and the save would finish another.
    EXPECT_EQ(identityOf(order->definition().matrix()), identityOf(info->matrix()));
    EXPECT_EQ(collection.findInfo("Purchase"), info);
    EXPECT_EQ(collection.findInfo("Order"), nullptr);
    const std::vector<std::string> renames = peer.decoded("ItemFinder", 7);
    ASSERT_EQ(renames.size(), 1u);
    // The one rename request carries the locked files, the diagram first and then the open matrix,
    // in the order lockedFiles gives them.
    EXPECT_NE(renames[0].find("locked=Graph#200,Matrix#300"), std::string::npos) << renames[0];
    // The rebound matrix is the one the save finishes.
    EXPECT_EQ(collection.save(), 0);
    EXPECT_EQ(saves(), "MG");
    EXPECT_EQ(order->definitionInfo(), nullptr);
    peer.messages();
}

}  // namespace
}  // namespace pim
