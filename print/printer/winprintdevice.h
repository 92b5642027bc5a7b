#pragma once

// The print device of a printer queue: the window device on a painter over the job's QPrinter.
// beginDocument finds the printer's paper of the page size (within 0.02 inch) and sets it; the
// job is the PDF Qt makes for a queue, written into the output file or, without one, into a
// private file that endDocument hands to the queue (so a job never ended is never sent). The device's size is the page in points, always portrait-shaped; the device scale
// is the printer's pixels per point. Orientation may change between pages.

#include "graphics/devices/grwdevice.h"
#include "graphics/devices/printdevice.h"
#include "foundation/files/pathname.h"
#include "print/printer/mstprintdc.h"

#include <QPainter>

#include <memory>

namespace pim {

class WinPrintDevice : public PrintDevice, public GrWDevice {
public:
    explicit WinPrintDevice(const String &printerName, std::unique_ptr<MsTPrintDC> context);
    // Aborts a job still open: nothing of it is sent.
    ~WinPrintDevice() override;

    // 0 with the job started; -1 with 260007 (no papers), 260008 (none of the page size) or
    // 260009 (the printer is not usable); the job itself starts with the first page.
    int beginDocument(const String &title, std::FILE *output, PreviewDevice *preview) override;
    void endDocument(PreviewDevice *preview) override;
    void beginPage() override;
    void setLandscape(int landscape) override;
    WPen makePen(const Pen &pen, float scale) override;

    void updatePageMetrics();

    const String &printerName() const { return printerName_; }
    const String &outputFileName() const { return outputFileName_; }
    void setOutputFileName(const String &path) { outputFileName_ = path; }
    void setPageSize(float width, float height) { pageWidth_ = width, pageHeight_ = height; }
    // The paper the job prints on, once it started.
    const PaperDescription *paper() const { return paper_; }
    QString jobName() const { return context_->printer().docName(); }
    bool jobOpen() const { return painter_.isActive(); }
    // Whether the job could not start at its first page or the queue refused it (260009).
    bool failed() const { return failed_; }

private:
    void sendToQueue(const String &title);
    void removeSpoolFile();

    String printerName_;
    std::unique_ptr<MsTPrintDC> context_;
    String outputFileName_;
    float pageWidth_ = 595.0f;  // points
    float pageHeight_ = 842.0f;
    const PaperDescription *paper_ = nullptr;
    QPainter painter_;
    int pagesBegun_ = 0;
    bool failed_ = false;
    String title_;
    PathName spoolFile_;
};

}  // namespace pim
