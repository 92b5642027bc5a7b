/*
 * Keeps a radio button's state and its group's current position in step. A choice runs activate,
 * setState and stateChanged, which reports to the group. setState and the group's setCurrent call
 * each other; the recursion ends because each returns when nothing changes.
 */
#include "gui/menus/msmenuradiobutton.h"

#include "gui/menus/msmenuarbiter.h"

#include <QAction>
#include <QActionGroup>

namespace pim {

MsMenuRadioButton::MsMenuRadioButton(MsMenu *menu, const String &name, MsMenuArbiter *group)
    : MsMenuCheckButton(menu, name)
{
    // A group of its own gives the item the round mark; the arbiter, not Qt, decides which
    // member is checked.
    auto *look = new QActionGroup(item());
    // This policy lets the lone item be unchecked, which a strictly exclusive group would refuse.
    look->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    look->addAction(item());
    setGroup(group);
}

MsMenuRadioButton::~MsMenuRadioButton()
{
    if (group_) group_->removeButton(this);
}

void *MsMenuRadioButton::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMenuRadioButton, MsMenuCheckButton>(this, type);
}

void MsMenuRadioButton::stateChanged()
{
    if (group_) group_->buttonChosen(this);
}

void MsMenuRadioButton::setState(int state)
{
    if (state == this->state()) return;
    MsMenuCheckButton::setState(state);
    if (!group_) return;
    // When setCurrent unchecks the old button, that button is no longer current, so it does not
    // clear the new choice.
    int position = group_->buttons().indexOf(this);
    if (state != 0)
        group_->setCurrent(position);
    else if (position >= 0 && position == group_->current())
        group_->setCurrent(-1);
}

void MsMenuRadioButton::setGroup(MsMenuArbiter *group)
{
    if (group_) group_->removeButton(this);
    if (group) group->addButton(this);
}

}  // namespace pim
