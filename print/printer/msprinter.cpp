/*
 * Runs print jobs and writes a print-out into a single file. A job goes from openJob, which sets
 * up the device, through print to close; a job into a file is collected in a temporary file, which
 * close copies into the replacement target and commits. dropJob releases whatever a job holds, on
 * failure as well as before the next job. The PostScript and metafile exports need no printer:
 * they draw into devices of their own and commit their target only once everything was written.
 */
#include "print/printer/msprinter.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "foundation/files/replacementfile.h"
#include "foundation/files/wholefile.h"
#include "foundation/files/writeall.h"
#include "graphics/objects/grpicture.h"
#include "print/metafiles/emfdevice.h"
#include "print/metafiles/emfwriter.h"
#include "print/postscript/epsidevice.h"
#include "print/postscript/grpsdevice.h"
#include "print/printmessages.h"
#include "print/printouts/printout.h"
#include "print/metafiles/tenhmetafiledc.h"
#include "print/printer/winprintdevice.h"
#include "print/metafiles/wmfwriter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace pim {

namespace {

using namespace printmessages;

// One inch square, in 0.01 mm: the frame of a picture with nothing in it.
constexpr MetaFrame emptyFrame{0, 0, 2540, 2540};
// The largest page a PDF can describe; PostScript interpreters give up on larger ones.
constexpr float largestPageInches = 200.0f;

// A variable that is not found reads as empty text, which means no printer name and, through atof,
// a number of 0.
const char *configuredText(const char *name)
{
    Q5Var *variable = Q5Environment::current()->find(name);
    return variable ? variable->value().text() : "";
}

float configuredInches(const char *name, float fallback)
{
    const float value = float(std::atof(configuredText(name)));
    // Text that is no number counts as 0 and gives the fallback too; a negative number passes here
    // and is refused by checkPageSize.
    return value == 0.0f ? fallback : value;
}

int outputFailure(const PathName &path)
{
    raiseError(outputFailed, String(path.path()));
    return -1;
}

// The system's message for the errno a file helper answered, then 10202 with the target.
int outputFailure(const PathName &path, int failure)
{
    // raiseSystemError takes no argument, so the failure reaches it through errno.
    errno = failure;
    raiseSystemError();
    return outputFailure(path);
}

// The bytes in place of the target's, all or nothing.
int replaceFile(const PathName &path, const std::string &bytes)
{
    ReplacementFile target(path);
    if (target.open() != 0) return outputFailure(path);
    // A return before the commit leaves the target without the new bytes.
    if (const int failure = writeAll(target.descriptor(), bytes)) return outputFailure(path, failure);
    if (target.commit() != 0) return outputFailure(path);
    return 0;
}

const PaperDescription *currentPaperOf(const PrinterDescription &description)
{
    return description.paperNamed(description.currentPaper);
}

// The result points into the given vector, which must outlive its use; null when no printer has
// the name.
const PrinterDescription *listedPrinter(const std::vector<PrinterDescription> &printers, const String &name)
{
    for (const PrinterDescription &description : printers)
        if (description.name == name) return &description;
    return nullptr;
}

// The print-out's picture as a window device draws it, recorded: 0, or -1 when the print-out
// has no picture or its box is not finite.
int recordPicture(PrintOut &printOut, const String &title, MetaRecording &recording)
{
    TEnhMetaFileDC recorder;
    QPainter painter(&recorder);
    EMFDevice device;
    // The painter is in place before prepare, which already receives the device.
    device.setDC(&painter);
    device.initDC();
    if (printOut.prepare(device) != 0 || !printOut.picture()) return -1;
    GrPicture &picture = *printOut.picture();
    const FRectangle box = picture.boundingBox();
    if (PrintOut::checkPictureBox(box) != 0) return -1;
    device.beginDocument(title, nullptr, nullptr);
    // The picture belongs to the print-out and outlives this local device, so its former device is
    // put back after the drawing.
    GrDevice *former = picture.device();
    picture.setDevice(&device);
    device.setSize(box.width, box.height);
    device.setOriginX(box.origin.x);
    device.setOriginY(box.origin.y);
    picture.draw(box);
    picture.setDevice(former);
    device.endDocument(nullptr);
    // The painter must be done with the recorder before the recording is taken from it.
    painter.end();
    recording = recorder.close();
    return 0;
}

}  // namespace

// An empty printer name is settled only in openJob, which then looks for the default printer.
MsPrinter::MsPrinter()
    : printerName_(configuredText("Q5_ps_printer")), pageWidth_(configuredInches("Q5_ps_page_w", 8.26f)),
      pageHeight_(configuredInches("Q5_ps_page_h", 11.69f))
{}

MsPrinter::~MsPrinter()
{
    dropJob();
}

int MsPrinter::openPrinter(const String &title)
{
    return openJob(title, nullptr);
}

int MsPrinter::openFile(const String &title, const PathName &path)
{
    return openJob(title, &path);
}

int MsPrinter::checkPageSize() const
{
    // NaN is refused as well, since it fails both comparisons; exactly 200 inches still pass.
    const auto printable = [](float inches) { return inches > 0.0f && inches <= largestPageInches; };
    if (printable(pageWidth_) && printable(pageHeight_)) return 0;
    raiseError(pageSizeRefused, pageWidth_, pageHeight_);
    return -1;
}

int MsPrinter::openJob(const String &title, const PathName *path)
{
    // A job still open is given up here, without a commit of its target.
    dropJob();
    if (checkPageSize() != 0) return -1;
    // This may also replace the page size, so it has to come before setPageSize.
    if (printerName_.isEmpty()) useDefaultPrinter();
    if (printerName_.isEmpty()) {
        raiseError(noPrinter);
        return -1;
    }
    std::unique_ptr<MsTPrintDC> context = MsTPrintDC::create(printerName_);
    if (!context) {
        raiseError(printerUnusable, printerName_, "Q5_ps_printer");
        return -1;
    }
    device_ = std::make_unique<WinPrintDevice>(printerName_, std::move(context));
    // Inches become points, 72 to the inch: 8.26 inches are 594.72 points.
    device_->setPageSize(pageWidth_ * 72.0f, pageHeight_ * 72.0f);
    if (path) {
        // The target is checked before the job starts; Qt writes the job into a private file.
        target_ = std::make_unique<ReplacementFile>(*path);
        targetPath_ = *path;
        // When the target does not open, the temporary name stays empty, so the one test below
        // catches both failures.
        if (target_->open() == 0) {
            jobFile_ = PathName::createTemporary("pim-job");
            if (jobFile_.name().isEmpty()) raiseSystemError();
        }
        if (jobFile_.name().isEmpty()) {
            outputFailure(*path);
            dropJob();
            return -1;
        }
        device_->setOutputFileName(String(jobFile_.path()));
    }
    if (device_->beginDocument(title, nullptr, nullptr) != 0) {
        dropJob();
        return -1;
    }
    return 0;
}

// Without an open job there is nothing to do and the answer is 0. A failed job is dropped before
// its target is touched.
int MsPrinter::close()
{
    if (!device_) return 0;
    device_->endDocument(nullptr);
    const bool failed = device_->failed();
    // The failure is read before the device goes, and the device goes before its job file is read
    // back.
    device_.reset();
    if (failed) {
        dropJob();
        return -1;
    }
    // A job sent to a printer has no target and ends here.
    if (!target_) return 0;
    std::string bytes;
    int result = 0;
    int failure = readWholeFile(jobFile_.path(), bytes);
    // Both helpers answer 0 or an errno value, so the first failure is the one reported.
    if (failure == 0) failure = writeAll(target_->descriptor(), bytes);
    if (failure != 0) {
        result = outputFailure(targetPath_, failure);
    } else if (target_->commit() != 0) {
        result = outputFailure(targetPath_);
    }
    dropJob();
    return result;
}

void MsPrinter::dropJob()
{
    // The device goes first, so that it no longer uses the job file when that is deleted. Clearing
    // the path makes a second call harmless.
    device_.reset();
    target_.reset();
    if (!jobFile_.name().isEmpty()) ::unlink(jobFile_.path());
    jobFile_ = PathName();
}

// A failure leaves the job open; the caller decides whether to drop it, as printEncapsulated does.
int MsPrinter::print(PrintOut &printOut)
{
    if (!device_) {
        raiseError(noJob);
        return -1;
    }
    if (printOut.prepare(*device_) != 0) return -1;
    return printOut.print(*device_);
}

int MsPrinter::printEncapsulated(PrintOut &printOut, const String &title, const PathName &path, int format)
{
    switch (format) {
        case NONE:
            // NONE is an ordinary job directed into a file, so unlike the other formats it needs a
            // usable printer.
            if (openFile(title, path) != 0) return -1;
            if (print(printOut) != 0) {
                // Nothing of a failed print-out replaces the target.
                dropJob();
                return -1;
            }
            return close();
        case EPSI: return exportEncapsulatedPostScript(printOut, title, path);
        case WMF: return exportMetafile(printOut, title, path, false);
        case EMF: return exportMetafile(printOut, title, path, true);
        default: raiseError(badEncapsulation); return -1;
    }
}

int MsPrinter::exportEncapsulatedPostScript(PrintOut &printOut, const String &title, const PathName &path)
{
    if (checkPageSize() != 0) return -1;
    ReplacementFile target(path);
    if (target.open() != 0) return outputFailure(path);
    std::FILE *stream = target.stream("w");
    if (!stream) return outputFailure(path);
    EPSIDevice preview;
    GrPSDevice device;
    device.setSize(pageWidth_ * 72.0f, pageHeight_ * 72.0f);
    int result = -1;
    if (printOut.prepare(device) == 0 && device.beginDocument(title, stream, &preview) == 0) {
        result = printOut.printOnePage(device);
        // The box and the zoom are known only after the page was drawn, and endDocument needs the
        // finished preview, so the preview is drawn between the two.
        if (result == 0) printOut.drawPreview(preview, device.boxInWorld(), device.zoom());
        device.endDocument(nullptr);
    }
    // The device stops writing after a failure, so its own flag is asked along with the stream's
    // state.
    const bool written = !std::ferror(stream) && std::fflush(stream) == 0 && !device.failed();
    const int error = errno;
    // Closed on every path, and before the commit, so that no output is still buffered when the
    // target is replaced.
    const bool closed = std::fclose(stream) == 0;
    // A refused export leaves the target as it was.
    if (result != 0) return -1;
    if (!written || !closed) {
        errno = error != 0 ? error : EIO;
        raiseSystemError();
        return outputFailure(path);
    }
    if (target.commit() != 0) return outputFailure(path);
    return 0;
}

int MsPrinter::exportMetafile(PrintOut &printOut, const String &title, const PathName &path, bool enhanced)
{
    MetaRecording recording;
    if (recordPicture(printOut, title, recording) != 0) return -1;
    MetaFrame frame = recording.frame();
    // A negative width or height means that nothing was marked; the operations are dropped and an
    // empty picture of one inch square is written.
    if (frame.width() < 0 || frame.height() < 0) {
        recording.operations.clear();
        recording.bounds = QRect();
        frame = emptyFrame;
    }
    // Only the older format is checked for size.
    if (!enhanced && !WmfWriter::fits(recording, frame)) {
        const int dotsPerInch = std::max(recording.dotsPerInchX, recording.dotsPerInchY);
        // The message gives the frame in inches and the limit in whole inches. The higher
        // resolution sets the limit: at 600 dots per inch, 32767 / 600 gives 54.
        raiseError(metafileTooLarge, frame.width() / 2540.0, frame.height() / 2540.0, 32767 / dotsPerInch);
        return -1;
    }
    const std::string bytes = enhanced ? EmfWriter().write(recording, frame) : WmfWriter().write(recording, frame);
    return replaceFile(path, bytes);
}

void MsPrinter::useDefaultPrinter()
{
    const PrinterCatalog &catalog = PrinterCatalog::current();
    const std::vector<PrinterDescription> printers = catalog.printers();
    const PrinterDescription *description = listedPrinter(printers, catalog.defaultPrinter());
    // A default printer that is not in the list leaves the name empty, which openJob reports as no
    // printer.
    printerName_ = description ? description->name : String();
    if (!description) return;
    // A current paper the queue does not list leaves the page size as it was.
    if (const PaperDescription *paper = currentPaperOf(*description)) {
        pageWidth_ = float(paper->width);
        pageHeight_ = float(paper->height);
    }
}

String MsPrinter::defaultPrinterName()
{
    // The search runs once per process; an empty result is kept as well, so printers added later
    // are not noticed.
    static std::optional<String> chosen;
    if (chosen) return *chosen;
    chosen = String();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // A printer must offer more dots across its paper than the screen has pixels: 8.26 inches at
    // 600 dots per inch are 4956 and beat a screen of 1920. Without a screen the search starts
    // from 0.
    double best = screen ? screen->geometry().width() : 0;
    for (const PrinterDescription &description : PrinterCatalog::current().printers()) {
        const PaperDescription *paper = currentPaperOf(description);
        std::unique_ptr<MsTPrintDC> context = MsTPrintDC::create(description.name);
        // A printer without a known current paper, or one that gives no context, cannot be
        // measured and is passed over.
        if (!paper || !context) continue;
        const double width = paper->width * context->printer().resolution();
        // Of printers with equal widths the first one listed stays chosen.
        if (width > best) {
            best = width;
            chosen = description.name;
        }
    }
    return *chosen;
}

}  // namespace pim
