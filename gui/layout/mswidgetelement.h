#pragma once

// A dialog element whose own widget is a Qt widget class: one object, the widget and the
// element, the widget made in the parent's window. Where both bases have a name (font, parent,
// setFont, window, a container's children), the toolkit's wins. Mixins are further bases that
// stand between the widget and the element, as in the classes that are transfer sources too.

#include "gui/layout/msdlgcontainer.h"
#include "gui/kernel/msdlgelement.h"
#include "gui/kernel/msguiparent.h"

#include <utility>

class QWidget;

namespace pim {

template <class Widget, class Element = MsDlgElement, class... Mixins>
class MsWidgetElement : public Widget, public Mixins..., public Element {
public:
    using Element::font;
    using Element::parent;
    using Element::setFont;
    QWidget *window() const { return Element::window(); }

protected:
    // Arguments of the widget's own (a slider's orientation) come before its parent widget.
    template <class... WidgetArguments>
    MsWidgetElement(MsGuiParent *parent, const String &name, WidgetArguments &&...arguments)
        : Widget(std::forward<WidgetArguments>(arguments)..., parent ? parent->window() : nullptr),
          Element(parent, name, this)
    {}
};

// A container: its children are the elements it holds, not the widget's objects.
template <class Widget> class MsWidgetContainer : public MsWidgetElement<Widget, MsDlgContainer> {
public:
    using MsGuiParent::children;

protected:
    using MsWidgetElement<Widget, MsDlgContainer>::MsWidgetElement;
};

}  // namespace pim
