// The Tcl class "Viewport": a container that scrolls the element made inside it through a
// window of "width" x "height" pixels.

#include "gui/containers/msviewport.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

using TclViewport = TclBinding<MsViewport>;

const char *supers[] = {"DlgContainer", nullptr};
const TclMethodEntry members[] = {
    {"width", attributeMember<MsViewport, &MsViewport::requestedWidth, &MsViewport::setWidth>},
    {"height", attributeMember<MsViewport, &MsViewport::requestedHeight, &MsViewport::setHeight>},
    {nullptr, nullptr},
};

}  // namespace

void registerViewportClass()
{
    registerGuiClass({"Viewport", elementCreator<TclViewport>, supers, members, nullptr, destroyGuiObject});
}

}  // namespace pim
