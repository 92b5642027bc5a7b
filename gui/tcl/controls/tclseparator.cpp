// The Tcl classes "HorSeparator" and "VerSeparator": etched lines with no members of their own.

#include "gui/controls/msseparator.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

using TclHorSeparator = TclBinding<MsHorSeparator>;
using TclVerSeparator = TclBinding<MsVerSeparator>;

const char *supers[] = {"DlgElement", nullptr};

}  // namespace

void registerHorSeparatorClass()
{
    registerGuiClass({"HorSeparator", elementCreator<TclHorSeparator>, supers, nullptr, nullptr, destroyGuiObject});
}

void registerVerSeparatorClass()
{
    registerGuiClass({"VerSeparator", elementCreator<TclVerSeparator>, supers, nullptr, nullptr, destroyGuiObject});
}

}  // namespace pim
