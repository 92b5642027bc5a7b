// Hidden labels and the qualification of the references they make: the three forms of a
// QualSpec, the plain store that keeps an unqualified first reference, the qualified store
// that skips only an unchanged text under an unchanged qualification, and a stored label of a
// type the knowledge lacks.

#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/labels/hiddenlabel.h"
#include "diagram/components/labels/qualspec.h"
#include "diagram/components/tests/componentfixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::ComponentFixture;
using testing::idOf;
using testing::referencesOf;
using testing::TestComponent;

// The order of the members matters: the label is constructed on the activity and takes its
// address, so the activity has to be declared first.
struct HiddenLabelTest : ComponentFixture {
    TestComponent activity{&image, "activity"};
    HiddenLabel *label = new HiddenLabel(&activity, CompKnowledgeDB::findCompFact("activity")->findLabelFact("name"));
};

TEST_F(HiddenLabelTest, AQualSpecQualifiesByItsItemElseByItsDefiningReferenceElseByTheFile)
{
    label->setValue("Account");
    TestComponent owner(&image, "activity");
    HiddenLabel ownerLabel(&owner, label->labelFact());
    ownerLabel.setValue("Bank");
    // This reference carries scopePhase, so that the scope it hands on can be told from the
    // scopeFile of an unqualified one.
    FICompItemRef *defining = new FICompItemRef(&ownerLabel, "cl", scopePhase, -1, -1);
    const Item item(idOf({"Item", 40}));

    FICompItemRef *plain = QualSpec().makeItemRef(label, "pe", -1, -1);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->initialScope(), scopeFile);
    EXPECT_FALSE(QualSpec().isSet());

    // Only the item is given here; the reference made from it carries the item's id and no
    // qualifying reference.
    QualSpec both(item);
    FICompItemRef *byItem = both.makeItemRef(label, "pe", 0, 3);
    ASSERT_NE(byItem, nullptr);
    EXPECT_EQ(byItem->qualItemId(), idOf({"Item", 40}));
    EXPECT_EQ(byItem->qualifyingRef(), nullptr);

    FICompItemRef *byReference = QualSpec(defining).makeItemRef(label, "pe", 0, 3);
    ASSERT_NE(byReference, nullptr);
    EXPECT_EQ(byReference->qualifyingRef(), defining);
    // The scope comes from the defining reference.
    EXPECT_EQ(byReference->initialScope(), scopePhase);

    // A length of zero yields no reference, with or without a qualification, whereas the pair -1,
    // -1 was accepted above.
    EXPECT_EQ(QualSpec(item).makeItemRef(label, "pe", 3, 0), nullptr);
    EXPECT_EQ(QualSpec().makeItemRef(label, "pe", 0, 0), nullptr);
    // The three references made are attached to the label; the two refused ones left nothing on
    // it.
    EXPECT_EQ(label->itemRefs().count(), 3);
}

TEST_F(HiddenLabelTest, ThePlainStoreKeepsAnUnqualifiedFirstReferenceAndReplacesAQualifiedOne)
{
    label->storeText("work");
    // The pair -1 and -1 stands where a start and length would be: the reference covers the text
    // as a whole.
    ASSERT_EQ(referencesOf(*label), "pe work -1+-1");
    const FICompItemRef *first = label->itemRefs().first();
    label->storeText("rest");
    // The same object must still be there although the text changed, so pointers to it stay good
    // across a plain store.
    EXPECT_EQ(label->itemRefs().first(), first);

    // Qualifying the reference by hand sets up the other case: the plain store may not keep it,
    // and the one that takes its place has an empty item id.
    label->itemRefs().first()->setQualItem(Item(idOf({"Item", 40})));
    label->storeText("again");
    ASSERT_EQ(label->itemRefs().count(), 1);
    EXPECT_EQ(label->itemRefs().first()->qualItemId(), OBID());

    // White space is stored as typed but names nothing, so the reference goes.
    label->storeText("  \t ");
    EXPECT_EQ(label->value(), "  \t ");
    EXPECT_TRUE(label->itemRefs().isEmpty());
}

TEST_F(HiddenLabelTest, TheQualifiedStoreSkipsOnlyWhenTextAndQualificationAreUnchanged)
{
    const QualSpec first(Item(idOf({"Item", 40})));
    label->storeQualifiedText("work", first);
    const FICompItemRef *made = label->itemRefs().first();
    label->storeQualifiedText("work", first);
    // The same address shows that the store was skipped and the reference not made anew.
    EXPECT_EQ(label->itemRefs().first(), made);

    // The text is the same and only the item differs, 41 instead of 40. Comparing the text alone
    // would leave the reference on the old item.
    label->storeQualifiedText("work", QualSpec(Item(idOf({"Item", 41}))));
    ASSERT_EQ(label->itemRefs().count(), 1);
    EXPECT_EQ(label->itemRefs().first()->qualItemId(), idOf({"Item", 41}));

    label->storeQualifiedText(" ", first);
    EXPECT_TRUE(label->itemRefs().isEmpty());
}

TEST_F(HiddenLabelTest, ALabelTypeTheKnowledgeLacksKeepsItsTextAndRefersToNothing)
{
    HiddenLabel *unknown = new HiddenLabel(&activity, label->labelFact());
    // The label is made with a sound fact and then loses it, which puts it in the state of a
    // stored label of an unknown type.
    unknown->setLabelFact(nullptr);
    unknown->storeText("kept");
    // Both stores must cope with the missing fact: each one replaces the text, and neither makes a
    // reference.
    unknown->storeQualifiedText("kept too", QualSpec());
    EXPECT_EQ(unknown->value(), "kept too");
    EXPECT_TRUE(unknown->itemRefs().isEmpty());
}

}  // namespace
}  // namespace pim
