#include "gui/tcl/layout/tcldlgcontainer.h"

#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

// No members of its own: the element's and the parent's together.
const char *supers[] = {"DlgElement", "GuiParent", nullptr};

}  // namespace

void registerDlgContainerClass()
{
    registerGuiClass({"DlgContainer", abstractCreator, supers, nullptr, nullptr, nullptr});
}

}  // namespace pim
