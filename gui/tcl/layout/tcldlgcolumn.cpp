/*
 * Implements the Tcl class DlgColumn, which has no member table of its own. It borrows the one of
 * TclDlgRow, which fits because those members are bound to MsDlgBox and not to rows.
 */
#include "gui/tcl/layout/tcldlgcolumn.h"

#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/layout/tcldlgrow.h"

namespace pim {

namespace {

const char *supers[] = {"DlgContainer", nullptr};

}  // namespace

TclDlgColumn::~TclDlgColumn()
{
    callDestructor();
}

void *TclDlgColumn::castTo(const std::type_info &type)
{
    return bindingCast<MsDlgColumn>(this, type);
}

void TclDlgColumn::registerDlgColumnClass()
{
    registerGuiClass(
        {"DlgColumn", elementCreator<TclDlgColumn>, supers, TclDlgRow::boxMembers, nullptr, destroyGuiObject});
}

}  // namespace pim
