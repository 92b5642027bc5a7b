#pragma once

// The application's top-level window: a dialog that is also a Qt top-level widget. Inside it
// the menu bar sits on top, the tool bar below it, the message area at the bottom and one client
// element fills the rest; they are placed by the window itself, not by Qt's dock layout. It owns
// the command ids through which menus, the tool bar and accelerators reach their commands,
// keeps its own geometry, shows cursors by kind, carries a counted busy state, and fires
// "firstExposed" and "closed" through its hooks. Closing it from the window system only calls
// closed: the script decides.

#include "gui/kernel/busycount.h"
#include "gui/kernel/cursorkinds.h"
#include "gui/kernel/msdialog.h"

#include <QWidget>

#include <unordered_map>

class QAction;
class QMenu;
class QShortcut;

namespace pim {

class MsCommandTarget;
class MsDlgElement;

class MsMainWindow : public QWidget, public MsDialog {
public:
    // Becomes the current main window.
    explicit MsMainWindow(const String &name);
    ~MsMainWindow() override;

    // The latest constructed main window that is neither destroyed nor withdrawn.
    static MsMainWindow *current();
    // Stops being current ahead of a deferred destruction.
    void withdraw();
    // Whether the window is neither destroyed nor withdrawn (its parts ask before they use it:
    // they may be destroyed by the window's own destruction).
    static bool exists(const MsMainWindow *window);

    void *castTo(const std::type_info &type) override;

    // The toolkit's names win over the widget's of the same name.
    using MsGuiElement::font;
    using MsGuiElement::setFont;
    using MsGuiParent::children;
    QWidget *window() const { return MsGuiParent::window(); }

    void setTitle(const String &title) override;
    void setValue(int value) override { lastValue_ = value; }
    int lastValue() const { return lastValue_; }
    void removeChild(MsDlgElement *element) override;
    // Places the menu bar, tool bar, message area and client in the window.
    void layoutChildren() override;
    bool wrapsToClient() const override { return true; }
    MsDlgElement *tabClient() const override { return client_; }

    // Event hooks.
    virtual void closed() {}
    virtual void firstExposed() {}

    // Commands by id; the window does not own the targets. An unknown id is ignored.
    void registerCommand(unsigned id, MsCommandTarget *target);
    void unregisterCommand(unsigned id);
    MsCommandTarget *command(unsigned id) const;
    // Runs the command now; unknown ids do nothing.
    void onCommand(unsigned id);
    // Every road to a command (menu item, tool-bar button, accelerator, pop-up menu) posts its
    // id: onCommand runs from the loop, outside Qt's signal handling, so the command may delete
    // the menu it came from.
    void postCommand(unsigned id);
    // A menu about to open: each item of a registered command is brought in step with it.
    void onCommandEnable(QMenu *menu);
    // A menu item highlighted: its command's hint (none for id 0 or an unknown id) shows in the
    // message area until the menu closes.
    void onMenuSelect(unsigned id);
    void onMenuClosed();
    // Accelerators become shortcuts of the window.
    void buildAcceleratorTable();
    void addAccelerator(unsigned id);
    void removeAccelerator(unsigned id);
    String tooltipText(unsigned id) const;

    void setCursorKind(int kind);
    int cursorKind() const { return cursorKind_; }
    void setIcon(const String &bitmapName);
    const String &iconName() const { return iconName_; }
    void setIconTitle(const String &text) { iconTitle_ = text; }
    const String &iconTitle() const { return iconTitle_; }
    // Each true adds one to the busy count, each false takes one away; while busy the window
    // shows the wait cursor and holds the mouse.
    void setBusy(bool busy);
    bool isBusy() const { return busy_.isBusy(); }

    // "%dx%d+%d+%d" of the window with its frame: the requested geometry (or 0x0+0+0) before
    // set-up; a maximised window gives its normal geometry with the height negated.
    String geometryText() const;
    // Only before set-up, and only a text of four numbers; a negative height asks for a
    // maximised window.
    void setGeometryText(const String &text);

    // Lays every container out again, sizes unchanged.
    void forceRelayout();
    void enableWindows(bool enable);
    void addModeless(MsDialog *dialog) { modelessDialogs_.append(dialog); }
    void removeModeless(MsDialog *dialog) { modelessDialogs_.remove(dialog); }
    bool guiReady() const { return guiReady_; }

    // The window's parts, each set by the part itself; removing the part's element forgets it.
    void setMenuBar(RTTI *menuBar, QWidget *widget);
    RTTI *menuBar() const { return menuBar_; }
    void setToolBar(MsDlgElement *toolBar) { toolBar_ = toolBar; }
    MsDlgElement *toolBar() const { return toolBar_; }
    void setMessageArea(MsDlgElement *messageArea) { messageArea_ = messageArea; }
    MsDlgElement *messageArea() const { return messageArea_; }
    MsDlgElement *clientElement() const { return client_; }

protected:
    void setUpWindow() override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseClient();
    void sizeWindow();
    void exposedFirst();
    int barHeight(MsDlgElement *bar) const;

    std::unordered_map<unsigned, MsCommandTarget *> commands_;
    std::unordered_map<unsigned, QShortcut *> shortcuts_;
    int lastValue_ = 0;
    String iconName_;
    int cursorKind_ = CURSOR_DEFAULT;
    int savedCursorKind_ = CURSOR_DEFAULT;
    String iconTitle_;
    BusyCount busy_;
    int requestedX_ = 0, requestedY_ = 0, requestedWidth_ = 0, requestedHeight_ = 0;
    bool geometryGiven_ = false;
    bool guiReady_ = false;
    RTTI *menuBar_ = nullptr;
    QWidget *menuBarWidget_ = nullptr;
    VtList<MsDialog> modelessDialogs_;
    MsDlgElement *toolBar_ = nullptr;
    MsDlgElement *messageArea_ = nullptr;
    MsDlgElement *client_ = nullptr;
};

}  // namespace pim
