// The image managers on bitmap files in the current folder: one read per name, empty and
// missing names, scaling both ways, see-through grey.

#include "gui/browsers/imagemgr.h"
#include "gui/tests/testapplication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pim {
namespace {

struct PictureFolder {
    PictureFolder() : previous(QDir::currentPath())
    {
        testApplication();
        QDir::setCurrent(folder.path());
    }
    ~PictureFolder() { QDir::setCurrent(previous); }
    // A square picture of the size: red, with its top-left pixel light grey.
    static void write(const char *name, int size)
    {
        QImage picture(size, size, QImage::Format_RGB32);
        picture.fill(qRgb(255, 0, 0));
        picture.setPixel(0, 0, qRgb(192, 192, 192));
        ASSERT_TRUE(picture.save(QString(name) + ".bmp", "BMP"));
    }

    QTemporaryDir folder;
    QString previous;
};

TEST(ImageMgr, OneReadPerNameAndNoneForEmptyOrMissingNames)
{
    PictureFolder pictures;
    ImageMgr manager(16);
    PictureFolder::write("red", 16);
    int first = manager.indexOf("red");
    ASSERT_EQ(first, 0);
    // Gone from the disk, still known: the file was read once.
    QFile::remove("red.bmp");
    EXPECT_EQ(manager.indexOf("red"), first);
    EXPECT_FALSE(manager.icon("red").isNull());
    EXPECT_EQ(manager.indexOf(""), -1);
    EXPECT_TRUE(manager.icon("").isNull());
    EXPECT_EQ(manager.indexOf("late"), -1);
    EXPECT_EQ(manager.imageCount(), 1);
    PictureFolder::write("late", 16);
    EXPECT_EQ(manager.indexOf("late"), 1);
    // Not a bitmap: nothing is kept, and the name is tried again.
    QFile text("plain.bmp");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    EXPECT_EQ(manager.indexOf("plain"), -1);
    EXPECT_EQ(manager.imageCount(), 2);
}

TEST(ImageMgr, PicturesAreScaledToTheListAndLightGreyIsSeeThrough)
{
    PictureFolder pictures;
    PictureFolder::write("big", 32);
    PictureFolder::write("small", 16);
    ImageMgr smallList(16), largeList(32);
    const QImage &down = smallList.image(smallList.indexOf("big"));
    const QImage &up = largeList.image(largeList.indexOf("small"));
    EXPECT_EQ(down.size(), QSize(16, 16));
    EXPECT_EQ(up.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(down.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(up.pixel(1, 1)), 0);
    EXPECT_EQ(down.pixel(5, 5), qRgba(255, 0, 0, 255));
    // Every tree shares one manager: a name has one index everywhere.
    EXPECT_EQ(&ImageMgr::treeImages(), &ImageMgr::treeImages());
    EXPECT_EQ(ImageMgr::largeViewImages().imageSize(), QSize(32, 32));
}

}  // namespace
}  // namespace pim
