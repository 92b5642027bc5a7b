#pragma once

// Asks the user for files to open or a name to save under, in Qt's own file dialog. The chooser
// keeps its directory, filter, selection policy and selection between uses: after OK the
// directory is the chosen files' directory ("/" in the root) and the selection their full
// paths; Cancel changes nothing. Open takes existing files, one or several by the policy; save
// takes any name and never asks before overwriting (the caller decides).

#include "foundation/files/location.h"
#include "gui/choosers/mschooser.h"

#include <vector>

namespace pim {

class MsFileChooser : public MsChooser {
public:
    enum Policy { SINGLE, MULTIPLE, EXTENDED, BROWSE };

    MsFileChooser(MsMainWindow *owner, const String &name) : MsChooser(owner, name) {}

    void *castTo(const std::type_info &type) override;

    const Location &directory() const { return directory_; }
    void setDirectory(const Location &directory) { directory_ = directory; }
    // The filter f offers one entry "f (f)"; empty for none.
    const String &filter() const { return filter_; }
    void setFilter(const String &filter) { filter_ = filter; }
    // MULTIPLE and EXTENDED allow several files and read back as MULTIPLE, the others as SINGLE.
    int selectionPolicy() const { return multiple_ ? MULTIPLE : SINGLE; }
    void setSelectionPolicy(int policy) { multiple_ = policy == MULTIPLE || policy == EXTENDED; }
    const std::vector<String> &selectedSet() const { return selectedSet_; }
    void setSelectedSet(const std::vector<String> &names) { selectedSet_ = names; }
    bool saveDialog() const { return saveDialog_; }
    void setSaveDialog(bool save) { saveDialog_ = save; }

    // The name the dialog opens with: the file part of the first selected name, else the one
    // chosen last.
    String initialName() const;
    // Takes the dialog's answer: full paths, the first one deciding the directory.
    void takeChosen(const std::vector<String> &paths);

protected:
    DialogDriver::Kind kind() const override { return DialogDriver::FILE_CHOOSER; }
    std::unique_ptr<QDialog> makeWindow(QWidget *parent) override;
    void takeAnswer(QDialog &window) override;
    bool showAnswer(QDialog &window, const String &answer) override;
    String describeValue() const override { return directory_; }

private:
    Location directory_;
    String filter_;
    bool multiple_ = false;
    std::vector<String> selectedSet_;
    bool saveDialog_ = false;
    String lastName_;
};

}  // namespace pim
