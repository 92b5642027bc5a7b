#pragma once

// Elements and parents without windows, for the toolkit's pure parts: their tab-walk view is
// set by the test, not read from a widget.

#include "gui/layout/msdlgcontainer.h"
#include "gui/kernel/msdlgelement.h"
#include "gui/kernel/msguiparent.h"
#include "gui/kernel/tabsearch.h"
#include "gui/tests/testapplication.h"

#include <string>

namespace pim {

class FixtureParent : public MsGuiParent {
public:
    // Elements take their fonts from Qt, which needs its application.
    FixtureParent() { testApplication(); }
    void setValue(int value) override { lastValue = value; }
    bool isSetUp() const override { return setUp; }

    int lastValue = 0;
    bool setUp = false;
};

// A top level that wraps to one client element, as a main window does.
class FixtureMainWindow : public FixtureParent {
public:
    bool wrapsToClient() const override { return true; }
    MsDlgElement *tabClient() const override { return client; }

    MsDlgElement *client = nullptr;
};

class FixtureElement : public MsDlgElement {
public:
    FixtureElement(MsGuiParent *parent, const char *name, bool tabStop = true)
        : MsDlgElement(parent, name, nullptr), tabStop(tabStop)
    {}
    bool isShownAndEnabled() const override { return shown; }
    bool isTabStop() const override { return tabStop; }

    bool tabStop;
    bool shown = true;
};

class FixtureContainer : public MsDlgContainer {
public:
    FixtureContainer(MsGuiParent *parent, const char *name) : MsDlgContainer(parent, name, nullptr) {}
    bool isShownAndEnabled() const override { return shown; }
    bool isTabStop() const override { return false; }

    bool shown = true;
};

// The name of the tab stop after (or before) `from` within `parent`, "none" without one.
inline std::string nextTabStopName(MsGuiParent *parent, MsDlgElement *from, bool backward)
{
    MsDlgElement *found = TabSearch::nextTabStop(parent, from, backward);
    return found ? found->name().text() : "none";
}

}  // namespace pim
