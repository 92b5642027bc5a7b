#pragma once

// The Tcl class "DlgRow": rows made under any GuiParent, with the members "sizeEqual" and
// "spaceType" (shared with "DlgColumn").

#include "gui/layout/msdlgrow.h"
#include "tclobj/objects/tclclasscb.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclDlgRow : public MsDlgRow, public TclObject {
public:
    TclDlgRow(TclClass *cls, const char *path, MsGuiParent *parent, const String &name)
        : MsDlgRow(parent, name), TclObject(cls, path)
    {}
    ~TclDlgRow() override;

    void *castTo(const std::type_info &type) override;

    static void registerDlgRowClass();
    // The members rows and columns share.
    static const TclMethodEntry boxMembers[];
};

}  // namespace pim
