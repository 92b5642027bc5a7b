/*
 * Lays panes and bars out along one axis, with mainOf picking width or height so that both
 * orientations share the code. The panes' window sizes are the stored state: layoutChildren reads
 * them, planPanes turns them into positions, and the results go back to the windows. A drag
 * therefore resizes two neighbours and runs the layout again. Bars are matched to panes by
 * position, bar i lying between panes i and i + 1, and adjustBars keeps their number right before
 * sizes are computed.
 */
#include "gui/containers/mssplitter.h"

#include "gui/containers/mssplitbar.h"
#include "gui/kernel/guimetrics.h"

#include <QPalette>
#include <QResizeEvent>

#include <vector>

namespace pim {

MsSplitter::MsSplitter(MsGuiParent *parent, const String &name, DlgLayout::Axis axis)
    : MsWidgetContainer(parent, name), axis_(axis)
{
    setFocusPolicy(Qt::NoFocus);
    setMargins(0, 0);
    hide();
}

// The bars are child widgets and are destroyed after this body, when bars_ is already gone.
// Without the cleared link their destructors would call removeBar on it.
MsSplitter::~MsSplitter()
{
    for (int index = bars_.count() - 1; index >= 0; --index) bars_[index]->clearSplitter();
}

void *MsSplitter::castTo(const std::type_info &type)
{
    return castToSelfOr<MsSplitter, MsDlgContainer>(this, type);
}

// With a client size of 200, bars of 3, no margins and panes of 50, 60 and a last one, the bars go
// to 50 and 113, the panes to 0, 53 and 116, and the last pane gets 84.
void MsSplitter::planPanes(const Pane *panes, int count, int clientMain, int barThickness, bool firstLayout,
                           Place *places)
{
    int at = 0;
    for (int index = 0; index < count; ++index) {
        places[index].barAt = at;
        if (index > 0) at += barThickness;
        const Pane &pane = panes[index];
        int slot = pane.current + 2 * pane.margin;
        // Just the first layout replaces a size of 0 by the natural one; later a 0 means the user
        // dragged the pane shut, and it stays shut.
        if (pane.current == 0 && firstLayout) slot = pane.natural + 2 * pane.margin;
        if (index == count - 1) slot = clientMain - at;
        places[index].paneAt = at + pane.margin;
        places[index].paneSize = slot - 2 * pane.margin;
        at += slot;
    }
}

// With 40 before and 100 after, a distance of -60 becomes -40 and one of 150 becomes 100.
int MsSplitter::clampDrag(int before, int after, int distance)
{
    if (before + distance < 0) distance = -before;
    if (after - distance < 0) distance = after;
    return distance;
}

int MsSplitter::clampFeedback(int position, int extent, int barThickness)
{
    if (position < barThickness) position = barThickness;
    if (position > extent - barThickness) position = extent - barThickness;
    return position;
}

// No children and one child both need no bar. The second loop ends because a deleted bar removes
// itself from bars_ in its destructor.
void MsSplitter::adjustBars()
{
    int wanted = children().count() - 1;
    if (wanted < 0) wanted = 0;
    while (bars_.count() < wanted) {
        auto *bar = new MsSplitBar(this);
        bars_.append(bar);
        bar->setCursor(sideBySide() ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        // Qt does not show a child added to a widget that is already visible, so a late bar has to
        // be shown here.
        if (isSetUp()) bar->show();
    }
    while (bars_.count() > wanted) delete bars_[bars_.count() - 1];
}

// Sums the slots along the axis and takes the largest across it: panes of 50 x 80 and 60 x 70 side
// by side, without margins and with one bar of 3, give 113 x 80. The bar count must be up to date,
// so callers run adjustBars first.
void MsSplitter::computeNaturalSize()
{
    int along = 0, across = 0;
    for (MsDlgElement *pane : children()) {
        int width = pane->naturalWidth() + 2 * pane->horMargin();
        int height = pane->naturalHeight() + 2 * pane->verMargin();
        along += mainOf(width, height);
        int cross = sideBySide() ? height : width;
        if (cross > across) across = cross;
    }
    along += bars_.count() * barThickness_;
    if (sideBySide())
        setSize(along, across);
    else
        setSize(across, along);
}

void MsSplitter::updateNaturalSize()
{
    if (!layoutNeeded()) return;
    adjustBars();
    computeNaturalSize();
    setLayoutNeeded(false);
}

void MsSplitter::layoutChildren()
{
    const VtList<MsDlgElement> &panes = children();
    if (panes.isEmpty() || !isSetUp()) return;
    updateNaturalSize();
    std::vector<Pane> along;
    for (MsDlgElement *pane : panes) {
        QWidget *widget = pane->window();
        // A pane without a window counts as size 0.
        int current = widget ? mainOf(widget->width(), widget->height()) : 0;
        int margin = sideBySide() ? pane->horMargin() : pane->verMargin();
        along.push_back({current, mainOf(pane->naturalWidth(), pane->naturalHeight()), margin});
    }
    std::vector<Place> places(along.size());
    planPanes(along.data(), int(along.size()), mainOf(clientWidth_, clientHeight_), barThickness_, firstLayout_,
              places.data());
    for (int index = 0; index < panes.count(); ++index) {
        MsDlgElement *pane = panes[index];
        const Place &place = places[index];
        // Pane 0 has no bar before it, and bars_ may hold fewer bars than there are gaps.
        if (index > 0 && index - 1 < bars_.count()) {
            if (sideBySide())
                bars_[index - 1]->setGeometry(place.barAt, 0, barThickness_, clientHeight_);
            else
                bars_[index - 1]->setGeometry(0, place.barAt, clientWidth_, barThickness_);
        }
        if (sideBySide())
            placeChild(pane, place.paneAt, pane->verMargin(), place.paneSize, clientHeight_ - 2 * pane->verMargin());
        else
            placeChild(pane, pane->horMargin(), place.paneAt, clientWidth_ - 2 * pane->horMargin(), place.paneSize);
    }
    // From now on the windows' own sizes decide, including those of 0.
    firstLayout_ = false;
}

void MsSplitter::moveBar(MsSplitBar *bar, int dx, int dy)
{
    int index = -1;
    for (int position = 0; position < bars_.count(); ++position)
        if (bars_[position] == bar) index = position;
    // Ignores a bar that is not listed and one with no pane behind it.
    if (index < 0 || index + 1 >= children().count()) return;
    QWidget *before = children()[index]->window();
    QWidget *after = children()[index + 1]->window();
    if (!before || !after) return;
    // Just the movement along the axis counts; the other component of the drag is dropped.
    int distance = clampDrag(mainOf(before->width(), before->height()), mainOf(after->width(), after->height()),
                             sideBySide() ? dx : dy);
    // What one neighbour gains the other loses, so their sum stays the same and the panes beyond
    // them keep their places in the layout that follows.
    if (sideBySide()) {
        before->resize(before->width() + distance, before->height());
        after->resize(after->width() - distance, after->height());
    } else {
        before->resize(before->width(), before->height() + distance);
        after->resize(after->width(), after->height() - distance);
    }
    layoutChildren();
}

void MsSplitter::setUpWindow()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, GuiMetrics::buttonFace());
    setPalette(colours);
    setAutoFillBackground(true);
    setUpChildren();
    MsDlgElement::setUpWindow();
    // The bars must exist before the natural size is computed, since their thickness is part of
    // it.
    adjustBars();
    computeNaturalSize();
    setLayoutNeeded(false);
}

void MsSplitter::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QSize size = event->size();
    if (isMinimized()) return;
    // An unchanged size needs no new layout, but a width of 0 is always let through.
    if (size.width() != 0 && size.width() == clientWidth_ && size.height() == clientHeight_) return;
    // Recorded before the layout, which reads the client size from these fields and not from the
    // widget.
    clientWidth_ = size.width();
    clientHeight_ = size.height();
    layoutChildren();
}

void *MsVerSplitter::castTo(const std::type_info &type)
{
    return castToSelfOr<MsVerSplitter, MsSplitter>(this, type);
}

void *MsHorSplitter::castTo(const std::type_info &type)
{
    return castToSelfOr<MsHorSplitter, MsSplitter>(this, type);
}

}  // namespace pim
