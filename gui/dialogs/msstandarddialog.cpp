/*
 * Routes a dialog result to its hook through a table; a result that is not in the table does
 * nothing.
 */
#include "gui/dialogs/msstandarddialog.h"

namespace pim {

namespace {

struct ResultHook {
    int result;
    void (MsStandardDialog::*hook)();
};

const ResultHook resultHooks[] = {
    {MsStandardDialog::OK, &MsStandardDialog::okPressed},
    {MsStandardDialog::CANCEL, &MsStandardDialog::cancelPressed},
    {MsStandardDialog::YES, &MsStandardDialog::yesPressed},
    {MsStandardDialog::NO, &MsStandardDialog::noPressed},
    {MsStandardDialog::HELP, &MsStandardDialog::helpPressed},
};

}  // namespace

void *MsStandardDialog::castTo(const std::type_info &type)
{
    return castToSelfOr<MsStandardDialog, MsPopupDialog>(this, type);
}

void MsStandardDialog::buttonPressed(int result)
{
    // The entries point to virtual members, so the call runs the override of the dialog's actual
    // class, not the empty default.
    for (const ResultHook &entry : resultHooks)
        if (entry.result == result) return (this->*entry.hook)();
}

}  // namespace pim
