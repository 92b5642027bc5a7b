/*
 * Paints a dark line with a light one directly beside it, over a ground in the button face colour.
 * The natural size is six pixels across the line and one along it, but painting uses the size the
 * widget has at that moment.
 */
#include "gui/controls/msseparator.h"

#include "gui/kernel/guimetrics.h"
#include "gui/kernel/msguiparent.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace pim {

MsSeparator::MsSeparator(MsGuiParent *parent, const String &name, Direction direction)
    : MsWidgetElement(parent, name), direction_(direction)
{
    setFocusPolicy(Qt::NoFocus);
    setStretchFactors(0, 0, 0, 0);
    setMargins(3, 3);
    hide();
}

void *MsSeparator::castTo(const std::type_info &type)
{
    return castToSelfOr<MsSeparator, MsDlgElement>(this, type);
}

void MsSeparator::setUpWindow()
{
    if (direction_ == Direction::Horizontal)
        setSize(1, 6);
    else
        setSize(6, 1);
    MsDlgElement::setUpWindow();
}

void MsSeparator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The line colours come from the application's palette, so a palette set on this widget does
    // not change them.
    QPalette colours = QApplication::palette();
    painter.fillRect(rect(), GuiMetrics::buttonFace());
    if (direction_ == Direction::Horizontal) {
        // At the natural height of 6 the dark line lies at y 3 and the light one at y 4.
        int y = height() / 2;
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawLine(0, y, width(), y);
        painter.setPen(colours.color(QPalette::Light));
        painter.drawLine(0, y + 1, width(), y + 1);
    } else {
        int x = width() / 2;
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawLine(x, 0, x, height());
        painter.setPen(colours.color(QPalette::Light));
        painter.drawLine(x + 1, 0, x + 1, height());
    }
}

}  // namespace pim
