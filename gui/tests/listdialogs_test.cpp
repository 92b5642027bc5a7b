/*
 * Drives a selection dialog and a list dialog over a shown main window, calling their methods in
 * place of a user. One test deletes controls from under the dialogs and then keeps using them; the
 * other follows how OK becomes sensitive and whether it is the default button.
 */
#include "gui/dialogs/mslistdialog.h"
#include "gui/dialogs/msselectiondialog.h"

#include "gui/dialogs/msdialbutton.h"
#include "gui/dialogs/mssicmbboxindlg.h"
#include "gui/dialogs/mstxtlstindlg.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/tests/shownmainwindow.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

TEST(ListDialogs, ControlsGoingFirstLeaveTheirSlotsEmpty)
{
    Shown shown;
    MsSelectionDialog selection(&shown.main, "s");
    selection.setEntrySet({"a", "b"});
    // The dialog must notice the deletion and null its pointers, as the getters, setters and popUp
    // below still run. Texts then read empty, and OK stays insensitive.
    delete selection.comboBox();
    delete selection.label();
    EXPECT_EQ(selection.comboBox(), nullptr);
    EXPECT_EQ(selection.label(), nullptr);
    selection.setText("x");
    selection.setMessage("m");
    EXPECT_TRUE(selection.text().isEmpty());
    EXPECT_TRUE(selection.message().isEmpty());
    EXPECT_TRUE(selection.entrySet().empty());
    selection.popUp();
    EXPECT_FALSE(selection.okSensitive());

    MsListDialog list(&shown.main, "l");
    list.setEntrySet({"a"});
    list.setSelectedIndexSet({0});
    delete list.list();
    EXPECT_EQ(list.list(), nullptr);
    EXPECT_TRUE(list.selectedSet().empty());
    EXPECT_EQ(list.setClipboardValue(), -1);
    list.popUp();
    EXPECT_FALSE(list.okSensitive());
    selection.popDown();
    list.popDown();
}

TEST(ListDialogs, OkSensitiveAgainIsTheDefaultAgainUnlessCancelIs)
{
    Shown shown;
    for (bool cancelDefault : {false, true}) {
        MsListDialog dialog(&shown.main, "l");
        dialog.setEntrySet({"one", "two"});
        dialog.popUp();
        EXPECT_FALSE(dialog.okSensitive());
        EXPECT_FALSE(dialog.okDefault());
        // Cancel is made the default while OK is insensitive, so OK must not take the mark back
        // when a selection makes it sensitive again.
        if (cancelDefault) dialog.setCancelDefault(true);
        dialog.setSelectedIndexSet({1});
        dialog.updateOkSensitive();
        EXPECT_TRUE(dialog.okSensitive());
        EXPECT_EQ(dialog.okDefault(), !cancelDefault);
        EXPECT_EQ(dialog.cancelDefault(), cancelDefault);
        dialog.popDown();
    }
}

}  // namespace
}  // namespace pim
