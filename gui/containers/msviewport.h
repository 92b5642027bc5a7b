#pragma once

// A container that shows its first child through a window of its own size, scrolled with both
// scroll bars. It asks its parent for its requested width and height (100 x 100 until told),
// whatever the child's size; the child keeps its natural size. A scroll bar shows while the
// child is larger than the client along its axis. Lines step 5 pixels, pages one client size;
// the positions are kept across size changes, limited so the child's far edge never leaves
// the client's.

#include "gui/layout/mswidgetelement.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>

namespace pim {

class MsViewport : public MsWidgetContainer<QAbstractScrollArea> {
public:
    // One scroll bar's state: the child's extent along the axis, the client's (the page) and
    // the position of the client's edge in the child.
    struct Axis {
        int extent;
        int page;
        int position;
    };
    enum class Step { LINE_BACK, LINE_ON, PAGE_BACK, PAGE_ON, TRACK, OTHER };
    static constexpr int lineStep = 5;

    MsViewport(MsGuiParent *parent, const String &name);

    void *castTo(const std::type_info &type) override;

    int requestedWidth() const { return width_; }
    int requestedHeight() const { return height_; }
    // Only stored: they count from the next natural-size computation.
    void setWidth(int width) { width_ = width; }
    void setHeight(int height) { height_ = height; }
    int horPosition() const;
    int verPosition() const;

    void updateNaturalSize() override;
    void layoutChildren() override;

    // The highest position: the extent less the page, never below 0.
    static int lastPosition(const Axis &axis);
    // The position after a step; tracked is the thumb's position for TRACK. OTHER keeps it.
    static int stepped(const Axis &axis, Step step, int tracked);

protected:
    void setUpWindow() override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The first child's extent with its margins; 0 x 0 without children.
    void childExtent(int &width, int &height) const;
    void updateScrollBars();
    void placeFirstChild();
    void stepBar(QAbstractSlider *bar, int action);

    int width_ = 100;
    int height_ = 100;
};

}  // namespace pim
