/*
 * Runs Qt's file dialog from the chooser's kept state and stores the result back as full paths.
 * makeWindow turns directory, filter, policy and selection into dialog settings. takeAnswer
 * collects the selected files for takeChosen, which updates directory, selection and last name
 * together. showAnswer types a Tcl list of paths into the open dialog and leaves the chooser's own
 * state alone.
 */
#include "gui/choosers/msfilechooser.h"
#include "gui/kernel/qtstring.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <tcl.h>

namespace pim {

namespace {

String fileNameOf(const String &path)
{
    return fromQString(QFileInfo(toQString(path)).fileName());
}

}  // namespace

void *MsFileChooser::castTo(const std::type_info &type)
{
    return castToSelfOr<MsFileChooser, MsChooser>(this, type);
}

// The last name outlives an emptied selection: after /a/b.txt was chosen and the selected set was
// then emptied, the dialog still opens with b.txt.
String MsFileChooser::initialName() const
{
    return selectedSet_.empty() ? lastName_ : fileNameOf(selectedSet_.front());
}

void MsFileChooser::takeChosen(const std::vector<String> &paths)
{
    // An empty answer leaves directory, selection and last name as they were.
    if (paths.empty()) return;
    // absolutePath gives "/" for a file in the root and never ends in "/" elsewhere.
    directory_ = Location(fromQString(QFileInfo(toQString(paths.front())).absolutePath()));
    selectedSet_.clear();
    for (const String &path : paths) {
        selectedSet_.push_back(path);
        // With a single selection only the first path is kept, the same one that gives the
        // directory and the last name.
        if (!multiple_) break;
    }
    lastName_ = fileNameOf(paths.front());
}

std::unique_ptr<QDialog> MsFileChooser::makeWindow(QWidget *parent)
{
    auto window = std::make_unique<QFileDialog>(parent, toQString(title()), QDir(toQString(directory_)).absolutePath());
    window->setOption(QFileDialog::DontUseNativeDialog);
    if (saveDialog_) {
        window->setAcceptMode(QFileDialog::AcceptSave);
        window->setFileMode(QFileDialog::AnyFile);
        window->setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        window->setAcceptMode(QFileDialog::AcceptOpen);
        window->setFileMode(multiple_ ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    // Qt reads the patterns from the parentheses; the text before them is only the visible label.
    if (!filter_.isEmpty()) window->setNameFilter(toQString(filter_) + " (" + toQString(filter_) + ")");
    String name = initialName();
    if (!name.isEmpty()) window->selectFile(toQString(name));
    return window;
}

void MsFileChooser::takeAnswer(QDialog &window)
{
    std::vector<String> paths;
    for (const QString &path : static_cast<QFileDialog &>(window).selectedFiles()) paths.push_back(fromQString(path));
    takeChosen(paths);
}

bool MsFileChooser::showAnswer(QDialog &window, const String &answer)
{
    int count = 0;
    const char **paths = nullptr;
    // A failed split allocates no array, so only the path after a successful one has to reach
    // Tcl_Free.
    if (Tcl_SplitList(nullptr, answer.text(), &count, &paths) != TCL_OK) return false;
    auto &dialog = static_cast<QFileDialog &>(window);
    // This is the object name inside Qt's own dialog, which is there because makeWindow turns the
    // native one off. Without the field the answer is refused.
    auto *nameField = dialog.findChild<QLineEdit *>("fileNameEdit");
    bool shown = count > 0 && nameField;
    if (shown) {
        // The first path sets the directory for the whole answer; the names typed below carry no
        // directory of their own.
        dialog.setDirectory(QFileInfo(toQString(paths[0])).absolutePath());
        // Files picked in the views win over the typed names.
        for (QAbstractItemView *view : dialog.findChildren<QAbstractItemView *>()) view->clearSelection();
        QStringList names;
        for (int index = 0; index < count; ++index) names << QFileInfo(toQString(paths[index])).fileName();
        // Several names are written the way the dialog reads them: each in quotes.
        nameField->setText(count == 1 ? names.front() : "\"" + names.join("\" \"") + "\"");
    }
    Tcl_Free(reinterpret_cast<char *>(paths));
    return shown;
}

}  // namespace pim
