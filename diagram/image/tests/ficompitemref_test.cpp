// Item references of labels: their names follow the span in the label's text; qualification
// never forms a cycle, whether set or loaded, and a missing qualifier leaves the reference
// unqualified; deleting a qualifier unqualifies what it qualified; a save's item deltas bind
// only the references they name; nothing is resolved remotely unless the image is editing.

#include "diagram/image/itemdelta.h"
#include "diagram/image/scopecode.h"
#include "diagram/image/tests/testimage.h"

#include <gtest/gtest.h>

#include <vector>

namespace pim {
namespace {

using testing::graphId;
using testing::Ident;
using testing::idOf;
using testing::ImageFixture;
using testing::nilIdent;
using testing::nodeId;
using testing::StoredItemRef;
using testing::TestComponent;
using testing::TestImage;

const Ident labelId{"CompLabel", 20};

Ident refIdent(std::uint32_t serial)
{
    return {"CompItemRef", serial};
}

// The label's record names its component by nodeId, so the component is made before the label that
// every test here hangs its references on.
struct FICompItemRefTest : ImageFixture {
    FICompItemRefTest()
    {
        new TestComponent(&image, hold(testing::storedComponent(nodeId, graphId, "class")), 0);
        label = image.newLabel(hold(testing::storedLabel(labelId, graphId, nodeId, "name", "Order Line")), 0);
    }

    // Loads the references, each qualified by the one named (serial 0: none), as a load does:
    // every reference first, then their qualifiers.
    std::vector<FICompItemRef *> load(const std::vector<std::pair<std::uint32_t, std::uint32_t>> &refs)
    {
        std::vector<FICompItemRef *> made;
        for (const auto &[serial, qualifier] : refs) {
            StoredItemRef fields;
            fields.label = labelId;
            // Serial 0 becomes nilIdent, a reference without a qualifier; any other serial is
            // stored as given, even when no such reference is ever loaded, as with 77 below.
            fields.qualifyingRef = qualifier ? refIdent(qualifier) : nilIdent;
            made.push_back(image.newItemRef(hold(testing::storedItemRef(refIdent(serial), graphId, fields)), 0));
        }
        // Resolving waits for the whole list because a record may name a qualifier made after it:
        // in {30, 31}, {31, 30} reference 31 does not exist yet when 30 is made.
        for (FICompItemRef *itemRef : made) itemRef->resolveQualifyingRef();
        return made;
    }

    // Marks every reference and walks every qualifier chain: each walk ends.
    static void walkAll(const std::vector<FICompItemRef *> &refs)
    {
        for (FICompItemRef *itemRef : refs) {
            // A change to a qualifier also marks what it qualifies, so the marking follows the
            // same links as the walk below, in the other direction, and has to end as well.
            itemRef->setState(FIObject::Changed);
            int steps = 0;
            // The longest chain loaded here has three references, so four steps are enough for a
            // walk that ends. On a closed cycle the fifth step fails the assertion, which returns
            // from this function instead of looping for ever.
            for (const FICompItemRef *at = itemRef; at; at = at->qualifyingRef()) ASSERT_LE(++steps, 4);
            EXPECT_EQ(itemRef->resolveItem(), Item());
        }
    }

    TestImage image;
    FILabel *label;
};

TEST_F(FICompItemRefTest, ALoadedReferenceFindsItsLabelAndItsQualifier)
{
    const std::vector<FICompItemRef *> refs = load({{30, 0}, {31, 30}});
    EXPECT_EQ(refs[0]->label(), label);
    EXPECT_EQ(refs[0]->labelId(), idOf(labelId));
    // The label's record carries "Order Line", so the expected name is not one cut from that text
    // when the reference is loaded.
    EXPECT_EQ(refs[0]->name(), "Account");
    EXPECT_EQ(refs[0]->initialScope(), ScopeCode::scopeSystem);
    EXPECT_EQ(refs[1]->qualifyingRef(), refs[0]);
    EXPECT_EQ(refs[1]->qualifyingRefId(), idOf(refIdent(30)));
    EXPECT_EQ(refs[0]->qualifiedRefs().count(), 1);
    EXPECT_EQ(image.findItemRef(CompItemRef(idOf(refIdent(31)))), refs[1]);
    EXPECT_TRUE(services.sent.empty());
}

TEST_F(FICompItemRefTest, LoadedQualifierCyclesAreLeftOpenAndEveryWalkEnds)
{
    // Cycles of one, two and three references. Qualifiers are resolved in list order, so the last
    // pair is the one that would close the ring: 30 to 31 and 31 to 32 are linked, then 32 to 30
    // is refused.
    const std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> cycles = {
        {{30, 30}},
        {{30, 31}, {31, 30}},
        {{30, 31}, {31, 32}, {32, 30}},
    };
    for (const auto &cycle : cycles) {
        SCOPED_TRACE(cycle.size());
        const std::vector<FICompItemRef *> refs = load(cycle);
        // The link that would close the cycle stays open; the others are made.
        EXPECT_EQ(refs.back()->qualifyingRef(), nullptr);
        // Only the pointer stays null: the refused link keeps the stored identity of its
        // qualifier, unlike a qualifier that is not in the image, whose identity is reset to nil.
        EXPECT_EQ(refs.back()->qualifyingRefId(), idOf(refIdent(cycle.back().second)));
        for (std::size_t i = 0; i + 1 < refs.size(); ++i) EXPECT_EQ(refs[i]->qualifyingRef(), refs[i + 1]);
        walkAll(refs);
        // The next cycle uses the same serials from 30 on, so these references must be gone before
        // it is loaded; releaseChanges then drops what marking and deleting them left in the
        // change lists.
        for (FICompItemRef *itemRef : refs) delete itemRef;
        image.releaseChanges();
    }
}

TEST_F(FICompItemRefTest, AQualifierThatIsNotInTheImageLeavesTheReferenceUnqualified)
{
    const std::vector<FICompItemRef *> refs = load({{30, 77}});
    EXPECT_EQ(refs[0]->qualifyingRef(), nullptr);
    EXPECT_EQ(refs[0]->qualifyingRefId(), OBID::nil);
}

TEST_F(FICompItemRefTest, AReferenceIsNeverQualifiedByItselfOrByOneItQualifies)
{
    // The chain is third, qualified by second, qualified by first. A reference made with a
    // qualifier takes its initial scope from it, so second reports scopePhase without being given
    // one.
    auto *first = new FICompItemRef(label, "class", ScopeCode::scopePhase, 0, 5);
    auto *second = new FICompItemRef(label, "attribute", first, 6, 4);
    auto *third = new FICompItemRef(label, "operation", second, -1, -1);
    EXPECT_EQ(second->initialScope(), ScopeCode::scopePhase);
    // Both calls must be refused without effect: the first is a cycle of one, the second would
    // close first, third, second, first.
    first->setQualifyingRef(first);
    first->setQualifyingRef(third);
    EXPECT_EQ(first->qualifyingRef(), nullptr);
    // Moving third up to first is allowed, since first has no qualifier. The back links move too:
    // second loses its only entry and first now holds second and third.
    third->setQualifyingRef(first);
    EXPECT_EQ(third->qualifyingRef(), first);
    EXPECT_EQ(third->qualifyingRefId(), first->obid());
    EXPECT_EQ(second->qualifiedRefs().count(), 0);
    EXPECT_EQ(first->qualifiedRefs().count(), 2);
    // A qualifying item and a qualifying reference exclude each other: setting the item clears the
    // link and its identity, and with them the scope that came from first.
    third->setQualItem(Item(idOf({"Item", 40})));
    EXPECT_EQ(third->qualifyingRef(), nullptr);
    EXPECT_EQ(third->qualifyingRefId(), OBID::nil);
    EXPECT_EQ(third->initialScope(), ScopeCode::noScope);
    EXPECT_EQ(third->qualItemId(), idOf({"Item", 40}));
}

TEST_F(FICompItemRefTest, DeletingAQualifierLeavesWhatItQualifiedUnqualifiedAndChanged)
{
    auto *qualifier = new FICompItemRef(label, "class", ScopeCode::scopeFile, 0, 5);
    auto *one = new FICompItemRef(label, "attribute", qualifier, 6, 4);
    auto *other = new FICompItemRef(label, "operation", qualifier, -1, -1);
    // Saving takes all three references to Unchanged, so the Changed state seen after the deletion
    // can only come from losing the qualifier.
    image.save();
    EXPECT_EQ(one->initialScope(), ScopeCode::scopeFile);
    delete qualifier;
    for (FICompItemRef *itemRef : {one, other}) {
        EXPECT_EQ(itemRef->qualifyingRef(), nullptr);
        EXPECT_EQ(itemRef->qualifyingRefId(), OBID::nil);
        EXPECT_EQ(itemRef->initialScope(), ScopeCode::noScope);
        EXPECT_EQ(itemRef->state(), FIObject::Changed);
    }
    // One deletion record for the stored qualifier, which comes first, and one entry for each of
    // the two references it qualified.
    ASSERT_EQ(image.itemRefChanges().count(), 3);
    EXPECT_TRUE(image.itemRefChanges().first()->isDeletionRecord());

    // A qualified reference that is Unchanged follows its qualifier into Changed.
    image.save();
    other->setQualifyingRef(one);
    // Setting the qualifier is itself a change to other, so it is saved away first; the Changed
    // state below then comes from the edit to one.
    image.save();
    one->setNameBegin(7);
    EXPECT_EQ(other->state(), FIObject::Changed);
}

// Deltas are matched by the identity of the reference, not by position, type or scope. The second
// delta names reference 99, which the image does not hold, and is passed over rather than given to
// unbound, although unbound is second in order and has the same type and scope as bound.
TEST_F(FICompItemRefTest, ItemDeltasBindOnlyTheReferencesTheyName)
{
    auto *bound = new FICompItemRef(label, "class", ScopeCode::scopeSystem, 0, 5);
    auto *unbound = new FICompItemRef(label, "class", ScopeCode::scopeSystem, 6, 4);
    ORB_Sequence<ItemDelta> deltas;
    deltas.elementAt(0, 1) = {idOf({"Item", 41}), bound->obid()};
    deltas.elementAt(1, 1) = {idOf({"Item", 42}), idOf(refIdent(99))};
    image.applyItemDeltas(deltas);
    EXPECT_EQ(bound->itemId(), idOf({"Item", 41}));
    EXPECT_EQ(unbound->itemId(), OBID::nil);
    // Being bound by a delta does not change the state of the reference: one not yet saved is
    // still New.
    EXPECT_EQ(bound->state(), FIObject::New);
}

TEST_F(FICompItemRefTest, NothingIsResolvedRemotelyWhileTheImageIsNotEditing)
{
    auto *itemRef = new FICompItemRef(label, "class", ScopeCode::noScope, 0, 5);
    EXPECT_EQ(itemRef->resolveItem(), Item());
    EXPECT_EQ(itemRef->workItem(ConfigVersion()), WorkItem());
    EXPECT_TRUE(services.sent.empty());
}

// A span and the two names expected from it: spacedName is the text as cut, name is the same
// without its white space. Begin and length of -1 take the whole text, and a length of -1 alone
// runs to the end, so 2, -1 in "abcdef" gives "cdef". A span that does not fit gives an empty name
// and is not shortened: 3, 5 would end at 8 in a text of 6.
struct Span {
    const char *text;
    int begin;
    int length;
    const char *spacedName;
    const char *name;
};

// The spans of both kinds of item reference: a label's and a property value's.
const Span spans[] = {
    {"a b", -1, -1, "a b", "ab"},
    {"abcdef", 3, 5, "", ""},
    {"abcdef", 6, 0, "", ""},
    {"abcdef", 1, 3, "bcd", "bcd"},
    {"abcdef", 2, -1, "cdef", "cdef"},
    {"abcdef", -7, 2, "", ""},
    {" x\ty\n\v\f\rz ", -1, -1, " x\ty\n\v\f\rz ", "xyz"},
    // Only ASCII white space goes: the bytes of UTF-8 letters (a no-break space too) stay.
    {"Caf\xc3\xa9 Cr\xc3\xa8me\xc2\xa0X", -1, -1, "Caf\xc3\xa9 Cr\xc3\xa8me\xc2\xa0X",
     "Caf\xc3\xa9\x43r\xc3\xa8me\xc2\xa0X"},
};

TEST_F(FICompItemRefTest, TheNamesFollowTheSpanInTheLabelsText)
{
    for (const Span &span : spans) {
        SCOPED_TRACE(std::string(span.text) + " " + std::to_string(span.begin) + " " + std::to_string(span.length));
        label->setValue(span.text);
        // The reference lives on the stack and is destroyed at the end of each row, so it has left
        // the label before the next row sets another text.
        FICompItemRef itemRef(label, "class", ScopeCode::scopeSystem, span.begin, span.length);
        EXPECT_EQ(itemRef.spacedName(), span.spacedName);
        EXPECT_EQ(itemRef.name(), span.name);
    }
}

}  // namespace
}  // namespace pim
