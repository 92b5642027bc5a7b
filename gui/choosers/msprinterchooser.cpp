/*
 * Shows a dialog of print queues and their papers and turns the choice into a printer name and a
 * page size. PrinterWindow takes its list from the current catalog when it is built and refreshes
 * the details and papers when another printer is picked. The chooser creates it in makeWindow from
 * the kept name and size; takeAnswer reads back the shown printer and paper, and showAnswer
 * selects them by name. Both cast the dialog to PrinterWindow without a check, so it must be one
 * that makeWindow built.
 */
#include "gui/choosers/msprinterchooser.h"

#include "gui/core/guitexts.h"
#include "gui/choosers/printercatalog.h"
#include "gui/kernel/qtstring.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <tcl.h>

namespace pim {

namespace {

QString qtText(const String &text)
{
    return toQString(text);
}

QString qtText(GuiTexts::Entry entry)
{
    return qtText(GuiTexts::text(entry));
}

// Indexed by PrinterDescription::State, so the order must stay that of READY, PRINTING, STOPPED.
const GuiTexts::Entry stateTexts[] = {GuiTexts::PRINTER_READY, GuiTexts::PRINTER_BUSY, GuiTexts::PRINTER_STOPPED};

// An index in the printer combo is also an index into printers_, so the two must keep the same
// order. printers_ is the window's own list, which a later change of catalog does not affect; a
// pointer from printer() is valid only as long as the window lives.
class PrinterWindow : public QDialog {
public:
    PrinterWindow(const String &printerName, double pageWidth, double pageHeight, QWidget *parent)
        : QDialog(parent), printers_(PrinterCatalog::current().printers())
    {
        setWindowTitle(qtText(GuiTexts::PRINT_CAPTION));
        auto *layout = new QVBoxLayout(this);
        auto *printerGroup = new QGroupBox(qtText(GuiTexts::PRINTER_GROUP), this);
        auto *printerForm = new QFormLayout(printerGroup);
        printerCombo_ = new QComboBox(printerGroup);
        printerCombo_->setObjectName("printerCombo");
        printerForm->addRow(qtText(GuiTexts::PRINTER_NAME), printerCombo_);
        // std::ref makes the list refer to the member pointers themselves, so the loop stores the
        // new labels in the members and not in copies.
        for (QLabel *&field : {std::ref(status_), std::ref(type_), std::ref(where_), std::ref(comment_)}) {
            field = new QLabel(printerGroup);
            // The details come from the print system; as plain text, a comment holding "<b>" is
            // shown as written and not read as markup.
            field->setTextFormat(Qt::PlainText);
        }
        printerForm->addRow(qtText(GuiTexts::PRINTER_STATUS), status_);
        printerForm->addRow(qtText(GuiTexts::PRINTER_TYPE), type_);
        printerForm->addRow(qtText(GuiTexts::PRINTER_WHERE), where_);
        printerForm->addRow(qtText(GuiTexts::PRINTER_COMMENT), comment_);
        layout->addWidget(printerGroup);
        auto *paperGroup = new QGroupBox(qtText(GuiTexts::PAPER_GROUP), this);
        auto *paperForm = new QFormLayout(paperGroup);
        paperCombo_ = new QComboBox(paperGroup);
        paperCombo_->setObjectName("paperCombo");
        paperForm->addRow(qtText(GuiTexts::PAPER_SIZE), paperCombo_);
        layout->addWidget(paperGroup);
        auto *buttons = new QDialogButtonBox(this);
        okButton_ = buttons->addButton(qtText(GuiTexts::OK_LABEL), QDialogButtonBox::AcceptRole);
        buttons->addButton(qtText(GuiTexts::CANCEL_LABEL), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        for (const PrinterDescription &printer : printers_) printerCombo_->addItem(qtText(printer.name));
        preselect(printerName, pageWidth, pageHeight);
        // Connected only after preselect, which calls showPrinter itself. Connected earlier,
        // adding the first item would already run showPrinter, before the kept printer and paper
        // are known.
        connect(printerCombo_, &QComboBox::currentIndexChanged, this, [this](int) { showPrinter(); });
        setMinimumWidth(360);
    }

    // The current index is -1 while the combo is empty, which gives null.
    const PrinterDescription *printer() const
    {
        int index = printerCombo_->currentIndex();
        return index >= 0 && index < int(printers_.size()) ? &printers_[index] : nullptr;
    }
    String paperName() const { return fromQString(paperCombo_->currentText()); }

    // Changing the printer's index runs showPrinter through the signal, so the paper combo holds
    // that printer's papers by the time the paper is looked up. An empty paper name accepts the
    // paper showPrinter selected. An unknown paper gives false, with the printer left selected.
    bool choose(const String &printerName, const String &paperName)
    {
        int printerIndex = printerCombo_->findText(qtText(printerName), Qt::MatchExactly);
        if (printerIndex < 0) return false;
        printerCombo_->setCurrentIndex(printerIndex);
        if (paperName.isEmpty()) return true;
        int paperIndex = paperCombo_->findText(qtText(paperName), Qt::MatchExactly);
        if (paperIndex >= 0) paperCombo_->setCurrentIndex(paperIndex);
        return paperIndex >= 0;
    }

private:
    // The printer chosen last with the paper of the page size; else the default printer.
    void preselect(const String &printerName, double pageWidth, double pageHeight)
    {
        // The name alone is not enough: a printer without a paper of the page size is not kept,
        // and the default printer is shown instead.
        for (const PrinterDescription &printer : printers_) {
            if (printer.name != printerName) continue;
            if (const PaperDescription *paper = printer.paperOfSize(pageWidth, pageHeight)) {
                keptPrinter_ = printer.name;
                keptPaper_ = paper->name;
            }
        }
        String shown = keptPrinter_.isEmpty() ? PrinterCatalog::current().defaultPrinter() : keptPrinter_;
        int index = printerCombo_->findText(qtText(shown), Qt::MatchExactly);
        // A default printer that is not in the list falls back to the first entry. On an empty
        // combo index 0 selects nothing, and showPrinter then takes its branch without a printer.
        printerCombo_->setCurrentIndex(index >= 0 ? index : 0);
        showPrinter();
    }

    void showPrinter()
    {
        const PrinterDescription *shown = printer();
        okButton_->setEnabled(shown != nullptr);
        printerCombo_->setEnabled(shown != nullptr);
        paperCombo_->setEnabled(shown != nullptr);
        if (!shown) {
            status_->setText(qtText(GuiTexts::NO_PRINTER));
            return;
        }
        status_->setText(qtText(stateTexts[shown->state]));
        type_->setText(qtText(shown->makeAndModel));
        where_->setText(qtText(shown->location));
        comment_->setText(qtText(shown->comment));
        paperCombo_->clear();
        for (const PaperDescription &paper : shown->papers) paperCombo_->addItem(qtText(paper.name));
        // The kept paper belongs to the kept printer, so going to another queue and back selects
        // it again; other printers start on their current paper. If the name is not among the
        // papers, the first one stays selected, as Qt selects it when the cleared combo is
        // refilled.
        const String &wanted = shown->name == keptPrinter_ ? keptPaper_ : shown->currentPaper;
        int index = paperCombo_->findText(qtText(wanted), Qt::MatchExactly);
        if (index >= 0) paperCombo_->setCurrentIndex(index);
    }

    std::vector<PrinterDescription> printers_;
    String keptPrinter_;
    String keptPaper_;
    QComboBox *printerCombo_;
    QComboBox *paperCombo_;
    QLabel *status_;
    QLabel *type_;
    QLabel *where_;
    QLabel *comment_;
    QPushButton *okButton_;
};

}  // namespace

void *MsPrinterChooser::castTo(const std::type_info &type)
{
    return castToSelfOr<MsPrinterChooser, MsChooser>(this, type);
}

std::unique_ptr<QDialog> MsPrinterChooser::makeWindow(QWidget *parent)
{
    return std::make_unique<PrinterWindow>(printerName_, pageWidth_, pageHeight_, parent);
}

void MsPrinterChooser::takeAnswer(QDialog &window)
{
    auto &shown = static_cast<PrinterWindow &>(window);
    const PrinterDescription *printer = shown.printer();
    if (!printer) return;
    printerName_ = printer->name;
    // The paper is looked up by name among the printer's own; without a match the previous page
    // size stays.
    if (const PaperDescription *paper = printer->paperNamed(shown.paperName())) {
        pageWidth_ = float(paper->width);
        pageHeight_ = float(paper->height);
    }
}

bool MsPrinterChooser::showAnswer(QDialog &window, const String &answer)
{
    int count = 0;
    const char **words = nullptr;
    if (Tcl_SplitList(nullptr, answer.text(), &count, &words) != TCL_OK) return false;
    // The count is checked before the words are read, so an empty list is refused without touching
    // words[0]. choose has finished with the words before Tcl_Free releases them.
    bool shown = (count == 1 || count == 2) &&
                 static_cast<PrinterWindow &>(window).choose(String(words[0]), String(count == 2 ? words[1] : ""));
    Tcl_Free(reinterpret_cast<char *>(words));
    return shown;
}

}  // namespace pim
