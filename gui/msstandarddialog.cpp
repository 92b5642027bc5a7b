/*
 * Turns the result number of a pressed button into a call of the matching hook, looked up in
 * resultHooks.
 */
#include "gui/msstandarddialog.h"

namespace pim {

namespace {

struct ResultHook {
    int result;
    void (MsStandardDialog::*hook)();
};

const ResultHook resultHooks[] = {
    {1, &MsStandardDialog::okPressed},     {2, &MsStandardDialog::cancelPressed},
    {6, &MsStandardDialog::yesPressed},    {7, &MsStandardDialog::noPressed},
    {9, &MsStandardDialog::helpPressed},
};

}  // namespace

const std::type_info &MsStandardDialog::typeInfo() const
{
    return typeid(MsStandardDialog);
}

void *MsStandardDialog::castTo(const std::type_info &type)
{
    return type == typeid(MsStandardDialog) ? this : MsPopupDialog::castTo(type);
}

void MsStandardDialog::buttonPressed(int result)
{
    // 6 calls yesPressed; 3 is not in the table and does nothing. Nothing of the dialog is touched
    // after the hook returns.
    for (const ResultHook &entry : resultHooks)
        if (entry.result == result) return (this->*entry.hook)();
}

}  // namespace pim
