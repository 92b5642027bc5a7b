/*
 * Draws a prefix text in front of an editable label and keeps the two together. Showing, hiding,
 * layout and drawing are passed to the prefix first and then to the base class, while placePrefix
 * works out the prefix position from the label's own first line.
 */
#include "diagram/components/labels/stsxmwlabel.h"

#include "diagram/components/knowledge/labelfact.h"

namespace pim {

StSxMWLabel::StSxMWLabel(FIComponent *component, const LabelFact *fact, GrPicture *picture, const FPoint &position,
                         const FontColor *display, const FontColor *editing)
    : SxMinWLabel(component, fact, picture, position, display, editing),
      prefix_(std::make_unique<GrText>(picture, position, display, editing))
{
    alignPrefix();
}

StSxMWLabel::StSxMWLabel(FIFileInfo *image, const CompLabel &label, int copy, GrPicture *picture,
                         const FPoint &position, const FontColor *display, const FontColor *editing)
    : SxMinWLabel(image, label, copy, picture, position, display, editing),
      prefix_(std::make_unique<GrText>(picture, position, display, editing))
{
    alignPrefix();
}

StSxMWLabel::~StSxMWLabel() = default;

void StSxMWLabel::alignPrefix()
{
    prefix_->setAlignment(labelFact()->hAlign, labelFact()->vAlign);
    placePrefix();
}

float StSxMWLabel::prefixWidth()
{
    return prefix_ ? prefix_->textWidth() : 0;
}

void StSxMWLabel::placePrefix()
{
    // The class name is needed because adjustBox is overridden to call placePrefix, which would
    // otherwise call itself without end. The box must be current before its y is read below.
    GrText::adjustBox();
    if (!prefix_) return;  // still being built
    const int firstBreak = text().index('\n', 0);
    // For "ab\ncd" the first line ends at 2; without a line feed it ends at the text length.
    const int firstLineEnd = firstBreak < 0 ? int(text().length()) : firstBreak;
    const float x = lineX(0, firstLineEnd, true);
    // With the first line starting at x 100 and a prefix 30 wide, the prefix goes to x 70.
    prefix_->moveTo(FPoint(x - prefixWidth(), getBox().y()));
}

void StSxMWLabel::setPrefix(const String &text)
{
    prefix_->setText(text);
    // A new prefix text changes prefixWidth, and with it the offset of the first line, so both
    // texts are placed anew.
    placePrefix();
}

void StSxMWLabel::moveTo(const FPoint &origin)
{
    prefix_->moveTo(origin);
    SxMinWLabel::moveTo(origin);
}

void StSxMWLabel::layout()
{
    prefix_->layout();
    SxMinWLabel::layout();
}

int StSxMWLabel::draw()
{
    prefix_->draw();
    return SxMinWLabel::draw();
}

int StSxMWLabel::draw(const FRectangle &area)
{
    prefix_->draw(area);
    return SxMinWLabel::draw(area);
}

void StSxMWLabel::show()
{
    prefix_->show();
    SxMinWLabel::show();
}

void StSxMWLabel::hide()
{
    prefix_->hide();
    SxMinWLabel::hide();
}

}  // namespace pim
