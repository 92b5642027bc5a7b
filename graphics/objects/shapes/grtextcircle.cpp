/*
 * Fits a circle around a text and keeps the text centred in it. The constructor and layout both
 * end in setBox, which reads the text's current box, so the text has to be set or measured before.
 * The text must be added before the circle, because the accessors cast the parts by index.
 */
#include "graphics/objects/shapes/grtextcircle.h"

#include "graphics/objects/shapes/grarc.h"
#include "graphics/objects/grtext.h"

#include <algorithm>
#include <cmath>

namespace pim {

GrTextCircle::GrTextCircle(GrPicture *picture, const String &text, const FontColor *fontColor, const Pen *pen,
                           const FPoint &position, float diameter)
    : GrComposite(picture, position, diameter, diameter)
{
    auto *circle = new GrArc(picture, position, diameter, diameter);
    circle->setPen(pen);
    auto *label = new GrText(picture, position, fontColor, fontColor);
    label->setText(text);
    addPart(label);
    addPart(circle);
    setBox(FRectangle(position, diameter, diameter));
}

GrText *GrTextCircle::text() const
{
    return static_cast<GrText *>(parts_[0]);
}

GrArc *GrTextCircle::circle() const
{
    return static_cast<GrArc *>(parts_[1]);
}

int GrTextCircle::setBox(const FRectangle &rectangle)
{
    const FRectangle &textBox = text()->getBox();
    float side = std::trunc(std::max(textBox.width, textBox.height));
    // A text box of 40 by 16 gives side 40 and a diameter of about 56.6.
    float diameter = std::sqrt(2.0f) * side;
    FRectangle wanted = rectangle;
    if (wanted.width != diameter) wanted.width = wanted.height = diameter;
    int result = 1;
    if (wanted != box) {
        result = GrPositional::setBox(wanted);
        circle()->setBox(wanted);
    }
    // Also when the box stays: a text that changed within it is centred again.
    text()->placeAt(box.center());
    return result;
}

void GrTextCircle::layout()
{
    text()->layout();
    // Passing the present box keeps the origin while the new text size sets the diameter.
    setBox(box);
}

FPoint GrTextCircle::attachPoint(const FLineSegment &segment)
{
    return circle()->attachPoint(segment);
}

}  // namespace pim
