/*
 * Ties a bar title to its drop-down and keeps the button's place in the bar. Joining a bar changes
 * the list first; placeTitle follows once the order is final. Label and mnemonic changes rewrite
 * the title at once.
 */
#include "gui/menus/msmenubarbutton.h"

#include "gui/kernel/mnemonictext.h"
#include "gui/kernel/qtstring.h"
#include "gui/menus/msmenubar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace pim {

MsMenuBarButton::MsMenuBarButton(MsMenuBar *bar, const String &name) : MsComponent(name)
{
    setMenuBar(bar);
    if (!bar) return;
    if (MsMenuBarButton *help = bar->helpEntry(); help && help != this) {
        // setMenuBar appended this button behind the help entry; File, Help, New becomes File,
        // New, Help.
        bar->removeButtonAt(bar->buttons().count() - 1);
        bar->insertButtonAt(bar->buttons().count() - 1, this);
    }
    bar->placeTitle(this);
}

MsMenuBarButton::~MsMenuBarButton()
{
    // Null while the bar is being deleted, as it unlinks its buttons first.
    if (!menuBar_) return;
    if (QMenuBar *bar = menuBar_->bar()) bar->removeAction(popup()->menuAction());
    menuBar_->removeButton(this);
}

void *MsMenuBarButton::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMenuBarButton, MsComponent>(this, type);
}

String MsMenuBarButton::menuText() const
{
    return MnemonicText::markedBefore(label_, mnemonic_);
}

void MsMenuBarButton::setLabel(const String &label)
{
    label_ = label;
    showTitle();
}

void MsMenuBarButton::setMnemonic(char mnemonic)
{
    mnemonic_ = mnemonic;
    showTitle();
}

void MsMenuBarButton::showTitle()
{
    popup()->setTitle(toQString(menuText()));
}

void MsMenuBarButton::setMenuBar(MsMenuBar *bar)
{
    if (menuBar_) menuBar_->removeButton(this);
    if (bar) bar->addButton(this);
}

int MsMenuBarButton::index() const
{
    return menuBar_ ? menuBar_->buttons().indexOf(this) : -1;
}

void MsMenuBarButton::setIndex(int position)
{
    if (!menuBar_) return;
    int count = menuBar_->buttons().count();
    bool isHelp = menuBar_->helpEntry() == this;
    if (isHelp) position = count - 1;
    // The help entry may take the last place, other buttons stop one short: among 4 buttons with a
    // help entry, position 9 becomes 2.
    int limit = !menuBar_->helpEntry() || isHelp ? count : count - 1;
    position = std::clamp(position, 0, std::max(limit - 1, 0));
    int current = index();
    if (position == current) return;
    // Unlike removeButton, this keeps the link to the bar and the help mark.
    menuBar_->removeButtonAt(current);
    menuBar_->insertButtonAt(position, this);
    menuBar_->placeTitle(this);
}

}  // namespace pim
