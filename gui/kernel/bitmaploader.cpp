/*
 * Turns a picture name into an image in stages: the name is resolved to a path, the path is
 * decoded, and on request light grey is recoloured. A failed stage passes a null image on, so
 * callers test for that.
 */
#include "gui/kernel/bitmaploader.h"

#include "foundation/configuration/q5_pathname.h"
#include "gui/kernel/guimetrics.h"
#include "gui/kernel/qtstring.h"

#include <QColor>
#include <QImage>
#include <QImageReader>

namespace pim {

namespace {

constexpr QRgb lightGrey = qRgb(192, 192, 192);

}  // namespace

QImage BitmapLoader::load(const String &name)
{
    if (name.length() == 0) return QImage();
    Q5_BmName file(name, "bmp");
    if (!file.found()) return QImage();
    return readBmp(file.path());
}

QImage BitmapLoader::readBmp(const String &path)
{
    QImageReader reader(toQString(path), "BMP");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage BitmapLoader::loadOnButtonFace(const String &name)
{
    QImage image = load(name);
    if (!image.isNull()) mapLightGrey(image, GuiMetrics::buttonFace());
    return image;
}

void BitmapLoader::mapLightGrey(QImage &image, const QColor &color)
{
    // A colour table is mapped in place; anything else pixel by pixel.
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
        image.format() == QImage::Format_MonoLSB) {
        // The table is a copy, so the changed entries take effect only once it is set back.
        QList<QRgb> table = image.colorTable();
        for (QRgb &entry : table)
            if ((entry & 0xFFFFFF) == (lightGrey & 0xFFFFFF)) entry = color.rgb();
        image.setColorTable(table);
        return;
    }
    // The loop below reads each pixel as one QRgb, which holds only for 32-bit formats.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    QRgb target = color.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The comparison ignores alpha and the top byte is kept: 0x80C0C0C0 mapped to 0xF0F0F0
        // becomes 0x80F0F0F0.
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (lightGrey & 0xFFFFFF)) line[x] = (line[x] & 0xFF000000) | (target & 0xFFFFFF);
    }
}

}  // namespace pim
