// Prints the figures of the allshapes example, with texts in accents and PostScript's special
// characters, as PostScript on one A4 page and on a grid of 2 x 2 pages with an info box, and
// as Encapsulated PostScript with its preview; Ghostscript renders each into PNG files beside
// them, to look at.
//
//     postscript <output folder>

#include "examples/printedshapes.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/devices/displayplatform.h"
#include "graphics/devices/grwdevice.h"
#include "print/postscript/epsidevice.h"
#include "print/postscript/grpsdevice.h"
#include "print/printouts/printout.h"
#include "print/postscript/printoutputfile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace pim;
using namespace pim::allshapes;

namespace {

constexpr float a4Width = 8.26f * 72;
constexpr float a4Height = 11.69f * 72;

int render(const std::string &input, const std::string &output, bool encapsulated)
{
    const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r72 -dTextAlphaBits=1 "
                                "-dGraphicsAlphaBits=1 " +
                                std::string(encapsulated ? "" : "-dFIXEDMEDIA -sPAPERSIZE=a4 ") +
                                "-sOutputFile=" + output + " " + input;
    const int status = std::system(command.c_str());
    if (status != 0) std::fprintf(stderr, "postscript: Ghostscript failed on %s\n", input.c_str());
    return status == 0 ? 0 : 1;
}

// Prints into the file; the preview device makes it encapsulated.
int print(BandedPrintOut &printOut, const std::string &path, EPSIDevice *preview)
{
    PrintOutputFile file(String(path.c_str()));
    if (!file.stream()) return 1;
    GrPSDevice device;
    device.setSize(a4Width, a4Height);
    if (device.beginDocument(printOut.title(), file.stream(), preview) != 0) return 1;
    const int printed = preview ? printOut.printOnePage(device) : printOut.print(device);
    if (preview && printed == 0) printOut.drawPreview(*preview, device.boxInWorld(), device.zoom());
    device.endDocument(nullptr);
    if (file.close() != 0 || printed != 0) return 1;
    std::printf("%s: %d page(s)\n", path.c_str(), device.pageCount());
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    const std::string folder = argc > 1 ? argv[1] : ".";
    // The screen the figures are laid out on before they print: an image, as the window shows it.
    ScreenShapes shapes;
    const FontColor accented{FontSpec(String("Times"), FontBold, 14, 0), Color(0, 0, 0), Color(255, 255, 255)};
    const FontColor typewriter{FontSpec(String("Courier"), FontNormal, 12, 1), Color(0, 0, 0), Color(255, 255, 255)};
    shapes.build("Größe (Wert) für Führung à la carte", &accented, "a(b)\\ ) ( \\\\ % 100% ∑ €", &typewriter);
    GrPicture &picture = shapes.picture;

    int failures = 0;
    BandedPrintOut single(picture);
    single.setTitle("All shapes (one page)");
    single.setDoInfoBox(0);
    single.setLandscape(1);
    single.setAutoScale(1);
    failures += print(single, folder + "/postscript-allshapes-1x1.ps", nullptr);
    failures += render(folder + "/postscript-allshapes-1x1.ps", folder + "/postscript-allshapes-1x1.png", false);

    BandedPrintOut grid(picture);
    grid.setTitle("All shapes on 2 x 2 pages");
    grid.setLandscape(0);
    grid.setAutoScale(1);
    grid.setHorNumPages(2);
    grid.setVerNumPages(2);
    grid.setDoInfoBox(1);
    grid.setInfoBoxSize(60);
    grid.setInfoBoxLocation(PrintOut::Bottom);
    failures += print(grid, folder + "/postscript-allshapes-2x2.ps", nullptr);
    failures += render(folder + "/postscript-allshapes-2x2.ps", folder + "/postscript-allshapes-2x2-%d.png", false);

    BandedPrintOut encapsulated(picture);
    encapsulated.setTitle("All shapes, encapsulated");
    encapsulated.setDoInfoBox(0);
    encapsulated.setLandscape(0);
    encapsulated.setAutoScale(1);
    EPSIDevice preview;
    failures += print(encapsulated, folder + "/postscript-allshapes.eps", &preview);
    failures += render(folder + "/postscript-allshapes.eps", folder + "/postscript-allshapes-eps.png", false);
    if (!preview.image().save(QString::fromStdString(folder + "/postscript-allshapes-eps-preview.png"))) ++failures;

    if (ExceptionHandler::current()->count() > 0) {
        ExceptionHandler::current()->print();
        ++failures;
    }
    std::printf(failures == 0 ? "== done\n" : "== failed\n");
    return failures == 0 ? 0 : 1;
}
