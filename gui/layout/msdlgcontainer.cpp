/*
 * Joins the element and parent roles in one object that shares a single widget.
 */
#include "gui/layout/msdlgcontainer.h"

#include <QWidget>

namespace pim {

MsDlgContainer::MsDlgContainer(MsGuiParent *parent, const String &name, QWidget *window)
    : MsDlgElement(parent, name, window)
{
    setWindow(window);
    setStretchFactors(10, 10, 10, 10);
}

void *MsDlgContainer::castTo(const std::type_info &type)
{
    if (isClass<MsDlgContainer>(type)) return this;
    // Both bases are asked, because each can answer for types the other does not know.
    return uniqueCast(type, MsDlgElement::castTo(type), MsGuiParent::castTo(type));
}

void MsDlgContainer::forwardSetValue(int value)
{
    if (MsGuiParent *owner = parent()) owner->setValue(value);
}

void MsDlgContainer::placeChild(MsDlgElement *child, int x, int y, int width, int height)
{
    // A child without a widget is skipped.
    if (QWidget *widget = child->window()) widget->setGeometry(x, y, width, height);
}

}  // namespace pim
