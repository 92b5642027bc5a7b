/*
 * Lays out a node as a stack of compartments and keeps its box, labels and separators in
 * agreement. Fonts are measured first, by setLabel() or relayout(); resizeToLabels() then stacks
 * the shown compartments, settles the content size by mode, places the labels and finally the
 * separators. Appending and removing keep one separator fewer than there are compartments, and the
 * drawing, hit testing and layout code relies on this when it pairs compartment k with separator k
 * - 1.
 */
#include "diagram/components/nodes/compartmentnode.h"

#include "diagram/components/nodes/compartinfo.h"
#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/components/framework/editorlabel.h"
#include "graphics/devices/grdevice.h"
#include "graphics/objects/grnode.h"
#include "graphics/objects/grzigzagline.h"

#include <algorithm>

namespace pim {

CompartmentNode::CompartmentNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing)
    : AutoResizeNode(image, fact, drawing)
{
    createCompartments();
}

CompartmentNode::CompartmentNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing)
    : AutoResizeNode(image, node, copy, fact, drawing)
{
    createCompartments();
}

// The compartments leave the list before they are deleted, so they take no separator along.
CompartmentNode::~CompartmentNode()
{
    for (CompartInfo *compartment : compartments_) compartment->node = nullptr;
    compartments_.deleteAll();
    separators_.deleteAll();
}

void *CompartmentNode::castTo(const std::type_info &type)
{
    return castToSelfOr<CompartmentNode, AutoResizeNode>(this, type);
}

// Within the constructors the virtual call reaches this version, not a subclass's, and
// compartmentCount_ is still 1, so one compartment is made. A subclass that wants more sets the
// count and calls this again. A smaller count removes nothing.
void CompartmentNode::createCompartments()
{
    while (compartments_.count() < compartmentCount_) appendCompartment(new CompartInfo);
    showAllCompartments();
}

void CompartmentNode::showAllCompartments()
{
    for (CompartInfo *compartment : compartments_) compartment->shown = 1;
}

void CompartmentNode::appendCompartment(CompartInfo *compartment)
{
    compartment->node = this;
    compartments_.append(compartment);
    // The first compartment needs no line above it. The third one appended adds separators_[1],
    // the line between compartments 1 and 2.
    if (compartments_.count() < 2) return;
    auto *separator = new GrZigZagLine(drawing()->picture());
    separator->setPen(drawing()->pen());
    separator->appendPoint(FPoint(0, 0));
    separator->appendPoint(FPoint(0, 0));
    separators_.append(separator);
}

void CompartmentNode::removeCompartment(CompartInfo *compartment)
{
    const int index = compartments_.indexOf(compartment);
    compartment->node = nullptr;
    if (index < 0) return;
    compartments_.removeAt(index);
    // Removing compartment 2 drops separator 1, the line above it. Removing compartment 0 drops
    // separator 0, because the former compartment 1 is now the top one and has no line above it.
    separators_.deleteAt(std::max(index - 1, 0));
}

float CompartmentNode::minContentWidth()
{
    const NodeConoFact *fact = nodeFact();
    return fact ? float(fact->defaultWidth) : defaultWidth();
}

void CompartmentNode::measure(CompartInfo *compartment)
{
    GrDevice *device = drawing()->device();
    // Without a device or a label the earlier font measures stay as they are.
    if (!device || !compartment->label) return;
    const FontSpec &font = compartment->label->fontColor()->font;
    compartment->charWidth = device->maxCharWidth(font);
    compartment->lineHeight = device->fontHeight(font);
}

void CompartmentNode::removeLabel(FILabel *label)
{
    // The compartment's pointer is not an owning one, so it is cleared before the base class
    // removes the label; a later layout would otherwise still use it.
    for (CompartInfo *compartment : compartments_)
        if (compartment->label && static_cast<FILabel *>(compartment->label) == label) compartment->label = nullptr;
    AutoResizeNode::removeLabel(label);
}

void CompartmentNode::setLabel(int index, EditorLabel *label)
{
    CompartInfo *compartment = compartments_[index];
    compartment->label = label;
    measure(compartment);
}

void CompartmentNode::setCompartmentShown(int index, int shown)
{
    compartments_[index]->shown = shown ? 1 : 0;
}

void CompartmentNode::showSeparators(bool nodeShown)
{
    for (int k = 1; k < compartments_.count(); ++k) {
        GrZigZagLine *separator = separators_[k - 1];
        if (nodeShown && compartments_[k]->shown)
            separator->show();
        else
            separator->hide();
    }
}

void CompartmentNode::show()
{
    AutoResizeNode::show();
    showSeparators(true);
}

void CompartmentNode::hide()
{
    AutoResizeNode::hide();
    showSeparators(false);
}

void CompartmentNode::draw()
{
    if (!shown()) return;
    // The node goes first so that the separators are drawn over it.
    AutoResizeNode::draw();
    for (int k = 1; k < compartments_.count(); ++k)
        if (compartments_[k]->shown) separators_[k - 1]->draw();
}

void CompartmentNode::showLabels()
{
    for (CompartInfo *compartment : compartments_)
        if (compartment->shown && compartment->label) static_cast<GrText *>(compartment->label)->show();
}

FILabel *CompartmentNode::labelAt(const FPoint &point)
{
    if (compartments_.isEmpty()) return nullptr;
    for (int k = compartments_.count() - 1; k >= 1; --k) {
        const CompartInfo *compartment = compartments_[k];
        // The search runs from the bottom up, so the first hit is the lowest compartment. A point
        // exactly on a separator counts as belonging above it.
        if (!compartment->shown || point.y <= separators_[k - 1]->point(0)->y) continue;
        if (compartment->label) return compartment->label;
        break;
    }
    return compartments_.first()->label;
}

void CompartmentNode::relayout()
{
    // The fit computes heights and insets from these font measures, so they must be renewed before
    // it.
    for (CompartInfo *compartment : compartments_) measure(compartment);
    resizeToLabels(1);
}

int CompartmentNode::indexOf(const FILabel *label) const
{
    for (int k = 0; k < compartments_.count(); ++k)
        if (label && static_cast<const FILabel *>(compartments_[k]->label) == label) return k;
    return -1;
}

EditorLabel *CompartmentNode::nearestLabel(int start, int step) const
{
    const int count = compartments_.count();
    // Past the last compartment, the next one is the first.
    const int origin = start == count && step > 0 ? -1 : start;
    for (int distance = 1; distance <= count; ++distance) {
        // Adding count again keeps the index from going negative: with 3 compartments, start 0 and
        // step -1, the remainder -1 becomes 2, the last one. For a start of 3 and step +1 the
        // origin -1 gives 0 first, where 3 itself would give 1 and pass over the first
        // compartment.
        const int k = ((origin + step * distance) % count + count) % count;
        if (k == start) continue;
        const CompartInfo *compartment = compartments_[k];
        if (compartment->shown && compartment->label) return compartment->label;
    }
    return nullptr;
}

int CompartmentNode::searchStart(FILabel *given) const
{
    // A label that is in no compartment gives -1, on which both callers hand the label back
    // unchanged.
    if (given) return indexOf(given);
    for (int k = 0; k < compartments_.count(); ++k)
        if (!compartments_[k]->label) return k;
    return compartments_.count();
}

FILabel *CompartmentNode::primaryLabel(FILabel *given)
{
    const int start = searchStart(given);
    if (start < 0 || compartments_.isEmpty()) return given;
    EditorLabel *found = nearestLabel(start, -1);
    return found ? found : given;
}

FILabel *CompartmentNode::secondaryLabel(FILabel *given)
{
    const int start = searchStart(given);
    if (start < 0 || compartments_.isEmpty()) return given;
    EditorLabel *found = nearestLabel(start, 1);
    return found ? found : given;
}

float CompartmentNode::zoom() const
{
    const GrDevice *device = drawing()->device();
    // Falls back to 1 without a device or a positive zoom, since resizeToLabels() divides by the
    // result.
    return device && device->zoom() > 0 ? device->zoom() : 1.0f;
}

void CompartmentNode::resizeToLabels(int mode)
{
    const FRectangle box = boundingBox();
    const float x0 = box.x();
    const float y0 = box.y() + marginY_;
    float contentWidth = 0;
    float contentHeight = 0;
    float charWidth = 0;
    float lineHeight = 0;
    for (int k = 0; k < compartments_.count(); ++k) {
        CompartInfo *compartment = compartments_[k];
        if (!compartment->shown) continue;
        // The top is set before this compartment's own height is added. With heights 20 and 30 and
        // a gap of 4, the tops are y0 and y0 + 20 and the content is 54 high; the gap lies inside
        // the second compartment, below its separator.
        compartment->top = y0 + contentHeight;
        if (EditorLabel *label = compartment->label) {
            const FRectangle text = label->getBox();
            compartment->width = text.width + compartment->charWidth;
            compartment->height =
                label->text().isEmpty() ? 2 * compartment->lineHeight : text.height + compartment->lineHeight;
            // The last shown compartment with a label decides the margins used for the connector
            // span below.
            charWidth = compartment->charWidth;
            lineHeight = compartment->lineHeight;
        }
        contentHeight += compartment->height + (k > 0 ? compartmentGap_ : 0);
        contentWidth = std::max(contentWidth, compartment->width);
    }
    contentWidth = std::max(contentWidth, minContentWidth());
    contentHeight = std::max(contentHeight, minContentHeight());
    bool boxChanges = true;
    if (mode == 0) {
        boxChanges = false;
        // Each axis is treated by itself. With a box width of 100 and a margin of 10, content of
        // 70 is widened to 90 and the width stays; content of 95 makes the box 105 wide.
        if (box.width - marginX_ > contentWidth)
            contentWidth = box.width - marginX_;
        else
            boxChanges = true;
        if (box.height - marginY_ > contentHeight)
            contentHeight = box.height - marginY_;
        else
            boxChanges = true;
    } else if (mode == 1) {
        const FRectangle span = connectorSpan(charWidth / 2, lineHeight / 2);
        contentWidth = std::max(contentWidth, span.width);
        contentHeight = std::max(contentHeight, span.height);
    } else {
        boxChanges = false;
        // The content takes the size of the present box, so the labels are aligned within whatever
        // size a move or setBox() left.
        contentWidth = box.width - marginX_;
        contentHeight = box.height - marginY_;
    }
    for (int k = 0; k < compartments_.count(); ++k) {
        const CompartInfo *compartment = compartments_[k];
        EditorLabel *label = compartment->label;
        if (!compartment->shown || !label) continue;
        // Labels are placed only now because their x depends on the final content width: a text 40
        // wide in content of 100 starts 30 from the left when centred.
        const float textWidth = label->getBox().width;
        float x = x0 + (contentWidth - textWidth) / 2;
        if (label->horizontalAlignment() == AlignStart) x = x0 + compartment->charWidth / 2;
        if (label->horizontalAlignment() == AlignEnd) x = x0 + contentWidth - textWidth - compartment->charWidth / 2;
        static_cast<GrText *>(label)->moveTo(
            FPoint(x, compartment->top + compartment->lineHeight / 2 + (k > 0 ? compartmentGap_ : 0)));
    }
    // A fit that keeps the box has nothing to tell: the connector ends, the node's own labels
    // and its attached nodes already follow this box, and a layout of the whole diagram would
    // otherwise reset every connector end of every node.
    const FRectangle fitted(box.origin, contentWidth + marginX_, contentHeight + marginY_);
    // The base version is called by name because AutoResizeNode::setBox() would start another
    // resizeToLabels().
    if (boxChanges && fitted != box) EditorNode::setBox(fitted);
    placeSeparators(x0, x0 + contentWidth - 1 / zoom());
}

void CompartmentNode::placeSeparators(float x0, float x1)
{
    for (int k = 1; k < compartments_.count(); ++k) {
        const CompartInfo *compartment = compartments_[k];
        // A hidden compartment's top is not updated by the layout, so its separator keeps its old
        // points until it is shown and laid out again.
        if (!compartment->shown) continue;
        GrZigZagLine *separator = separators_[k - 1];
        separator->movePoints(separator->point(0), FPoint(x0, compartment->top), separator->point(1),
                              FPoint(x1, compartment->top));
    }
}

}  // namespace pim
