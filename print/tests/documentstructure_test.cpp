/*
 * Prints pictures through PrintOut onto a GrPSDevice and examines the finished PostScript twice,
 * once as text and once by running Ghostscript on it. The fixture's print() sizes the device and
 * puts the print-out between beginDocument and endDocument, and checkPages then reads the page
 * comments line by line. One test spreads a picture over a hundred sheets with awkward labels on
 * each, the other compares the declared bounding box with the ink Ghostscript measures. The
 * documents are written to screenshots before each run, because the interpreter reads them from
 * there.
 */
#include "print/postscript/grpsdevice.h"
#include "print/printouts/printout.h"
#include "print/tests/psfixture.h"

#include "foundation/messages/exceptionhandler.h"
#include "graphics/objects/grpicture.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/grtext.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sstream>

namespace pim {
namespace {

// The conventions' page comments of a document: every "%%Page:" numbered in order, and their
// count in the trailer.
void checkPages(const std::string &document, int expected)
{
    std::istringstream lines(document);
    // Starts at -1 so that a trailer without a page count can't match an expected number.
    int pages = 0, trailerPages = -1;
    bool inTrailer = false;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), GrPSDevice::maxLineLength);
        int label = 0, ordinal = 0;
        // In the format "%%%%" stands for two literal percent signs. Both numbers have to be read,
        // so "%%Pages:" and "%%PageOrientation:" lines don't count as pages.
        if (std::sscanf(line.c_str(), "%%%%Page: %d %d", &label, &ordinal) == 2) {
            ++pages;
            EXPECT_EQ(ordinal, pages);
        }
        if (line == "%%Trailer") inTrailer = true;
        // The header has a "%%Pages:" line too, so only what follows "%%Trailer" is read for the
        // count.
        if (inTrailer) std::sscanf(line.c_str(), "%%%%Pages: %d", &trailerPages);
    }
    EXPECT_EQ(pages, expected);
    EXPECT_EQ(trailerPages, expected);
}

class DocumentStructureTest : public ::testing::Test {
protected:
    // Messages are kept in a handler shared by the tests, so each test clears its own before the
    // next one starts.
    ~DocumentStructureTest() override { ExceptionHandler::current()->clear(); }

    // The picture printed by a print-out with an info box of hostile texts on every page.
    std::string print(PrintOut &printOut, const char *title)
    {
        GrPSDevice device;
        device.setSize(594.72f, 841.68f);
        return pstest::written([&](std::FILE *out) {
            // A failed ASSERT leaves only this lambda. The document written so far is still
            // returned to the test.
            ASSERT_EQ(device.beginDocument(title, out, nullptr), 0);
            EXPECT_EQ(printOut.print(device), 0);
            device.endDocument(nullptr);
        });
    }
};

class HostileBox : public PrintOut {
public:
    void printInfoBox(GrDevice &device) override
    {
        const FontSpec font("Helvetica", 0, 10, 0);
        float x = 30;
        // Unbalanced parentheses and backslashes would end or swallow a PostScript string if
        // written as they are. The last label holds an accented letter and the euro sign in UTF-8.
        for (const char *label : {"(", ")", "\\", "((", "\\)", "\xC3\xA9\xE2\x82\xAC"}) {
            String text(label);
            device.drawString(FPoint(x, 820), SubString(text, Range(0, int(text.length()))), font, Color(0, 0, 0),
                              Color(255, 255, 255));
            x += 30;
        }
        // Far longer than a line may be, so the device has to split it.
        String longLabel(std::string(10000, 'w').c_str());
        device.drawString(FPoint(30, 835), SubString(longLabel, Range(0, int(longLabel.length()))), font,
                          Color(0, 0, 0), Color(255, 255, 255));
    }
};

TEST_F(DocumentStructureTest, AHundredPagesOfHostileLabelsReadCleanly)
{
    QDir().mkpath("screenshots");
    GrPicture picture;
    // At scale 1 the shape needs ten sheets across and ten down, which makes the hundred pages
    // checked below. Automatic scaling therefore has to be off.
    GrRectangle shape(&picture, FPoint(0, 0), 10 * 554.72f, 10 * 761.68f);
    shape.show();
    HostileBox printOut;
    printOut.setPicture(&picture);
    printOut.setLandscape(0);
    printOut.setAutoScale(0);
    printOut.setScale(1.0f);
    printOut.setDoInfoBox(1);
    printOut.setInfoBoxSize(60);
    // A line break copied from the title would start a stray line in the header.
    const std::string document = print(printOut, "Title\nwith (line) breaks\r\\");
    checkPages(document, 100);
    EXPECT_EQ(document.find("%%BoundingBox: 0"), std::string::npos);
    pstest::writeFile("screenshots/postscript-hostile.ps", document);
    std::string output;
    EXPECT_EQ(
        pstest::run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage screenshots/postscript-hostile.ps", &output), 0);
    // With -q a clean run prints nothing, so any text here is a complaint from the interpreter.
    EXPECT_EQ(output, "");
}

TEST_F(DocumentStructureTest, OnePageDeclaresTheBoxTheInterpreterInks)
{
    GrPicture picture;
    GrRectangle shape(&picture, FPoint(40, 50), 200, 120);
    const Pen pen(0, 1, Color(0, 0, 0));
    shape.setPen(&pen);
    shape.show();
    for (int landscape : {0, 1}) {
        SCOPED_TRACE(landscape);
        PrintOut printOut;
        printOut.setPicture(&picture);
        printOut.setLandscape(landscape);
        printOut.setAutoScale(1);
        printOut.setDoInfoBox(0);
        const std::string document = print(printOut, "One page");
        checkPages(document, 1);
        int declared[4] = {}, inked[4] = {};
        // Adding 10 steps over "%%Trailer" and its newline, so that the scan begins at the box.
        // The search goes by the trailer because the header has a box line without numbers.
        ASSERT_EQ(std::sscanf(document.c_str() + document.find("%%Trailer\n%%BoundingBox: ") + 10,
                              "%%%%BoundingBox: %d %d %d %d", &declared[0], &declared[1], &declared[2], &declared[3]),
                  4);
        pstest::writeFile("screenshots/postscript-onepage.ps", document);
        std::string output;
        // The bbox device makes no image; it reports the smallest box that holds the ink.
        EXPECT_EQ(
            pstest::run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox screenshots/postscript-onepage.ps", &output), 0);
        ASSERT_EQ(std::sscanf(output.c_str() + output.find("%%BoundingBox: "), "%%%%BoundingBox: %d %d %d %d",
                              &inked[0], &inked[1], &inked[2], &inked[3]),
                  4)
            << output;
        // One point of leeway per edge, since both boxes are rounded to whole points.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(declared[i], inked[i], 1) << i << " " << output;
    }
}

}  // namespace
}  // namespace pim
