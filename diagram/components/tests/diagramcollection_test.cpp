// The class definition matrices a class diagram opens, against the repository's test peer and
// judged by its request log: a new class looked up then created, a known one found; a second
// edit refused without a request; a release and a reattach without a lookup; a refused
// reattach that drops the entry; the removal of a created matrix that was never saved, once;
// a failed save that keeps the entry; a read-only load through the class's declaration; and
// the visibility setting qualified by the type of the current phase.

#include "diagram/components/class/definition/classdefmatrix.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/class/diagramcollection.h"
#include "diagram/components/class/diagraminfo.h"
#include "diagram/components/class/definition/mtxclassoper.h"
#include "diagram/components/tests/classfixture.h"
#include "diagram/components/tests/matrixpeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pim {
namespace {

using testing::ClassMatrixPeer;
using testing::LoggedRequest;

// Runs one collection against the scripted peer, which logs each request for the tests to count
// afterwards. The collection sits behind a pointer so that a test can destroy it early and still
// read the log. The destructor resets it first, while both matrices and the peer still exist,
// since going away can itself send requests, such as the removal of a created matrix.
struct MatrixPeer : ClassMatrixPeer {
    // The rules are a JSON fragment that overrides the peer's usual answers; empty, the peer
    // answers as it does by default.
    explicit MatrixPeer(const std::string &rules = "") : ClassMatrixPeer(rules)
    {
        diagram = std::make_unique<DiagramCollection>("cdm", "cl");
        openIn(*diagram);
    }
    ~MatrixPeer() { diagram.reset(); }

    // Both matrices are declared before the collection and so outlive it, whichever of them an
    // entry is attached to.
    ClassDefMatrix first;
    ClassDefMatrix second;
    std::unique_ptr<DiagramCollection> diagram;
};

TEST(DiagramCollectionTest, ANewClassIsLookedUpThenCreatedAndAKnownOneIsFound)
{
    MatrixPeer fixture;
    DiagramInfo *created = fixture.diagram->editMatrix(&fixture.first, "Customer");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->state(), DiagramInfo::createdEdited);
    EXPECT_EQ(fixture.messages(), std::vector<int>{251012});
    const std::vector<LoggedRequest> log = fixture.peer.requests();
    // Gives the position of the first matching request in the log, or -1 when there is none.
    const auto at = [&](const char *iface, int method) {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].is(iface, method)) return int(i);
        return -1;
    };
    // Checked before the order is: a missing lookup would give -1, which is less than the position
    // of the creation and would let the next comparison pass.
    ASSERT_GE(at("SystemVersion", 15), 0);
    EXPECT_LT(at("SystemVersion", 15), at("SystemVersion", 21));

    DiagramInfo *found = fixture.diagram->editMatrix(&fixture.second, "Order");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->state(), DiagramInfo::existingEdited);
    // Only the second edit's message is expected here, so each call of messages() has to hand over
    // just what came since the call before.
    EXPECT_EQ(fixture.messages(), std::vector<int>{251013});
    // The count covers both edits: the one creation belongs to "Customer", and opening "Order"
    // adds none.
    EXPECT_EQ(fixture.creations(), 1u);
    String attributes, operations;
    fixture.second.getContents(attributes, operations);
    EXPECT_EQ(attributes, "total : int");
}

TEST(DiagramCollectionTest, ASecondEditIsRefusedWithoutARequestAndAReleasedOneReattachesWithoutALookup)
{
    MatrixPeer fixture;
    DiagramInfo *info = fixture.diagram->editMatrix(&fixture.first, "Order");
    ASSERT_NE(info, nullptr);
    // Drops the message of the first edit, so that the next check sees the refusal alone.
    fixture.messages();
    const std::size_t requests = fixture.peer.requests().size();
    EXPECT_EQ(fixture.diagram->editMatrix(&fixture.second, "Order"), nullptr);
    EXPECT_EQ(fixture.messages(), std::vector<int>{251009});
    EXPECT_EQ(fixture.peer.requests().size(), requests);

    // Releasing empties the matrix on screen but leaves the entry in the collection, which is why
    // the next edit returns the same pointer although it passes the other matrix.
    info->release();
    EXPECT_EQ(info->state(), DiagramInfo::existingReleased);
    EXPECT_TRUE(fixture.first.rows().isEmpty());
    EXPECT_EQ(fixture.diagram->editMatrix(&fixture.second, "Order"), info);
    EXPECT_EQ(fixture.messages(), std::vector<int>{251013});
    EXPECT_EQ(info->state(), DiagramInfo::existingEdited);
    // Totals for the whole test: the first edit looks the class up and the reattach does not,
    // while each of the two takes an edit. The refused attempt in between counts in neither.
    EXPECT_EQ(fixture.lookups(), 1u);
    EXPECT_EQ(fixture.edits(), 2u);
}

TEST(DiagramCollectionTest, ARefusedReattachDropsTheEntryAndTheNextEditLooksTheClassUpAgain)
{
    // The first edit is answered as usual, the second refused.
    MatrixPeer fixture(R"({"iface": "RepositoryObject", "method": 4, "times": 1, "answer": {}},
                          {"iface": "RepositoryObject", "method": 4, "times": 1, "answer": {"results": [["int", -1]]}})");
    // Each rule serves one request, so the third edit below falls back to the peer's usual answer
    // and can succeed.
    DiagramInfo *info = fixture.diagram->editMatrix(&fixture.first, "Order");
    ASSERT_NE(info, nullptr);
    info->release();
    EXPECT_EQ(fixture.diagram->editMatrix(&fixture.first, "Order"), nullptr);
    EXPECT_EQ(fixture.diagram->findInfo("Order"), nullptr);
    // Clears what the refusal left in the handler, so that the retry starts from a clean state.
    ExceptionHandler::current()->clear();
    DiagramInfo *again = fixture.diagram->editMatrix(&fixture.first, "Order");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isEdited());
    // One lookup for the first edit and one for the last; the refused reattach still had its entry
    // and needed none.
    EXPECT_EQ(fixture.lookups(), 2u);
}

TEST(DiagramCollectionTest, ACreatedMatrixNeverSavedIsRemovedOnceWhenFinishedReleasedOrWhenTheDiagramGoes)
{
    // On the first pass finishing already removes the matrix, and destroying the collection must
    // not remove it again; on the second the destruction alone has to do it. Both therefore expect
    // exactly one removal and no save.
    for (const bool finishReleased : {true, false}) {
        SCOPED_TRACE(finishReleased ? "finished while released" : "diagram destroyed");
        MatrixPeer fixture;
        DiagramInfo *info = fixture.diagram->editMatrix(&fixture.first, "Customer");
        ASSERT_NE(info, nullptr);
        if (finishReleased) {
            info->release();
            EXPECT_EQ(fixture.diagram->finishMatrix(info), 0);
            EXPECT_EQ(fixture.diagram->findInfo("Customer"), nullptr);
        }
        fixture.diagram.reset();
        EXPECT_EQ(fixture.removals(), 1u);
        EXPECT_EQ(fixture.sent("Matrix", 3), 0u);
    }
}

TEST(DiagramCollectionTest, AFailedSaveKeepsTheEntryAndASavedOneQuitsAndGoes)
{
    MatrixPeer fixture(R"({"iface": "Matrix", "method": 3, "times": 1, "answer": {"results": [["int", -1]]}})");
    DiagramInfo *info = fixture.diagram->editMatrix(&fixture.first, "Order");
    ASSERT_NE(info, nullptr);
    // Changes the loaded text, so that finishing has something to save.
    ASSERT_EQ(fixture.first.setContents("total : int\ncount\n", "get()"), 0);
    EXPECT_EQ(fixture.diagram->finishMatrix(info), -1);
    ExceptionHandler::current()->clear();
    EXPECT_EQ(fixture.diagram->findInfo("Order"), info);
    EXPECT_TRUE(info->isEdited());
    EXPECT_EQ(fixture.diagram->finishMatrix(info), 0);
    EXPECT_EQ(fixture.diagram->findInfo("Order"), nullptr);
    // Both finishes tried to save, but just one request to end the edit was sent, as the entry
    // stays edited after the failure.
    EXPECT_EQ(fixture.sent("Matrix", 3), 2u);
    EXPECT_EQ(fixture.sent("RepositoryObject", 5), 1u);

    // A fresh matrix shows what the peer stored, not what the edited one still holds. The
    // operation went in as "get()" and comes back as "+get()" because this phase shows visibility.
    ClassDefMatrix reloaded;
    ASSERT_EQ(fixture.diagram->loadMatrix(&reloaded, "Order"), 0);
    String attributes, operations;
    reloaded.getContents(attributes, operations);
    EXPECT_EQ(attributes, "total : int\ncount\n");
    EXPECT_EQ(operations, "+get()");
}

TEST(DiagramCollectionTest, AMatrixIsLoadedThroughTheClassDeclarationAndAClassWithoutOneClearsTheImage)
{
    MatrixPeer fixture;
    ASSERT_EQ(fixture.diagram->loadMatrix(&fixture.first, "Invoice"), 0);
    EXPECT_EQ(fixture.sent("ItemFinder", 2), 1u);
    String attributes, operations;
    fixture.first.getContents(attributes, operations);
    EXPECT_EQ(operations, "+pay()");  // the phase shows visibility

    // The same matrix is used again on purpose: it still holds Invoice's rows, so being empty
    // afterwards proves the load cleared it. A class without a declaration counts as success and
    // raises no message.
    ASSERT_EQ(fixture.diagram->loadMatrix(&fixture.first, "Nobody"), 0);
    EXPECT_TRUE(fixture.first.rows().isEmpty());
    EXPECT_TRUE(fixture.messages().empty());
}

TEST(DiagramCollectionTest, TheVisibilitySettingIsQualifiedByTheTypeOfTheCurrentPhase)
{
    MatrixPeer fixture;
    EXPECT_TRUE(MtxClassOper::showsVisibility());  // Q5_show_visibility__ObjectDesign is "1"
    // An empty phase has no type to complete the variable's name, so the setting made for
    // ObjectDesign no longer applies.
    fixture.context.phase = PhaseVersion();
    EXPECT_FALSE(MtxClassOper::showsVisibility());
}

}  // namespace
}  // namespace pim
