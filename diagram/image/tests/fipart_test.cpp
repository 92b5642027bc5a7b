// The properties of an image's parts: deletion leaves a record only for a stored property;
// setting a removed property again takes its deletion back; the property attached last answers
// for its name; a loaded property finds its part, a copy matches both identities; clearing
// leaves nothing behind; a record's lifetime ends with it.

#include "diagram/image/tests/testimage.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::graphId;
using testing::Ident;
using testing::ImageFixture;
using testing::nodeId;
using testing::TestComponent;
using testing::TestImage;

struct FIPartTest : ImageFixture {
    // A component and its property "colour" as loaded from the repository.
    TestComponent *loadedComponent()
    {
        auto *component = new TestComponent(&image, hold(testing::storedComponent(nodeId, graphId, "class")), 0);
        image.newProperty(hold(testing::storedProperty({"PropertyValue", 11}, nodeId, "colour", "red")), 0);
        return component;
    }

    TestImage image;
};

TEST_F(FIPartTest, ALoadedPropertyFindsItsPartAndIsFoundThroughIt)
{
    TestComponent *component = loadedComponent();
    ASSERT_EQ(component->properties().count(), 1);
    FIProperty *property = component->properties().first();
    EXPECT_EQ(property->owner(), component);
    EXPECT_EQ(property->ownerId(), testing::idOf(nodeId));
    EXPECT_EQ(property->state(), FIObject::Unchanged);
    EXPECT_TRUE(image.propertyChanges().isEmpty());
    EXPECT_EQ(image.findProperty(PropertyValue(testing::idOf({"PropertyValue", 11}))), property);
    EXPECT_EQ(component->getProperty("colour"), "red");
    EXPECT_EQ(component->getProperty("size"), "");
    EXPECT_TRUE(services.sent.empty());
}

TEST_F(FIPartTest, ACopyIsNewAndMatchesBothIdentities)
{
    loadedComponent();
    auto *copy = new TestComponent(&image, testing::storedComponent(nodeId, graphId, "class"), 1);
    EXPECT_EQ(copy->state(), FIObject::New);
    EXPECT_EQ(copy->copiedFrom(), testing::idOf(nodeId));
    EXPECT_EQ(copy->obid().className(), "Node");
    EXPECT_TRUE(copy->matches(copy->obid()));
    EXPECT_TRUE(copy->matches(testing::idOf(nodeId)));
    // The newest match answers: the copy.
    EXPECT_EQ(image.findComponent(Component(testing::idOf(nodeId))), copy);
}

TEST_F(FIPartTest, DeletingANewPropertyLeavesNothingAndAStoredOneADeletionRecord)
{
    TestComponent *component = loadedComponent();
    component->createProperty("size", "3");
    component->removeProperty("size");
    EXPECT_TRUE(image.propertyChanges().isEmpty());

    component->removeProperty("colour");
    ASSERT_EQ(image.propertyChanges().count(), 1);
    const FIProperty *deleted = image.propertyChanges().first();
    EXPECT_TRUE(deleted->isDeletionRecord());
    EXPECT_EQ(deleted->obid(), testing::idOf({"PropertyValue", 11}));
    EXPECT_EQ(deleted->ownerId(), testing::idOf(nodeId));
    EXPECT_EQ(deleted->name(), "colour");
    EXPECT_EQ(deleted->value(), "red");
    EXPECT_EQ(deleted->owner(), nullptr);
    EXPECT_TRUE(component->properties().isEmpty());

    // An empty value for a property the part does not have changes nothing.
    component->setProperty("colour", "");
    EXPECT_EQ(image.propertyChanges().count(), 1);
}

TEST_F(FIPartTest, SettingARemovedPropertyAgainRevivesItsDeletionRecord)
{
    TestComponent *component = loadedComponent();
    component->setProperty("colour", "");
    component->setProperty("colour", "blue");
    ASSERT_EQ(image.propertyChanges().count(), 1);
    FIProperty *revived = image.propertyChanges().first();
    EXPECT_EQ(revived->state(), FIObject::Changed);
    EXPECT_EQ(revived->obid(), testing::idOf({"PropertyValue", 11}));
    EXPECT_EQ(revived->value(), "blue");
    EXPECT_EQ(revived->owner(), component);
    EXPECT_EQ(revived->fileInfo(), &image);
    EXPECT_EQ(component->findProperty("colour"), revived);
    image.save();
    EXPECT_EQ(revived->state(), FIObject::Unchanged);
    EXPECT_TRUE(image.propertyChanges().isEmpty());
}

TEST_F(FIPartTest, OnlyTheOwnersPendingDeletionIsRevivedAndNoneOnceTheChangesAreSaved)
{
    TestComponent *component = loadedComponent();
    TestComponent other(&image, "class");
    component->setProperty("colour", "");
    // Another part's property of the name is its own.
    FIProperty *made = other.createProperty("colour", "green");
    other.setProperty("colour", "blue");
    EXPECT_EQ(made->value(), "blue");
    EXPECT_EQ(image.propertyChanges().count(), 2);
    EXPECT_TRUE(image.propertyChanges().first()->isDeletionRecord());

    // Saved, the deletion record is gone: the part's property is new.
    image.save();
    EXPECT_TRUE(image.propertyChanges().isEmpty());
    component->setProperty("colour", "white");
    FIProperty *anew = component->findProperty("colour");
    ASSERT_NE(anew, nullptr);
    EXPECT_EQ(anew->state(), FIObject::New);
    EXPECT_FALSE(anew->obid() == testing::idOf({"PropertyValue", 11}));
}

TEST_F(FIPartTest, OfTwoPropertiesOfOneNameTheLaterAnswers)
{
    TestComponent component(&image, "class");
    component.createProperty("colour", "red");
    FIProperty *later = component.createProperty("colour", "green");
    EXPECT_EQ(component.findProperty("colour"), later);
    EXPECT_EQ(component.getProperty("colour"), "green");
    component.setProperty("colour", "blue");
    EXPECT_EQ(later->value(), "blue");
}

TEST_F(FIPartTest, ValuesAndTypesChangeOnlyWhenDifferentAndOnlyInAnImage)
{
    TestComponent *component = loadedComponent();
    FIProperty *property = component->properties().first();
    property->setValue("red");
    component->setType("class");
    EXPECT_EQ(property->state(), FIObject::Unchanged);
    EXPECT_EQ(component->state(), FIObject::Unchanged);
    component->setType("interface");
    EXPECT_EQ(component->state(), FIObject::Changed);

    FIProperty copy(*property);
    copy.setValue("blue");
    EXPECT_EQ(copy.value(), "red");
    EXPECT_EQ(copy.state(), FIObject::Unchanged);
    FIComponent outside;
    outside.setType("interface");
    EXPECT_EQ(outside.type(), "");
}

TEST_F(FIPartTest, ClearingLeavesEveryListEmptyAndNoDeletionRecord)
{
    TestComponent *component = loadedComponent();
    component->createProperty("size", "3");
    component->properties().first()->setValue("blue");
    new TestComponent(&image, "note");
    // A property whose part is not in the image belongs to the image.
    image.newProperty(testing::storedProperty({"PropertyValue", 12}, {"Node", 99}, "lost", "x"), 0);
    component->removeProperty("size");
    image.clear();
    EXPECT_TRUE(image.components().isEmpty());
    EXPECT_TRUE(image.propertyChanges().isEmpty());
    EXPECT_TRUE(image.labelChanges().isEmpty());
    EXPECT_TRUE(image.itemRefChanges().isEmpty());
    EXPECT_EQ(image.clearing(), 0);
}

// What watches a record without owning it learns when it goes; a copy is another record.
TEST(FIPartLifetimeTest, ALifetimeExpiresWithItsRecordAndACopyHasItsOwn)
{
    auto *part = new FIPart();
    const std::weak_ptr<const void> life = part->lifetime();
    auto *copy = new FIPart(*part);
    const std::weak_ptr<const void> copyLife = copy->lifetime();
    EXPECT_TRUE(life.owner_before(copyLife) || copyLife.owner_before(life));
    delete copy;
    EXPECT_TRUE(copyLife.expired());
    EXPECT_FALSE(life.expired());
    delete part;
    EXPECT_TRUE(life.expired());
}

}  // namespace
}  // namespace pim
