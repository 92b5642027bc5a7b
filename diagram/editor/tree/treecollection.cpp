/*
 * Builds the figures of a tree from cell corners and points them at the shared style, and tracks
 * how far the drawing extends. Each figure goes from construction through adopt or direct pen and
 * brush setting, and eraseFigure wipes it before its owner lets it go.
 */
#include "diagram/editor/tree/treecollection.h"

#include "graphics/devices/grdevice.h"

#include <algorithm>

namespace pim {

void TreeCollection::growWidth(int width)
{
    // Clamped before the comparison, so once maxExtent is reached further growth returns early and
    // the device is not told again.
    width = std::min(width, maxExtent);
    if (width <= width_) return;
    width_ = width;
    if (device()) device()->setDrawingSize(float(width_), float(height_));
}

void TreeCollection::growHeight(int height)
{
    height = std::min(height, maxExtent);
    if (height <= height_) return;
    height_ = height;
    if (device()) device()->setDrawingSize(float(width_), float(height_));
}

void TreeCollection::resetSize()
{
    width_ = 0;
    height_ = 0;
}

TreeCollection::NodeFigures TreeCollection::buildNodeFigure(int x, int y, int parentX, int parentY)
{
    float w = float(nodeWidth_), h = float(nodeHeight_);
    NodeFigures figures;
    figures.box = std::make_unique<GrVbNode>(this, FPoint(float(x), float(y)), w, h, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr);
    adopt(*figures.box, 0);
    figures.box->markShown();
    if (parentX == -1) return figures;
    // With 100 x 100 cells, a parent at 0,0 and a child at 100,100 are joined from 50,80 to
    // 150,120.
    figures.arrow = std::make_unique<GrVbArrow>(this, FPoint(float(parentX) + 0.5f * w, float(parentY) + 0.8f * h),
                                                FPoint(float(x) + 0.5f * w, float(y) + 0.2f * h));
    adopt(*figures.arrow);
    return figures;
}

std::unique_ptr<GrVbMArrow> TreeCollection::buildMergeArrowFigure(const FPoint &from, const FPoint &to)
{
    float w = float(nodeWidth_), h = float(nodeHeight_);
    // With 100 x 100 cells, 0,0 to 200,100 runs from 80,50 to 220,150. Boxes in one column count
    // as not rightward: 0,0 to 0,100 runs from 20,50 to 80,150.
    bool rightward = from.x < to.x;
    FPoint start(from.x + (rightward ? 0.8f : 0.2f) * w, from.y + 0.5f * h);
    FPoint end(to.x + (rightward ? 0.2f : 0.8f) * w, to.y + 0.5f * h);
    auto arrow = std::make_unique<GrVbMArrow>(this, start, end);
    arrow->setPen(&style_->mergePen);
    arrow->setBrush(&style_->mergeBrush);
    arrow->show();
    return arrow;
}

void TreeCollection::adopt(GrVbNode &box, int state)
{
    // Only the picture change is conditional; pens, brushes and fonts are set again each time,
    // which lets joinArea refresh a box already here.
    if (box.picture() != this) box.setPicture(this);
    box.setBackgroundBrush(&style_->backgroundBrush);
    box.setNormalBrush(&style_->nodeBrush);
    box.setSelectedBrush(&style_->selectionBrush);
    box.setMarkedBrush(&style_->secondSelectionBrush);
    box.setPen(style_->outlineOf(state));
    box.setFirstFont(&style_->fontA.font);
    box.setSecondFont(&style_->fontB.font);
}

void TreeCollection::adopt(GrVbArrow &arrow)
{
    if (arrow.picture() != this) arrow.setPicture(this);
    arrow.setPen(&style_->outlinePen);
    arrow.setBrush(&style_->foregroundBrush);
}

void TreeCollection::eraseFigure(GrObject &figure)
{
    GrPicture *picture = figure.picture();
    if (!picture) return;
    figure.erase();
    picture->addDamage(figure.boundingBox());
}

}  // namespace pim
