#pragma once

// The test-only control made through the binding frame: the Tcl class "FixtureElement" (a
// DlgElement) fires "activated" on Return; the script fixture registers it.

#include "gui/tcl/kernel/guibinding.h"
#include "gui/tests/fixturecontrol.h"

namespace pim {

class TclFixtureElement : public FixtureControl, public TclObject {
public:
    TclFixtureElement(TclClass *cls, const char *path, MsGuiParent *parent, const String &name)
        : FixtureControl(parent, name), TclObject(cls, path)
    {}
    ~TclFixtureElement() override { callDestructor(); }

    void *castTo(const std::type_info &type) override { return bindingCast<FixtureControl>(this, type); }

    void activated() override { fireGuiEvent(this, "activated"); }

    static void registerFixtureElementClass();
};

}  // namespace pim
