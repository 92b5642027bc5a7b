/*
 * Implements the Tcl class DlgRow and defines the member table that DlgColumn registers as well. A
 * change to that table therefore shows in both classes.
 */
#include "gui/tcl/layout/tcldlgrow.h"

#include "gui/tcl/kernel/guibinding.h"

namespace pim {

namespace {

const char *spaceTypeNames[] = {"NONE", "EVEN", "LREVEN", "INTERVAL", "LCR"};
// The count has to follow the array, five words here, and their order has to follow the space type
// values.
const EnumWords spaceTypeWords{spaceTypeNames, 5};

const char *supers[] = {"DlgContainer", nullptr};

}  // namespace

const TclMethodEntry TclDlgRow::boxMembers[] = {
    {"sizeEqual", attributeMember<MsDlgBox, &MsDlgBox::sizeEqual, &MsDlgBox::setSizeEqual>},
    {"spaceType", attributeMember<MsDlgBox, &MsDlgBox::spaceType, &MsDlgBox::setSpaceType, EnumWord<spaceTypeWords>,
                                  EnumResult<spaceTypeWords>>},
    {nullptr, nullptr},
};

TclDlgRow::~TclDlgRow()
{
    // Placed in the most derived destructor, before either base is taken down.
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
