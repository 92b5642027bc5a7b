/*
 * Checks how a standard dialog turns a numeric button result into a call of one of its hooks, and
 * that its help and cancel buttons can be removed. No window is shown.
 */
#include "gui/dialogs/msstandarddialog.h"

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

class RecordingStandardDialog : public MsStandardDialog {
public:
    RecordingStandardDialog() : MsStandardDialog(nullptr, "dialog") {}
    void okPressed() override { pressed += "ok "; }
    void cancelPressed() override { pressed += "cancel "; }
    void yesPressed() override { pressed += "yes "; }
    void noPressed() override { pressed += "no "; }
    void helpPressed() override { pressed += "help "; }
    std::string pressed;
};

TEST(MsStandardDialog, ButtonPressedCallsTheHookOfEachDialogResult)
{
    RecordingStandardDialog dialog;
    // Eight results go in and five names come out, in the order of the calls, so three results
    // reach no hook and are ignored.
    for (int result : {1, 2, 3, 6, 7, 9, 0, 42}) dialog.buttonPressed(result);
    EXPECT_EQ(dialog.pressed, "ok cancel yes no help ");
    EXPECT_TRUE(dialog.hasHelp());
    dialog.delHelpButton();
    dialog.delCancelButton();
    EXPECT_FALSE(dialog.hasHelp());
    EXPECT_FALSE(dialog.hasCancel());
}

}  // namespace
}  // namespace pim
