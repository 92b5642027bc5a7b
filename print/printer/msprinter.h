#pragma once

// What scripts print with: the name of a printer queue and a page size in inches (from
// Q5_ps_printer, Q5_ps_page_w and Q5_ps_page_h), a print job opened on that queue or into a file
// (the PDF the queue would get), and the export of a print-out's picture into a file as PDF
// ("NONE"), Encapsulated PostScript with a preview ("EPSI"), a Windows metafile with the
// placeable header ("WMF") or an enhanced metafile ("EMF").
//
// Every file written replaces its target only once it is complete: a failure leaves the target
// as it was. Deleting a printer with a job open aborts the job.

#include "foundation/files/pathname.h"
#include "foundation/rtti.h"
#include "foundation/text/string.h"

#include <memory>

namespace pim {

class PrintOut;
class ReplacementFile;
class WinPrintDevice;

class MsPrinter : public virtual RTTI {
public:
    enum EncapsulationFormat { NONE = 0, EPSI = 1, TIFF = 2, WMF = 3, EMF = 4, ILEAF = 5, FMAKER = 6 };

    MsPrinter();
    ~MsPrinter() override;
    MsPrinter(const MsPrinter &) = delete;
    MsPrinter &operator=(const MsPrinter &) = delete;

    void *castTo(const std::type_info &type) override { return castToSelfOr<MsPrinter, RTTI>(this, type); }

    // 0 with a job open, or -1 with messages and no job.
    int openPrinter(const String &title);
    int openFile(const String &title, const PathName &path);
    // Ends the open job (the file is complete only now): 0, or -1 when the job could not start
    // or its file could not be written. Without a job, 0.
    int close();
    // Prepares the print-out and prints it into the open job: 0, or -1 when either refused.
    int print(PrintOut &printOut);
    int printEncapsulated(PrintOut &printOut, const String &title, const PathName &path, int format);
    int exportMetafile(PrintOut &printOut, const String &title, const PathName &path, bool enhanced);
    void useDefaultPrinter();
    // The queue whose default paper is widest in pixels, wider than the screen; computed once.
    static String defaultPrinterName();

    const String &printerName() const { return printerName_; }
    void setPrinterName(const String &name) { printerName_ = name; }
    float pageWidth() const { return pageWidth_; }
    void setPageWidth(float inches) { pageWidth_ = inches; }
    float pageHeight() const { return pageHeight_; }
    void setPageHeight(float inches) { pageHeight_ = inches; }
    WinPrintDevice *openDevice() const { return device_.get(); }

private:
    // 0 for a page of at most 200 inches each way, else -1 with 260026.
    int checkPageSize() const;
    int openJob(const String &title, const PathName *path);
    int exportEncapsulatedPostScript(PrintOut &printOut, const String &title, const PathName &path);
    void dropJob();

    String printerName_;
    float pageWidth_;
    float pageHeight_;
    std::unique_ptr<WinPrintDevice> device_;
    // A job into a file: Qt writes a private file, which replaces the target at close.
    std::unique_ptr<ReplacementFile> target_;
    PathName targetPath_;
    PathName jobFile_;
};

}  // namespace pim
