// The Tcl class "Image": a picture by name, with "pixmap".

#include "gui/controls/msimage.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

using TclImage = TclBinding<MsImage>;

const char *supers[] = {"DlgElement", nullptr};
const TclMethodEntry members[] = {
    {"pixmap", attributeMember<MsImage, &MsImage::pixmap, &MsImage::setPixmap>},
    {nullptr, nullptr},
};

}  // namespace

void registerImageClass()
{
    registerGuiClass({"Image", elementCreator<TclImage>, supers, members, nullptr, destroyGuiObject});
}

}  // namespace pim
