/*
 * Runs print jobs into files and exports through MsPrinter, then reads the results back, partly
 * with Ghostscript, emf2svg-conv, wmf2gd and epstool. The fixture gives each test a folder of its
 * own, a printer catalogue made current for the process, a picture with one rectangle, a print-out
 * of it and a printer set to a page near A4. A job goes through openFile, print and close in that
 * order, and its file is looked at after close. Failures are checked by the return value, the last
 * message number and what is left on disk.
 */
#include "print/printer/msprinter.h"

#include "foundation/messages/exceptionhandler.h"
#include "graphics/objects/grpicture.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/devices/grwdevice.h"
#include "gui/choosers/printercatalog.h"
#include "print/printmessages.h"
#include "print/printouts/printout.h"
#include "print/tests/psfixture.h"
#include "print/printer/winprintdevice.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace pim {
namespace msprinter_test {

using namespace printmessages;

// Sizes are in inches. The fixture asks for a width of 8.26, not 8.27, so its jobs also depend on
// a match that allows a small difference.
const PaperDescription a4{"A4", 8.27, 11.69};
const PaperDescription letter{"Letter", 8.5, 11};

class PicturePrintOut : public PrintOut {
public:
    // With fail set, the comma expression raises noPicture for its effect and yields -1, so a test
    // can make preparation fail while the picture is still set.
    int prepare(PrintDevice &device) override { return fail ? (raiseError(noPicture), -1) : PrintOut::prepare(device); }
    bool fail = false;
};

// Reads in binary mode, as the metafiles and PDFs are compared byte for byte. A file that cannot
// be opened gives an empty string.
std::string contents(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives 0 when nothing has been raised. Otherwise it is the newest message, which may come from an
// earlier step if the latest call raised none.
int lastMessage()
{
    ExceptionHandler *handler = ExceptionHandler::current();
    return handler->count() == 0 ? 0 : handler->at(handler->count() - 1).number();
}

class MsPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        folder = "/tmp/printer/msprinter-" + std::to_string(::getpid());
        QDir().mkpath(QString::fromStdString(folder));
        // The current paper of "office" is Letter while the page set below is A4, so a job that
        // took the current paper instead of matching the size would get the wrong one.
        useCatalog(
            {{.name = "office", .papers = {a4, letter}, .currentPaper = "Letter"}, {.name = "a4only", .papers = {a4}}});
        shape = std::make_unique<GrRectangle>(&picture, FPoint(30, 40), 200, 100);
        shape->setPen(&ink);
        shape->show();
        printOut.setPicture(&picture);
        printOut.setAutoScale(1);
        printer.setPrinterName("office");
        printer.setPageWidth(8.26f);
        printer.setPageHeight(11.69f);
    }

    void TearDown() override
    {
        // The current catalogue is a raw pointer to one the fixture owns, so it is cleared before
        // the members are destroyed.
        PrinterCatalog::setCurrent(nullptr);
        QDir(QString::fromStdString(folder)).removeRecursively();
    }

    // The fixture owns the catalogue, and replacing it destroys the one before, so the new one has
    // to be made current at once.
    void useCatalog(std::vector<PrinterDescription> printers)
    {
        catalog = std::make_unique<ListedPrinterCatalog>(std::move(printers));
        PrinterCatalog::setCurrent(catalog.get());
    }

    std::string file(const char *name) const { return folder + "/" + name; }

    std::string folder;
    // Members are destroyed in reverse order: the printer, print-out and shape go before the
    // picture and the pen whose addresses they were given. Keep ink and picture declared ahead of
    // them.
    Pen ink{0, 1, Color(0, 0, 0)};
    std::unique_ptr<ListedPrinterCatalog> catalog;
    GrPicture picture;
    std::unique_ptr<GrRectangle> shape;
    PicturePrintOut printOut;
    MsPrinter printer;
};

// The result is what openFile returns. The message is compared only when that is not 0, and the
// paper only when it is, hence the null paper in the failing cases.
struct PaperCase {
    const char *name;
    std::vector<PrinterDescription> printers;
    const char *printer;
    float width, height;
    int result;
    int message;
    const char *paper;
};

TEST_F(MsPrinterTest, AJobTakesThePaperOfItsPageSize)
{
    // A width of 8.26 fits the second paper exactly and the first within 0.01, yet "A4 first" is
    // expected: the order of the list decides, not the nearest size.
    const PrinterDescription twoA4{.name = "twice", .papers = {{"A4 first", 8.27, 11.69}, {"A4 second", 8.26, 11.69}}};
    const PaperCase cases[] = {
        {"A4 on A4", {{.name = "p", .papers = {letter, a4}}}, "p", 8.26f, 11.69f, 0, 0, "A4"},
        {"Letter on A4 only", {{.name = "p", .papers = {a4}}}, "p", 8.5f, 11.0f, -1, noMatchingPaper, nullptr},
        {"two matches", {twoA4}, "twice", 8.26f, 11.69f, 0, 0, "A4 first"},
        {"no papers", {{.name = "p"}}, "p", 8.26f, 11.69f, -1, paperRefused, nullptr},
        {"unlisted", {{.name = "p", .papers = {a4}}}, "q", 8.26f, 11.69f, -1, printerUnusable, nullptr},
        {"no name, no default", {}, "", 8.26f, 11.69f, -1, noPrinter, nullptr},
    };
    for (const PaperCase &test : cases) {
        SCOPED_TRACE(test.name);
        useCatalog(test.printers);
        printer.setPrinterName(test.printer);
        printer.setPageWidth(test.width);
        printer.setPageHeight(test.height);
        EXPECT_EQ(printer.openFile("t", PathName(file("job.pdf").c_str())), test.result);
        if (test.result == 0) {
            ASSERT_NE(printer.openDevice(), nullptr);
            EXPECT_EQ(printer.openDevice()->paper()->name, String(test.paper));
        } else {
            // A failed openFile leaves no device behind, and close below still returns 0.
            EXPECT_EQ(printer.openDevice(), nullptr);
            EXPECT_EQ(lastMessage(), test.message);
        }
        EXPECT_EQ(printer.close(), 0);
        // The file exists after close exactly when openFile succeeded, even though no page was
        // printed. It is then removed so that the next case does not find it.
        EXPECT_EQ(access(file("job.pdf").c_str(), F_OK) == 0, test.result == 0);
        ::unlink(file("job.pdf").c_str());
    }
}

TEST_F(MsPrinterTest, AnUntitledJobIsNamedSoAndTurnsItsPagesKeepingThePortraitSize)
{
    ASSERT_EQ(printer.openFile("", PathName(file("untitled.pdf").c_str())), 0);
    WinPrintDevice &device = *printer.openDevice();
    EXPECT_EQ(device.jobName(), QStringLiteral("<untitled>"));
    // Turning the page does not swap the sizes: 8.27 by 11.69 inches at 72 points an inch stay
    // about 595 wide and 842 high.
    device.setLandscape(1);
    EXPECT_NEAR(device.width(), 595, 1);
    EXPECT_NEAR(device.height(), 842, 1);
    EXPECT_EQ(printer.close(), 0);
}

TEST_F(MsPrinterTest, AJobIntoAFileIsAPdfThatGhostscriptRenders)
{
    printOut.setHorNumPages(2);
    // Parentheses and the backslash have a meaning inside PDF strings, so a title with them would
    // break the file if written unescaped.
    ASSERT_EQ(printer.openFile("Two (pages) \\ here", PathName(file("two.pdf").c_str())), 0);
    EXPECT_EQ(printer.print(printOut), 0);
    EXPECT_EQ(printer.close(), 0);
    EXPECT_EQ(contents(file("two.pdf")).substr(0, 5), "%PDF-");
    std::string output;
    EXPECT_EQ(pstest::run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r36 -sOutputFile=" + folder +
                              "/page-%d.png " + file("two.pdf"),
                          &output),
              0)
        << output;
    EXPECT_EQ(access((folder + "/page-2.png").c_str(), F_OK), 0) << "two pages";

    // A hundred pages into a file.
    printOut.setHorNumPages(10);
    printOut.setVerNumPages(10);
    ASSERT_EQ(printer.openFile("hundred", PathName(file("hundred.pdf").c_str())), 0);
    EXPECT_EQ(printer.print(printOut), 0);
    EXPECT_EQ(printer.close(), 0);
    // Ghostscript opens the PDF, prints its page count and quits without rendering a page.
    EXPECT_EQ(pstest::run("gs -q -dSAFER -dNODISPLAY -dNOSAFER -c '(" + file("hundred.pdf") +
                              ") (r) file runpdfbegin pdfpagecount = quit'",
                          &output),
              0)
        << output;
    // atoi stops at the first character that is no digit, so the count has to come first in the
    // output.
    EXPECT_EQ(std::atoi(output.c_str()), 100) << output;
}

// The default printer's name is the queue whose current paper is widest in the printer's pixels,
// wider than the screen; found once.
TEST_F(MsPrinterTest, TheDefaultPrinterNameIsTheWidestPaperOnce)
{
    const PaperDescription a3{"A3", 11.69, 16.54};
    // Two queues tie at 11.69 inches and the earlier one wins. The A4 queue comes first but is
    // narrower, so the first place alone is not enough.
    useCatalog({{.name = "a4", .papers = {a4}, .currentPaper = "A4"},
                {.name = "a3", .papers = {a4, a3}, .currentPaper = "A3"},
                {.name = "also a3", .papers = {a3}, .currentPaper = "A3"}});
    EXPECT_EQ(MsPrinter::defaultPrinterName(), String("a3"));
    // This catalogue alone would give "a4". The name found first is kept for the process, so a
    // call made earlier in the same run would change what this test sees.
    useCatalog({{.name = "a4", .papers = {a4}, .currentPaper = "A4"}});
    EXPECT_EQ(MsPrinter::defaultPrinterName(), String("a3"));
}

// The box of the ink in an image.
QRect inkBox(const QImage &image)
{
    // Starts as a null rectangle, which a union ignores, so the first dark pixel sets the box. An
    // image without ink gives an empty one, which the caller has to check.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pstest::dark(image, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// At scale 1 one point of the page is one pixel of the window: the page rendered at 72 dpi is
// the window's picture, moved to its place on the page.
TEST_F(MsPrinterTest, AJobIntoAFileDrawsAsTheWindowDoes)
{
    GrRectangle second(&picture, FPoint(250, 60), 40, 150);
    GrRectangle third(&picture, FPoint(60, 160), 120, 30);
    second.setPen(&ink);
    third.setPen(&ink);
    second.show();
    third.show();
    QImage window(400, 300, QImage::Format_RGB32);
    window.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&window);
        GrWDevice device;
        device.setDC(&painter);
        device.initDC();
        picture.setDevice(&device);
        picture.draw(picture.boundingBox());
        // The device lives only in this block, so the picture must let go of it before the block
        // ends.
        picture.setDevice(nullptr);
    }
    printOut.setAutoScale(0);
    printOut.setScale(1);
    printOut.setLandscape(0);
    ASSERT_EQ(printer.openFile("window", PathName(file("window.pdf").c_str())), 0);
    EXPECT_EQ(printer.print(printOut), 0);
    EXPECT_EQ(printer.close(), 0);
    // At 72 dpi an A4 page is 595 by 842 pixels, one for each point.
    pstest::ghostscript(file("window.pdf"), folder + "/window.png", 595, 842);
    const QImage page(QString::fromStdString(folder + "/window.png"));
    ASSERT_FALSE(page.isNull());
    const QRect drawn = inkBox(window), printed = inkBox(page);
    ASSERT_FALSE(drawn.isEmpty());
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_NEAR(printed.width(), drawn.width(), 1);
    EXPECT_NEAR(printed.height(), drawn.height(), 1);
    // Cuts a window-sized piece out of the page so that both ink boxes start at the same pixel.
    // With window ink at (30, 40) and page ink at (100, 120), the piece would start at (70, 80).
    QImage moved = page.copy(QRect(printed.topLeft() - drawn.topLeft(), window.size()));
    std::string where;
    // This way round finds ink the page lacks; the swapped call below finds ink the window does
    // not have.
    EXPECT_EQ(pstest::strayPixels(window, moved, {}, &where), 0) << where;
    where.clear();
    EXPECT_EQ(pstest::strayPixels(moved, window, {}, &where), 0) << where;
}

TEST_F(MsPrinterTest, FailedJobsLeaveNoJobAndTheTargetAsItWas)
{
    printer.setPrinterName("nowhere");
    EXPECT_EQ(printer.openPrinter("t"), -1);
    EXPECT_EQ(lastMessage(), printerUnusable);
    EXPECT_EQ(printer.openDevice(), nullptr);
    EXPECT_EQ(printer.close(), 0);

    // A target below a plain file: nothing is written anywhere.
    printer.setPrinterName("office");
    // A plain file cannot serve as a folder, so no output can be created at "plain/below".
    pstest::writeFile(file("plain"), "kept");
    for (int format : {MsPrinter::NONE, MsPrinter::EPSI, MsPrinter::WMF, MsPrinter::EMF}) {
        EXPECT_EQ(printer.printEncapsulated(printOut, "t", PathName(file("plain/below").c_str()), format), -1);
        EXPECT_EQ(lastMessage(), outputFailed) << format;
    }
    EXPECT_EQ(contents(file("plain")), "kept");

    // A print-out that cannot be prepared replaces nothing.
    printOut.fail = true;
    // The target still holds its old text after the failure, so it must not be emptied before the
    // print-out has been prepared.
    for (int format : {MsPrinter::NONE, MsPrinter::EPSI, MsPrinter::WMF, MsPrinter::EMF}) {
        EXPECT_EQ(printer.printEncapsulated(printOut, "t", PathName(file("plain").c_str()), format), -1) << format;
        EXPECT_EQ(contents(file("plain")), "kept") << format;
    }

    // The print-out is still set to fail, yet the last message is badEncapsulation and not
    // noPicture: these formats are refused whatever the print-out would do.
    for (int format : {MsPrinter::TIFF, MsPrinter::ILEAF, MsPrinter::FMAKER}) {
        EXPECT_EQ(printer.printEncapsulated(printOut, "t", PathName(file("x").c_str()), format), -1);
        EXPECT_EQ(lastMessage(), badEncapsulation);
    }
}

TEST_F(MsPrinterTest, APrinterDeletedWithItsJobOpenWritesNothing)
{
    {
        // The job is printed but never closed; leaving the block destroys the printer with the job
        // open.
        MsPrinter doomed;
        doomed.setPrinterName("office");
        ASSERT_EQ(doomed.openFile("t", PathName(file("aborted.pdf").c_str())), 0);
        EXPECT_EQ(doomed.print(printOut), 0);
    }
    EXPECT_NE(access(file("aborted.pdf").c_str(), F_OK), 0);
    // Hidden entries are counted too, so a temporary file left beside the target would also fail
    // the test.
    EXPECT_EQ(
        QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
        0);
}

TEST_F(MsPrinterTest, TheDefaultPrinterGivesItsNameAndCurrentPaper)
{
    printer.setPrinterName("");
    printer.useDefaultPrinter();
    EXPECT_EQ(printer.printerName(), String("office"));
    // Letter, the current paper of "office", replaces the 8.26 from SetUp.
    EXPECT_FLOAT_EQ(printer.pageWidth(), 8.5f);
    // "Tabloid" is not among the queue's papers, so there is no size to take: the name changes and
    // the width stays.
    useCatalog({{.name = "odd", .papers = {a4}, .currentPaper = "Tabloid"}});
    printer.useDefaultPrinter();
    EXPECT_EQ(printer.printerName(), String("odd"));
    EXPECT_FLOAT_EQ(printer.pageWidth(), 8.5f);  // kept
    useCatalog({});
    printer.useDefaultPrinter();
    EXPECT_TRUE(printer.printerName().isEmpty());
}

TEST_F(MsPrinterTest, ExportsAreMetafilesOfThePicture)
{
    EXPECT_EQ(printer.printEncapsulated(printOut, "t", PathName(file("p.emf").c_str()), MsPrinter::EMF), 0);
    EXPECT_EQ(printer.printEncapsulated(printOut, "t", PathName(file("p.wmf").c_str()), MsPrinter::WMF), 0);
    EXPECT_EQ(printer.printEncapsulated(printOut, "t", PathName(file("p.eps").c_str()), MsPrinter::EPSI), 0);
    const std::string emf = contents(file("p.emf"));
    // Stops a short file here, as substr throws when its start lies past the end.
    ASSERT_GT(emf.size(), 100u);
    EXPECT_EQ(emf.substr(40, 4), " EMF");
    // The placeable header's key 0x9AC6CDD7, lowest byte first.
    EXPECT_EQ(contents(file("p.wmf")).substr(0, 4), "\xD7\xCD\xC6\x9A");
    EXPECT_EQ(contents(file("p.eps")).substr(0, 4), "%!PS");
    std::string output;
    EXPECT_EQ(pstest::run("emf2svg-conv -i " + file("p.emf") + " -o " + file("p.svg"), &output), 0) << output;
    EXPECT_EQ(pstest::run("wmf2gd -o " + file("p.png") + " " + file("p.wmf"), &output), 0) << output;
    EXPECT_EQ(pstest::run("epstool --test-eps " + file("p.eps"), &output), 0) << output;

    // Nothing drawn: the inch-square empty metafile.
    shape->hide();
    GrPicture empty;
    printOut.setPicture(&empty);
    EXPECT_EQ(printer.printEncapsulated(printOut, "t", PathName(file("e.wmf").c_str()), MsPrinter::WMF), 0);
    const std::string wmf = contents(file("e.wmf"));
    // The right edge of the box, a 16-bit number with its low byte first: 0xE7 + 0x03 * 256 = 231
    // + 768 = 999, an inch in thousandths less one.
    EXPECT_EQ(std::uint8_t(wmf[10]) | std::uint8_t(wmf[11]) << 8, 999);
    // An empty picture exports, but no picture at all is an error that leaves no file. Clearing it
    // also drops the pointer to the local picture, which goes before the print-out does.
    printOut.clearPicture();
    EXPECT_EQ(printer.printEncapsulated(printOut, "t", PathName(file("none.emf").c_str()), MsPrinter::EMF), -1);
    EXPECT_NE(access(file("none.emf").c_str(), F_OK), 0);
}

}  // namespace msprinter_test
}  // namespace pim
