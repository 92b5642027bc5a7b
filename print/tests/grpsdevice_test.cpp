/*
 * Drives GrPSDevice call by call and compares the PostScript it writes with expected text, while
 * Ghostscript shows that the text can be read and puts its ink in the right place. The fixture's
 * document() frames a drawing between beginDocument and endDocument, stores the result and renders
 * it; afterProlog then cuts the long prolog away so that only the page sections are compared.
 * PrologTest exchanges the folders in which the prolog is looked up, to make beginDocument fail.
 * The closing test draws one picture on the window device and on paper and compares the pixels.
 */
#include "print/postscript/grpsdevice.h"
#include "print/printmessages.h"
#include "print/postscript/printoutputfile.h"
#include "print/tests/psfixture.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5_pathname.h"
#include "graphics/geometry/fangle.h"
#include "graphics/devices/grwdevice.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

namespace pim {
namespace {

using namespace printmessages;
using pstest::written;

const Color black(0, 0, 0);
const Color white(255, 255, 255);

// The non-const reference keeps a temporary from being passed, so callers hold a named String for
// as long as they use the SubString.
SubString whole(String &text)
{
    return SubString(text, Range(0, int(text.length())));
}

// Each point is allocated on its own and belongs to the caller, who gives the list to deletePoints
// after drawing.
VtList<FPoint> points(std::initializer_list<FPoint> list)
{
    VtList<FPoint> made;
    for (const FPoint &point : list) made.append(new FPoint(point));
    return made;
}

// Leaves the list full of dangling pointers, so it has to be the last use of the list.
void deletePoints(VtList<FPoint> &list)
{
    for (FPoint *point : list) delete point;
}

// The page sections of a document: what follows the prolog.
std::string afterProlog(const std::string &document)
{
    const std::size_t at = document.find("%%EndProlog\n");
    // The marker with its newline is 12 characters long. If it is missing, the empty result makes
    // the searches in the tests fail.
    return at == std::string::npos ? std::string() : document.substr(at + 12);
}

class GrPSDeviceTest : public ::testing::Test {
protected:
    ~GrPSDeviceTest() override { ExceptionHandler::current()->clear(); }

    // The document the drawing makes, also rendered by the interpreter into the screenshots
    // (postscript-<test>-<page>.png), which must read it without an error.
    std::string document(const std::function<void(GrPSDevice &)> &draw, const char *title = "Golden")
    {
        const std::string text = written([&](std::FILE *out) {
            EXPECT_EQ(device.beginDocument(title, out, nullptr), 0);
            draw(device);
            device.endDocument(nullptr);
        });
        QDir().mkpath("screenshots");
        // The counter keeps apart the files of a test that makes several documents; the box test
        // below writes numbers 1 to 6.
        const std::string name = std::string("screenshots/postscript-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                                 std::to_string(++rendered);
        pstest::writeFile(name + ".ps", text);
        // Ghostscript replaces "%d" with the page number, so each page gets its own image.
        const std::string messages = pstest::ghostscript(name + ".ps", name + "-%d.png", 595, 842);
        EXPECT_EQ(messages.find("Error"), std::string::npos) << messages;
        return text;
    }

    int rendered = 0;

    // Shared by all documents of a test, so size, zoom and origin carry over from one to the next
    // unless they are set again.
    GrPSDevice device;
};

TEST_F(GrPSDeviceTest, TheHeaderNamesTheDocumentAndTheProlog)
{
    // The line break and the tab both have to become blanks, or the title would spill onto a
    // second header line.
    const std::string text = document([](GrPSDevice &) {}, "A title\nwith\ttwo lines");
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "%!PS-Adobe-3.0");
    std::getline(lines, line);
    EXPECT_EQ(line, "%%BoundingBox: (atend)");
    std::getline(lines, line);
    // Only the beginning is compared here and for the creation date, as the rest of the line can
    // vary.
    EXPECT_EQ(line.rfind("%%Creator: ", 0), 0u);
    std::getline(lines, line);
    EXPECT_EQ(line, "%%Title: A title with two lines");
    std::getline(lines, line);
    EXPECT_EQ(line.rfind("%%CreationDate: ", 0), 0u);
    std::getline(lines, line);
    EXPECT_EQ(line, "%%Pages: (atend)");
    std::getline(lines, line);
    EXPECT_EQ(line, "%%EndComments");
    std::getline(lines, line);
    EXPECT_EQ(line, "%%BeginProlog");
    EXPECT_NE(text.find("/selectEncodedScaledFont {"), std::string::npos);
    EXPECT_NE(text.find("\n/ISOLATIN1 256 array def\n"), std::string::npos);
    // A document without pages still gets its trailer, with a count of 0 and no box.
    EXPECT_EQ(afterProlog(text), "%%Trailer\n%%Pages: 0\n%%EOF\n");
}

TEST_F(GrPSDeviceTest, PagesWriteOnlyTheStateThatChanged)
{
    const std::string text = document([](GrPSDevice &ps) {
        ps.beginPage();
        // The first drawing on a page writes width, dash and grey in full. Width 0 comes out as 1,
        // and 40.25 as 40.2 with its single decimal.
        ps.drawLine(FPoint(10, 20), FPoint(30, 40.25f), Pen(0, 0, black));
        // Red is written as black, the same grey as before, and the width is 1 again. Only the
        // line itself is added.
        ps.drawLine(FPoint(1, 2), FPoint(3, 4), Pen(0, 1, Color("red")));
        ps.drawRectangle(FRectangle(FPoint(5, 6), 7, 8), Pen(2, 3, white));
        // The white brush needs the grey the white pen has just set, so no setgray comes before
        // the fill.
        ps.fillRectangle(FRectangle(FPoint(-1, -2), 3, 4), Brush(0, white));
        // The width stays at 3 from the rectangle; only the dash and the grey differ and are
        // written.
        ps.drawPoint(FPoint(1, 1), Pen(1, 3, black));
        ps.endPage();
        // The restore at the end of page 1 discards the interpreter's state, so the device has to
        // forget it too and write width, dash and grey again.
        ps.beginPage();
        // Zoom and both origins end up in one matrix, written before the next drawing. Page 1 left
        // them alone and has no concat at all.
        ps.setZoom(2.0f);
        ps.setOriginX(10.0f);
        ps.setOriginY(-5.0f);
        // An empty list still sets the pen and writes an empty array with its call.
        ps.drawSegments(VtList<FLineSegment>(), Pen(1, 1, black));
        ps.clipRectangle(FRectangle(FPoint(0, 0), 100, 50));
        ps.undoClip();
        ps.endPage();
    });
    EXPECT_EQ(afterProlog(text), "%%Page: 1 1\n%%PageOrientation: Portrait\n%%BeginPageSetup\n"
                                 "/falcrestSaveObj save def\n/startMatrix matrix currentmatrix def\n%%EndPageSetup\n"
                                 "1 setlinewidth\n[] 0 setdash\n0 setgray\n10.0 20.0 30.0 40.2 DrawLine\n"
                                 "1.0 2.0 3.0 4.0 DrawLine\n"
                                 "3 setlinewidth\n1 setgray\n5.0 6.0 7.0 8.0 DrawRectangle\n"
                                 "-1.0 -2.0 3.0 4.0 FillRectangle\n"
                                 "[3] 0 setdash\n0 setgray\n1.0 1.0 DrawPoint\n"
                                 "falcrestSaveObj restore\nshowpage\n"
                                 "%%Page: 2 2\n%%PageOrientation: Portrait\n%%BeginPageSetup\n"
                                 "/falcrestSaveObj save def\n/startMatrix matrix currentmatrix def\n%%EndPageSetup\n"
                                 "startMatrix setmatrix\n[ 2 0 0 -2 -10.0 -4.0 ] concat\n"
                                 "1 setlinewidth\n[3] 0 setdash\n0 setgray\n[\n] 0 DrawSegments\n"
                                 "0.0 0.0 100.0 50.0 ClipRectangle\nundo_clip\n"
                                 "falcrestSaveObj restore\nshowpage\n"
                                 "%%Trailer\n%%Pages: 2\n%%EOF\n");
}

struct BoxCase {
    const char *name;
    int landscape;
    std::function<void(GrPSDevice &)> draw;
    // The four edges as the trailer has to print them: left, bottom, right, top.
    const char *box;
};

// A document of one page ends with the picture's box in points, grown to hold whatever the page
// drew beyond it (the outer half of an outline included), each edge rounded outward: the
// interpreter lays down no ink outside it.
TEST_F(GrPSDeviceTest, OnePageEndsWithABoxThatHoldsEverythingItDrew)
{
    const FRectangle picture(FPoint(10, 20), 100, 50);  // at zoom 1: x 10 .. 110, y 771.68 .. 821.68
    // At zoom 0.5 and origin -20, -30 the picture runs from x 20 + 5 = 25 to 20 + 55 = 75 and from
    // y 841.68 - 30 - 35 = 776.68 to 801.68, which rounds outward to 25 776 75 802. Turned, x and
    // y change places: the picture covers 40 to 65 by 25 to 75, and the point at 30, 20 pulls the
    // lower left corner out to 29 19.
    const BoxCase cases[] = {
        {"nothing drawn: the picture's box", 0, [](GrPSDevice &) {}, "25 776 75 802"},
        {"a point beyond it, turned", 1, [](GrPSDevice &ps) { ps.drawPoint(FPoint(0, 0), Pen()); }, "29 19 65 75"},
        {"a thick outline on its edge", 0,
         [&](GrPSDevice &ps) {
             ps.setZoom(1), ps.setOriginX(0), ps.setOriginY(0);
             // Half the outline's width of 3 lies outside: 10 - 1.5 = 8.5 becomes 8, and 821.68 +
             // 1.5 = 823.18 becomes 824.
             ps.drawRectangle(picture, Pen(0, 3, black));
         },
         "8 770 112 824"},
        {"an info box rule at the sheet's top edge", 0,
         [&](GrPSDevice &ps) {
             ps.setZoom(1), ps.setOriginX(0), ps.setOriginY(0);
             // The rule's outer half passes the sheet's edge, 841.68 + 0.5 = 842.18, which gives
             // 843. The box isn't cut to the sheet, hence also the -1 on the left.
             ps.drawLine(FPoint(0, 0), FPoint(594.72f, 0), Pen());
             ps.drawRectangle(picture, Pen());
         },
         "-1 771 596 843"},
        {"a line cut by the clip", 0,
         [&](GrPSDevice &ps) {
             ps.setZoom(1), ps.setOriginX(0), ps.setOriginY(0);
             ps.clipRectangle(picture);
             // Only the part inside the clip counts. The box stays at 9 to 111 around the
             // picture's 10 to 110 instead of stretching from -500 to 900.
             ps.drawLine(FPoint(-500, 40), FPoint(900, 40), Pen(0, 5, black));
             ps.undoClip();
         },
         "9 771 111 822"},
        {"accented italic capitals at the sheet's corner, past their background", 0,
         [&](GrPSDevice &ps) {
             static String accented("\xC3\x85\xC3\x89\xC3\x8E\xC3\x91 ff");
             ps.setZoom(1), ps.setOriginX(0), ps.setOriginY(0);
             // The text starts at x 0, yet the box begins at -3 and ends above the sheet's 841.68:
             // room for slanted glyphs and accents that leave the text's own rectangle.
             ps.drawString(FPoint(0, 30), whole(accented), FontSpec("Times", FontItalics, 40, 0), black, white);
         },
         "-3 771 128 848"},
    };
    for (const BoxCase &test : cases) {
        SCOPED_TRACE(test.name);
        // Everything is set anew for each case, because the drawings above change zoom and origin
        // on the shared device.
        device.setSize(594.72f, 841.68f);
        device.setBoundingBox(picture);
        device.setLandscape(test.landscape);
        device.setZoom(0.5f);
        device.setOriginX(-20.0f);
        device.setOriginY(-30.0f);
        const std::string text = document([&](GrPSDevice &ps) {
            ps.beginPage();
            test.draw(ps);
            ps.endPage();
        });
        EXPECT_NE(text.find(std::string("%%Trailer\n%%BoundingBox: ") + test.box + "\n%%Pages: 1\n"), std::string::npos)
            << text.substr(text.find("%%Trailer"));
        if (test.landscape) {
            EXPECT_NE(text.find("%%PageOrientation: Landscape\n"), std::string::npos);
            // The turn puts the zoom in the two off-diagonal places and swaps the negated origins,
            // 30 from y and 20 from x.
            EXPECT_NE(text.find("[ 0 0.5 0.5 0 30.0 20.0 ] concat\n"), std::string::npos);
        }
        const std::string path = "screenshots/postscript-box-" + std::to_string(rendered) + ".ps";
        pstest::writeFile(path, text);
        const pstest::Ink ink = pstest::inkOf(path), box = pstest::boxOf(text);
        // Without ink the left edge lies beyond the right one and there is nothing to compare, as
        // in the case that draws nothing.
        if (ink.left > ink.right) continue;
        EXPECT_GE(ink.left, box.left);
        EXPECT_GE(ink.bottom, box.bottom);
        EXPECT_LE(ink.right, box.right);
        EXPECT_LE(ink.top, box.top);
    }
}

TEST_F(GrPSDeviceTest, TextIsEscapedAndMappedToLatin1)
{
    // Parentheses and the backslash need a backslash in front of them. The é has a place in
    // Latin-1 and becomes octal 351, while the euro sign and the stray byte have none and each
    // turn into a question mark.
    String text("a(b)\\ \xC3\xA9\xE2\x82\xAC\xFF.");  // é, the euro sign, a byte that is not UTF-8
    const std::string page = afterProlog(document([&](GrPSDevice &ps) {
        ps.beginPage();
        ps.drawString(FPoint(10, 20), whole(text), FontSpec("Helvetica", 0, 12, 1), black, white);
        ps.endPage();
    }));
    // White for the background comes before the black of the text, or the box would cover the
    // letters.
    EXPECT_NE(page.find("1 setgray\n"), std::string::npos);
    EXPECT_NE(page.find("/Helvetica selectEncodedScaledFont\n"), std::string::npos);
    EXPECT_NE(page.find("0 setgray\n10.0 20.0 (a\\(b\\)\\\\ \\351??.) DrawString\n"), std::string::npos) << page;
    EXPECT_NE(page.find(" DrawLine\n"), std::string::npos);  // underlined
    // The background box lies over the text: from its ascent above the base line.
    const float ascent = device.fontAscent(FontSpec("Helvetica", 0, 12, 1));
    // Loose bounds for a size of 12: the ascent has to be a plausible share of the font size, not
    // an exact value that depends on the font.
    EXPECT_GT(ascent, 6.0f);
    EXPECT_LT(ascent, 13.0f);
}

TEST_F(GrPSDeviceTest, LongTextsContinueOnLinesNoLongerThanTheConventionsAllow)
{
    // Each parenthesis is written with a backslash, so the 10000 characters become 20000 and need
    // many lines.
    String text(std::string(10000, '(').c_str());
    const std::string page = afterProlog(document(
        [&](GrPSDevice &ps) {
            ps.beginPage();
            ps.drawString(FPoint(0, 0), whole(text), FontSpec("Courier", 0, 10, 0), black, white);
            ps.endPage();
        },
        std::string(1000, 'x').c_str()));
    std::istringstream lines(page);
    int continued = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), GrPSDevice::maxLineLength);
        // Inside a PostScript string a backslash at the end of a line joins it to the next without
        // adding a character. These are the lines counted.
        if (!line.empty() && line.back() == '\\' && line.find('(') != std::string::npos) ++continued;
    }
    EXPECT_GT(continued, 70);
}

// However long a label, none of its text begins a line of the document, where a reader of the
// document's structure would take "%%EOF" or "%%Page:" for its own: the label's "%" at every
// offset of the first two lines it continues on.
TEST_F(GrPSDeviceTest, NoLineALabelContinuesOnReadsAsAComment)
{
    std::vector<String> texts;
    // Growing the prefix by one character at a time moves the percent signs across each position
    // at which a line can break.
    for (int offset = 0; offset < 460; ++offset)
        texts.emplace_back((std::string(offset, 'x') + "%%EOF %%Page: 9 9" + std::string(300, 'y')).c_str());
    const std::string page = afterProlog(document([&](GrPSDevice &ps) {
        ps.beginPage();
        for (String &text : texts)
            ps.drawString(FPoint(0, 10), whole(text), FontSpec("Courier", 0, 10, 0), black, white);
        ps.endPage();
    }));
    const std::set<std::string> own = {
        "%%Page: 1 1", "%%PageOrientation: Portrait", "%%BeginPageSetup", "%%EndPageSetup", "%%Trailer", "%%Pages: 1",
        "%%EOF"};
    std::istringstream lines(page);
    int continued = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind('%', 0) == 0) {
            // The sum is 1 if the line is one of the device's own comments or the box in the
            // trailer. Anything else that begins with "%" gives 0 and fails.
            EXPECT_EQ(own.count(line) + (line.rfind("%%BoundingBox: ", 0) == 0), 1u) << line;
        }
        continued += line.rfind("\\045", 0) == 0;
    }
    // Proves that a break did fall right before a percent sign; without it the check above could
    // pass without having met the case.
    EXPECT_GE(continued, 2);  // a "%" at the start of a line, written as its octal escape
}

// An empty label on a line draws nothing, not even its background: a fill of no width still
// whitens a column of the printer's pixels across the line.
TEST_F(GrPSDeviceTest, AnEmptyTextLeavesTheLineUnderItWhole)
{
    String empty("");
    const std::string text = document([&](GrPSDevice &ps) {
        ps.setSize(400, 100);
        ps.beginPage();
        ps.drawLine(FPoint(10, 50), FPoint(390, 50), Pen(0, 1, black));
        // The odd step puts the labels at changing fractions of a pixel, so that a background
        // without width would hit the line somewhere. With the base line at 55, a background
        // reaching up by the ascent would cross the line at 50.
        for (float x = 20.3f; x < 380; x += 7.1f)
            ps.drawString(FPoint(x, 55), whole(empty), FontSpec("Helvetica", 0, 12, 0), black, white);
        ps.endPage();
    });
    EXPECT_EQ(text.find("() DrawString"), std::string::npos);
    pstest::writeFile("screenshots/postscript-empty.ps", text);
    std::string output;
    ASSERT_EQ(
        pstest::run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r150 -dFIXEDMEDIA "
                    "-dDEVICEWIDTHPOINTS=400 -dDEVICEHEIGHTPOINTS=100 -sOutputFile=screenshots/postscript-empty.png "
                    "screenshots/postscript-empty.ps",
                    &output),
        0)
        << output;
    const QImage page("screenshots/postscript-empty.png");
    ASSERT_FALSE(page.isNull());
    // The line's pixels, 50 points from the top: dark from end to end.
    const int from = 10 * 150 / 72 + 2, to = 390 * 150 / 72 - 2;
    int gaps = 0;
    for (int x = from; x <= to; ++x) {
        bool inked = false;
        // Looks two rows above and below row 104. One dark pixel is enough for the column to count
        // as inked.
        for (int y = 50 * 150 / 72 - 2; y <= 50 * 150 / 72 + 2; ++y) inked = inked || pstest::dark(page, x, y);
        gaps += !inked;
    }
    EXPECT_EQ(gaps, 0);
}

TEST_F(GrPSDeviceTest, ArcsAndCurvesWriteTheirProcedures)
{
    const std::string page = afterProlog(document([](GrPSDevice &ps) {
        ps.beginPage();
        // The procedures take a centre and two radii, so this box is written as 30, 30 with 20 and
        // 10.
        const FRectangle box(FPoint(10, 20), 40, 20);
        ps.fillArc(box, 0.0f, FAngle::twoPi, Brush(0, black));
        ps.drawArc(box, 0.0f, FAngle::twoPi, Pen(0, 2, black));
        // PostScript's angles run the other way round, so the quarter from 0 to 90 degrees is
        // written as 270 to 360.
        ps.drawArc(box, 0.0f, FAngle::twoPi / 4, Pen(0, 2, black));
        // Starts at 90 degrees and sweeps back by 90. The ends are put in rising order, which
        // gives the same line as the call before.
        ps.drawArc(box, FAngle::twoPi / 4, -FAngle::twoPi / 4, Pen(0, 2, black));
        VtList<FPoint> curve = points({FPoint(0, 0), FPoint(10, 10), FPoint(20, 0), FPoint(30, 10)});
        ps.drawBezier(curve, Pen(0, 1, black));
        deletePoints(curve);
        ps.endPage();
    }));
    EXPECT_NE(page.find("0 setgray\n30.0 30.0 20.0 10.0 0.0 360.0 FillArc\n"), std::string::npos);
    EXPECT_NE(page.find("2 setlinewidth\n[] 0 setdash\n30.0 30.0 20.0 10.0 0.0 360.0 DrawArc\n"), std::string::npos);
    // A quarter from 0, and the same quarter drawn clockwise from its other end.
    EXPECT_NE(page.find("30.0 30.0 20.0 10.0 270.0 360.0 DrawArc\n30.0 30.0 20.0 10.0 270.0 360.0 DrawArc\n"),
              std::string::npos);
    // The path is looked for between its moveto and its stroke, so that a curveto in some other
    // drawing can't be counted.
    const std::size_t start = page.find("0.0 0.0 moveto\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = page.find("stroke\n", start);
    ASSERT_NE(end, std::string::npos);
    std::istringstream curveLines(page.substr(start, end - start));
    int curves = 0;
    for (std::string line; std::getline(curveLines, line);) curves += line.find(" curveto") != std::string::npos;
    // How many pieces the curve is split into is left open; one is the least that draws it.
    EXPECT_GE(curves, 1);
}

TEST_F(GrPSDeviceTest, SuspendedDrawingWritesOnlyClipsButMakesTheFontCurrent)
{
    const std::string page = afterProlog(document([](GrPSDevice &ps) {
        ps.beginPage();
        ps.suspendDrawing();
        ps.drawLine(FPoint(0, 0), FPoint(1, 1), Pen());
        // Measuring selects the font in the device even while nothing is drawn. The later text in
        // the same font therefore comes without a selection line.
        ps.fontHeight(FontSpec("Times", 1, 12, 0));
        // Clips are written even now, which keeps clipRectangle and undoClip in pairs if drawing
        // resumes between them.
        ps.clipRectangle(FRectangle(FPoint(0, 0), 1, 1));
        ps.undoClip();
        ps.resumeDrawing();
        String text("x");
        ps.drawString(FPoint(0, 0), whole(text), FontSpec("Times", 1, 12, 0), black, white);
        ps.endPage();
    }));
    EXPECT_EQ(page.find("DrawLine"), std::string::npos);
    EXPECT_NE(page.find("0.0 0.0 1.0 1.0 ClipRectangle\nundo_clip\n"), std::string::npos);
    EXPECT_EQ(page.find("selectEncodedScaledFont"), std::string::npos);
    EXPECT_NE(page.find("(x) DrawString"), std::string::npos);
}

TEST_F(GrPSDeviceTest, UnknownFamiliesPrintInHelveticaAndAskOnce)
{
    const std::string page = afterProlog(document([](GrPSDevice &ps) {
        ps.beginPage();
        String text("x");
        // This family isn't known and falls back to Helvetica. Arial in the next call is known and
        // gets its bold name.
        ps.drawString(FPoint(0, 0), whole(text), FontSpec("Times New Roman", 0, 12, 0), black, white);
        ps.drawString(FPoint(0, 0), whole(text), FontSpec("Arial", 1, 12, 0), black, white);
        ps.endPage();
    }));
    EXPECT_NE(page.find("/Helvetica selectEncodedScaledFont"), std::string::npos);
    EXPECT_NE(page.find("/Arial-Bold selectEncodedScaledFont"), std::string::npos);
    // The fallback is silent: no message is raised for the unknown family.
    EXPECT_EQ(ExceptionHandler::current()->count(), 0);
}

class PrologTest : public GrPSDeviceTest {
protected:
    PrologTest()
    {
        // The message texts are found through the homes this test replaces: read them first.
        Message::lookupText(10, 200);
        // Copies the homes by value before they are replaced, so that the destructor can put them
        // back.
        for (const Location *home : Q5_PathName::homes()) kept.push_back(*home);
        // The process number keeps runs that go on at the same time out of each other's folder.
        folder = "/tmp/pim-prologtest-" + std::to_string(getpid());
        // The etc folder is left empty, so the lookup finds no prolog until a test puts one there.
        QDir().mkpath(QString::fromStdString(folder + "/etc"));
        VtList<Location> homes;
        homes.append(new Location(folder.c_str()));
        Q5_PathName::setHomes(homes);
        // The Location stays this constructor's to delete once the homes are set.
        delete homes[0];
        // A prolog path found by an earlier test would otherwise still be used from the cache.
        Q5_PathName::flushCache();
    }
    ~PrologTest() override
    {
        VtList<Location> homes;
        for (const String &home : kept) homes.append(new Location(home));
        Q5_PathName::setHomes(homes);
        for (Location *home : homes) delete home;
        // Needed again on the way out, so that later tests don't look into the folder removed
        // below.
        Q5_PathName::flushCache();
        QDir(QString::fromStdString(folder)).removeRecursively();
    }

    // Runs beginDocument alone and passes its result out through the capture, because written()
    // returns the text.
    int begin()
    {
        int result = 0;
        written([&](std::FILE *out) { result = device.beginDocument("t", out, nullptr); });
        return result;
    }
    int lastMessage() const
    {
        ExceptionHandler *handler = ExceptionHandler::current();
        // Answers 0 when no message was raised, so the caller can compare without a check of its
        // own.
        return handler->count() == 0 ? 0 : handler->at(handler->count() - 1).number();
    }

    std::vector<String> kept;
    std::string folder;
};

TEST_F(PrologTest, AMissingPrologRaises10200)
{
    EXPECT_EQ(begin(), -1);
    ASSERT_EQ(ExceptionHandler::current()->count(), 1);
    EXPECT_EQ(lastMessage(), prologMissing);
    EXPECT_EQ(ExceptionHandler::current()->at(0).severity(), FATAL);
}

TEST_F(PrologTest, AnUnreadablePrologRaisesTheSystemErrorAnd10201)
{
    // A link to a file that doesn't exist is found under its name but can't be opened. That fails
    // for any user, while a file without read permission could still be opened by root.
    ASSERT_EQ(symlink("nowhere", (folder + "/etc/prolog.ps").c_str()), 0);
    Q5_PathName::flushCache();
    EXPECT_EQ(begin(), -1);
    ASSERT_EQ(ExceptionHandler::current()->count(), 2);
    // The system's error comes first and the device's own message after it, so the last message
    // names the prolog.
    EXPECT_EQ(ExceptionHandler::current()->at(0).severity(), SYSERR);
    EXPECT_EQ(lastMessage(), prologUnreadable);
}

TEST_F(GrPSDeviceTest, AFailingStreamStopsTheDeviceAndTheOpenerReportsIt)
{
    // This Linux device opens normally and refuses each write as if the disk were full.
    PrintOutputFile file("/dev/full");
    ASSERT_NE(file.stream(), nullptr);
    // Without a buffer the error shows at the first write; otherwise the device might not notice
    // it before the stream is flushed.
    setvbuf(file.stream(), nullptr, _IONBF, 0);
    // The call still answers 0 on the broken stream. The failure shows in failed(), and the calls
    // that follow have to get by without raising messages.
    EXPECT_EQ(device.beginDocument("t", file.stream(), nullptr), 0);
    EXPECT_TRUE(device.failed());
    device.beginPage();
    device.endPage();
    device.endDocument(nullptr);
    // Reporting is left to the file's owner: only close() answers -1, and the two messages counted
    // below are all there are.
    EXPECT_EQ(file.close(), -1);
    ExceptionHandler *handler = ExceptionHandler::current();
    ASSERT_EQ(handler->count(), 2);
    EXPECT_EQ(handler->at(1).number(), outputFailed);

    PrintOutputFile nowhere("/no/such/folder/out.ps");
    EXPECT_EQ(nowhere.stream(), nullptr);
    // Looks at the last message because those of the first file are still in the handler.
    EXPECT_EQ(handler->at(handler->count() - 1).number(), outputFailed);
}

// One picture drawn on any device: lines, boxes, fills, an ellipse, a pie and texts.
void drawPicture(GrDevice &device, std::vector<QRect> &textBoxes)
{
    const Pen thin(0, 1, black);
    device.drawLine(FPoint(20, 20), FPoint(200, 20), thin);
    device.drawLine(FPoint(20, 30), FPoint(20, 150), Pen(0, 3, black));
    device.drawRectangle(FRectangle(FPoint(40, 40), 100, 60), thin);
    device.fillRectangle(FRectangle(FPoint(160, 40), 60, 30), Brush(0, Color("blue")));
    // Painted over the blue box just before it, so the order of the two fills is part of what is
    // compared.
    device.fillRectangle(FRectangle(FPoint(170, 45), 20, 10), Brush(0, white));
    VtList<FPoint> triangle = points({FPoint(40, 120), FPoint(120, 120), FPoint(80, 180)});
    device.fillPolygon(triangle, Brush(0, black));
    deletePoints(triangle);
    VtList<FPoint> zigzag = points({FPoint(140, 120), FPoint(160, 160), FPoint(180, 120), FPoint(200, 160)});
    device.drawLines(zigzag, thin);
    deletePoints(zigzag);
    // Without a brush only the outline is drawn.
    device.paintEllipse(FRectangle(FPoint(240, 40), 80, 40), &thin, nullptr);
    device.fillArc(FRectangle(FPoint(240, 100), 60, 60), 0.0f, FAngle::twoPi / 4, Brush(0, black));
    device.fillArc(FRectangle(FPoint(330, 40), 40, 80), 0.0f, FAngle::twoPi, Brush(0, black));
    const FontSpec fonts[] = {FontSpec("Arial", 0, 16, 0), FontSpec("Times", 1, 20, 0), FontSpec("Courier", 2, 14, 0)};
    float y = 220;
    for (const FontSpec &font : fonts) {
        String text("Print \xC3\xA9t\xC3\xA9 (a\\b) W");
        device.drawString(FPoint(20, y), whole(text), font, black, white);
        const float width = device.stringWidth(whole(text), font);
        // Reaches from the ascent above the base line to the descent below it, with two pixels
        // more on each side. The boxes come in the order of the fonts, which is how the two
        // devices' lists are matched later.
        textBoxes.push_back(QRect(QPoint(20 - 2, int(y - device.fontAscent(font)) - 2),
                                  QPoint(int(20 + width) + 2, int(y + device.fontDescent(font)) + 2)));
        y += 40;
    }
}

TEST(GhostscriptTest, TheInterpreterDrawsWhatTheWindowDeviceDraws)
{
    constexpr int width = 400, height = 360;
    QDir().mkpath("screenshots");
    // The window device's image.
    QImage screen(width, height, QImage::Format_RGB32);
    screen.fill(Qt::white);
    std::vector<QRect> screenBoxes;
    {
        // The inner block ends the painter before the image is saved and read.
        QPainter painter(&screen);
        GrWDevice window;
        window.setDC(&painter);
        window.initDC();
        drawPicture(window, screenBoxes);
    }
    screen.save("screenshots/postscript-window.png");
    // The same on paper of the same size.
    GrPSDevice device;
    // Paper of 400 by 360 points rendered to as many pixels gives one pixel per unit, so both
    // images can be compared at the same coordinates.
    device.setSize(width, height);
    std::vector<QRect> paperBoxes;
    const std::string document = written([&](std::FILE *out) {
        ASSERT_EQ(device.beginDocument("Ghostscript", out, nullptr), 0);
        device.beginPage();
        drawPicture(device, paperBoxes);
        device.endPage();
        device.endDocument(nullptr);
    });
    pstest::writeFile("screenshots/postscript-device.ps", document);
    const std::string messages =
        pstest::ghostscript("screenshots/postscript-device.ps", "screenshots/postscript-device.png", width, height);
    EXPECT_EQ(messages.find("Error"), std::string::npos) << messages;
    QImage paper("screenshots/postscript-device.png");
    ASSERT_FALSE(paper.isNull());
    ASSERT_EQ(paper.size(), screen.size());
    const auto inText = [&](int x, int y) {
        // Glyphs are drawn differently by the two rasterizers, so pixels inside the text boxes are
        // left out here and checked on their own at the end.
        for (const QRect &box : paperBoxes)
            if (box.contains(x, y)) return true;
        return false;
    };
    // A curve's one-unit stroke covers every pixel it touches on the interpreter's raster, two
    // or three across where the screen sets one: there the ink may lie a pixel further out.
    const QRect curves(QPoint(236, 36), QPoint(324, 84));
    const auto inTextOrCurve = [&](int x, int y) { return inText(x, y) || curves.contains(x, y); };
    const auto outsideCurves = [&](int x, int y) { return !curves.contains(x, y); };
    std::string where;
    EXPECT_EQ(pstest::strayPixels(screen, paper, inText, &where), 0) << where;
    where.clear();
    // The other direction leaves out the ellipse as well, which the third comparison then takes
    // alone with a wider reach of 2.
    EXPECT_EQ(pstest::strayPixels(paper, screen, inTextOrCurve, &where), 0) << where;
    where.clear();
    EXPECT_EQ(pstest::strayPixels(paper, screen, outsideCurves, &where, 2), 0) << where;
    // Text keeps to the box the screen gives it, as wide within a few points.
    for (std::size_t i = 0; i < paperBoxes.size(); ++i) {
        EXPECT_NEAR(paperBoxes[i].width(), screenBoxes[i].width(), 3) << i;
        // Starts with the ends crossed over, so the first dark pixel sets both. A line without ink
        // keeps a negative extent and fails the last check.
        int inkLeft = width, inkRight = -1;
        for (int y = paperBoxes[i].top(); y <= paperBoxes[i].bottom(); ++y) {
            // Scans the whole width and not just the box, so that ink beside the text is caught
            // too.
            for (int x = 0; x < width; ++x) {
                if (!pstest::dark(paper, x, y)) continue;
                EXPECT_TRUE(paperBoxes[i].contains(x, y)) << x << "," << y;
                inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
            }
        }
        // The ink has to span more than three quarters of the box, which a text cut short or
        // missing most of its letters would not.
        EXPECT_GT(inkRight - inkLeft, paperBoxes[i].width() * 3 / 4) << i;
    }
}

}  // namespace
}  // namespace pim
