/*
 * Draws a framed box with two lines of text directly on the device, filled according to the
 * selected and marked flags. Painting runs from fill to outline to text, so that later steps stay
 * visible, and a null brush, pen or font skips its own step. The frame takes the middle three
 * fifths of the box, while erase covers the whole box.
 */
#include "graphics/objects/shapes/grvbnode.h"

#include "graphics/devices/grdevice.h"
#include "graphics/objects/grpicture.h"

namespace pim {

GrVbNode::GrVbNode(GrPicture *picture, const FPoint &origin, float width, float height, const Brush *backgroundBrush,
                   const Brush *normalBrush, const Brush *selectedBrush, const Brush *markedBrush, const Pen *pen,
                   const FontSpec *firstFont, const FontSpec *secondFont)
    : GrObject(picture), box(origin, width, height), firstFont_(firstFont), secondFont_(secondFont), pen_(pen),
      normalBrush_(normalBrush), markedBrush_(markedBrush), selectedBrush_(selectedBrush),
      backgroundBrush_(backgroundBrush)
{}

FRectangle GrVbNode::frame() const
{
    // A 100 by 50 box at the origin gives a 60 by 30 frame at (20, 10).
    return FRectangle(FPoint(box.x() + 0.2f * box.width, box.y() + 0.2f * box.height), 0.6f * box.width,
                      0.6f * box.height);
}

const Brush *GrVbNode::stateBrush() const
{
    // A null brush for the chosen state is returned as it is, with no fallback to another state's.
    if (selected_) return selectedBrush_;
    return marked_ ? markedBrush_ : normalBrush_;
}

int GrVbNode::draw()
{
    GrDevice *target = device();
    if (!shown || !target) return 0;
    const Brush *brush = stateBrush();
    FRectangle framed = frame();
    if (brush) target->fillRectangle(framed, *brush);
    if (pen_) target->drawRectangle(framed, *pen_);
    const Color &foreground = picture()->foreground();
    // Text is given the colour behind it: the fill, or the picture's background where nothing was
    // filled.
    Color background = brush ? brush->color : picture()->background();
    float middleX = box.x() + box.width / 2;
    float middleY = box.y() + box.height / 2;
    if (firstFont_) {
        SubString line(firstLine_, Range(0, int(firstLine_.length())));
        float width = target->stringWidth(line, *firstFont_);
        // Half the measured width centres the line: 40 wide around a middle of 50 starts at 30.
        target->drawString(FPoint(middleX - width / 2, middleY - 3), line, *firstFont_, foreground, background);
    }
    if (secondFont_) {
        SubString line(secondLine_, Range(0, int(secondLine_.length())));
        float width = target->stringWidth(line, *secondFont_);
        float ascent = target->fontCellAscent(*secondFont_);
        target->drawString(FPoint(middleX - width / 2, middleY + ascent), line, *secondFont_, foreground, background);
    }
    return 1;
}

void GrVbNode::erase()
{
    if (device() && backgroundBrush_) device()->fillRectangle(box, *backgroundBrush_);
}

}  // namespace pim
