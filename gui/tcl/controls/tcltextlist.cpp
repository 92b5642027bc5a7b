// The Tcl class "TextList": a list of texts with a selection policy, with the events
// "selectionChanged" (the user's selections) and "activated" (a double click).

#include "gui/controls/mstextlist.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

class TclTextList : public TclBinding<MsTextList> {
public:
    using TclBinding::TclBinding;
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
    void activated() override { fireGuiEvent(this, "activated"); }
};

using T = MsTextList;
const char *supers[] = {"DlgElement", nullptr};
const TclMethodEntry members[] = {
    {"selectionPolicy", enumMember<T, &T::selectionPolicy, &T::setSelectionPolicy, selectionPolicyWords>},
    {"selectedSet", attributeMember<T, &T::selectedSet, &T::setSelectedSet>},
    {"selectedIndexSet", attributeMember<T, &T::selectedIndexSet, &T::setSelectedIndexSet>},
    {"entrySet", attributeMember<T, &T::entrySet, &T::setEntrySet>},
    {"rowCount", attributeMember<T, &T::rowCount, &T::setRowCount>},
    {"makeVisible", argumentsMember<T, &T::makeVisible, String>},
    {"makeIndexVisible", argumentsMember<T, &T::makeIndexVisible, int>},
    {"setTop", argumentsMember<T, &T::setTop, String>},
    {"setTopIndex", argumentsMember<T, &T::setTopIndex, int>},
    {"setClipboardValue", argumentsMember<T, &T::copyToClipboard>},
    {nullptr, nullptr},
};
const char *events[] = {"selectionChanged", "activated", nullptr};

}  // namespace

void registerTextListClass()
{
    registerGuiClass({"TextList", elementCreator<TclTextList>, supers, members, events, destroyGuiObject});
}

}  // namespace pim
