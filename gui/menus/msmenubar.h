#pragma once

// The main window's menu bar: the bar buttons in bar order, the last of them possibly the help
// entry, which every other button stays before. The bar owns its buttons and its QMenuBar.

#include "foundation/containers/vtlist.h"
#include "gui/kernel/msguielement.h"
#include "gui/kernel/msmainwindow.h"

#include <QPointer>

#include <QMenuBar>

namespace pim {

class MsMenuBarButton;

class MsMenuBar : public MsGuiElement {
public:
    MsMenuBar(MsMainWindow *window, const String &name);
    // Leaves the window and deletes every button (with its menu and entries).
    ~MsMenuBar() override;

    void *castTo(const std::type_info &type) override;

    MsMainWindow *window() const { return window_; }
    // Becomes the window's menu bar; the window it had forgets it.
    void setWindow(MsMainWindow *window);
    QMenuBar *bar() const { return bar_; }

    MsMenuBarButton *helpEntry() const { return helpEntry_; }
    // Marks the button as the help entry and moves it last; null only clears the mark.
    void setHelpEntry(MsMenuBarButton *button);

    const VtList<MsMenuBarButton> &buttons() const { return buttons_; }
    // List operations only.
    void addButton(MsMenuBarButton *button);
    void removeButton(MsMenuBarButton *button);
    void insertButtonAt(int position, MsMenuBarButton *button) { buttons_.insertAt(position, button); }
    void removeButtonAt(int position) { buttons_.removeAt(position); }

    // Puts the button's title into the bar at the button's position.
    void placeTitle(MsMenuBarButton *button);

private:
    QPointer<MsMainWindow> window_;
    QPointer<QMenuBar> bar_;
    MsMenuBarButton *helpEntry_ = nullptr;
    VtList<MsMenuBarButton> buttons_;
};

}  // namespace pim
