// The Tcl classes of radio groups: the abstract "RadioGroup" with "selected" and "entrySet",
// and "HorRadioGroup" and "VerRadioGroup" with the event "selectionChanged", fired for every
// click on a button.

#include "gui/controls/msradiogroup.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

template <class Group> class TclRadioGroup : public TclBinding<Group> {
public:
    using TclBinding<Group>::TclBinding;
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
};

const char *groupSupers[] = {"DlgElement", nullptr};
const char *supers[] = {"RadioGroup", nullptr};
const TclMethodEntry members[] = {
    {"selected", attributeMember<MsRadioGroup, &MsRadioGroup::selected, &MsRadioGroup::setSelected>},
    {"entrySet", attributeMember<MsRadioGroup, &MsRadioGroup::entries, &MsRadioGroup::setEntries>},
    {nullptr, nullptr},
};
const char *events[] = {"selectionChanged", nullptr};

}  // namespace

void registerRadioGroupClass()
{
    registerGuiClass({"RadioGroup", abstractCreator, groupSupers, members, nullptr, nullptr});
}

void registerHorRadioGroupClass()
{
    registerGuiClass(
        {"HorRadioGroup", elementCreator<TclRadioGroup<MsHorRadioGroup>>, supers, nullptr, events, destroyGuiObject});
}

void registerVerRadioGroupClass()
{
    registerGuiClass(
        {"VerRadioGroup", elementCreator<TclRadioGroup<MsVerRadioGroup>>, supers, nullptr, events, destroyGuiObject});
}

}  // namespace pim
