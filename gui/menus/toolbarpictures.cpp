/*
 * Turns a picture name into a pixmap. A name found in the table of standard pictures is served
 * from a cache filled on first use; another name goes to disk on each call. Both ways end in
 * readPicture, which makes the grey background transparent. The cache has no lock and holds
 * pixmaps, so it belongs to the GUI thread.
 */
#include "gui/menus/toolbarpictures.h"

#include "foundation/configuration/q5_pathname.h"
#include "gui/kernel/qtstring.h"

#include <QImage>

#include <array>
#include <cstring>

namespace pim {

namespace {

// Both names lead to the same index, but only the first is used as a file name: "new_16" gives
// index 6, which reads "filenew".
struct PictureNames {
    const char *name;
    const char *otherName;
};

// By index: the common small standard pictures, then the view pictures.
constexpr std::array<PictureNames, ToolBarPictures::standardCount> standardNames = {{
    {"cut", "cut_16"},
    {"copy", "copy_16"},
    {"paste", "paste_16"},
    {"undo", "undo_16"},
    {"redo", "redo_16"},
    {"delete", "delete_16"},
    {"filenew", "new_16"},
    {"fileopen", "open_16"},
    {"filesave", "save_16"},
    {"printpre", "preview_16"},
    {"properties", "properties_16"},
    {"help", "help_16"},
    {"find", "find_16"},
    {"replace", "replace_16"},
    {"print", "print_16"},
    {"viewlargeicons", "viewlicons_16"},
    {"viewsmallicons", "viewsicons_16"},
    {"viewlist", "viewlist_16"},
    {"viewdetails", "viewdetails_16"},
    {"viewsortnm", "viewsortnm_16"},
    {"viewsortsize", "viewsortsize_16"},
    {"viewsortdate", "viewsortdate_16"},
    {"viewsorttype", "viewsorttype_16"},
    {"viewparentfolder", "close_16"},
    {"viewnetconnect", "netconnect_16"},
    {"viewnetdisconnect", "netdisconnect_16"},
    {"viewnewfolder", "newfolder_16"},
}};

const QRgb seeThroughGrey = qRgb(192, 192, 192);

QPixmap installedPicture(const String &fileName)
{
    Q5_BmName file(fileName, "bmp");
    return file.found() ? ToolBarPictures::readPicture(file.path()) : QPixmap();
}

}  // namespace

int ToolBarPictures::standardIndex(const String &name)
{
    for (int index = 0; index < standardCount; ++index)
        if (name == standardNames[index].name || name == standardNames[index].otherName) return index;
    return -1;
}

const char *ToolBarPictures::standardFileName(int index)
{
    // The index is not checked: a -1 from standardIndex must be sorted out before, as picture
    // does.
    return standardNames[index].name;
}

QPixmap ToolBarPictures::picture(const String &name)
{
    int index = standardIndex(name);
    if (index < 0) return installedPicture(name);
    // Kept for the whole run and never destroyed: pixmaps must not outlive the application.
    static auto *loaded = new std::array<QPixmap, standardCount>;
    static std::array<bool, standardCount> tried{};
    if (!tried[index]) {
        // Set before loading, so a missing file is looked for once and its null pixmap is then the
        // answer for the rest of the run.
        tried[index] = true;
        (*loaded)[index] = installedPicture(standardFileName(index));
    }
    return (*loaded)[index];
}

QPixmap ToolBarPictures::readPicture(const String &path)
{
    QImage image(toQString(path));
    if (image.isNull()) return QPixmap();
    // This format stores each pixel as one QRgb with alpha, which the cast of the scan line below
    // relies on.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Only the exact grey matches, whatever its alpha: (192, 192, 191) stays opaque. The value
        // 0 is fully transparent.
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & RGB_MASK) == (seeThroughGrey & RGB_MASK)) line[x] = 0;
    }
    return QPixmap::fromImage(image);
}

}  // namespace pim
