#pragma once

// A test-only control made through the binding frame: a one-line text field that takes the
// focus by Tab, reports its size hint as its natural size and fires "activated" on Return. The
// Tcl class "FixtureElement" (a DlgElement) is registered by the script fixture.

#include "gui/msdlgelement.h"
#include "gui/tcl/guibinding.h"

#include <QLineEdit>

namespace pim {

class FixtureControl : public QLineEdit, public MsDlgElement {
public:
    FixtureControl(MsGuiParent *parent, const String &name);

    const std::type_info &typeInfo() const override { return typeid(FixtureControl); }
    void *castTo(const std::type_info &type) override
    {
        return type == typeid(FixtureControl) ? this : MsDlgElement::castTo(type);
    }

    using MsDlgElement::font;
    using MsDlgElement::parent;
    using MsDlgElement::setFont;
    QWidget *window() const { return MsDlgElement::window(); }

    virtual void activated() {}

protected:
    void setUpWindow() override;
};

class TclFixtureElement : public FixtureControl, public TclObject {
public:
    TclFixtureElement(TclClass *cls, const char *path, MsGuiParent *parent, const String &name)
        : FixtureControl(parent, name), TclObject(cls, path)
    {
    }
    ~TclFixtureElement() override { callDestructor(); }

    const std::type_info &typeInfo() const override { return typeid(TclFixtureElement); }
    void *castTo(const std::type_info &type) override { return bindingCast<FixtureControl>(this, type); }

    void activated() override { fireGuiEvent(this, "activated"); }

    static void registerFixtureElementClass();
};

}  // namespace pim
