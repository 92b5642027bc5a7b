#pragma once

// A main window with a menu bar, one bar button and its menu, for the menu tests; entries record
// what reached their hooks.

#include "gui/kernel/msmainwindow.h"
#include "gui/menus/mscascadebutton.h"
#include "gui/menus/msmenu.h"
#include "gui/menus/msmenuarbiter.h"
#include "gui/menus/msmenubar.h"
#include "gui/menus/msmenubarbutton.h"
#include "gui/menus/msmenupushbutton.h"
#include "gui/menus/msmenuradiobutton.h"
#include "gui/menus/msmenuseparator.h"
#include "gui/tests/testapplication.h"

#include <QMenu>

#include <memory>
#include <string>

namespace pim {

class RecordingPushButton : public MsMenuPushButton {
public:
    using MsMenuPushButton::MsMenuPushButton;
    void activated() override { ++activations; }
    int activations = 0;
};

class RecordingCheckButton : public MsMenuCheckButton {
public:
    using MsMenuCheckButton::MsMenuCheckButton;
    void stateChanged() override { ++changes; }
    int changes = 0;
};

class RecordingArbiter : public MsMenuArbiter {
public:
    using MsMenuArbiter::MsMenuArbiter;
    void currentButtonChanged() override { ++changes; }
    int changes = 0;
};

struct MenuFixture {
    MenuFixture() : window((testApplication(), std::make_unique<MsMainWindow>("main")))
    {
        bar = new MsMenuBar(window.get(), "bar");
        file = new MsMenuBarButton(bar, "file");
        menu = new MsMenu(file, "menu");
        firstCommandId = MsMenuEntry::nextCommandId();
    }
    ~MenuFixture() { delete bar; }

    // The command ids count on through the process: a test program may run all its tests in one.
    unsigned firstCommandId = 0;

    // The texts of the host's items, "-" for a separator, ">" before a sub-menu's.
    static std::string itemTexts(QMenu *host)
    {
        std::string texts;
        for (QAction *item : host->actions()) {
            if (!texts.empty()) texts += ",";
            texts += item->isSeparator() ? "-" : (item->menu() ? ">" : "") + item->text().toStdString();
        }
        return texts;
    }
    // Brings the items in step as opening the menu does.
    std::string shownTexts(QMenu *host)
    {
        window->onCommandEnable(host);
        return itemTexts(host);
    }

    std::unique_ptr<MsMainWindow> window;
    MsMenuBar *bar;
    MsMenuBarButton *file;
    MsMenu *menu;
};

}  // namespace pim
