/*
 * Turns a picture name into an index that serves both an image and an icon. indexOf() asks the
 * name map first and otherwise calls loadImage(), which finds the file, reads it, fits it and
 * enters the result under the name. The shared managers are separate caches, so an index from one
 * means nothing in another.
 */
#include "gui/browsers/imagemgr.h"

#include "foundation/configuration/q5_pathname.h"
#include "gui/kernel/bitmaploader.h"
#include "gui/kernel/qtstring.h"

#include <QFileInfo>
#include <QPixmap>

namespace pim {

namespace {

constexpr QRgb seeThroughGrey = qRgb(192, 192, 192);

}  // namespace

ImageMgr::ImageMgr(int width, int height) : size_(width, height)
{
    indexes_.reserve(10);
}

int ImageMgr::indexOf(const String &name)
{
    if (name.isEmpty()) return -1;
    auto found = indexes_.find(name.text());
    if (found != indexes_.end()) return found->second;
    return loadImage(name);
}

QIcon ImageMgr::icon(const String &name)
{
    int index = indexOf(name);
    return index < 0 ? QIcon() : icons_[std::size_t(index)];
}

String ImageMgr::fileOf(const String &name)
{
    Q5_BmName installed(name, "bmp");
    if (installed.found()) return installed.path();
    String local = name + ".bmp";
    return QFileInfo::exists(toQString(local)) ? local : String();
}

QImage ImageMgr::fitted(const QImage &picture, const QSize &size)
{
    // Stretched pixel by pixel, so that no blended grey survives the mask.
    QImage image =
        picture.size() == size ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // This format has 32 bits per pixel, which the QRgb pointer below relies on. The comparison
    // ignores alpha, and the value 0 is fully transparent.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & RGB_MASK) == (seeThroughGrey & RGB_MASK)) line[x] = 0;
    }
    return image;
}

int ImageMgr::loadImage(const String &name)
{
    String file = fileOf(name);
    if (file.isEmpty()) return -1;
    QImage picture = BitmapLoader::readBmp(file);
    if (picture.isNull()) return -1;
    // Both lists grow together, so one index fits both: with three pictures present, the new one
    // gets index 3. Growing may move the elements, so a reference from image() or iconAt() must
    // not be held across a load.
    images_.push_back(fitted(picture, size_));
    icons_.emplace_back(QPixmap::fromImage(images_.back()));
    int index = int(images_.size()) - 1;
    indexes_.emplace(name.text(), index);
    return index;
}

ImageMgr &ImageMgr::treeImages()
{
    // Never deleted, because destruction at exit could come after the application object that
    // pixmaps need.
    static auto *manager = new ImageMgr(16);
    return *manager;
}

ImageMgr &ImageMgr::smallViewImages()
{
    static auto *manager = new ImageMgr(16);
    return *manager;
}

ImageMgr &ImageMgr::largeViewImages()
{
    static auto *manager = new ImageMgr(32);
    return *manager;
}

ImageMgr &ImageMgr::windowIcons()
{
    static auto *manager = new ImageMgr(16);
    return *manager;
}

}  // namespace pim
