/*
 * Implements the Tcl class DlgRow: its two members, its cast and its registration under
 * DlgContainer. The members are bound to MsDlgBox and not to the row class itself.
 */
#include "gui/tcl/kernel/tcldlgrow.h"

#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

using B = MsDlgBox;

const char *spaceTypeNames[] = {"NONE", "EVEN", "LREVEN", "INTERVAL", "LCR"};
const EnumWords spaceTypeWords{spaceTypeNames, 5};

const char *supers[] = {"DlgContainer", nullptr};

}  // namespace

const TclMethodEntry TclDlgRow::boxMembers[] = {
    {"sizeEqual", attributeMember<B, &B::sizeEqual, &B::setSizeEqual>},
    {"spaceType", enumMember<B, &B::spaceType, &B::setSpaceType, spaceTypeWords>},
    {nullptr, nullptr},
};

TclDlgRow::~TclDlgRow()
{
    // Called from this destructor, while both the toolkit half and the Tcl half of the object are
    // still whole.
    callDestructor();
}

void *TclDlgRow::castTo(const std::type_info &type)
{
    return bindingCast<MsDlgRow>(this, type);
}

void TclDlgRow::registerDlgRowClass()
{
    registerGuiClass({"DlgRow", elementCreator<TclDlgRow>, supers, boxMembers, nullptr, destroyGuiObject});
}

}  // namespace pim
