#pragma once

#include "foundation/text/substring.h"
#include "foundation/containers/vtlist.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/color.h"
#include "graphics/attributes/fontspec.h"
#include "graphics/geometry/flinesegment.h"
#include "graphics/geometry/fpoint.h"
#include "graphics/geometry/frectangle.h"
#include "graphics/attributes/pen.h"

#include <climits>

namespace pim {

// The drawing surface every graphic object draws and measures text on, in world coordinates. A
// world coordinate w becomes the device coordinate (w * zoom - origin) * scale on its axis, where
// scale is the device's own factor (1 for devices without one), rounded to a whole pixel.
//
// Devices derive from it virtually, so that a device that is both a window device and a print
// device has one drawing state. While drawing is suspended the drawing operations do nothing;
// text metrics and clipping still work.
class GrDevice {
public:
    GrDevice() = default;
    GrDevice(const GrDevice &) = delete;
    GrDevice &operator=(const GrDevice &) = delete;
    virtual ~GrDevice() = default;

    virtual void setDrawingSize(float width, float height);
    virtual void setSize(float width, float height);
    virtual void setOriginX(float x);
    virtual void setOriginY(float y);
    virtual void setZoom(float zoom);
    // Suspension nests: each suspend needs one resume.
    virtual void suspendDrawing();
    virtual void resumeDrawing();

    // Angles are radians, counter-clockwise from the positive x axis as seen on the device (y up);
    // a negative sweep runs clockwise.
    virtual void drawArc(const FRectangle &box, float start, float sweep, const Pen &pen) = 0;
    virtual void drawBezier(const VtList<FPoint> &points, const Pen &pen) = 0;
    virtual void drawLine(const FPoint &from, const FPoint &to, const Pen &pen) = 0;
    virtual void drawLines(const VtList<FPoint> &points, const Pen &pen) = 0;
    virtual void drawPoint(const FPoint &point, const Pen &pen) = 0;
    virtual void drawPoints(const VtList<FPoint> &points, const Pen &pen) = 0;
    virtual void drawRectangle(const FRectangle &rectangle, const Pen &pen) = 0;
    virtual void drawSegments(const VtList<FLineSegment> &segments, const Pen &pen) = 0;
    // Draws at a baseline start point and always paints the text's own background.
    virtual void drawString(const FPoint &baseline, const SubString &text, const FontSpec &font,
                            const Color &foreground, const Color &background) = 0;
    // A filled pie without outline.
    virtual void fillArc(const FRectangle &box, float start, float sweep, const Brush &brush) = 0;
    // Winding rule, no outline.
    virtual void fillPolygon(const VtList<FPoint> &points, const Brush &brush) = 0;
    virtual void fillRectangle(const FRectangle &rectangle, const Brush &brush) = 0;
    virtual void fillRectangles(const VtList<FRectangle> &rectangles, const Brush &brush) = 0;

    // Font metrics in world units at the current zoom.
    virtual float fontHeight(const FontSpec &font) = 0;
    // Ascent without internal leading.
    virtual float fontAscent(const FontSpec &font) = 0;
    virtual float fontCellAscent(const FontSpec &font) = 0;
    virtual float fontDescent(const FontSpec &font) = 0;
    virtual float fontCellDescent(const FontSpec &font) = 0;
    virtual float maxCharWidth(const FontSpec &font) = 0;
    virtual float leftOverhang(const SubString &text, const FontSpec &font);
    virtual float rightOverhang(const SubString &text, const FontSpec &font);
    // Includes both overhangs.
    virtual float stringWidth(const SubString &text, const FontSpec &font) = 0;

    virtual void clipRectangle(const FRectangle &rectangle) = 0;
    virtual void undoClip() = 0;

    // A closed figure filled first, then outlined; a null brush or pen leaves that part out.
    void paintPolygon(const VtList<FPoint> &points, const Pen *pen, const Brush *brush);
    // The whole ellipse in the box, in the same way.
    void paintEllipse(const FRectangle &box, const Pen *pen, const Brush *brush);

    float drawingWidth() const { return drawingWidth_; }
    float drawingHeight() const { return drawingHeight_; }
    float width() const { return width_; }
    float height() const { return height_; }
    float originX() const { return originX_; }
    float originY() const { return originY_; }
    float zoom() const { return zoom_; }
    int suspendCount() const { return suspendCount_; }
    bool isSuspended() const { return suspendCount_ != 0; }

    // Every device rounds world positions to pixels the same way (+0.5 from zero upwards, -0.4999
    // below zero, then truncation), so one drawing lands on the same pixels on all of them.
    // Positions beyond pixelLimit are held at it, far outside any device yet safe to add to;
    // NaN gives noPixel, which the devices draw nothing at.
    static constexpr int pixelLimit = 1 << 24;
    static constexpr int noPixel = INT_MIN;
    static int roundToPixel(double value);

    // The device coordinates of a world coordinate at the given device scale.
    int deviceX(float x, float scale = 1.0f) const { return roundToPixel((double(x) * zoom_ - originX_) * scale); }
    int deviceY(float y, float scale = 1.0f) const { return roundToPixel((double(y) * zoom_ - originY_) * scale); }

private:
    float drawingWidth_ = 1.0f;
    float drawingHeight_ = 1.0f;
    float width_ = 1.0f;
    float height_ = 1.0f;
    float originX_ = 0.0f;
    float originY_ = 0.0f;
    float zoom_ = 1.0f;
    int suspendCount_ = 0;
};

}  // namespace pim
