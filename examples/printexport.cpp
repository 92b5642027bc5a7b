// Hands the figures of the allshapes example, with accented and non-Latin-1 texts, to a printer:
// a print-out of 2 x 1 pages with an info box into a PDF file (what a queue would get), and the
// picture exported as EPSI, EMF and WMF. Ghostscript and the metafile readers render each file
// into a PNG beside it, to look at.
//
//     printexport <output folder>

#include "examples/printedshapes.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/devices/displayplatform.h"
#include "graphics/devices/grwdevice.h"
#include "gui/choosers/printercatalog.h"
#include "print/printer/msprinter.h"
#include "print/printouts/printout.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace pim;
using namespace pim::allshapes;

namespace {

int run(const std::string &command)
{
    const int status = std::system(command.c_str());
    if (status != 0) std::fprintf(stderr, "printexport: failed: %s\n", command.c_str());
    return status == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    const std::string folder = argc > 1 ? argv[1] : ".";
    const std::string base = folder + "/printexport";
    ScreenShapes shapes;
    const FontColor accented{FontSpec(String("Times"), FontBold, 14, 0), Color(0, 0, 0), Color(255, 255, 255)};
    const FontColor sans{FontSpec(String("Arial"), FontNormal, 12, 0), Color(0, 0, 0), Color(255, 255, 255)};
    shapes.build("Größe (Wert) für Führung à la carte", &accented, "Ωμέγα Жук 日本 € „quotes“ ∑", &sans);
    GrPicture &picture = shapes.picture;

    // A printer that only writes files: no queue of this machine is needed.
    PrinterDescription filePrinter;
    filePrinter.name = "files";
    filePrinter.papers = {{"A4", 8.27, 11.69}};
    ListedPrinterCatalog files({filePrinter});
    PrinterCatalog::setCurrent(&files);
    MsPrinter printer;
    printer.setPrinterName("files");
    printer.setPageWidth(8.26f);
    printer.setPageHeight(11.69f);

    int failures = 0;
    BandedPrintOut grid(picture);
    grid.setTitle("All shapes on 2 x 1 pages");
    grid.setLandscape(0);
    grid.setAutoScale(1);
    grid.setHorNumPages(2);
    grid.setVerNumPages(1);
    grid.setDoInfoBox(1);
    grid.setInfoBoxSize(60);
    grid.setInfoBoxLocation(PrintOut::Bottom);
    if (printer.openFile(grid.title(), PathName((base + ".pdf").c_str())) != 0 || printer.print(grid) != 0 ||
        printer.close() != 0)
        ++failures;
    failures += run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r72 -sOutputFile=" + base + "-pdf-%d.png " +
                    base + ".pdf");

    BandedPrintOut whole(picture);
    whole.setTitle("All shapes, exported");
    whole.setLandscape(0);
    whole.setAutoScale(1);
    const struct {
        int format;
        const char *extension;
    } exports[] = {{MsPrinter::EPSI, "eps"}, {MsPrinter::EMF, "emf"}, {MsPrinter::WMF, "wmf"}};
    for (const auto &format : exports) {
        const std::string path = base + "." + format.extension;
        if (printer.printEncapsulated(whole, whole.title(), PathName(path.c_str()), format.format) != 0) ++failures;
    }
    failures += run("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r72 -sOutputFile=" + base +
                    "-eps.png " + base + ".eps");
    failures += run("emf2svg-conv -i " + base + ".emf -o " + base + "-emf.svg && rsvg-convert -b white -o " + base +
                    "-emf.png " + base + "-emf.svg >/dev/null");
    failures += run("wmf2gd -o " + base + "-wmf.png " + base + ".wmf >/dev/null");
    PrinterCatalog::setCurrent(nullptr);

    if (ExceptionHandler::current()->count() > 0) {
        ExceptionHandler::current()->print();
        ++failures;
    }
    std::printf(failures == 0 ? "== done\n" : "== failed\n");
    return failures == 0 ? 0 : 1;
}
