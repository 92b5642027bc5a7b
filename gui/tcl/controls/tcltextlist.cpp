// The Tcl class "TextList": a list of texts with a selection policy, with the events
// "selectionChanged" (the user's selections) and "activated" (a double click).

#include "gui/controls/mstextlist.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

// Turns the two toolkit calls into separate events, so a script can tell a selection from a double
// click.
class TclTextList : public TclBinding<MsTextList> {
public:
    using TclBinding::TclBinding;
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
    void activated() override { fireGuiEvent(this, "activated"); }
};

const char *supers[] = {"DlgElement", nullptr};
// Several operations come in pairs, one taking an entry's text and one its index: "makeVisible"
// and "setTop" read a text word, "makeIndexVisible" and "setTopIndex" an integer.
// "selectionPolicy" is converted both ways with selectionPolicyWords, so reading and setting use
// the same names.
const TclMethodEntry members[] = {
    {"selectionPolicy", attributeMember<MsTextList, &MsTextList::selectionPolicy, &MsTextList::setSelectionPolicy,
                                        EnumWord<selectionPolicyWords>, EnumResult<selectionPolicyWords>>},
    {"selectedSet", attributeMember<MsTextList, &MsTextList::selectedSet, &MsTextList::setSelectedSet>},
    {"selectedIndexSet", attributeMember<MsTextList, &MsTextList::selectedIndexSet, &MsTextList::setSelectedIndexSet>},
    {"entrySet", attributeMember<MsTextList, &MsTextList::entrySet, &MsTextList::setEntrySet>},
    {"rowCount", attributeMember<MsTextList, &MsTextList::rowCount, &MsTextList::setRowCount>},
    {"makeVisible", member<MsTextList, &MsTextList::makeVisible, ValueResult, TextWord>},
    {"makeIndexVisible", member<MsTextList, &MsTextList::makeIndexVisible, ValueResult, IntWord>},
    {"setTop", member<MsTextList, &MsTextList::setTop, ValueResult, TextWord>},
    {"setTopIndex", member<MsTextList, &MsTextList::setTopIndex, ValueResult, IntWord>},
    {"setClipboardValue", member<MsTextList, &MsTextList::copyToClipboard, ValueResult>},
    {nullptr, nullptr},
};
// Each override above needs its event name here, spelled the same; the null pointer ends the list.
const char *events[] = {"selectionChanged", "activated", nullptr};

}  // namespace

void registerTextListClass()
{
    // The creator names TclTextList rather than a plain TclBinding, as otherwise the overrides
    // that fire the events would be absent.
    registerGuiClass({"TextList", elementCreator<TclTextList>, supers, members, events, destroyGuiObject});
}

}  // namespace pim
