/*
 * Records what a QPainter draws as a list of operations in whole pixels, for the metafile writers
 * to replay. The engine copies the painter's pen, brush, font and clip as they change, and start
 * stamps the current ones on each new operation. The drawing calls then add the points or text,
 * and include grows the box covered so far. close hands the finished recording over and leaves an
 * empty one, and metric answers from the same screen values that the recording carries.
 */
#include "print/metafiles/tenhmetafiledc.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QScreen>
#include <QTextItem>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pim {

namespace {

int recordedCoordinate(double value)
{
    // Far-away points are kept at the edge of what 32 bits hold; not-a-number points nowhere.
    constexpr double limit = std::numeric_limits<int>::max() / 2;
    // Tested first because std::clamp would pass a NaN on to lround, whose result is then
    // unspecified.
    if (std::isnan(value)) return 0;
    // The limit is 1073741823, so a box of points reaching from one limit to the other is
    // 2147483647 wide, which still fits an int.
    return int(std::lround(std::clamp(value, -limit, limit)));
}

QPoint recordedPoint(const QPointF &point)
{
    return QPoint(recordedCoordinate(point.x()), recordedCoordinate(point.y()));
}

int metaPenStyle(Qt::PenStyle style)
{
    switch (style) {
        case Qt::NoPen: return MetaPen::None;
        case Qt::SolidLine: return MetaPen::Solid;
        case Qt::DotLine: return MetaPen::Dot;
        case Qt::DashDotLine: return MetaPen::DashDot;
        case Qt::DashDotDotLine: return MetaPen::DashDotDot;
        // Qt::DashLine ends here, and so do custom dash patterns, whose own lengths are not
        // recorded.
        default: return MetaPen::Dash;
    }
}

// Qt 6 weights are already on the 100 .. 900 scale of the metafile fonts.
MetaFont metaFontOf(const QFont &font, int dotsPerInch)
{
    MetaFont meta;
    meta.family = font.family();
    // QFont gives a pixel size of -1 when it was set in points. The height is then worked out from
    // the resolution: 10 points at 96 dots per inch are 13.33, so 13 pixels.
    meta.pixelHeight =
        font.pixelSize() > 0 ? font.pixelSize() : int(std::lround(font.pointSizeF() * dotsPerInch / 72.0));
    meta.weight = std::clamp(int(font.weight()), 100, 900);
    meta.italic = font.italic();
    meta.underline = font.underline();
    meta.strikeOut = font.strikeOut();
    return meta;
}

}  // namespace

MetaFrame MetaRecording::frame() const
{
    if (bounds.isNull()) return MetaFrame{};
    // The far edges round up, so that the frame never cuts the last pixel off.
    auto hundredthsMm = [](long long pixels, int dotsPerInch, bool up) {
        const long long perInch = std::max(dotsPerInch, 1);
        // At 96 dots per inch a far edge at 10 pixels is 264.58 and becomes (25400 + 95) / 96 =
        // 265. The product is taken in long long because it would overflow an int beyond about
        // 845000 pixels.
        return int((pixels * 2540 + (up ? perInch - 1 : 0)) / perInch);
    };
    // right() and bottom() are the last covered pixels, so the far edges of the frame lie one
    // pixel further.
    return MetaFrame{hundredthsMm(bounds.left(), dotsPerInchX, false), hundredthsMm(bounds.top(), dotsPerInchY, false),
                     hundredthsMm(bounds.right() + 1LL, dotsPerInchX, true),
                     hundredthsMm(bounds.bottom() + 1LL, dotsPerInchY, true)};
}

// QPainter reports only the state that changed since the last report, so the engine keeps its own
// copy of the parts it records.
class TEnhMetaFileDC::Engine : public QPaintEngine {
public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) { reset(); }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) pen_ = state.pen();
        if (dirty & DirtyBrush) brush_ = state.brush();
        if (dirty & DirtyFont) font_ = state.font();
        if (dirty & DirtyClipEnabled) clipEnabled_ = state.isClipEnabled();
        // An operation stores its clip as one rectangle, so a region or a path is reduced to its
        // bounding box. These two branches come after the enabled flag, so a new clip decides when
        // both are reported together.
        if (dirty & DirtyClipRegion) {
            clipEnabled_ = state.clipOperation() != Qt::NoClip;
            clip_ = state.clipRegion().boundingRect();
        }
        if (dirty & DirtyClipPath) {
            clipEnabled_ = state.clipOperation() != Qt::NoClip;
            // Rounded outwards, so that partly covered pixels stay inside: 1.5 to 3.2 becomes 1 to
            // 4.
            clip_ = state.clipPath().boundingRect().toAlignedRect();
        }
    }

    void drawPath(const QPainterPath &path) override
    {
        // Without a brush a subpath is recorded as a polyline, because a polygon would close an
        // open path with an edge that was never drawn.
        const bool filled = brush_.style() != Qt::NoBrush;
        for (const QPolygonF &polygon : path.toSubpathPolygons())
            add(filled ? MetaOperation::Polygon : MetaOperation::Polyline, polygon, path.fillRule() == Qt::WindingFill);
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon(count);
        std::copy(points, points + count, polygon.begin());
        if (mode == PolylineMode) {
            add(MetaOperation::Polyline, polygon, false);
        } else {
            // The other modes, odd-even and convex, are recorded as alternate filling.
            add(MetaOperation::Polygon, polygon, mode == WindingMode);
        }
    }

    void drawRects(const QRectF *rectangles, int count) override
    {
        // A fill without area (the background of an empty text) covers no pixel on a window,
        // and would cover a line of them in some readers.
        const bool outlined = pen_.style() != Qt::NoPen;
        // The polygon made from a rectangle has five points, the first corner being repeated at
        // the end.
        for (int i = 0; i < count; ++i)
            if (outlined || !rectangles[i].isEmpty()) add(MetaOperation::Polygon, QPolygonF(rectangles[i]), false);
    }

    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i) add(MetaOperation::Polyline, QPolygonF({lines[i].p1(), lines[i].p2()}), false);
    }

    void drawPoints(const QPointF *points, int count) override
    {
        for (int i = 0; i < count; ++i) {
            // The pixel takes its colour from the pen that start records; the pen's width plays no
            // part in the box.
            MetaOperation &operation = start(MetaOperation::Pixel);
            operation.points.push_back(recordedPoint(points[i]));
            include(QRect(operation.points[0], QSize(1, 1)), operation);
        }
    }

    void drawTextItem(const QPointF &baseline, const QTextItem &item) override
    {
        const QString text = item.text();
        // Left before start, so that empty text adds no operation.
        if (text.isEmpty()) return;
        MetaOperation &operation = start(MetaOperation::Text);
        operation.points.push_back(recordedPoint(baseline));
        operation.text = text;
        operation.font = metaFontOf(item.font(), dotsPerInch_);
        // Advances rounded from the running width, so that rounding errors do not add up.
        const QFontMetricsF metrics(item.font(), paintDevice());
        // Three characters 6.4 wide run to 6.4, 12.8 and 19.2, which round to 6, 13 and 19 and
        // give the advances 6, 7 and 6. Rounding each width alone would lose a pixel, with 18 in
        // all.
        double running = 0;
        int placed = 0;
        operation.advances.reserve(std::size_t(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The two halves of a surrogate pair are measured as one character. The second half
            // gets an advance of 0, which keeps one advance for each UTF-16 unit.
            const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            running += metrics.horizontalAdvance(text.mid(i, pair ? 2 : 1));
            const int next = int(std::lround(running));
            operation.advances.push_back(next - placed);
            if (pair) operation.advances.push_back(0), ++i;
            placed = next;
        }
        const QPoint &origin = operation.points[0];
        const int ascent = int(std::ceil(metrics.ascent()));
        // The origin is on the baseline, so the box starts the ascent above it. It is at least one
        // pixel wide, since an empty box would be left out of the bounds.
        include(QRect(origin.x(), origin.y() - ascent, std::max(placed, 1), ascent + int(std::ceil(metrics.descent()))),
                operation);
    }

    // Bitmaps have no place in the recorded pictures.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

    MetaRecording take()
    {
        MetaRecording taken = std::move(recording_);
        reset();
        return taken;
    }

    MetaRecording recording_;

private:
    void reset()
    {
        // Without a screen the defaults of MetaRecording stay in force. Font heights use the
        // vertical resolution.
        recording_ = MetaRecording{};
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            recording_.dotsPerInchX = int(std::lround(screen->logicalDotsPerInchX()));
            recording_.dotsPerInchY = int(std::lround(screen->logicalDotsPerInchY()));
            recording_.screenPixels = screen->geometry().size();
            recording_.screenMillimeters = screen->physicalSize().toSize();
        }
        dotsPerInch_ = recording_.dotsPerInchY;
    }

    MetaOperation &start(MetaOperation::Kind kind)
    {
        // The reference is valid only until the next operation is appended, as the vector may then
        // move its elements.
        MetaOperation &operation = recording_.operations.emplace_back();
        operation.kind = kind;
        // Qt's cosmetic pen has width 0 and still draws one pixel, hence the minimum of 1.
        operation.pen =
            MetaPen{metaPenStyle(pen_.style()), std::max(1, int(std::lround(pen_.widthF()))), pen_.color().rgb()};
        operation.brush = MetaBrush{brush_.style() != Qt::NoBrush, brush_.color().rgb()};
        if (clipEnabled_) operation.clip = clip_;
        return operation;
    }

    void add(MetaOperation::Kind kind, const QPolygonF &polygon, bool winding)
    {
        // A single point makes no line. Returning here also guarantees the writers a point list
        // that is not empty.
        if (polygon.size() < 2) return;
        MetaOperation &operation = start(kind);
        operation.winding = winding;
        operation.points.reserve(std::size_t(polygon.size()));
        for (const QPointF &point : polygon) operation.points.push_back(recordedPoint(point));
        const auto [minX, maxX] = std::minmax_element(operation.points.begin(), operation.points.end(),
                                                      [](QPoint a, QPoint b) { return a.x() < b.x(); });
        const auto [minY, maxY] = std::minmax_element(operation.points.begin(), operation.points.end(),
                                                      [](QPoint a, QPoint b) { return a.y() < b.y(); });
        // Half the pen lies on either side of the line: a width of 5 reaches 2 pixels beyond the
        // points, and no pen reaches none.
        const int reach = operation.pen.style == MetaPen::None ? 0 : operation.pen.width / 2;
        include(QRect(QPoint(minX->x() - reach, minY->y() - reach), QPoint(maxX->x() + reach, maxY->y() + reach)),
                operation);
    }

    void include(QRect covered, const MetaOperation &operation)
    {
        if (operation.clip) covered &= *operation.clip;
        // An operation clipped away completely stays in the recording but does not widen the
        // bounds.
        if (covered.isEmpty()) return;
        recording_.bounds = recording_.bounds.isNull() ? covered : recording_.bounds.united(covered);
    }

    QPen pen_;
    QBrush brush_;
    QFont font_;
    bool clipEnabled_ = false;
    QRect clip_;
    int dotsPerInch_ = 96;
};

TEnhMetaFileDC::TEnhMetaFileDC() : engine_(std::make_unique<Engine>()) {}

TEnhMetaFileDC::~TEnhMetaFileDC() = default;

QPaintEngine *TEnhMetaFileDC::paintEngine() const
{
    // The engine still belongs to the device, so the pointer must not outlive it.
    return engine_.get();
}

MetaRecording TEnhMetaFileDC::close()
{
    return engine_->take();
}

int TEnhMetaFileDC::metric(PaintDeviceMetric metric) const
{
    const MetaRecording &recording = engine_->recording_;
    switch (metric) {
        case PdmWidth: return recording.screenPixels.width();
        case PdmHeight: return recording.screenPixels.height();
        case PdmWidthMM: return recording.screenMillimeters.width();
        case PdmHeightMM: return recording.screenMillimeters.height();
        // A depth of 32 bits has more colours than an int can count.
        case PdmNumColors: return std::numeric_limits<int>::max();
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return recording.dotsPerInchX;
        case PdmDpiY:
        case PdmPhysicalDpiY: return recording.dotsPerInchY;
        case PdmDevicePixelRatio: return 1;
        // Qt expects the ratio multiplied by this scale, so the bare scale means a ratio of 1.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
    }
}

}  // namespace pim
