// The Tcl classes of control panels: the abstract "ControlPanel" with "selected" and the entry,
// tip and insensitive lists, "HorControlPanel" with "rowCount" and "VerControlPanel" with
// "columnCount", both with the event "selectionChanged".

#include "gui/controls/mscontrolpanel.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

// Written once for both orientations; Panel supplies the constructor and the virtual function
// overridden here.
template <class Panel> class TclControlPanel : public TclBinding<Panel> {
public:
    using TclBinding<Panel>::TclBinding;
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
};

// The two lists form a chain: "HorControlPanel" and "VerControlPanel" name "ControlPanel" as their
// super, which in turn names "DlgElement".
const char *panelSupers[] = {"DlgElement", nullptr};
const char *supers[] = {"ControlPanel", nullptr};
// The handlers are bound to the common base MsControlPanel, so this one table, registered with the
// abstract class, covers what both panels share. Only the members that differ stand in the tables
// below.
const TclMethodEntry members[] = {
    {"selected", attributeMember<MsControlPanel, &MsControlPanel::selected, &MsControlPanel::setSelected>},
    {"entrySet", attributeMember<MsControlPanel, &MsControlPanel::entrySet, &MsControlPanel::setEntrySet>},
    {"tipSet", attributeMember<MsControlPanel, &MsControlPanel::tipSet, &MsControlPanel::setTipSet>},
    {"insensitiveSet",
     attributeMember<MsControlPanel, &MsControlPanel::insensitiveSet, &MsControlPanel::setInsensitiveSet>},
    {nullptr, nullptr},
};
const TclMethodEntry horMembers[] = {
    {"rowCount", attributeMember<MsHorControlPanel, &MsHorControlPanel::rowCount, &MsHorControlPanel::setRowCount>},
    {nullptr, nullptr},
};
const TclMethodEntry verMembers[] = {
    {"columnCount",
     attributeMember<MsVerControlPanel, &MsVerControlPanel::columnCount, &MsVerControlPanel::setColumnCount>},
    {nullptr, nullptr},
};
// Listed with the two concrete classes, since their TclControlPanel objects are what fires it; the
// abstract class is registered without events.
const char *events[] = {"selectionChanged", nullptr};

}  // namespace

void registerControlPanelClass()
{
    // abstractCreator stands where the others have an elementCreator. There is no destroy handler
    // either, as only the derived classes have objects of their own.
    registerGuiClass({"ControlPanel", abstractCreator, panelSupers, members, nullptr, nullptr});
}

void registerHorControlPanelClass()
{
    registerGuiClass({"HorControlPanel", elementCreator<TclControlPanel<MsHorControlPanel>>, supers, horMembers, events,
                      destroyGuiObject});
}

void registerVerControlPanelClass()
{
    registerGuiClass({"VerControlPanel", elementCreator<TclControlPanel<MsVerControlPanel>>, supers, verMembers, events,
                      destroyGuiObject});
}

}  // namespace pim
