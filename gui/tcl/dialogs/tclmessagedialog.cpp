/*
 * Registers the message boxes as one abstract class holding the text and six concrete kinds below
 * it. The kinds share one registration template and differ in their toolkit dialog, their events
 * and whether their cancel button can be removed. The delete function here also serves the file,
 * colour and printer choosers, which run a modal loop as well.
 */
#include "gui/tcl/dialogs/tclmessagedialog.h"

#include "gui/dialogs/msmessagedialog.h"
#include "gui/tcl/dialogs/tcldialogbinding.h"

namespace pim {

namespace {

const char *messageSupers[] = {"StandardDialog", nullptr};
const char *kindSupers[] = {"MessageDialog", nullptr};
const TclMethodEntry messageMembers[] = {
    {"message", attributeMember<MsMessageDialog, &MsMessageDialog::message, &MsMessageDialog::setMessage>},
    {nullptr, nullptr},
};
// Given to the kinds whose event list has cancelPressed; the others take a null table and have
// only the inherited members.
const TclMethodEntry cancelMembers[] = {
    {"delCancelButton", member<MsMessageDialog, &MsMessageDialog::delCancelButton, NoResult>},
    {nullptr, nullptr},
};
const char *okEvents[] = {"okPressed", "helpPressed", nullptr};
const char *okCancelEvents[] = {"cancelPressed", "okPressed", "helpPressed", nullptr};
const char *yesNoEvents[] = {"cancelPressed", "yesPressed", "noPressed", "okPressed", "helpPressed", nullptr};

template <class Dialog> void registerKind(const char *name, const TclMethodEntry *members, const char *const *events)
{
    // One delete function for all kinds, since each can be deleted by a script that runs inside
    // its own popUp.
    registerGuiClass({name, ownedCreator<TclDialogBinding<Dialog>>, kindSupers, members, events, destroyModalDialog});
}

}  // namespace

void destroyModalDialog(TclObject *object)
{
    // A true answer from deleteWhenDone means popUp is running and will delete the dialog when it
    // returns; destroying it here as well would pull it from under that loop.
    if (auto *dialog = toolkitPart<MsModalDialog>(object); dialog && dialog->deleteWhenDone()) return;
    destroyGuiObject(object);
}

void registerMessageDialogClass()
{
    registerGuiClass({"MessageDialog", abstractCreator, messageSupers, messageMembers, nullptr, nullptr});
}

void registerInfoDialogClass()
{
    registerKind<MsInfoDialog>("InfoDialog", nullptr, okEvents);
}

void registerWarningDialogClass()
{
    registerKind<MsWarningDialog>("WarningDialog", cancelMembers, okCancelEvents);
}

void registerYesNoWarningDialogClass()
{
    registerKind<MsYesNoWarningDialog>("YesNoWarningDialog", cancelMembers, yesNoEvents);
}

void registerErrorDialogClass()
{
    registerKind<MsErrorDialog>("ErrorDialog", nullptr, okEvents);
}

void registerFatalDialogClass()
{
    registerKind<MsFatalDialog>("FatalDialog", nullptr, okEvents);
}

void registerQuestionDialogClass()
{
    registerKind<MsQuestionDialog>("QuestionDialog", cancelMembers, okCancelEvents);
}

}  // namespace pim
