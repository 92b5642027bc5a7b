/*
 * Keeps the bar buttons in a list and mirrors their order in a QMenuBar. The list methods leave
 * the Qt bar alone; placeTitle brings one title to its button's list position. Bar buttons call
 * both in turn when they are made or moved.
 */
#include "gui/menus/msmenubar.h"

#include "gui/kernel/msmainwindow.h"
#include "gui/menus/msmenubarbutton.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace pim {

MsMenuBar::MsMenuBar(MsMainWindow *window, const String &name) : MsGuiElement(name), bar_(new QMenuBar(window))
{
    bar_->setNativeMenuBar(false);
    bar_->show();
    setWindow(window);
}

MsMenuBar::~MsMenuBar()
{
    if (window_ && window_->menuBar() == this) window_->setMenuBar(nullptr, nullptr);
    // Unlinked first, so that a button's destructor finds no bar and does not edit the list during
    // deleteAll.
    for (int index = buttons_.count() - 1; index >= 0; --index) buttons_[index]->attachTo(nullptr);
    buttons_.deleteAll();
    if (bar_) bar_->deleteLater();
}

void *MsMenuBar::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMenuBar, MsGuiElement>(this, type);
}

void MsMenuBar::setWindow(MsMainWindow *window)
{
    if (window_ && window_->menuBar() == this) window_->setMenuBar(nullptr, nullptr);
    window_ = window;
    if (window) window->setMenuBar(this, bar_);
}

void MsMenuBar::setHelpEntry(MsMenuBarButton *button)
{
    if (button && button->menuBar() != this) return;
    // Set before setIndex, which sends the help entry to the end whatever position it is given.
    helpEntry_ = button;
    if (button) button->setIndex(buttons_.count() - 1);
}

void MsMenuBar::addButton(MsMenuBarButton *button)
{
    buttons_.append(button);
    button->attachTo(this);
}

void MsMenuBar::removeButton(MsMenuBarButton *button)
{
    buttons_.remove(button);
    button->attachTo(nullptr);
    if (button == helpEntry_) helpEntry_ = nullptr;
}

void MsMenuBar::placeTitle(MsMenuBarButton *button)
{
    int position = buttons_.indexOf(button);
    if (!bar_ || position < 0) return;
    QAction *title = button->popup()->menuAction();
    bar_->removeAction(title);
    // The next button's title marks the spot; for the last button it is null and insertAction
    // appends.
    QAction *before = position + 1 < buttons_.count() ? buttons_[position + 1]->popup()->menuAction() : nullptr;
    bar_->insertAction(before, title);
}

}  // namespace pim
