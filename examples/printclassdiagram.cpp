// Starts the test peer with a small repository and prints its class diagram "classes" (three
// classes, two of them with their definition matrices in the system version "ledger", and two
// associations) through a class diagram print-out: on 2 x 1 pages with an info box onto a
// PostScript device into a PostScript file, and exported by a printer as EPSI into an EPS file.
// Ghostscript renders both into PNG files beside them, to look at.
//
//     printclassdiagram <output folder>
//
// Exit status 0 when every step succeeded, 1 otherwise, with the messages raised.

#include "examples/peerbroker.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "graphics/attributes/pen.h"
#include "graphics/devices/displayplatform.h"
#include "print/printouts/cadprintout.h"
#include "print/postscript/grpsdevice.h"
#include "print/printer/msprinter.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace pim;

namespace {

// The print-out with a band at the foot of every page: a rule, the title and the page number.
class BandedClassDiagram : public CADPrintOut {
public:
    void printInfoBox(GrDevice &device) override
    {
        const float top = device.height() - infoBoxSize() + 10;
        device.drawLine(FPoint(margin(), top), FPoint(device.width() - margin(), top), Pen(0, 1, Color(0, 0, 0)));
        const std::string text = std::string(title().view()) + " - page " + std::to_string(currentPageNo()) + " of " +
                                 std::to_string(horNumPages() * verNumPages());
        String line(text.c_str());
        device.drawString(FPoint(margin(), top + 20), SubString(line, Range(0, int(line.length()))),
                          FontSpec(String("Times"), FontItalics, 12, 0), Color(0, 0, 0), Color(255, 255, 255));
    }
};

int run(const std::string &command)
{
    const int status = std::system(command.c_str());
    if (status != 0) std::fprintf(stderr, "printclassdiagram: failed: %s\n", command.c_str());
    return status == 0 ? 0 : 1;
}

// The print-out of the stored class diagram, its matrices looked up in "ledger".
void chooseDiagram(CADPrintOut &printOut, const char *title)
{
    printOut.setDiagram(Graph(peerId("Graph", 200)));
    printOut.setConfigVersion(ConfigVersion(peerId("ConfigVersion", 8)));
    printOut.setSystemVersion(SystemVersion(peerId("SystemVersion", 15)));
    printOut.setTitle(title);
}

// 2 x 1 pages onto a PostScript device, written into the file.
int printPages(const std::string &path)
{
    BandedClassDiagram pages;
    chooseDiagram(pages, "Class diagram on 2 x 1 pages");
    pages.setLandscape(0);
    // Twice the size: the diagram then spans two pages across and one down.
    pages.setAutoScale(0);
    pages.setScale(2.0f);
    pages.setDoInfoBox(1);
    pages.setInfoBoxSize(60);
    pages.setInfoBoxLocation(PrintOut::Bottom);
    std::FILE *file = std::fopen(path.c_str(), "w");
    if (!file) return 1;
    GrPSDevice device;
    device.setSize(8.26f * 72.0f, 11.69f * 72.0f);
    int failures = 0;
    if (pages.prepare(device) != 0 || device.beginDocument(pages.title(), file, nullptr) != 0) {
        ++failures;
    } else {
        if (pages.print(device) != 0 || pages.horNumPages() != 2 || pages.verNumPages() != 1) ++failures;
        device.endDocument(nullptr);
    }
    if (std::fclose(file) != 0 || device.failed()) ++failures;
    return failures;
}

int exportEncapsulated(const std::string &path)
{
    CADPrintOut whole;
    chooseDiagram(whole, "Class diagram, exported");
    whole.setLandscape(0);
    whole.setAutoScale(1);
    whole.setDoInfoBox(0);
    MsPrinter printer;
    return printer.printEncapsulated(whole, whole.title(), PathName(path.c_str()), MsPrinter::EPSI) == 0 ? 0 : 1;
}

int work(const std::string &folder)
{
    const std::string base = folder + "/print-classdiagram";
    int failures = printPages(base + ".ps");
    failures +=
        run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r72 -sOutputFile=" + base + "-ps-%d.png " + base + ".ps");
    failures += exportEncapsulated(base + ".eps");
    failures += run("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r72 -sOutputFile=" + base +
                    "-eps.png " + base + ".eps");
    return failures;
}

}  // namespace

int main(int argc, char **argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    std::filesystem::create_directories(folder);
    useOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    // The class diagram's collection takes its level from the client context: none here.
    Q5Environment::current()->set("Q5_levelpath_ids", "", Q5Var::PW);
    int failures = 1;
    {
        const PeerBroker broker(argv[0], PIM_PEER, {PIM_SCENARIO, "--limit=600"});
        if (broker.opened()) failures = work(folder);
    }
    if (ExceptionHandler::current()->count() > 0) {
        ExceptionHandler::current()->print();
        ++failures;
    }
    std::printf(failures == 0 ? "== done\n" : "== failed\n");
    return failures == 0 ? 0 : 1;
}
