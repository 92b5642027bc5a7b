#pragma once

#include "graphics/objects/grcomposite.h"

namespace pim {

class FontColor;
class GrArc;
class GrText;

// A text inside a circle that grows with it: the circle's diameter is the diagonal of the square
// around the text's box, whatever size is asked for.
class GrTextCircle : public GrComposite {
public:
    GrTextCircle(GrPicture *picture, const String &text, const FontColor *fontColor, const Pen *pen,
                 const FPoint &position, float diameter);

    // Keeps only the origin of the rectangle; the size follows the text.
    int setBox(const FRectangle &rectangle) override;
    // A changed text or font resizes the circle. The text is measured first: the picture lays out
    // its objects in drawing order, and the circle comes before its text.
    void layout() override;
    // The circle's, though the text is the first part.
    FPoint attachPoint(const FLineSegment &segment) override;

    GrText *text() const;
    GrArc *circle() const;
};

}  // namespace pim
