/*
 * Gives MsPushButton its Tcl class by hand, joining the toolkit button and the TclObject in one
 * object, so that a press in the toolkit becomes a Tcl event.
 */
#include "gui/tcl/controls/tclpushbutton.h"

#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

const char *supers[] = {"DlgElement", nullptr};
const TclMethodEntry members[] = {
    {"label", attributeMember<MsPushButton, &MsPushButton::label, &MsPushButton::setLabel>},
    {"default", attributeMember<MsPushButton, &MsPushButton::isDefault, &MsPushButton::setDefault>},
    {nullptr, nullptr},
};
const char *events[] = {"activated", nullptr};

}  // namespace

TclPushButton::~TclPushButton()
{
    // Called from this destructor because virtual calls made later, from a base destructor, would
    // no longer reach this class.
    callDestructor();
}

void *TclPushButton::castTo(const std::type_info &type)
{
    return bindingCast<MsPushButton>(this, type);
}

void TclPushButton::activated()
{
    fireGuiEvent(this, "activated");
}

void TclPushButton::registerPushButtonClass()
{
    registerGuiClass({"PushButton", elementCreator<TclPushButton>, supers, members, events, destroyGuiObject});
}

}  // namespace pim
