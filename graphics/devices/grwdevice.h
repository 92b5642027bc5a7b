#pragma once

#include "graphics/devices/grdevice.h"
#include "graphics/devices/grdevicewindow.h"
#include "graphics/attributes/wpen.h"

#include <QFont>
#include <QPoint>
#include <QRect>

#include <memory>
#include <span>

class QPainter;
class QString;

namespace pim {

// The drawing device on a painter of the window system: a widget being painted, an image, a
// printer page. The painter is bound for the duration of a paint and is not owned. Pens and brushes
// are made per call; the last font is kept in a cache shared by all window devices, since a run of
// texts in one font is the usual case when a diagram is painted.
class GrWDevice : public virtual GrDevice {
public:
    GrWDevice();
    ~GrWDevice() override;

    void drawArc(const FRectangle &box, float start, float sweep, const Pen &pen) override;
    void drawBezier(const VtList<FPoint> &points, const Pen &pen) override;
    void drawLine(const FPoint &from, const FPoint &to, const Pen &pen) override;
    void drawLines(const VtList<FPoint> &points, const Pen &pen) override;
    void drawPoint(const FPoint &point, const Pen &pen) override;
    void drawPoints(const VtList<FPoint> &points, const Pen &pen) override;
    void drawRectangle(const FRectangle &rectangle, const Pen &pen) override;
    void drawSegments(const VtList<FLineSegment> &segments, const Pen &pen) override;
    void drawString(const FPoint &baseline, const SubString &text, const FontSpec &font, const Color &foreground,
                    const Color &background) override;
    void fillArc(const FRectangle &box, float start, float sweep, const Brush &brush) override;
    void fillPolygon(const VtList<FPoint> &points, const Brush &brush) override;
    void fillRectangle(const FRectangle &rectangle, const Brush &brush) override;
    void fillRectangles(const VtList<FRectangle> &rectangles, const Brush &brush) override;

    float fontHeight(const FontSpec &font) override;
    float fontAscent(const FontSpec &font) override;
    float fontCellAscent(const FontSpec &font) override;
    float fontDescent(const FontSpec &font) override;
    float fontCellDescent(const FontSpec &font) override;
    float maxCharWidth(const FontSpec &font) override;
    float leftOverhang(const SubString &text, const FontSpec &font) override;
    float rightOverhang(const SubString &text, const FontSpec &font) override;
    float stringWidth(const SubString &text, const FontSpec &font) override;

    void clipRectangle(const FRectangle &rectangle) override;
    void undoClip() override;

    // A pen for the device at the scale, never thinner than one pixel.
    virtual WPen makePen(const Pen &pen, float scale);
    // The points in device coordinates, in an array shared by all window devices: valid until the
    // next conversion.
    virtual std::span<const QPoint> toDevicePoints(const VtList<FPoint> &points);
    // The font for a FontSpec at the current pixel scale, from the one-entry cache when it matches.
    virtual const QFont &fontFor(const FontSpec &font);

    // Device pixels per world unit.
    float pixelScale() const { return zoom() * scale_; }
    float scale() const { return scale_; }
    // Zero and values that are not finite are refused; the scale stays.
    void setScale(float scale);
    int gridDelta() const { return gridDelta_; }
    void setGridDelta(int pixels) { gridDelta_ = pixels; }
    bool gridVisible() const { return gridVisible_; }
    void setGridVisible(bool visible) { gridVisible_ = visible; }

    // Binds a painter (null unbinds); the caller keeps ownership. initDC prepares a newly bound
    // one: scale 1, plain copying of pixels, no fill for outlines, no antialiasing.
    void setDC(QPainter *painter) { painter_ = painter; }
    QPainter *dc() const { return painter_; }
    void initDC();
    void setWindow(GrDeviceWindow *window) { window_ = window; }
    GrDeviceWindow *window() const { return window_; }

    // Moves the window contents by the distance from the rectangle's origin to the point.
    void scrollWindow(const FRectangle &rectangle, const FPoint &point);
    void invalidate(const FRectangle &rectangle);

    // The device rectangle of a world rectangle, its four edges mapped separately; empty when a
    // corner is no pixel (noPixel).
    QRect deviceRectangle(const FRectangle &rectangle) const;
    QPoint devicePoint(const FPoint &point) const { return QPoint(deviceX(point.x, scale_), deviceY(point.y, scale_)); }
    // The world position of a window pixel, as input events carry it.
    FPoint worldPoint(int x, int y) const;

    // How many fonts the window devices have made: the cache's effect is visible in it.
    static long fontsMade();
    // How many fonts and texts they have measured, which their caches keep.
    static long fontsMeasured();
    static long textsMeasured();

    // The extent of a text and how far its first character reaches left of the start point and
    // its last one right of the advance: both belong to the text's area.
    struct TextExtent {
        int advance = 0;
        int leftOverhang = 0;
        int rightOverhang = 0;
        int width() const { return advance + leftOverhang + rightOverhang; }
    };

private:
    bool drawing() const;
    static bool placeable(const FPoint &point);
    static bool placeable(const FRectangle &rectangle);
    static bool placeable(const VtList<FPoint> &points);
    struct FontMetrics;
    struct MeasuredFont;
    struct MetricsCache;
    MeasuredFont &measured(const FontSpec &font);
    FontMetrics metricsOf(const FontSpec &font);
    const TextExtent &extentOf(const SubString &text, const FontSpec &font);
    void drawArcOrPie(const FRectangle &box, float start, float sweep, bool pie);
    QString qtText(const SubString &text) const;

    int gridDelta_ = 32;
    bool gridVisible_ = false;
    float scale_ = 1.0f;
    QPainter *painter_ = nullptr;
    GrDeviceWindow *window_ = nullptr;
    std::unique_ptr<MetricsCache> metricsCache_;
};

}  // namespace pim
