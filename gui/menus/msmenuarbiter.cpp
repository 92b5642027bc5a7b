/*
 * Keeps a list of radio buttons and the position of the checked one in step. A user's choice
 * arrives through buttonChosen, a programmed change through setCurrent. Both go through the
 * buttons' setState, which calls back into the group.
 */
#include "gui/menus/msmenuarbiter.h"

#include "gui/menus/msmenuradiobutton.h"

namespace pim {

MsMenuArbiter::~MsMenuArbiter()
{
    for (int index = buttons_.count() - 1; index >= 0; --index) buttons_[index]->attachTo(nullptr);
}

void *MsMenuArbiter::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMenuArbiter, RTTI>(this, type);
}

void MsMenuArbiter::setCurrent(int position)
{
    if (position == current_ || position < -1 || position >= buttons_.count()) return;
    int previous = current_;
    // Stored first, because setState calls back: the old button no longer finds itself current,
    // and the new one's setCurrent returns at once.
    current_ = position;
    if (previous != -1) buttons_[previous]->setState(0);
    if (position != -1) buttons_[position]->setState(1);
}

void MsMenuArbiter::buttonChosen(MsMenuRadioButton *button)
{
    int chosen = buttons_.indexOf(button);
    if (chosen < 0) return;
    // Choosing the current button again has already set it to 0 and current_ to -1, so it is
    // checked again here.
    if (current_ == -1 || current_ == chosen)
        button->setState(1);
    else
        buttons_[current_]->setState(0);
    current_ = chosen;
    currentButtonChanged();
}

void MsMenuArbiter::addButton(MsMenuRadioButton *button)
{
    buttons_.append(button);
    button->attachTo(this);
}

void MsMenuArbiter::removeButton(MsMenuRadioButton *button)
{
    int position = buttons_.indexOf(button);
    if (position < 0) return;
    buttons_.removeAt(position);
    button->attachTo(nullptr);
    // With current_ at 2, removing position 0 makes it 1.
    if (position == current_)
        current_ = -1;
    else if (position < current_)
        --current_;
}

}  // namespace pim
