// Attaching a property information to an image: the attached one again changes nothing, null
// detaches, a bound information is quit first, one attached elsewhere leaves that image; an
// image and its information destroyed in either order leave nothing pointing at the other; quit
// of an image that is not editing makes no remote call.

#include "diagram/image/properties/pipropinfo.h"
#include "diagram/image/properties/piproperty.h"
#include "diagram/image/tests/testimage.h"

#include <gtest/gtest.h>

#include <memory>

namespace pim {
namespace {

using testing::idOf;
using testing::ImageFixture;
using testing::TestImage;

struct FIFileInfoTest : ImageFixture {
    TestImage image;
    PIPropInfo info;
};

TEST_F(FIFileInfoTest, AnAttachedInformationStandsForTheDiagram)
{
    image.setPropertyInfo(&info);
    EXPECT_EQ(image.propInfo(), &info);
    EXPECT_EQ(info.fileInfo(), &image);
    EXPECT_EQ(info.editing(), 0);
    EXPECT_EQ(ORB_object(info.object()), ORB_object(image.diagram()));

    info.setEditing(1);
    image.setPropertyInfo(&info);
    EXPECT_EQ(info.editing(), 1);

    image.setPropertyInfo(nullptr);
    EXPECT_EQ(image.propInfo(), nullptr);
    EXPECT_EQ(info.fileInfo(), nullptr);
    EXPECT_TRUE(info.object().isNull());
    EXPECT_TRUE(services.sent.empty());
}

TEST_F(FIFileInfoTest, ABoundInformationIsQuitBeforeItIsAttached)
{
    info.setObject(PropertyObject(idOf({"WorkItem", 5})));
    info.newProperty("colour", "red");
    info.setEditing(1);
    image.setPropertyInfo(&info);
    EXPECT_TRUE(info.properties().isEmpty());
    EXPECT_TRUE(info.propertyChanges().isEmpty());
    ASSERT_EQ(services.sent.size(), 1u);
    EXPECT_EQ(services.calls()[0], "RepositoryObject.5");
    EXPECT_EQ(services.sent[0].target, idOf({"WorkItem", 5}));
    EXPECT_EQ(ORB_object(info.object()), ORB_object(image.diagram()));
}

TEST_F(FIFileInfoTest, AnInformationAttachedElsewhereLeavesThatImage)
{
    TestImage other(idOf({"Graph", 2}));
    other.setPropertyInfo(&info);
    image.setPropertyInfo(&info);
    EXPECT_EQ(other.propInfo(), nullptr);
    EXPECT_EQ(info.fileInfo(), &image);
}

TEST_F(FIFileInfoTest, ImageAndInformationGoInEitherOrder)
{
    {
        auto shortLived = std::make_unique<PIPropInfo>();
        image.setPropertyInfo(shortLived.get());
        image.setEditing(1);
        shortLived->setEditing(1);
    }
    EXPECT_EQ(image.propInfo(), nullptr);
    {
        auto shortLived = std::make_unique<TestImage>();
        shortLived->setPropertyInfo(&info);
    }
    EXPECT_EQ(info.fileInfo(), nullptr);
    EXPECT_TRUE(info.object().isNull());
    // Neither end of the attachment asked the repository to end the editing.
    EXPECT_TRUE(services.sent.empty());
}

TEST_F(FIFileInfoTest, QuitMakesARemoteCallOnlyWhileEditing)
{
    EXPECT_EQ(image.quit(), 0);
    EXPECT_TRUE(services.sent.empty());
    image.setEditing(1);
    services.answer("RepositoryObject.5", [](MemRecStream &record) { record << std::int32_t(1); });
    EXPECT_EQ(image.quit(), -1);
    EXPECT_EQ(image.editing(), 1);
    services.answer("RepositoryObject.5", [](MemRecStream &record) { record << std::int32_t(0); });
    EXPECT_EQ(image.quit(), 0);
    EXPECT_EQ(image.editing(), 0);
    EXPECT_EQ(services.sent.size(), 2u);
}

}  // namespace
}  // namespace pim
