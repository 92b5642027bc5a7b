#pragma once

// A container that lines its children up as panes along one axis with a split bar between
// each two neighbours. Panes keep their sizes along the axis until the user drags a bar; the
// last pane takes the rest. The vertical splitter places its panes side by side (its bars are
// vertical), the horizontal one stacks them.

#include "foundation/containers/vtlist.h"
#include "gui/kernel/dlglayout.h"
#include "gui/layout/mswidgetelement.h"

#include <QWidget>

namespace pim {

class MsSplitBar;

class MsSplitter : public MsWidgetContainer<QWidget> {
public:
    // What the layout reads of a pane along the main axis.
    struct Pane {
        int current;  // the size of the pane's window
        int natural;
        int margin;
    };
    struct Place {
        int barAt;  // the bar before the pane (none for the first)
        int paneAt;  // the pane's window, margins inside
        int paneSize;
    };

    ~MsSplitter() override;

    void *castTo(const std::type_info &type) override;

    // True for panes side by side.
    bool sideBySide() const { return axis_ == DlgLayout::Axis::Horizontal; }
    int barThickness() const { return barThickness_; }
    const VtList<MsSplitBar> &bars() const { return bars_; }
    void removeBar(MsSplitBar *bar) { bars_.remove(bar); }

    // As many bars as panes less one.
    void adjustBars();
    // The end of a drag: the bar's left (upper) pane grows by the distance along the axis and
    // the right (lower) one shrinks; neither goes below 0.
    void moveBar(MsSplitBar *bar, int dx, int dy);
    void computeNaturalSize();
    void updateNaturalSize() override;
    void layoutChildren() override;

    // The places along the main axis for a client size: the panes keep their sizes (their
    // natural ones at the first layout, while their windows have none), the last takes the rest.
    static void planPanes(const Pane *panes, int count, int clientMain, int barThickness, bool firstLayout,
                          Place *places);
    // The distance limited so that neither neighbour's size goes below 0.
    static int clampDrag(int before, int after, int distance);
    // Where the drag feedback may go along the axis: at least the bar thickness from both ends.
    static int clampFeedback(int position, int extent, int barThickness);

protected:
    MsSplitter(MsGuiParent *parent, const String &name, DlgLayout::Axis axis);
    void setUpWindow() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int mainOf(int width, int height) const { return sideBySide() ? width : height; }

    DlgLayout::Axis axis_;
    int barThickness_ = 3;
    VtList<MsSplitBar> bars_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool firstLayout_ = true;
};

class MsVerSplitter : public MsSplitter {
public:
    MsVerSplitter(MsGuiParent *parent, const String &name) : MsSplitter(parent, name, DlgLayout::Axis::Horizontal) {}
    void *castTo(const std::type_info &type) override;
};

class MsHorSplitter : public MsSplitter {
public:
    MsHorSplitter(MsGuiParent *parent, const String &name) : MsSplitter(parent, name, DlgLayout::Axis::Vertical) {}
    void *castTo(const std::type_info &type) override;
};

}  // namespace pim
