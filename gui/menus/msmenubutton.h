#pragma once

// A labelled menu entry that stands for one command of the main window. It registers under its
// command id in the current main window, so that a menu choice, a tool-bar click, a pop-up menu
// and a keyboard accelerator all end in the main window calling activate. It also carries what
// the other parts show for the command: the accelerator text of the menu, the hint of the
// message area, the tool-bar picture and the label of pop-up menus and tool tips.

#include "graphics/events/menuaccelerator.h"
#include "gui/kernel/mscommandtarget.h"
#include "gui/menus/msmenuentry.h"

namespace pim {

class MsMainWindow;
class MsToolBar;

class MsMenuButton : public MsMenuEntry, public MsCommandTarget {
public:
    // Modifier flags of an accelerator record.
    enum { FVIRTKEY = 1, FSHIFT = 4, FCONTROL = 8, FALT = 16 };
    // The accelerator of the command: flags, virtual-key code and command id; no accelerator
    // while cmd is 0.
    struct AcceleratorRecord {
        unsigned char fVirt = 0;
        unsigned short key = 0;
        unsigned cmd = 0;
    };

    MsMenuButton(MsMenu *menu, const String &name);
    // Leaves the command ids, the tool bar and the accelerators.
    ~MsMenuButton() override;

    void *castTo(const std::type_info &type) override;

    // The label with "&" before the first occurrence of the mnemonic (exact comparison), then a
    // tab and the accelerator text when there is one; empty for an empty label.
    String menuText() const;

    const String &label() const { return label_; }
    void setLabel(const String &label) { label_ = label; }
    char mnemonic() const { return mnemonic_; }
    void setMnemonic(char mnemonic) { mnemonic_ = mnemonic; }
    const String &hint() const { return hintText_; }
    void setHintText(const String &text) { hintText_ = text; }
    const String &toolBarPixmap() const { return toolBarPixmap_; }
    void setToolBarPixmap(const String &name) { toolBarPixmap_ = name; }
    const String &ownPopUpLabel() const { return popUpLabelText_; }
    void setPopUpLabel(const String &text) { popUpLabelText_ = text; }

    // Replaces the accelerator with the one the text names (live when the main window exists).
    // Every modifier shown is needed; a text that is no accelerator or a key without a
    // virtual-key code is reported on the error stream and makes none; its text is kept all
    // the same, shown in the menu and read back.
    void setAccelerator(const String &text);
    // No accelerator any more.
    void clearAccelerator();
    MenuAccelerator accelerator() const { return MenuAccelerator(acceleratorText_); }
    const String &acceleratorText() const { return acceleratorText_; }
    const AcceleratorRecord &acceleratorKey() const { return acceleratorKey_; }

    // Also enables or disables the command's tool-bar button.
    void setSensitive(bool sensitive) override;

    // MsCommandTarget
    void activate() override {}
    String hintText() const override { return hintText_; }
    String popUpLabel() const override;
    bool isCommandEnabled() const override { return sensitive(); }
    QKeySequence shortcutKeys() const override;
    void updateMenuItem(QAction *item) const override;

protected:
    // The tool bar of the current main window, or null.
    static MsToolBar *toolBar();
    // A choice of the item posts the command.
    void connectItem();

private:
    String label_;
    char mnemonic_ = 0;
    AcceleratorRecord acceleratorKey_;
    String acceleratorText_;
    String hintText_;
    String toolBarPixmap_;
    String popUpLabelText_;
};

}  // namespace pim
