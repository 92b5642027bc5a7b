#pragma once

// A template dialog that asks for one or more entries of a list: a message label above a text
// list. OK is sensitive while an entry is selected; a double click on an entry presses OK.
// selectionChanged fires on the user's selections, never on what the program selects.

#include "gui/dialogs/mslabelleddialog.h"

#include <vector>

namespace pim {

class MsTxtLstInDlg;

class MsListDialog : public MsLabelledDialog {
public:
    MsListDialog(MsMainWindow *owner, const String &name);
    ~MsListDialog() override;

    void *castTo(const std::type_info &type) override;

    // The dialog's font is its list's.
    FontSpec font() const override;
    void setFont(const FontSpec &font) override;

    virtual void selectionChanged() {}

    // The text list's operations on the dialog's list.
    int selectionPolicy() const;
    void setSelectionPolicy(int policy);
    std::vector<String> selectedSet() const;
    void setSelectedSet(const std::vector<String> &texts);
    std::vector<int> selectedIndexSet() const;
    void setSelectedIndexSet(const std::vector<int> &indexes);
    std::vector<String> entrySet() const;
    void setEntrySet(const std::vector<String> &entries);
    int rowCount() const;
    void setRowCount(int rows);
    void makeVisible(const String &text);
    void makeIndexVisible(int index);
    void setTop(const String &text);
    void setTopIndex(int index);
    // 0 when the selected entries are on the clipboard, -1 when none is selected.
    int setClipboardValue();
    // OK sensitive while an entry is selected.
    void updateOkSensitive();

    MsTxtLstInDlg *list() const { return list_; }
    // The list enters and leaves its slot itself.
    void setList(MsTxtLstInDlg *list) { list_ = list; }

protected:
    void setUpWindow() override;

private:
    MsTxtLstInDlg *list_ = nullptr;
};

}  // namespace pim
