#pragma once

#include "graphics/attributes/brush.h"
#include "graphics/geometry/fline.h"
#include "graphics/objects/grobject.h"
#include "graphics/attributes/pen.h"

namespace pim {

// A decoration at the end of a line (arrow heads, triangles, diamonds, circles), placed by its tip
// and the point the line comes from. The width runs across the line, the length along it from the
// tip backwards: the length is also how much of the line the symbol covers.
//
// Virtual operations in slot order: 0 to 10 those of GrObject, then
//   11 place  12 calculate  13 drawShape
class GrLineSymbol : public GrObject {
public:
    GrLineSymbol(GrPicture *picture, float width, float length) : GrObject(picture), width_(width), length_(length) {}

    using GrObject::draw;
    int draw() override;
    void erase() override;

    // Erases, computes the figure for the new place, invalidates. A from-point equal to the tip
    // is taken as lying towards the lower right, so that there always is a direction. A place
    // that gives the figure it has changes nothing (sameFigure).
    virtual void place(const FPoint &tip, const FPoint &from);
    virtual void calculate(const FPoint &tip, const FPoint &from) = 0;
    // Fills before outlines; either may be null.
    virtual void drawShape(const Pen *pen, const Brush *brush) = 0;

    // Nothing is redrawn.
    void setPen(const Pen *pen) { pen_ = pen; }
    void setBrush(const Brush *brush) { brush_ = brush; }
    const Pen *pen() const { return pen_; }
    const Brush *brush() const { return brush_; }
    float width() const { return width_; }
    float length() const { return length_; }

protected:
    static FPoint definedFrom(const FPoint &tip, const FPoint &from);
    // Whether the figure computed last stays what calculate would make of the tip and the
    // (defined) from-point: the same tip, and the same from-point or one on the same side of
    // the tip on a line that runs exactly along an axis, as every figure is made by Frame,
    // whose points then depend on the side alone. A line end moved along its own line (a start
    // carried along by its node) thus leaves the other end's symbol as it is.
    bool sameFigure(const FPoint &tip, const FPoint &from) const;

    // Points of the figure on the line from `from` to `tip`: back by d from the tip, and d across
    // from a point, on the side of the quarter-turned direction for positive d.
    struct Frame {
        Frame(const FPoint &tip, const FPoint &from) : tip(tip), line(from, tip) {}
        FPoint back(float d) const { return line.pointAlong(tip, -d); }
        FPoint across(const FPoint &point, float d) const { return line.pointBeside(point, d); }
        FPoint tip;
        FLine line;
    };

private:
    float width_;
    float length_;
    bool placed_ = false;
    FPoint placedTip_;
    FPoint placedFrom_;
    const Pen *pen_ = nullptr;
    const Brush *brush_ = nullptr;
};

}  // namespace pim
