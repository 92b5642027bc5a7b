/*
 * Keeps a line's label and end symbols in step with its points. Changes to the points lead to
 * updateAttachments(), which places the label and both symbols again, while insertions and
 * removals also renumber the label's segment. Segment i runs from point i to point i + 1.
 */
#include "graphics/objects/grlabeledline.h"

#include "graphics/geometry/fline.h"
#include "graphics/objects/grlinesymbol.h"
#include "graphics/objects/grtext.h"

#include <algorithm>

namespace pim {

GrLabeledLine::~GrLabeledLine()
{
    delete startSymbol_;
    delete label_;
    delete endSymbol_;
}

void GrLabeledLine::layout()
{
    if (label_) label_->layout();
    placeLabel();
}

void GrLabeledLine::show()
{
    GrZigZagLine::show();
    if (label_) label_->show();
    if (startSymbol_) startSymbol_->show();
    if (endSymbol_) endSymbol_->show();
}

void GrLabeledLine::hide()
{
    GrZigZagLine::hide();
    if (label_) label_->hide();
    if (startSymbol_) startSymbol_->hide();
    if (endSymbol_) endSymbol_->hide();
}

FPoint *GrLabeledLine::insertPoint(const FPoint &position, int index)
{
    FPoint *point = GrZigZagLine::insertPoint(position, index);
    // With the label on segment 2, a point inserted at index 1 or 2 shifts it to segment 3; at
    // index 3 it stays.
    if (label_ && labelSegment_ >= index) setLabelSegment(labelSegment_ + 1);
    return point;
}

void GrLabeledLine::removePoint(FPoint *point)
{
    // Looked up by position, so it has to happen while the point is still in the line.
    int segment = segmentAt(*point);
    if (segment < labelSegment_) setLabelSegment(labelSegment_ - 1);
    // Removing the last point takes the label's segment away with it: the label moves to what is
    // then the last segment, before the removal re-places it.
    int lastSegmentAfter = std::max(pointCount() - 3, 0);
    // With four points and the label on segment 2, the limit is 1. The index is set directly
    // because setLabelSegment() would place the label at once, against the old points.
    if (labelSegment_ > lastSegmentAfter) labelSegment_ = lastSegmentAfter;
    GrZigZagLine::removePoint(point);
}

void GrLabeledLine::updateAttachments()
{
    GrZigZagLine::updateAttachments();
    if (pointCount() < 2) return;
    placeLabel();
    placeStartSymbol();
    placeEndSymbol();
}

void GrLabeledLine::setLabel(GrText *label)
{
    label_ = label;
    if (pointCount() > 1) placeLabel();
}

void GrLabeledLine::setStartSymbol(GrLineSymbol *symbol)
{
    startSymbol_ = symbol;
    if (symbol) symbol->watchRegion(this);
    if (pointCount() < 2) return;
    placeStartSymbol();
    placeLabel();
}

void GrLabeledLine::setEndSymbol(GrLineSymbol *symbol)
{
    endSymbol_ = symbol;
    if (symbol) symbol->watchRegion(this);
    if (pointCount() < 2) return;
    placeEndSymbol();
    placeLabel();
}

void GrLabeledLine::setLabelSegment(int index)
{
    // A line of two points has segment 0 alone, so there is nothing to choose.
    if (pointCount() <= 2 || index == labelSegment_) return;
    labelSegment_ = index;
    placeLabel();
}

void GrLabeledLine::placeStartSymbol()
{
    if (startSymbol_) startSymbol_->place(*point(0), *point(1));
}

void GrLabeledLine::placeEndSymbol()
{
    int last = pointCount() - 1;
    // The tip comes first, then its neighbour, which gives the direction; hence at least two
    // points are needed.
    if (endSymbol_) endSymbol_->place(*point(last), *point(last - 1));
}

void GrLabeledLine::placeLabel()
{
    if (!label_ || labelSegment_ + 1 >= pointCount()) return;
    FPoint a = *point(labelSegment_);
    FPoint b = *point(labelSegment_ + 1);
    FLine line(a, b);
    // Only a symbol on the label's own segment shortens it. On a level segment from x = 0 to 100,
    // a start symbol 10 long leaves 10 to 100, so the middle is 55.
    if (labelSegment_ == 0 && startSymbol_) a = line.pointAlong(a, startSymbol_->length());
    if (labelSegment_ == pointCount() - 2 && endSymbol_) b = line.pointAlong(b, -endSymbol_->length());
    float middle = (a.x + b.x) / 2;
    FRectangle labelBox = label_->boundingBox();
    // With that middle and a label 40 wide, centred gives x = 35, AlignEnd 63 and otherwise 7.
    float x = label_->horizontalAlignment() == AlignCentre ? middle - labelBox.width / 2
              : label_->horizontalAlignment() == AlignEnd  ? middle + labelGap
                                                           : middle - labelBox.width - labelGap;
    float y = label_->verticalAlignment() == AlignCentre ? (a.y + b.y) / 2 - labelBox.height / 2
              : label_->verticalAlignment() == AlignEnd  ? b.y - labelBox.height - 2
                                                         : a.y + 2;
    label_->moveTo(FPoint(x, y));
}

}  // namespace pim
