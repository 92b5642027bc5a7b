/*
 * Flips a 0/1 state when the command runs and makes the displays follow it. Activation calls
 * setState, which updates the tool bar, and then stateChanged. The menu item gets its mark
 * separately, in updateMenuItem.
 */
#include "gui/menus/msmenucheckbutton.h"

#include "gui/menus/mstoolbar.h"

#include <QAction>

namespace pim {

MsMenuCheckButton::MsMenuCheckButton(MsMenu *menu, const String &name) : MsMenuButton(menu, name)
{
    item()->setCheckable(true);
    connectItem();
    // Qt toggles a checkable item when it is chosen; the state decides, so the toggle is undone.
    QAction *action = item();
    // setChecked emits toggled, not triggered, so this handler does not call itself.
    QObject::connect(action, &QAction::triggered, action, [action](bool checked) { action->setChecked(!checked); });
    showItem();
}

void *MsMenuCheckButton::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMenuCheckButton, MsMenuButton>(this, type);
}

void MsMenuCheckButton::activate()
{
    // setState is virtual: a radio button updates its group here, before stateChanged runs.
    setState(1 - state_);
    stateChanged();
}

void MsMenuCheckButton::setState(int state)
{
    if (state == state_) return;
    state_ = state;
    if (MsToolBar *bar = toolBar()) bar->setCommandChecked(commandId(), state != 0);
}

void MsMenuCheckButton::updateMenuItem(QAction *item) const
{
    MsMenuButton::updateMenuItem(item);
    item->setChecked(state_ != 0);
}

}  // namespace pim
