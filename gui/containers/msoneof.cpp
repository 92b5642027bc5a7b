/*
 * Stacks children in one shared area and makes the one at currentOne_ visible. Set-up prepares the
 * children, measures the largest slot, places them all and then hides all but the current one.
 * Hidden children are laid out on a resize too, so a later switch just changes visibility.
 */
#include "gui/containers/msoneof.h"

#include "gui/kernel/guimetrics.h"

#include <QPalette>
#include <QResizeEvent>

#include <vector>

namespace pim {

MsOneOf::MsOneOf(MsGuiParent *parent, const String &name) : MsWidgetContainer(parent, name)
{
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void *MsOneOf::castTo(const std::type_info &type)
{
    return castToSelfOr<MsOneOf, MsDlgContainer>(this, type);
}

// The axes are independent: 100 x 20 with a horizontal margin of 5 and 60 x 50 with a vertical
// margin of 5 give 110 x 60. No items give 0 x 0.
void MsOneOf::naturalSizeFor(const DlgLayoutItem *items, int count, int &width, int &height)
{
    width = height = 0;
    for (int index = 0; index < count; ++index) {
        int slotWidth = items[index].naturalWidth + 2 * items[index].horMargin;
        int slotHeight = items[index].naturalHeight + 2 * items[index].verMargin;
        if (slotWidth > width) width = slotWidth;
        if (slotHeight > height) height = slotHeight;
    }
}

void MsOneOf::computeNaturalSize()
{
    std::vector<DlgLayoutItem> items;
    for (MsDlgElement *child : children()) items.push_back(child->layoutItem());
    int width = 0, height = 0;
    naturalSizeFor(items.data(), int(items.size()), width, height);
    setSize(width, height);
}

void MsOneOf::updateNaturalSize()
{
    if (layoutNeeded()) computeNaturalSize();
}

// Before set-up the index is just stored, and setUpWindow applies it. An index outside the
// children is stored without touching what is shown.
void MsOneOf::setCurrentOne(int index)
{
    currentOne_ = index;
    if (isSetUp() && index >= 0 && index < children().count()) showOnlyCurrent();
}

void MsOneOf::showOnlyCurrent()
{
    // Every other child hides, so a switch from a stored index that named no child still
    // leaves exactly the new one shown.
    const VtList<MsDlgElement> &list = children();
    for (int index = 0; index < list.count(); ++index)
        if (QWidget *widget = list[index]->window()) widget->setVisible(index == currentOne_);
}

void MsOneOf::placeChildren(int width, int height, bool fill)
{
    for (MsDlgElement *child : children()) {
        int horMargin = child->horMargin(), verMargin = child->verMargin();
        // With fill, the margins come off both sides: a width of 110 and a margin of 5 leave the
        // child 100.
        if (fill)
            placeChild(child, horMargin, verMargin, width - 2 * horMargin, height - 2 * verMargin);
        else
            placeChild(child, horMargin, verMargin, width, height);
    }
}

void MsOneOf::layoutChildren()
{
    if (!isSetUp()) return;
    updateNaturalSize();
    placeChildren(QWidget::width(), QWidget::height(), true);
}

void MsOneOf::setUpWindow()
{
    setUpChildren();
    MsDlgElement::setUpWindow();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, GuiMetrics::buttonFace());
    setPalette(colours);
    setAutoFillBackground(true);
    computeNaturalSize();
    placeChildren(naturalWidth(), naturalHeight(), false);
    // Comes last, after the children have been set up and placed, so one hide and show pass
    // settles what is visible.
    showOnlyCurrent();
}

void MsOneOf::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A minimised window's size says nothing about the room for the children, so they keep their
    // places.
    if (isMinimized()) return;
    layoutChildren();
}

}  // namespace pim
