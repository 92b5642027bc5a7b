// Labels exist in the repository while they have a text: the life of a label as a table of
// steps (made, text set, emptied while new or stored, retyped, saved) with its state, stored
// flag, change-list entry and pending deletions; marking a label marks its references; a rename
// rewrites the text and moves the names after it.

#include "diagram/image/scopecode.h"
#include "diagram/image/tests/testimage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace pim {
namespace {

using testing::entriesOf;
using testing::ImageFixture;
using testing::TestComponent;
using testing::TestImage;

using Step = std::function<void(TestImage &, FILabel &)>;

const Step text(const char *value)
{
    return [value](TestImage &, FILabel &label) { label.setValue(value); };
}
const Step save = [](TestImage &image, FILabel &) { image.save(); };
// The type differs from the "name" that the labels are made with, so the step is a real change; it
// still leaves a label without a text Unchanged and unlisted.
const Step retype = [](TestImage &, FILabel &label) { label.setType("role"); };

// The expected values after all steps have run. The field listed is about the label's own entry in
// the change list, while deletions counts separate records that announce a deletion, so an emptied
// label can be unlisted and still have one deletion pending.
struct Lifecycle {
    const char *what;
    std::vector<Step> steps;
    int state;
    int stored;
    bool listed;
    int deletions;
};

int deletionsIn(const TestImage &image)
{
    int found = 0;
    for (const FILabel *entry : image.labelChanges())
        if (entry->isDeletionRecord()) ++found;
    return found;
}

// The component is made on the image and must not outlive it: declared second, it is constructed
// after the image and destroyed before it.
struct FILabelTest : ImageFixture {
    TestImage image;
    TestComponent component{&image, "class"};
};

TEST_F(FILabelTest, ALabelIsInTheRepositoryWhileItHasAText)
{
    const int U = FIObject::Unchanged, N = FIObject::New, C = FIObject::Changed;
    // Emptying a saved label leaves it stored until the next save, because only then is the
    // deletion carried out. Typing before that save withdraws the deletion and the label is
    // Changed; typing after it finds stored at 0, so the label is New again.
    const std::vector<Lifecycle> cases = {
        {"made", {}, U, 0, false, 0},
        {"made and retyped", {retype}, U, 0, false, 0},
        {"given a text", {text("A")}, N, 0, true, 0},
        {"given a text and emptied", {text("A"), text("")}, U, 0, false, 0},
        {"saved", {text("A"), save}, U, 1, false, 0},
        {"saved, same text again", {text("A"), save, text("A")}, U, 1, false, 0},
        {"saved and retyped", {text("A"), save, retype}, C, 1, true, 0},
        {"saved and emptied", {text("A"), save, text("")}, U, 1, false, 1},
        {"saved, emptied, typed again", {text("A"), save, text(""), text("B")}, C, 1, true, 0},
        {"saved, emptied, saved", {text("A"), save, text(""), save}, U, 0, false, 0},
        {"saved, emptied, saved, typed again", {text("A"), save, text(""), save, text("B")}, N, 0, true, 0},
    };
    for (const Lifecycle &one : cases) {
        SCOPED_TRACE(one.what);
        auto *label = new FILabel(&component, "name");
        for (const Step &step : one.steps) step(image, *label);
        EXPECT_EQ(label->state(), one.state);
        EXPECT_EQ(label->stored(), one.stored);
        EXPECT_EQ(entriesOf(image.labelChanges(), label), one.listed ? 1 : 0);
        EXPECT_EQ(deletionsIn(image), one.deletions);
        image.releaseChanges();
        delete label;
        // Deleting a stored label adds a deletion record after the first release, so the list is
        // emptied again; otherwise the next row would count that record as its own.
        image.releaseChanges();
    }
}

TEST_F(FILabelTest, TheDeletionOfAStoredLabelCarriesItsOldTextOnce)
{
    auto *label = new FILabel(&component, "name");
    label->setValue("Account");
    image.save();
    // The deletion record is a separate object that keeps the label's identity and the text it had
    // before this call, while the label itself now has none.
    label->setValue("");
    ASSERT_EQ(deletionsIn(image), 1);
    EXPECT_EQ(image.labelChanges().first()->value(), "Account");
    EXPECT_EQ(image.labelChanges().first()->obid(), label->obid());
    EXPECT_EQ(image.labelChanges().first()->stored(), 1);
    // Deleting the emptied label does not announce its deletion a second time.
    delete label;
    EXPECT_EQ(deletionsIn(image), 1);

    auto *kept = new FILabel(&component, "name");
    kept->setValue("Ledger");
    // This save clears the pending deletion of the first label and stores the second, so the one
    // record counted at the end belongs to kept, deleted while it still had its text.
    image.save();
    EXPECT_EQ(deletionsIn(image), 0);
    delete kept;
    EXPECT_EQ(deletionsIn(image), 1);
}

TEST_F(FILabelTest, MarkingALabelChangedMarksItsReferencesAndRecomputesTheirNames)
{
    auto *label = new FILabel(&component, "name");
    label->setValue("Order Line");
    // The span -1, -1 covers the whole text, so the names follow whatever the label is given:
    // "Order Line" becomes "OrderLine", then "Order Item" becomes "OrderItem".
    auto *itemRef = new FICompItemRef(label, "class", ScopeCode::scopeSystem, -1, -1);
    image.save();
    EXPECT_EQ(itemRef->name(), "OrderLine");
    label->setValue("Order Item");
    EXPECT_EQ(label->state(), FIObject::Changed);
    EXPECT_EQ(itemRef->state(), FIObject::Changed);
    EXPECT_EQ(itemRef->spacedName(), "Order Item");
    EXPECT_EQ(itemRef->name(), "OrderItem");
    EXPECT_EQ(entriesOf(image.itemRefChanges(), itemRef), 1);

    // Emptying the text deletes the references: stored ones leave deletion records.
    label->setValue("");
    // From here itemRef points to a deleted object and must not be used. Its Changed entry has
    // gone from the list too, which is why the count is one and not two.
    EXPECT_TRUE(label->itemRefs().isEmpty());
    ASSERT_EQ(image.itemRefChanges().count(), 1);
    EXPECT_TRUE(image.itemRefChanges().first()->isDeletionRecord());
}

TEST_F(FILabelTest, ALabelMovesOnlyToAComponentOfItsOwnImage)
{
    auto *label = new FILabel(&component, "name");
    label->setValue("A");
    image.save();
    TestImage other;
    TestComponent elsewhere(&other, "class");
    // A refused move has no side effects: the label keeps its component and stays Unchanged, which
    // shows because it was saved just before.
    label->setComponent(&elsewhere);
    EXPECT_EQ(label->component(), &component);
    EXPECT_EQ(label->state(), FIObject::Unchanged);
    TestComponent second(&image, "note");
    label->setComponent(&second);
    EXPECT_EQ(label->component(), &second);
    EXPECT_EQ(label->componentId(), second.obid());
    EXPECT_EQ(second.findLabel("name"), label);
    EXPECT_EQ(component.findLabel("name"), nullptr);
    EXPECT_EQ(label->state(), FIObject::Changed);
}

// The name to replace, given by its position and its old text, and the position expected for the
// renamed reference afterwards.
struct Rename {
    const char *what;
    int begin;
    const char *oldSpacedName;
    int firstBegin;
};

TEST_F(FILabelTest, ARenameReplacesTheNameAndMovesTheNamesAfterIt)
{
    // "aaa Foo bbb Ccc": names at 0, at 4 (or, with its blanks, at 3) and at 12.
    const Rename cases[] = {{"the three letters at 4", 4, "Foo", 4}, {"with its blanks, at 3", 3, " Foo ", 3}};
    for (const Rename &one : cases) {
        SCOPED_TRACE(one.what);
        auto *label = new FILabel(&component, "name");
        label->setValue("aaa Foo bbb Ccc");
        auto *atStart = new FICompItemRef(label, "class", ScopeCode::scopeSystem, 0, 3);
        // The span is as long as the old name with its blanks: 3 letters from 4, or 5 characters
        // from 3. Both cover the same word.
        auto *renamed =
            new FICompItemRef(label, "class", ScopeCode::scopeSystem, one.begin, int(std::strlen(one.oldSpacedName)));
        auto *after = new FICompItemRef(label, "class", ScopeCode::scopeSystem, 12, 3);
        image.save();
        label->replaceName(one.begin, one.oldSpacedName, "Ledger");
        // The blanks around the name survive even when the old name was given with them, so both
        // rows end in the same text.
        EXPECT_EQ(label->value(), "aaa Ledger bbb Ccc");
        EXPECT_EQ(atStart->nameBegin(), 0);
        EXPECT_EQ(renamed->nameBegin(), one.firstBegin);
        // The shift is the growth of the word without its blanks: "Ledger" has 6 letters and "Foo"
        // 3, so the name at 12 moves to 15 in both rows. The name at 0 lies before the change and
        // stays.
        EXPECT_EQ(after->nameBegin(), 15);
        // Unlike setValue, replaceName changes the text without marking the label, so a rename
        // puts no label in the change list.
        EXPECT_EQ(label->state(), FIObject::Unchanged);
        EXPECT_TRUE(image.labelChanges().isEmpty());
        delete label;
        image.releaseChanges();
    }
}

}  // namespace
}  // namespace pim
