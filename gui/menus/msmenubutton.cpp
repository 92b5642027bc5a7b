#include "gui/menus/msmenubutton.h"

#include "foundation/messages/message.h"
#include "graphics/events/keynametovirtualkey.h"
#include "graphics/events/qtkeymap.h"
#include "gui/core/guitexts.h"
#include "gui/kernel/mnemonictext.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/kernel/qtstring.h"
#include "gui/menus/mspopupmenu.h"
#include "gui/menus/mstoolbar.h"

#include <QAction>

#include <cstdio>

namespace pim {

MsMenuButton::MsMenuButton(MsMenu *menu, const String &name) : MsMenuEntry(menu, name)
{
    if (MsMainWindow *window = MsMainWindow::current()) window->registerCommand(commandId(), this);
}

MsMenuButton::~MsMenuButton()
{
    MsPopUpMenu::forgetButton(this);
    MsMainWindow *window = MsMainWindow::current();
    if (!window) return;
    window->unregisterCommand(commandId());
    // Every entry goes: the tool bar must not keep a deleted button, even one listed twice.
    if (MsToolBar *bar = toolBar())
        while (bar->entries().indexOf(this) >= 0) bar->removeEntry(this);
    window->removeAccelerator(commandId());
}

void *MsMenuButton::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMenuButton, MsMenuEntry>(this, type);
}

String MsMenuButton::menuText() const
{
    String text = MnemonicText::markedBefore(label_, mnemonic_);
    if (!text.isEmpty() && !acceleratorText_.isEmpty()) {
        text += "\t";
        text += acceleratorText_;
    }
    return text;
}

void MsMenuButton::setAccelerator(const String &text)
{
    clearAccelerator();
    MenuAccelerator accelerator(text);
    String keyName = accelerator.keyName();
    std::optional<unsigned short> key = keyNameToVirtualKey(keyName);
    if (accelerator.isInvalid() || !key) {
        MessageTemplate line = Message::lookupText(204, GuiTexts::UNCONVERTIBLE_KEY);
        // A text that names no key at all is shown whole, so that the user finds it.
        line.substitute(keyName.isEmpty() ? text : keyName);
        std::fprintf(stderr, "%s\n", line.text().text());
        // Kept as the script gave it, shown in the menu and read back, but no key runs it.
        String shown = accelerator.isInvalid() ? String() : accelerator.asString();
        acceleratorText_ = shown.isEmpty() ? text : shown;
        return;
    }
    int modifiers = accelerator.modifiers;
    acceleratorKey_.fVirt = FVIRTKEY | (modifiers & MenuAccelerator::Shift ? FSHIFT : 0) |
                            (modifiers & MenuAccelerator::Ctrl ? FCONTROL : 0) |
                            (modifiers & MenuAccelerator::Alt ? FALT : 0);
    acceleratorKey_.key = *key;
    acceleratorKey_.cmd = commandId();
    acceleratorText_ = accelerator.asString();
    if (MsMainWindow *window = MsMainWindow::current()) window->addAccelerator(commandId());
}

void MsMenuButton::clearAccelerator()
{
    bool had = acceleratorKey_.cmd != 0;
    acceleratorKey_ = AcceleratorRecord();
    acceleratorText_ = String();
    if (MsMainWindow *window = MsMainWindow::current(); window && had) window->removeAccelerator(commandId());
}

QKeySequence MsMenuButton::shortcutKeys() const
{
    if (acceleratorKey_.cmd == 0) return QKeySequence();
    // A one-character key is the key of that character (its code is no virtual-key code: ","
    // is 44, which would be Print); the named keys go through the key table.
    String keyName = accelerator().keyName();
    int key = keyName.length() == 1 ? static_cast<unsigned char>(keyName[0u]) : QtKeyMap::qtKey(acceleratorKey_.key);
    if (!key) return QKeySequence();
    if (acceleratorKey_.fVirt & FSHIFT) key |= Qt::SHIFT;
    if (acceleratorKey_.fVirt & FCONTROL) key |= Qt::CTRL;
    if (acceleratorKey_.fVirt & FALT) key |= Qt::ALT;
    return QKeySequence(key);
}

void MsMenuButton::setSensitive(bool sensitive)
{
    MsMenuEntry::setSensitive(sensitive);
    if (MsToolBar *bar = toolBar()) bar->setCommandSensitive(commandId(), sensitive);
}

String MsMenuButton::popUpLabel() const
{
    return popUpLabelText_.isEmpty() ? label_ : popUpLabelText_;
}

void MsMenuButton::updateMenuItem(QAction *item) const
{
    item->setText(toQString(menuText()));
    item->setEnabled(sensitive());
}

MsToolBar *MsMenuButton::toolBar()
{
    MsMainWindow *window = MsMainWindow::current();
    return window ? rttiCast<MsToolBar>(window->toolBar()) : nullptr;
}

void MsMenuButton::connectItem()
{
    unsigned id = commandId();
    QObject::connect(item(), &QAction::triggered, item(), [id] {
        if (MsMainWindow *window = MsMainWindow::current()) window->postCommand(id);
    });
}

}  // namespace pim
