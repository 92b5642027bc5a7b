#pragma once

// What a metafile device context recorded: the drawing operations in device pixels, each with
// the pen, brush, font and clip it was drawn with, and the box they cover. The EMF and WMF
// writers turn one recording into their formats, so both files show the same picture.

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

namespace pim {

struct MetaPen {
    enum Style { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, None = 5 };
    int style = None;
    int width = 1;  // pixels
    QRgb color = 0;
    bool operator==(const MetaPen &) const = default;
};

struct MetaBrush {
    bool solid = false;
    QRgb color = 0;
    bool operator==(const MetaBrush &) const = default;
};

struct MetaFont {
    QString family;
    int pixelHeight = 0;  // the em height
    int weight = 400;  // 100 .. 900
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const MetaFont &) const = default;
};

struct MetaOperation {
    enum Kind { Polyline, Polygon, Pixel, Text };
    Kind kind = Polyline;
    std::vector<QPoint> points;  // a pixel's or a text's baseline start is points[0]
    MetaPen pen;  // a pixel's and a text's colour is the pen's
    MetaBrush brush;
    bool winding = false;  // polygons: nonzero winding rather than alternate filling
    std::optional<QRect> clip;  // the pixels drawing may touch
    QString text;  // UTF-16
    std::vector<int> advances;  // one per UTF-16 unit, pixels
    MetaFont font;
};

// A rectangle given by its edges, as metafile headers store it.
struct MetaFrame {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

struct MetaRecording {
    std::vector<MetaOperation> operations;
    QRect bounds;  // the pixels the operations cover; null when nothing was drawn
    // The reference screen the recording was made for.
    int dotsPerInchX = 96;
    int dotsPerInchY = 96;
    QSize screenPixels{1024, 768};
    QSize screenMillimeters{271, 203};

    // The covered pixels in 0.01 mm; negative width and height when nothing was drawn.
    MetaFrame frame() const;
};

}  // namespace pim
