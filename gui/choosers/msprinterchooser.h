#pragma once

// Asks the user for a printer and a paper: a dialog of the printer queues with each queue's
// state, make and model, location and comment, and the chosen queue's papers. It opens on the
// printer chosen last with the paper of the page size (within 0.02 inch), else on the default
// printer with its current paper. After OK the printer name and page size (inches) are those
// shown; with no printer only Cancel ends it. It has no Help button.

#include "gui/choosers/mschooser.h"

namespace pim {

struct PrinterDescription;

class MsPrinterChooser : public MsChooser {
public:
    MsPrinterChooser(MsMainWindow *owner, const String &name) : MsChooser(owner, name) {}

    void *castTo(const std::type_info &type) override;

    // The chosen printer's name, also called its print command.
    const String &printerName() const { return printerName_; }
    void setPrinterName(const String &name) { printerName_ = name; }
    float pageWidth() const { return pageWidth_; }
    void setPageWidth(float inches) { pageWidth_ = inches; }
    float pageHeight() const { return pageHeight_; }
    void setPageHeight(float inches) { pageHeight_ = inches; }

protected:
    DialogDriver::Kind kind() const override { return DialogDriver::PRINTER_CHOOSER; }
    std::unique_ptr<QDialog> makeWindow(QWidget *parent) override;
    QDialogButtonBox *buttonBox(QDialog &) const override { return nullptr; }
    void takeAnswer(QDialog &window) override;
    // A Tcl list of the printer's name and, optionally, a paper's.
    bool showAnswer(QDialog &window, const String &answer) override;
    String describeValue() const override { return printerName_; }

private:
    String printerName_;
    float pageWidth_ = 0;
    float pageHeight_ = 0;
};

}  // namespace pim
