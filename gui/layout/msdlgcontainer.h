#pragma once

// A dialog element that is also a parent of dialog elements; the base of rows, columns and the
// other containers, whose subclass supplies the widget the children live in. A container grows
// and shrinks with its surroundings (all four factors 10) unless told otherwise. Destroying it
// does not delete its children's elements.

#include "gui/kernel/msdlgelement.h"
#include "gui/kernel/msguiparent.h"

namespace pim {

class MsDlgContainer : public MsDlgElement, public MsGuiParent {
public:
    MsDlgContainer(MsGuiParent *parent, const String &name, QWidget *window);

    void *castTo(const std::type_info &type) override;

    // Integers passed up go on to the container's own parent unchanged.
    void setValue(int value) override { forwardSetValue(value); }
    virtual void forwardSetValue(int value);

    QWidget *window() const { return MsDlgElement::window(); }
    bool isSetUp() const override { return MsDlgElement::isSetUp(); }
    TabScope tabScope() const override { return TabScope::Container; }
    MsDlgElement *tabOwner() override { return this; }

    // Moves and sizes the child's widget, in the container's coordinates.
    static void placeChild(MsDlgElement *child, int x, int y, int width, int height);
};

}  // namespace pim
