/*
 * Turns a box type, a message and the wanted buttons into a modal box and hands the answer to
 * buttonPressed. runModal either takes the unattended answer or builds a MessageBoxWindow and runs
 * it through execute. The window reads its caption, text and buttons from the dialog once, when it
 * is built, and ends its loop with the result of the pressed button. Escape and closing both go
 * through escapeResult, so they agree on the answer.
 */
#include "gui/dialogs/msmessagedialog.h"

#include "gui/core/guitexts.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/kernel/qtstring.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace pim {

namespace {

struct ButtonLook {
    int result;
    GuiTexts::Entry label;
};

// A result without a row here gets an empty label from labelOf.
const ButtonLook buttonLooks[] = {
    {MsMessageDialog::OK, GuiTexts::OK_LABEL},
    {MsMessageDialog::YES, GuiTexts::YES_LABEL},
    {MsMessageDialog::NO, GuiTexts::NO_LABEL},
    {MsMessageDialog::CANCEL, GuiTexts::CANCEL_LABEL},
};

struct IconLook {
    int bits;
    QStyle::StandardPixmap pixmap;
};

const IconLook iconLooks[] = {
    {MsMessageDialog::ICON_STOP, QStyle::SP_MessageBoxCritical},
    {MsMessageDialog::ICON_QUESTION, QStyle::SP_MessageBoxQuestion},
    {MsMessageDialog::ICON_EXCLAMATION, QStyle::SP_MessageBoxWarning},
    {MsMessageDialog::ICON_INFORMATION, QStyle::SP_MessageBoxInformation},
};

// QMessageBox would close on every button, Help too: the box is a dialog of its own.
class MessageBoxWindow : public QDialog {
public:
    // The box keeps a reference to the dialog, which must therefore outlive it; popUp deletes a
    // dialog only after runModal has returned.
    MessageBoxWindow(MsMessageDialog &dialog, QWidget *parent) : QDialog(parent), dialog_(dialog)
    {
        setWindowTitle(toQString(dialog.caption()));
        auto *layout = new QVBoxLayout(this);
        auto *body = new QHBoxLayout;
        // The type packs two choices: 0x34 gives 0x30 here, the exclamation icon, while its low
        // digit 4 chooses Yes and No. Type 0 matches no row, so no icon is added.
        int iconBits = dialog.messageBoxType() & 0xF0;
        for (const IconLook &look : iconLooks)
            if (look.bits == iconBits) {
                auto *icon = new QLabel(this);
                int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
                icon->setPixmap(style()->standardIcon(look.pixmap, nullptr, this).pixmap(extent, extent));
                icon->setAlignment(Qt::AlignTop);
                body->addWidget(icon);
            }
        auto *text = new QLabel(toQString(dialog.message()), this);
        // Plain text keeps a message with markup characters from being shown as rich text.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setMinimumWidth(200);
        body->addWidget(text, 1);
        layout->addLayout(body);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        // The result is captured by value because the loop variable is gone by the time the button
        // is clicked.
        for (int result : dialog.buttonResults()) addButton(buttons, labelOf(result), [this, result] { done(result); });
        if (dialog.hasHelp())
            addButton(buttons, GuiTexts::text(GuiTexts::HELP_LABEL), [this] { dialog_.helpPressed(); });
        buttons->addStretch();
        layout->addLayout(buttons);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_F1) {
            if (dialog_.hasHelp()) dialog_.helpPressed();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            escape();
            return;
        }
        QDialog::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        // Ignoring the event keeps the box open by default; escape() then closes it only if there
        // is an answer to give.
        event->ignore();
        escape();
    }
    // QDialog's own reject would end the loop with 0, so here it does nothing unless the dialog
    // has been deleted.
    void reject() override
    {
        // A deleted dialog closes its box without an answer.
        if (dialog_.isDeleted()) QDialog::done(0);
    }

private:
    static String labelOf(int result)
    {
        for (const ButtonLook &look : buttonLooks)
            if (look.result == result) return GuiTexts::text(look.label);
        return String();
    }
    template <class Action> void addButton(QHBoxLayout *row, const String &label, Action action)
    {
        auto *button = new QPushButton(toQString(label), this);
        // The leading stretch is the row's one item when the first button arrives, so a count of 1
        // marks that button as the default. The others are not auto-default, so moving the focus
        // does not change the default.
        button->setAutoDefault(row->count() == 1);
        if (row->count() == 1) button->setDefault(true);
        QObject::connect(button, &QPushButton::clicked, this, action);
        row->addWidget(button);
    }
    void escape()
    {
        // A result of 0 means no answer, and the box stays open.
        if (int result = dialog_.escapeResult()) done(result);
    }

    MsMessageDialog &dialog_;
};

}  // namespace

void *MsMessageDialog::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMessageDialog, MsModalDialog>(this, type);
}

String MsMessageDialog::caption() const
{
    if (!title().isEmpty()) return title();
    MsMainWindow *owner = liveOwner();
    return owner ? owner->title() : String();
}

std::vector<int> MsMessageDialog::buttonResults() const
{
    std::vector<int> results;
    if ((messageBoxType() & 0xF) == YES_NO) {
        results = {YES, NO};
    } else {
        results = {OK};
    }
    // Cancel goes last: a Yes/No box with Cancel gives YES, NO, CANCEL, and that is also the order
    // on screen.
    if (hasCancel()) results.push_back(CANCEL);
    return results;
}

int MsMessageDialog::escapeResult() const
{
    if (hasCancel()) return CANCEL;
    return (messageBoxType() & 0xF) == YES_NO ? 0 : OK;
}

void MsMessageDialog::runModal()
{
    int result = 0;
    if (!canWait()) {
        reportUnattended(caption(), message_);
        // Unattended, a Yes/No box answers No.
        result = escapeResult() ? escapeResult() : NO;
    } else {
        DialogSession session(DialogDriver::MESSAGE_BOX, message_);
        MessageBoxWindow box(*this, parentWindow());
        result = execute(box, session);
        // A negative result means the dialog was deleted while the box was open, so no hook may
        // fire.
        if (result < 0) return;
    }
    buttonPressed(result);
}

}  // namespace pim
