#pragma once

// The pictures that browsers and the main window show by a plain name. A manager is a cache in
// front of one list of images of one size: the first request for a name loads "<name>.bmp"
// (the installation's bitmaps first, else the current folder), brings it to the list's size,
// makes light grey (192, 192, 192) see-through and remembers its index; later requests answer
// the remembered index. Names are never forgotten and images never replaced, so an index stays
// valid for the manager's life. A file that could not be read is tried again next time.
//
// The program keeps one manager per use, made on first use (after the application exists,
// because icons need it) and kept until the process ends.

#include "foundation/text/string.h"

#include <QIcon>
#include <QImage>
#include <QSize>

#include <string>
#include <unordered_map>
#include <vector>

namespace pim {

class ImageMgr {
public:
    ImageMgr(int width, int height);
    explicit ImageMgr(int size) : ImageMgr(size, size) {}
    ImageMgr(const ImageMgr &) = delete;
    ImageMgr &operator=(const ImageMgr &) = delete;

    // The index of the picture, loading it on first use; -1 for an empty name or a picture
    // that cannot be loaded.
    int indexOf(const String &name);
    // The picture as an icon; a null icon when indexOf gives none.
    QIcon icon(const String &name);

    QSize imageSize() const { return size_; }
    int imageCount() const { return int(images_.size()); }
    // The image and icon of an index from indexOf.
    const QImage &image(int index) const { return images_[std::size_t(index)]; }
    const QIcon &iconAt(int index) const { return icons_[std::size_t(index)]; }

    // Node icons of every browser tree, 16 x 16.
    static ImageMgr &treeImages();
    // Small (16 x 16) and large (32 x 32) icons of every list browser.
    static ImageMgr &smallViewImages();
    static ImageMgr &largeViewImages();
    // The main window's icon, 16 x 16.
    static ImageMgr &windowIcons();

    // The file a name is read from: the installation's bitmap, else "<name>.bmp" in the
    // current folder; empty when neither exists.
    static String fileOf(const String &name);
    // A picture brought to the size, its light grey made see-through.
    static QImage fitted(const QImage &picture, const QSize &size);

private:
    int loadImage(const String &name);

    QSize size_;
    std::unordered_map<std::string, int> indexes_;
    std::vector<QImage> images_;
    std::vector<QIcon> icons_;
};

}  // namespace pim
