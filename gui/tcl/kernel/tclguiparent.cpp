#include "gui/tcl/kernel/tclguiparent.h"

#include "gui/kernel/msdlgelement.h"
#include "gui/kernel/msguiparent.h"
#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

// The Tcl names of the children in layout order; children without a Tcl object are left out.
int childSetMember(TclObject *self, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    Tcl_Obj *list = Tcl_NewObj();
    for (MsDlgElement *child : toolkitPart<MsGuiParent>(self)->children()) {
        const char *name = tclNameOf(child);
        if (*name) Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(name, -1));
    }
    Tcl_SetObjResult(ZlTclGlobs::interp, list);
    return TCL_OK;
}

const char *supers[] = {"Object", nullptr};
const TclMethodEntry members[] = {
    {"childSet", childSetMember},
    {nullptr, nullptr},
};

}  // namespace

void registerGuiParentClass()
{
    registerGuiClass({"GuiParent", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
