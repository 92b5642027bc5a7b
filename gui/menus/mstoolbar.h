#pragma once

// The main window's tool bar: a row of picture buttons, each standing for a menu button, so
// that a click runs the menu button's command. Entries are menu buttons and separators (null);
// a menu button without a picture, or whose picture cannot be read, gets no button. Buttons
// are found by their command, never by position. Pressed looks follow the check state, enabled
// looks the sensitivity, and tips show the pop-up label.

#include "foundation/containers/vtlist.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/layout/mswidgetelement.h"

#include <QToolBar>

#include <vector>

namespace pim {

class MsMenuButton;

class MsToolBar : public MsWidgetElement<QToolBar> {
public:
    // Becomes the window's tool bar; made at once inside a window that is set up.
    MsToolBar(MsMainWindow *window, const String &name);
    // Leaves the window, which lays itself out again.
    ~MsToolBar() override;

    void *castTo(const std::type_info &type) override;

    MsMainWindow *mainWindow() const { return MsMainWindow::exists(mainWindow_) ? mainWindow_ : nullptr; }
    // Becomes the window's tool bar; the window it had forgets it.
    void attachTo(MsMainWindow *window);

    const VtList<MsMenuButton> &entries() const { return entries_; }
    // Replaces the entries; a separator goes before a radio button that follows a button that
    // is no radio button (so a radio group stands apart from the buttons before it).
    void setEntries(const VtList<MsMenuButton> &entries);
    // Takes the first entry of that button away, with its button.
    void removeEntry(MsMenuButton *button);
    void setCommandSensitive(unsigned id, bool sensitive);
    void setCommandChecked(unsigned id, bool checked);
    // The buttons again from the entries; nothing before set-up.
    void rebuildButtons();

    // The button of a command, null when it has none (for tests and tips).
    QAction *buttonOf(unsigned id) const;

protected:
    void setUpWindow() override;

private:
    // A command listed more than once has a button for each entry.
    std::vector<QAction *> buttonsOf(unsigned id) const;
    void clearButtons();
    QAction *makeButton(MsMenuButton *entry);

    VtList<MsMenuButton> entries_;
    // Parallel to entries_: each entry's button, null for a menu button without one.
    std::vector<QAction *> buttons_;
    MsMainWindow *mainWindow_ = nullptr;
};

}  // namespace pim
