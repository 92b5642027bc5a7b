#include "print/printer/winprintdevice.h"

#include "foundation/messages/exceptionhandler.h"
#include "print/printmessages.h"

#include <QPageSize>

#include <cups/cups.h>
#include <unistd.h>

namespace pim {

WinPrintDevice::WinPrintDevice(const String &printerName, std::unique_ptr<MsTPrintDC> context)
    : printerName_(printerName), context_(std::move(context))
{}

// Qt cannot take a job back once it handed it to a queue, so the device holds a queue's job
// in a private file until endDocument: a job never ended goes nowhere.
WinPrintDevice::~WinPrintDevice()
{
    if (painter_.isActive()) painter_.end();
    removeSpoolFile();
}

void WinPrintDevice::removeSpoolFile()
{
    if (!spoolFile_.name().isEmpty()) ::unlink(spoolFile_.path());
    spoolFile_ = PathName();
}

// The job's PDF to the queue, on the paper it was laid out for.
void WinPrintDevice::sendToQueue(const String &title)
{
    cups_option_t *options = nullptr;
    const int count = cupsAddOption("media", paper_->name.text(), 0, &options);
    const int job = cupsPrintFile(printerName_.text(), spoolFile_.path(), title.isEmpty() ? "<untitled>" : title.text(),
                                  count, options);
    cupsFreeOptions(count, options);
    if (job == 0) {
        raiseError(printmessages::printerUnopenable, printerName_);
        failed_ = true;
    }
}

int WinPrintDevice::beginDocument(const String &title, std::FILE *, PreviewDevice *)
{
    using namespace printmessages;
    const PrinterDescription &description = context_->description();
    if (description.papers.empty()) {
        raiseError(paperRefused);
        return -1;
    }
    paper_ = description.paperOfSize(pageWidth_ / 72.0, pageHeight_ / 72.0);
    if (!paper_) {
        raiseError(noMatchingPaper, "Q5_ps_page_w", "Q5_ps_page_h", printerName_);
        return -1;
    }
    QPrinter &printer = context_->printer();
    printer.setPageSize(QPageSize(QSizeF(paper_->width, paper_->height), QPageSize::Inch,
                                  QString::fromUtf8(paper_->name.text()), QPageSize::FuzzyMatch));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(title.isEmpty() ? QStringLiteral("<untitled>") : QString::fromUtf8(title.text()));
    if (outputFileName_.isEmpty() && !printer.isValid()) {
        raiseError(printerUnopenable, printerName_);
        return -1;
    }
    String output = outputFileName_;
    if (output.isEmpty()) {
        spoolFile_ = PathName::createTemporary("pim-spool");
        if (spoolFile_.name().isEmpty()) {
            raiseSystemError();
            raiseError(printerUnopenable, printerName_);
            return -1;
        }
        output = String(spoolFile_.path());
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromUtf8(output.text()));
    title_ = title;
    pagesBegun_ = 0;
    failed_ = false;
    updatePageMetrics();
    return 0;
}

void WinPrintDevice::endDocument(PreviewDevice *)
{
    const bool printed = painter_.isActive();
    if (printed) painter_.end();
    setDC(nullptr);
    if (printed && !failed_ && !spoolFile_.name().isEmpty()) sendToQueue(title_);
    removeSpoolFile();
}

// The job starts with its first page, so that this page too is turned as the print-out asks.
void WinPrintDevice::beginPage()
{
    if (failed_) return;
    if (pagesBegun_++ > 0) {
        if (painter_.isActive()) context_->printer().newPage();
        return;
    }
    if (!painter_.begin(&context_->printer())) {
        raiseError(printmessages::printerUnopenable, printerName_);
        failed_ = true;
        return;
    }
    setDC(&painter_);
    updatePageMetrics();
}

void WinPrintDevice::setLandscape(int landscape)
{
    PrintDevice::setLandscape(landscape);
    context_->printer().setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    updatePageMetrics();
}

// The size stays portrait-shaped in points whichever way the page is turned.
void WinPrintDevice::updatePageMetrics()
{
    if (painter_.isActive()) initDC();
    const QSizeF portrait = context_->printer().pageLayout().pageSize().size(QPageSize::Point);
    GrWDevice::setSize(float(portrait.width()), float(portrait.height()));
    setScale(float(context_->printer().resolution()) / 72.0f);
}

// A dashed line needs at least a pixel for its dashes to show.
WPen WinPrintDevice::makePen(const Pen &pen, float scale)
{
    return WPen(pen, scale, pen.isSolid() ? 0 : 1);
}

}  // namespace pim
