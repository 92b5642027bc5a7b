// The Tcl class "OptionMenu": a pick of one among fixed texts, with the event
// "selectionChanged" fired for the user's choices.

#include "gui/controls/msoptionmenu.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

class TclOptionMenu : public TclBinding<MsOptionMenu> {
public:
    using TclBinding::TclBinding;
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
};

const char *supers[] = {"DlgElement", nullptr};
const TclMethodEntry members[] = {
    {"selected", attributeMember<MsOptionMenu, &MsOptionMenu::selected, &MsOptionMenu::selectString>},
    {"entrySet", attributeMember<MsOptionMenu, &MsOptionMenu::entrySet, &MsOptionMenu::setEntrySet>},
    {"menuName", attributeMember<MsOptionMenu, &MsOptionMenu::menuName, &MsOptionMenu::setMenuName>},
    {nullptr, nullptr},
};
const char *events[] = {"selectionChanged", nullptr};

}  // namespace

void registerOptionMenuClass()
{
    registerGuiClass({"OptionMenu", elementCreator<TclOptionMenu>, supers, members, events, destroyGuiObject});
}

}  // namespace pim
