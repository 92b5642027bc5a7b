/*
 * Shows the first child through the client of a Qt scroll area and moves that child as the bars
 * move. A layout pass sets the bars' ranges from the child's natural size and the client's, then
 * places the child at its margin less the bar values. A change of a bar's value comes back through
 * scrollContentsBy, which repeats only the placing. The step arithmetic is static and works on a
 * plain Axis, so it needs no widget.
 */
#include "gui/containers/msviewport.h"

#include "gui/kernel/guimetrics.h"

#include <QPalette>
#include <QScrollBar>

#include <algorithm>

namespace pim {

MsViewport::MsViewport(MsGuiParent *parent, const String &name) : MsWidgetContainer(parent, name)
{
    // The children live in the scrolled client, the viewport's parent places the whole frame.
    MsGuiParent::setWindow(viewport());
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(lineStep);
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) { stepBar(bar, action); });
    }
    hide();
}

void *MsViewport::castTo(const std::type_info &type)
{
    return castToSelfOr<MsViewport, MsDlgContainer>(this, type);
}

int MsViewport::horPosition() const
{
    return horizontalScrollBar()->value();
}

int MsViewport::verPosition() const
{
    return verticalScrollBar()->value();
}

int MsViewport::lastPosition(const Axis &axis)
{
    return std::max(0, axis.extent - axis.page);
}

int MsViewport::stepped(const Axis &axis, Step step, int tracked)
{
    // In 64 bits: a page step near the int limits must not wrap.
    long long position = axis.position;
    switch (step) {
        case Step::LINE_BACK: position -= lineStep; break;
        case Step::LINE_ON: position += lineStep; break;
        case Step::PAGE_BACK: position -= axis.page; break;
        case Step::PAGE_ON: position += axis.page; break;
        case Step::TRACK: position = tracked; break;
        case Step::OTHER: break;
    }
    // With extent 300 and page 100 the last position is 200: a line on from 198 gives 203 and ends
    // at 200, a page back from 60 gives -40 and ends at 0.
    return int(std::clamp<long long>(position, 0, lastPosition(axis)));
}

void MsViewport::stepBar(QAbstractSlider *bar, int action)
{
    // The bar has moved its slider already; the viewport's own rule decides where it ends.
    Step step = Step::OTHER;
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub: step = Step::LINE_BACK; break;
        case QAbstractSlider::SliderSingleStepAdd: step = Step::LINE_ON; break;
        case QAbstractSlider::SliderPageStepSub: step = Step::PAGE_BACK; break;
        case QAbstractSlider::SliderPageStepAdd: step = Step::PAGE_ON; break;
        case QAbstractSlider::SliderMove: step = Step::TRACK; break;
        default: break;
    }
    // Qt has not yet carried the slider position over into value(), so value() is where the step
    // starts. The range ends at extent less page, so maximum plus page step gives the extent back:
    // 200 + 100 = 300. For a child smaller than the client the sum is the page itself, and the
    // last position is still 0.
    Axis axis{bar->maximum() + bar->pageStep(), bar->pageStep(), bar->value()};
    bar->setSliderPosition(step == Step::OTHER ? bar->sliderPosition() : stepped(axis, step, bar->sliderPosition()));
}

void MsViewport::childExtent(int &width, int &height) const
{
    width = height = 0;
    if (children().isEmpty()) return;
    const MsDlgElement *child = children()[0];
    width = child->naturalWidth() + 2 * child->horMargin();
    height = child->naturalHeight() + 2 * child->verMargin();
}

void MsViewport::updateScrollBars()
{
    int childWidth = 0, childHeight = 0;
    childExtent(childWidth, childHeight);
    QSize client = viewport()->size();
    // The bars keep their values within the new ranges, which scrolls the child.
    QScrollBar *horizontal = horizontalScrollBar(), *vertical = verticalScrollBar();
    // stepBar rebuilds the extent from maximum and page step, so both must come from the same
    // client size.
    horizontal->setPageStep(client.width());
    horizontal->setRange(0, lastPosition({childWidth, client.width(), 0}));
    vertical->setPageStep(client.height());
    vertical->setRange(0, lastPosition({childHeight, client.height(), 0}));
}

void MsViewport::placeFirstChild()
{
    if (children().isEmpty()) return;
    MsDlgElement *child = children()[0];
    // A margin of 6 and a position of 20 put the child's left edge at -14.
    placeChild(child, child->horMargin() - horPosition(), child->verMargin() - verPosition(), child->naturalWidth(),
               child->naturalHeight());
}

void MsViewport::updateNaturalSize()
{
    if (layoutNeeded()) setSize(width_, height_);
}

void MsViewport::layoutChildren()
{
    if (!isSetUp()) return;
    // The ranges come first: they may pull the bar values in, and the placing reads those values.
    updateScrollBars();
    placeFirstChild();
}

void MsViewport::setUpWindow()
{
    setUpChildren();
    MsDlgElement::setUpWindow();
    setSize(width_, height_);
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Window, GuiMetrics::buttonFace());
    viewport()->setPalette(colours);
    viewport()->setAutoFillBackground(true);
    layoutChildren();
}

void MsViewport::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateNaturalSize();
    layoutChildren();
}

void MsViewport::scrollContentsBy(int, int)
{
    // The deltas are not needed, as the child is placed afresh from the bars' current values.
    placeFirstChild();
}

}  // namespace pim
