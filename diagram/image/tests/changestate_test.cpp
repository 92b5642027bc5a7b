// The change-list rule that every record of an image and of a property information follows:
// one table of states (the record's state and whether its owner's change list holds it) for an
// image's property and a property information's property; a record is never in its list twice,
// and one taken back to Unchanged is neither sent nor committed again.

#include "diagram/image/properties/pipropinfo.h"
#include "diagram/image/properties/piproperty.h"
#include "diagram/image/tests/testimage.h"

#include <gtest/gtest.h>

#include <functional>

namespace pim {
namespace {

using testing::entriesOf;
using testing::ImageFixture;
using testing::TestComponent;
using testing::TestImage;

struct Transition {
    int from;
    int asked;
    int state;
    bool listed;
};

const int U = ChangeState::Unchanged, N = ChangeState::New, D = ChangeState::Deleted, C = ChangeState::Changed;

const Transition transitions[] = {
    {U, U, U, false}, {U, N, N, true}, {U, D, D, true},  {U, C, C, true}, {N, U, U, false}, {N, N, N, true},
    {N, D, N, true},  {N, C, N, true}, {D, U, U, false}, {D, N, N, true}, {D, D, D, true},  {D, C, C, true},
    {C, U, U, false}, {C, N, N, true}, {C, D, D, true},  {C, C, C, true},
};

// Brings a record made New (and then saved, for the other states) to the state of the row.
template <class Record> void bringTo(Record *record, int state, const std::function<void()> &commit)
{
    if (state == N) return;
    commit();
    if (state != U) record->setState(state);
}

struct ChangeStateTest : ImageFixture {};

TEST_F(ChangeStateTest, AnImagesPropertyFollowsTheTable)
{
    for (const Transition &row : transitions) {
        SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.asked));
        TestImage image;
        TestComponent component(&image, "class");
        FIProperty *property = component.createProperty("colour", "red");
        bringTo(property, row.from, [&] { image.save(); });
        property->setState(row.asked);
        EXPECT_EQ(property->state(), row.state);
        EXPECT_EQ(entriesOf(image.propertyChanges(), property), row.listed ? 1 : 0);
    }
    EXPECT_TRUE(services.sent.empty());
}

TEST_F(ChangeStateTest, AnInformationsPropertyFollowsTheTable)
{
    for (const Transition &row : transitions) {
        SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.asked));
        PIPropInfo info;
        info.setObject(PropertyObject(testing::idOf({"Graph", 1})));
        PIProperty *property = info.newProperty("colour", "red");
        bringTo(property, row.from, [&] { info.commitChanges(); });
        property->setState(row.asked);
        EXPECT_EQ(property->state(), row.state);
        EXPECT_EQ(entriesOf(info.propertyChanges(), property), row.listed ? 1 : 0);
    }
    EXPECT_TRUE(services.sent.empty());
}

TEST_F(ChangeStateTest, ARecordEntersItsListOnceWhateverChangesAndLeavesItWhenTakenBack)
{
    TestImage image;
    TestComponent component(&image, "class");
    FIProperty *property = component.createProperty("colour", "red");
    image.save();
    property->setValue("green");
    property->setValue("blue");
    EXPECT_EQ(entriesOf(image.propertyChanges(), property), 1);
    EXPECT_EQ(property->state(), FIObject::Changed);

    property->setState(FIObject::Unchanged);
    property->setValue("white");
    property->setState(FIObject::Changed);
    EXPECT_EQ(entriesOf(image.propertyChanges(), property), 1);
    image.save();
    EXPECT_TRUE(image.propertyChanges().isEmpty());
    EXPECT_EQ(property->state(), FIObject::Unchanged);
}

TEST_F(ChangeStateTest, ANewRecordStaysNewWhateverIsChangedInIt)
{
    PIPropInfo info;
    info.setObject(PropertyObject(testing::idOf({"Graph", 1})));
    PIProperty *property = info.newProperty("colour", "red");
    property->setValue("green");
    EXPECT_EQ(property->state(), PIObject::New);
    EXPECT_EQ(entriesOf(info.propertyChanges(), property), 1);
    // Its identity is new, made with the bound object's implementation.
    EXPECT_EQ(property->obid().className(), "PropertyValue");
    EXPECT_EQ(property->obid().implementationId(), testing::diagramImplementation);
    EXPECT_EQ(property->copiedFrom(), OBID::nil);
}

}  // namespace
}  // namespace pim
