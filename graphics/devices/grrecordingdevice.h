#pragma once

#include "foundation/text/string.h"
#include "graphics/devices/grdevice.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace pim {

struct GrDevicePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const GrDevicePoint &, const GrDevicePoint &) = default;
};

std::ostream &operator<<(std::ostream &os, const GrDevicePoint &point);

// One drawing call as a recording device saw it, with its positions already in device pixels.
struct GrRecordedCall {
    enum Kind {
        Arc,
        Bezier,
        Line,
        Lines,
        Point,
        Points,
        Rectangle,
        Segments,
        Text,
        FilledArc,
        FilledPolygon,
        FilledRectangle,
        Clip,
        Unclip,
    };

    // "line (1,2) (3,4)": the kind and the points, and the text of a string.
    std::string describe() const;

    Kind kind = Line;
    // Rectangles and arc boxes as their top-left and bottom-right corners; segments as start, end
    // pairs; a text as its baseline start.
    std::vector<GrDevicePoint> points;
    float start = 0.0f;  // arcs, radians as given
    float sweep = 0.0f;
    Pen pen;
    Brush brush;
    String text;
    FontSpec font;
    Color foreground;
    Color background;
};

// A device that draws nothing and records every drawing call, for tests that check what a graphic
// object draws and where. Its coordinate mapping is that of every device (scale 1); suspended
// drawing records nothing. Its fonts are a fixed model, independent of any installed font: in
// world units a font of size s has the cell ascent s, the ascent 0.75 s (a quarter internal
// leading), the descent 0.25 s, the height s, and every character is 0.5 s wide.
class GrRecordingDevice : public virtual GrDevice {
public:
    static constexpr float ascentShare = 0.75f;
    static constexpr float descentShare = 0.25f;
    static constexpr float charWidthShare = 0.5f;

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

    float fontHeight(const FontSpec &font) override { return float(font.size); }
    float fontAscent(const FontSpec &font) override { return ascentShare * font.size; }
    float fontCellAscent(const FontSpec &font) override { return float(font.size); }
    float fontDescent(const FontSpec &font) override { return descentShare * font.size; }
    float fontCellDescent(const FontSpec &font) override { return fontDescent(font); }
    float maxCharWidth(const FontSpec &font) override { return charWidthShare * font.size; }
    float stringWidth(const SubString &text, const FontSpec &font) override
    {
        return charWidthShare * font.size * text.length();
    }

    void clipRectangle(const FRectangle &rectangle) override;
    void undoClip() override;

    const std::vector<GrRecordedCall> &calls() const { return recorded; }
    // Every call's description, one per line.
    std::string describe() const;
    void clear() { recorded.clear(); }

    GrDevicePoint devicePoint(const FPoint &point) const { return {deviceX(point.x), deviceY(point.y)}; }

private:
    GrRecordedCall &record(GrRecordedCall::Kind kind);
    void recordBox(GrRecordedCall &call, const FRectangle &box) const;
    void recordPoints(GrRecordedCall &call, const VtList<FPoint> &points) const;

    std::vector<GrRecordedCall> recorded;
};

}  // namespace pim
