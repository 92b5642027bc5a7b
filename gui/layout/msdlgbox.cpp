/*
 * Passes sizes in two directions: natural sizes go up from the children, and actual sizes go down
 * to them. computeNaturalSize derives the box's own size, and layoutChildren divides the client
 * size that resizeEvent stored. Placing a child sets its widget's geometry, so a nested box lays
 * out its own children from its own resizeEvent.
 */
#include "gui/layout/msdlgbox.h"

#include "gui/kernel/guimetrics.h"

#include <QPalette>
#include <QResizeEvent>

namespace pim {

namespace {

// The children as the layout reads them.
struct ChildItems {
    // A reference, so this view must not outlive the parent's list.
    const VtList<MsDlgElement> &children;
    const DlgLayoutItem &operator[](int index) const { return children[index]->layoutItem(); }
};

}  // namespace

MsDlgBox::MsDlgBox(MsGuiParent *parent, const String &name, DlgLayout::Axis axis)
    : MsWidgetContainer(parent, name), layout_(axis)
{
    setFocusPolicy(Qt::NoFocus);
}

void *MsDlgBox::castTo(const std::type_info &type)
{
    return castToSelfOr<MsDlgBox, MsDlgContainer>(this, type);
}

void MsDlgBox::computeNaturalSize()
{
    const VtList<MsDlgElement> &list = children();
    layout_.computeNaturalSize(ChildItems{list}, list.count());
    setSize(layout_.naturalWidth, layout_.naturalHeight);
}

void MsDlgBox::updateNaturalSize()
{
    if (!layoutNeeded()) return;
    computeNaturalSize();
    setLayoutNeeded(false);
}

void MsDlgBox::layoutChildren()
{
    const VtList<MsDlgElement> &list = children();
    if (list.isEmpty()) return;
    updateNaturalSize();
    layout_.layOut(ChildItems{list}, list.count(), clientWidth_, clientHeight_,
                   [&list](int index, const DlgPlacement &place) {
                       placeChild(list[index], place.x, place.y, place.width, place.height);
                   });
}

void MsDlgBox::setUpWindow()
{
    // The children first, so that the natural size is computed from theirs.
    setUpChildren();
    // Computed whatever the layout-needed flag says; clearing the flag afterwards keeps
    // updateNaturalSize from repeating the work.
    computeNaturalSize();
    setLayoutNeeded(false);
    MsDlgElement::setUpWindow();
    QPalette background = palette();
    background.setColor(QPalette::Window, GuiMetrics::buttonFace());
    setPalette(background);
    // Without this Qt would not fill a child widget with its own Window colour.
    setAutoFillBackground(true);
}

void MsDlgBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QSize size = event->size();
    // A repeated size is skipped, but never at width 0, so a first event of 0x0 is still laid out
    // although it equals the starting values.
    if (size.width() != 0 && size.width() == clientWidth_ && size.height() == clientHeight_) return;
    clientWidth_ = size.width();
    clientHeight_ = size.height();
    layoutChildren();
}

}  // namespace pim
