#include "graphics/devices/grwdevice.h"

#include "foundation/text/programtext.h"
#include "graphics/geometry/fbezier.h"
#include "graphics/attributes/qtcolor.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pim {

namespace {

// The diagram's texts are in the program's form, as the scripts gave them; Qt takes standard
// UTF-8. The same conversion as the toolkit's, so a label shows what a window title of the same
// bytes shows.
QString qtTextOf(std::string_view text)
{
    const std::string bytes = standardUtf8OfProgramText(text);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Poly operations convert into this one array, so painting a diagram allocates no point arrays.
// It only grows.
std::vector<QPoint> devicePointArray;

struct FontCache {
    bool filled = false;
    FontSpec spec;
    int pixelHeight = 0;
    QFont font;
};
FontCache fontCache;
long fontCount = 0;
long fontsMeasuredCount = 0;
long textsMeasuredCount = 0;

// Above this the reported maximum character width of a font is taken to be nonsense.
constexpr int plausibleCharWidth = 1000;

int degreesTimes16(double radians)
{
    return int(std::lround(radians * (180.0 / M_PI) * 16.0));
}

}  // namespace

struct GrWDevice::FontMetrics {
    int ascent;  // full cell ascent
    int descent;
    int internalLeading;  // the part of the cell above the em height
    int maxWidth;
};

long GrWDevice::fontsMade()
{
    return fontCount;
}

// Without a painter (a window not yet shown, a bitmap too large to exist) there is nothing to
// draw on.
bool GrWDevice::drawing() const
{
    return painter_ && !isSuspended();
}

// A position that is not a number has no pixel: what it takes part in is not drawn.
bool GrWDevice::placeable(const FPoint &point)
{
    return !std::isnan(point.x) && !std::isnan(point.y);
}

bool GrWDevice::placeable(const FRectangle &rectangle)
{
    return placeable(rectangle.origin) && !std::isnan(rectangle.width) && !std::isnan(rectangle.height);
}

bool GrWDevice::placeable(const VtList<FPoint> &points)
{
    for (const FPoint *point : points)
        if (!placeable(*point)) return false;
    return true;
}

void GrWDevice::initDC()
{
    scale_ = 1.0f;
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setBrush(Qt::NoBrush);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
}

QRect GrWDevice::deviceRectangle(const FRectangle &rectangle) const
{
    int left = deviceX(rectangle.x(), scale_);
    int top = deviceY(rectangle.y(), scale_);
    int right = deviceX(rectangle.x() + rectangle.width, scale_);
    int bottom = deviceY(rectangle.y() + rectangle.height, scale_);
    if (left == noPixel || top == noPixel || right == noPixel || bottom == noPixel) return QRect();
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The exact inverse of devicePoint: the device's own scale applies after the origin.
FPoint GrWDevice::worldPoint(int x, int y) const
{
    return FPoint(float((double(x) / scale_ + originX()) / zoom()), float((double(y) / scale_ + originY()) / zoom()));
}

void GrWDevice::setScale(float scale)
{
    // A zero scale would put every point on one pixel and make the way back infinite.
    if (scale != 0 && std::isfinite(scale)) scale_ = scale;
}

WPen GrWDevice::makePen(const Pen &pen, float scale)
{
    return WPen(pen, scale, 1);
}

std::span<const QPoint> GrWDevice::toDevicePoints(const VtList<FPoint> &points)
{
    auto count = std::size_t(points.count());
    if (devicePointArray.size() < count) devicePointArray.resize(count);
    for (std::size_t i = 0; i < count; i++) devicePointArray[i] = devicePoint(*points[int(i)]);
    return std::span<const QPoint>(devicePointArray.data(), count);
}

const QFont &GrWDevice::fontFor(const FontSpec &spec)
{
    int pixelHeight = std::max(roundToPixel(double(spec.size) * pixelScale()), 1);
    if (fontCache.filled && fontCache.pixelHeight == pixelHeight && fontCache.spec == spec) return fontCache.font;
    QFont font(qtTextOf(spec.family.view()));
    // The pixel size is the em height, the character height without internal leading.
    font.setPixelSize(pixelHeight);
    font.setWeight(spec.isBold() ? QFont::Bold : QFont::Normal);
    font.setItalic(spec.isItalic());
    font.setUnderline(spec.underline != 0);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoAntialias));
    // Text extents are summed advances, as layout code expects; kerning would make them depend
    // on neighbouring characters.
    font.setKerning(false);
    fontCache.filled = true;
    fontCache.spec = spec;
    fontCache.pixelHeight = pixelHeight;
    fontCache.font = font;
    fontCount++;
    return fontCache.font;
}

namespace {

GrWDevice::TextExtent measureText(const QFontMetrics &metrics, const QString &text)
{
    GrWDevice::TextExtent extent;
    if (text.isEmpty()) return extent;
    extent.advance = metrics.horizontalAdvance(text);
    extent.leftOverhang = std::max(-metrics.leftBearing(text.front()), 0);
    extent.rightOverhang = std::max(-metrics.rightBearing(text.back()), 0);
    return extent;
}

// Without a bound painter (before the first paint) text is measured for the screen.
QFontMetrics metricsOn(const QFont &font, QPainter *painter)
{
    return painter ? QFontMetrics(font, painter->device()) : QFontMetrics(font);
}

// Past this many texts a font's extents start again, so that a long session's names do not
// pile up.
constexpr std::size_t measuredTextLimit = std::size_t(1) << 18;

}  // namespace

// One font as measured on the paint device of the cache, with the extents of the texts asked.
struct GrWDevice::MeasuredFont {
    MeasuredFont(const FontSpec &spec, int pixelHeight, const QFont &font, QPainter *painter)
        : spec(spec), pixelHeight(pixelHeight),
          metrics(metricsOn(font, painter)), values{metrics.ascent(), metrics.descent(),
                                                    std::max(metrics.height() - font.pixelSize(), 0),
                                                    metrics.maxWidth()}
    {}

    FontSpec spec;
    int pixelHeight;
    QFontMetrics metrics;
    FontMetrics values;
    std::unordered_map<std::string, TextExtent> extents;
};

// Metrics were made anew for each of the half million questions that opening a large diagram
// asks, and each text line was measured about four times: the fonts measured on one paint
// device at one pixel scale are kept, each with the extents of its texts, until the painter's
// device or the scale changes.
struct GrWDevice::MetricsCache {
    const QPaintDevice *device = nullptr;  // null: the screen
    float pixelScale = 0;
    std::vector<std::unique_ptr<MeasuredFont>> fonts;
};

GrWDevice::GrWDevice() : metricsCache_(std::make_unique<MetricsCache>()) {}

GrWDevice::~GrWDevice() = default;

GrWDevice::MeasuredFont &GrWDevice::measured(const FontSpec &spec)
{
    const QFont &font = fontFor(spec);
    const QPaintDevice *device = painter_ ? painter_->device() : nullptr;
    if (metricsCache_->device != device || metricsCache_->pixelScale != pixelScale()) {
        metricsCache_->fonts.clear();
        metricsCache_->device = device;
        metricsCache_->pixelScale = pixelScale();
    }
    for (const std::unique_ptr<MeasuredFont> &known : metricsCache_->fonts)
        if (known->pixelHeight == font.pixelSize() && known->spec == spec) return *known;
    fontsMeasuredCount++;
    return *metricsCache_->fonts.emplace_back(std::make_unique<MeasuredFont>(spec, font.pixelSize(), font, painter_));
}

GrWDevice::FontMetrics GrWDevice::metricsOf(const FontSpec &spec)
{
    return measured(spec).values;
}

const GrWDevice::TextExtent &GrWDevice::extentOf(const SubString &text, const FontSpec &spec)
{
    MeasuredFont &font = measured(spec);
    std::string key(text.data(), std::size_t(text.length()));
    if (const auto known = font.extents.find(key); known != font.extents.end()) return known->second;
    if (font.extents.size() >= measuredTextLimit) font.extents.clear();
    textsMeasuredCount++;
    return font.extents.emplace(std::move(key), measureText(font.metrics, qtText(text))).first->second;
}

long GrWDevice::fontsMeasured()
{
    return fontsMeasuredCount;
}

long GrWDevice::textsMeasured()
{
    return textsMeasuredCount;
}

QString GrWDevice::qtText(const SubString &text) const
{
    return qtTextOf(std::string_view(text.data(), text.length()));
}

void GrWDevice::drawLine(const FPoint &from, const FPoint &to, const Pen &pen)
{
    if (!drawing() || !placeable(from) || !placeable(to)) return;
    painter_->setPen(makePen(pen, pixelScale()).pen());
    painter_->drawLine(devicePoint(from), devicePoint(to));
}

void GrWDevice::drawLines(const VtList<FPoint> &points, const Pen &pen)
{
    if (!drawing() || !placeable(points)) return;
    painter_->setPen(makePen(pen, pixelScale()).pen());
    std::span<const QPoint> devicePoints = toDevicePoints(points);
    painter_->drawPolyline(devicePoints.data(), int(devicePoints.size()));
}

void GrWDevice::drawSegments(const VtList<FLineSegment> &segments, const Pen &pen)
{
    if (!drawing()) return;
    painter_->setPen(makePen(pen, pixelScale()).pen());
    for (const FLineSegment *segment : segments)
        if (placeable(segment->start) && placeable(segment->end))
            painter_->drawLine(devicePoint(segment->start), devicePoint(segment->end));
}

void GrWDevice::drawPoint(const FPoint &point, const Pen &pen)
{
    if (!drawing() || !placeable(point)) return;
    painter_->setPen(QPen(toQColor(pen.color), 1));
    painter_->drawPoint(devicePoint(point));
}

void GrWDevice::drawPoints(const VtList<FPoint> &points, const Pen &pen)
{
    if (!drawing() || !placeable(points)) return;
    painter_->setPen(makePen(pen, pixelScale()).pen());
    std::span<const QPoint> devicePoints = toDevicePoints(points);
    painter_->drawPoints(devicePoints.data(), int(devicePoints.size()));
}

void GrWDevice::drawRectangle(const FRectangle &rectangle, const Pen &pen)
{
    if (!drawing() || !placeable(rectangle)) return;
    painter_->setPen(makePen(pen, pixelScale()).pen());
    painter_->setBrush(Qt::NoBrush);
    // A stroked QRect covers one pixel more than its size, so the outline lies on the rectangle's
    // last inner pixels as the fills do.
    QRect area = deviceRectangle(rectangle);
    painter_->drawRect(QRect(area.topLeft(), QSize(std::max(area.width() - 1, 0), std::max(area.height() - 1, 0))));
}

void GrWDevice::drawBezier(const VtList<FPoint> &points, const Pen &pen)
{
    // The curve is made of at least two points; fewer draw nothing.
    if (!drawing() || points.count() < 2 || !placeable(points)) return;
    FBezier bezier(points, 5);
    std::span<const QPoint> controls = toDevicePoints(bezier.controlPoints());
    if (controls.empty()) return;
    QPainterPath path(controls[0]);
    for (std::size_t i = 1; i + 2 < controls.size(); i += 3)
        path.cubicTo(controls[i], controls[i + 1], controls[i + 2]);
    painter_->setPen(makePen(pen, pixelScale()).pen());
    painter_->setBrush(Qt::NoBrush);
    painter_->drawPath(path);
}

void GrWDevice::fillRectangle(const FRectangle &rectangle, const Brush &brush)
{
    if (!drawing() || !placeable(rectangle)) return;
    painter_->fillRect(deviceRectangle(rectangle), toQColor(brush.color));
}

void GrWDevice::fillRectangles(const VtList<FRectangle> &rectangles, const Brush &brush)
{
    for (const FRectangle *rectangle : rectangles) fillRectangle(*rectangle, brush);
}

void GrWDevice::fillPolygon(const VtList<FPoint> &points, const Brush &brush)
{
    if (!drawing() || !placeable(points)) return;
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(toQColor(brush.color));
    std::span<const QPoint> devicePoints = toDevicePoints(points);
    painter_->drawPolygon(devicePoints.data(), int(devicePoints.size()), Qt::WindingFill);
    painter_->setBrush(Qt::NoBrush);
}

void GrWDevice::drawArc(const FRectangle &box, float start, float sweep, const Pen &pen)
{
    if (!drawing() || !placeable(box)) return;
    painter_->setPen(makePen(pen, pixelScale()).pen());
    painter_->setBrush(Qt::NoBrush);
    drawArcOrPie(box, start, sweep, false);
}

void GrWDevice::fillArc(const FRectangle &box, float start, float sweep, const Brush &brush)
{
    if (!drawing() || !placeable(box)) return;
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(toQColor(brush.color));
    drawArcOrPie(box, start, sweep, true);
    painter_->setBrush(Qt::NoBrush);
}

void GrWDevice::drawArcOrPie(const FRectangle &box, float start, float sweep, bool pie)
{
    double left = (double(box.x()) * zoom() - originX()) * scale_;
    double top = (double(box.y()) * zoom() - originY()) * scale_;
    float scale = pixelScale();
    double width = double(box.width) * scale;
    double height = double(box.height) * scale;
    int deviceLeft = roundToPixel(left);
    int deviceTop = roundToPixel(top);
    QRect bounds(deviceLeft, deviceTop, roundToPixel(left + width) - deviceLeft,
                 roundToPixel(top + height) - deviceTop);

    double from = start;
    double to = double(start) + sweep;
    if (sweep < 0) std::swap(from, to);
    if (nearlyEqual(float(to - FAngle::twoPi - from), 0.0f, geometryFineTolerance)) {
        painter_->drawEllipse(bounds);
        return;
    }
    // Angles run counter-clockwise from the positive x axis, as the painter's do.
    int startAngle = degreesTimes16(from);
    int spanAngle = degreesTimes16(to - from);
    if (pie)
        painter_->drawPie(bounds, startAngle, spanAngle);
    else
        painter_->drawArc(bounds, startAngle, spanAngle);
}

void GrWDevice::drawString(const FPoint &baseline, const SubString &text, const FontSpec &spec, const Color &foreground,
                           const Color &background)
{
    if (!drawing() || !placeable(baseline)) return;
    const TextExtent extent = extentOf(text, spec);
    const FontMetrics metrics = metricsOf(spec);
    const int ascent = metrics.ascent - metrics.internalLeading;
    QPoint origin = devicePoint(baseline);
    // The background is always painted, so a text covers what was drawn under it.
    painter_->fillRect(QRect(origin.x(), origin.y() - ascent, extent.width(), ascent + metrics.descent),
                       toQColor(background));
    painter_->setFont(fontFor(spec));
    painter_->setPen(toQColor(foreground));
    painter_->drawText(QPoint(origin.x() + extent.leftOverhang, origin.y()), qtText(text));
}

float GrWDevice::fontHeight(const FontSpec &font)
{
    FontMetrics metrics = metricsOf(font);
    return (metrics.ascent + metrics.descent - metrics.internalLeading) / pixelScale();
}

float GrWDevice::fontAscent(const FontSpec &font)
{
    FontMetrics metrics = metricsOf(font);
    return (metrics.ascent - metrics.internalLeading) / pixelScale();
}

float GrWDevice::fontCellAscent(const FontSpec &font)
{
    return metricsOf(font).ascent / pixelScale();
}

float GrWDevice::fontDescent(const FontSpec &font)
{
    return metricsOf(font).descent / pixelScale();
}

float GrWDevice::fontCellDescent(const FontSpec &font)
{
    return fontDescent(font);
}

float GrWDevice::maxCharWidth(const FontSpec &font)
{
    int width = metricsOf(font).maxWidth;
    return (width > plausibleCharWidth ? 1 : width) / pixelScale();
}

float GrWDevice::leftOverhang(const SubString &text, const FontSpec &font)
{
    return extentOf(text, font).leftOverhang / pixelScale();
}

float GrWDevice::rightOverhang(const SubString &text, const FontSpec &font)
{
    return extentOf(text, font).rightOverhang / pixelScale();
}

float GrWDevice::stringWidth(const SubString &text, const FontSpec &font)
{
    return extentOf(text, font).width() / pixelScale();
}

void GrWDevice::clipRectangle(const FRectangle &rectangle)
{
    // A window not yet shown has no painter: a picture repainted before (a diagram opened
    // before its window) clips nothing, as it draws nothing.
    if (!painter_) return;
    // One pixel wider and taller than the mapping gives, so that outlines on the rectangle's right
    // and bottom edges stay visible.
    QRect area = deviceRectangle(rectangle);
    painter_->setClipRect(area.adjusted(0, 0, 1, 1));
}

void GrWDevice::undoClip()
{
    if (painter_) painter_->setClipping(false);
}

void GrWDevice::scrollWindow(const FRectangle &rectangle, const FPoint &point)
{
    if (isSuspended() || !window_) return;
    float scale = pixelScale();
    window_->scrollContents(roundToPixel(double(point.x - rectangle.x()) * scale),
                            roundToPixel(double(point.y - rectangle.y()) * scale));
    window_->updateNow();
}

void GrWDevice::invalidate(const FRectangle &rectangle)
{
    if (isSuspended() || !window_) return;
    const QRect area = deviceRectangle(rectangle);
    if (!area.isEmpty()) window_->invalidateArea(area);
}

}  // namespace pim
