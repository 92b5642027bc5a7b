/*
 * Joins the toolkit's console terminal to a Tcl class: scripts reach its attributes and its
 * execute call through the member table, and the toolkit's virtual notifications come back to them
 * as events. Each notification override passes its own name to fireGuiEvent, and the same names
 * stand in the event list given at registration.
 */
#include "gui/tcl/processes/tclinoutterm.h"

#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/kernel/namelesscreator.h"

namespace pim {

namespace {

const char *supers[] = {"Object", nullptr};
const TclMethodEntry members[] = {
    {"reusable", attributeMember<MsInOutTerm, &MsInOutTerm::isReusable, &MsInOutTerm::setReusable>},
    {"commandLine", attributeMember<MsInOutTerm, &MsInOutTerm::commandList, &MsInOutTerm::setCommandList>},
    {"title", attributeMember<MsInOutTerm, &MsInOutTerm::title, &MsInOutTerm::setTitle>},
    {"iconTitle", attributeMember<MsInOutTerm, &MsInOutTerm::iconTitle, &MsInOutTerm::setIconTitle>},
    {"exitStatus", member<MsInOutTerm, &MsInOutTerm::exitStatus, ValueResult>},
    {"execute", member<MsInOutTerm, &MsInOutTerm::executeNext, ValueResult>},
    {nullptr, nullptr},
};
const char *events[] = {"started", "finished", "stopped", "ready", "exitPressed", "reusableChanged", nullptr};

}  // namespace

TclInOutTerm::~TclInOutTerm()
{
    // Called here and not left to a base: while this body runs the object is still a TclInOutTerm,
    // so virtual calls such as castTo reach this class.
    callDestructor();
}

void *TclInOutTerm::castTo(const std::type_info &type)
{
    return bindingCast<MsInOutTerm>(this, type);
}

void TclInOutTerm::started()
{
    fireGuiEvent(this, "started");
}

void TclInOutTerm::finished()
{
    fireGuiEvent(this, "finished");
}

void TclInOutTerm::stopped()
{
    fireGuiEvent(this, "stopped");
}

void TclInOutTerm::ready()
{
    // The base's own step comes first, so a script handler runs after it.
    MsInOutTerm::ready();
    fireGuiEvent(this, "ready");
}

void TclInOutTerm::exitPressed()
{
    fireGuiEvent(this, "exitPressed");
}

void TclInOutTerm::reusableChanged()
{
    fireGuiEvent(this, "reusableChanged");
}

void TclInOutTerm::registerInOutTermClass()
{
    registerGuiClass({"InOutTerm", namelessCreator<TclInOutTerm>, supers, members, events, nullptr});
}

}  // namespace pim
