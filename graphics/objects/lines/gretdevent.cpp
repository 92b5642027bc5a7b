/*
 * Keeps one text beside each end of an event line. Every re-placement of the line's attachments
 * also places the texts, and setting a text runs the same path. With fewer than two points there
 * is no direction, and the texts stay where they are.
 */
#include "graphics/objects/lines/gretdevent.h"

#include "graphics/objects/grtext.h"

namespace pim {

namespace {

void placeBeside(GrText *text, const FPoint &end, int horizontal)
{
    if (!text) return;
    float x = horizontal == AlignEnd ? end.x - GrEtdEvent::textGap : end.x + GrEtdEvent::textGap;
    // Only the horizontal alignment follows the line; the text keeps its vertical one.
    text->setAlignment(horizontal, text->verticalAlignment());
    text->placeAt(FPoint(x, end.y));
}

}  // namespace

void GrEtdEvent::show()
{
    GrLabeledLine::show();
    if (startText_) startText_->show();
    if (endText_) endText_->show();
}

void GrEtdEvent::hide()
{
    GrLabeledLine::hide();
    if (startText_) startText_->hide();
    if (endText_) endText_->hide();
}

void GrEtdEvent::updateAttachments()
{
    GrLabeledLine::updateAttachments();
    placeEndTexts();
}

void GrEtdEvent::setStartText(GrText *text)
{
    startText_ = text;
    updateAttachments();
}

void GrEtdEvent::setEndText(GrText *text)
{
    endText_ = text;
    updateAttachments();
}

void GrEtdEvent::placeEndTexts()
{
    int n = pointCount();
    if (n < 2) return;
    const FPoint &first = *point(0);
    const FPoint &last = *point(n - 1);
    // A line from x = 100 to x = 200 ends its start text at 92 and begins its end text at 208. A
    // vertical end segment counts as running right.
    placeBeside(startText_, first, point(1)->x >= first.x ? AlignEnd : AlignStart);
    placeBeside(endText_, last, last.x >= point(n - 2)->x ? AlignStart : AlignEnd);
}

}  // namespace pim
