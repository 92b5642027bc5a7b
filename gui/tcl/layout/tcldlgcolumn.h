#pragma once

// The Tcl class "DlgColumn": columns made under any GuiParent, with the members of rows.

#include "gui/layout/msdlgcolumn.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

class TclDlgColumn : public MsDlgColumn, public TclObject {
public:
    TclDlgColumn(TclClass *cls, const char *path, MsGuiParent *parent, const String &name)
        : MsDlgColumn(parent, name), TclObject(cls, path)
    {}
    ~TclDlgColumn() override;

    void *castTo(const std::type_info &type) override;

    static void registerDlgColumnClass();
};

}  // namespace pim
