// The Tcl classes "VerSplitter" (panes side by side) and "HorSplitter" (panes stacked): their
// panes are the elements made inside them; the user moves the bars.

#include "gui/containers/mssplitter.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

using TclVerSplitter = TclBinding<MsVerSplitter>;
using TclHorSplitter = TclBinding<MsHorSplitter>;

const char *supers[] = {"DlgContainer", nullptr};

}  // namespace

void registerVerSplitterClass()
{
    registerGuiClass({"VerSplitter", elementCreator<TclVerSplitter>, supers, nullptr, nullptr, destroyGuiObject});
}

void registerHorSplitterClass()
{
    registerGuiClass({"HorSplitter", elementCreator<TclHorSplitter>, supers, nullptr, nullptr, destroyGuiObject});
}

}  // namespace pim
