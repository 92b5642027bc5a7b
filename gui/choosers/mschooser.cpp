/*
 * Runs a chooser's window from building to result: derived classes supply the window and read its
 * answer, while runModal adds Help and reports OK or CANCEL.
 */
#include "gui/choosers/mschooser.h"

#include "gui/core/guitexts.h"
#include "gui/kernel/qtstring.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace pim {

void *MsChooser::castTo(const std::type_info &type)
{
    return castToSelfOr<MsChooser, MsModalDialog>(this, type);
}

QDialogButtonBox *MsChooser::buttonBox(QDialog &window) const
{
    return window.findChild<QDialogButtonBox *>();
}

void MsChooser::runModal()
{
    // The window is built even when it won't be shown, since its title goes into the report.
    if (!canWait()) {
        std::unique_ptr<QDialog> window = makeWindow(nullptr);
        reportUnattended(fromQString(window->windowTitle()), describeValue());
        buttonPressed(CANCEL);
        return;
    }
    std::unique_ptr<QDialog> window = makeWindow(parentWindow());
    if (QDialogButtonBox *box = hasHelp() ? buttonBox(*window) : nullptr) {
        QPushButton *help = box->addButton(toQString(GuiTexts::text(GuiTexts::HELP_LABEL)), QDialogButtonBox::HelpRole);
        // Without this, Return would press Help whenever that button has the focus.
        help->setAutoDefault(false);
        QObject::connect(box, &QDialogButtonBox::helpRequested, window.get(), [this] { helpPressed(); });
    }
    DialogSession session(kind(), describeValue());
    QDialog *shown = window.get();
    // The raw pointer stays valid because the window, declared before the session, is destroyed
    // after it.
    session.setResultSetter([this, shown](const String &answer) { return showAnswer(*shown, answer); });
    int result = execute(*window, session);
    // A negative result reports neither button and keeps the value.
    if (result < 0) return;
    if (result == QDialog::Accepted) {
        // Taken first, so handlers of OK find the new value.
        takeAnswer(*window);
        buttonPressed(OK);
    } else {
        buttonPressed(CANCEL);
    }
}

}  // namespace pim
