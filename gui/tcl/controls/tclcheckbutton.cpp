// The Tcl class "CheckButton": "label", "state" and the event "stateChanged", fired for the
// user's changes only.

#include "gui/controls/mscheckbutton.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

class TclCheckButton : public TclBinding<MsCheckButton> {
public:
    using TclBinding::TclBinding;
    void stateChanged() override { fireGuiEvent(this, "stateChanged"); }
};

const char *supers[] = {"DlgElement", nullptr};
const TclMethodEntry members[] = {
    {"label", attributeMember<MsCheckButton, &MsCheckButton::label, &MsCheckButton::setLabel>},
    {"state", attributeMember<MsCheckButton, &MsCheckButton::state, &MsCheckButton::setState>},
    {nullptr, nullptr},
};
const char *events[] = {"stateChanged", nullptr};

}  // namespace

void registerCheckButtonClass()
{
    registerGuiClass({"CheckButton", elementCreator<TclCheckButton>, supers, members, events, destroyGuiObject});
}

}  // namespace pim
