#include "diagram/editor/selectionpicture.h"

#include "diagram/editor/drawselectioncommand.h"
#include "diagram/editor/editorarea.h"
#include "graphics/attributes/qtcolor.h"
#include "graphics/devices/grwdevice.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace pim {

SelectionPicture::SelectionPicture(EditorArea *area) : area_(area)
{
    {
        QPainter painter(&drawing_);
        GrWDevice device;
        device.setDC(&painter);
        device.initDC();
        DrawSelectionCommand(area_).draw(&device);
        device.setDC(nullptr);
    }
    // A recording keeps the box of everything painted on it, pen widths and texts included;
    // a one-pixel line along a right or bottom edge paints the column and row just past it.
    box_ = drawing_.boundingRect();
    if (!box_.isEmpty()) box_.adjust(0, 0, 1, 1);
}

void SelectionPicture::replayOn(QPaintDevice &target, double scale) const
{
    QPainter painter(&target);
    painter.scale(scale, scale);
    painter.translate(-box_.x(), -box_.y());
    painter.drawPicture(0, 0, drawing_);
}

QByteArray SelectionPicture::svg()
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&bytes);
    // At the resolution of CSS pixels a world unit is one pixel in every SVG reader.
    generator.setResolution(96);
    generator.setSize(box_.size());
    generator.setViewBox(QRect(QPoint(0, 0), box_.size()));
    replayOn(generator, 1.0);
    return bytes.data();
}

double SelectionPicture::pngScale() const
{
    const double width = std::max(box_.width(), 1), height = std::max(box_.height(), 1);
    return std::min({1.0, std::sqrt(maxPixels / (width * height)), maxSide / width, maxSide / height});
}

QByteArray SelectionPicture::png()
{
    const double scale = pngScale();
    const QSize size(std::max(1, int(box_.width() * scale)), std::max(1, int(box_.height() * scale)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(toQColor(area_->backgroundBrush().color));
    if (!box_.isEmpty()) replayOn(image, scale);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    image.save(&bytes, "PNG");
    return bytes.data();
}

}  // namespace pim
