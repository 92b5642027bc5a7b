/*
 * Binds the message area to Tcl, with DlgElement as its superclass and one member of its own.
 */
#include "gui/tcl/menus/tclmessagearea.h"

#include "gui/tcl/kernel/guibinding.h"

namespace pim {

TclClass *TclMessageArea::tclClass = nullptr;

namespace {

const char *supers[] = {"DlgElement", nullptr};
// Reads and sets the lasting message; the temporary one is not offered here.
const TclMethodEntry members[] = {
    {"message", attributeMember<MsMessageArea, &MsMessageArea::message, &MsMessageArea::setMessage>},
    {nullptr, nullptr},
};

}  // namespace

void *TclMessageArea::castTo(const std::type_info &type)
{
    return bindingCast<MsMessageArea>(this, type);
}

void TclMessageArea::registerMessageAreaClass()
{
    tclClass =
        registerGuiClass({"MessageArea", ownedCreator<TclMessageArea>, supers, members, nullptr, destroyGuiObject});
}

}  // namespace pim
