/*
 * Checks the bitmap preview of encapsulated PostScript at three levels: the text of the preview
 * section, the device that collects the pixels, and a finished file. PatternPixels feeds
 * previewSection with pixels that can be worked out by hand. For the finished file, one picture is
 * printed to a GrPSDevice and drawn again into an EPSIDevice. decodePreview and previewImage then
 * turn the preview's digits back into an image, which is compared with Ghostscript's rendering of
 * the same file. The preview is handed over at beginDocument but drawn only after the page,
 * because it needs the box and zoom that printing leaves in the device.
 */
#include "print/postscript/epsidevice.h"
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
#include <vector>

namespace pim {
namespace {

using pstest::written;

// Pixels set where x + y is a multiple of 3, or everywhere.
class PatternPixels : public EPSIDevice::Pixels {
public:
    explicit PatternPixels(bool all = false) : all_(all) {}
    void readRow(int y, int width, unsigned char *set) const override
    {
        // In row 0 the pixels 0, 3 and 6 are set, bits 10010010 or hexadecimal 92. In row 1 they
        // are 2 and 5, bits 00100100 or 24.
        for (int x = 0; x < width; ++x) set[x] = all_ || (x + y) % 3 == 0;
    }

private:
    bool all_;
};

TEST(EPSIPreviewTest, RowsAreHexadecimalBytesInLinesOf78Digits)
{
    // The header gives width, height, depth and the number of preview lines. A row of 312 pixels
    // is 39 bytes or 78 digits and fills a line exactly; the row still ends with a line of its
    // own, so the count is 2. Landscape swaps width and height, which turns 3 by 9 into 9 by 3.
    const struct {
        const char *name;
        int width, height;
        bool landscape, all;
        std::string expected;
    } cases[] = {
        {"8 wide", 8, 2, false, false, "%%BeginPreview: 8 2 1 2\n%92\n%24\n%%EndImage\n%%EndPreview\n"},
        {"9 wide: the ninth pixel in a byte of its own", 9, 1, false, false,
         "%%BeginPreview: 9 1 1 1\n%9200\n%%EndImage\n%%EndPreview\n"},
        {"312 wide: a line holding only %", 312, 1, false, true,
         "%%BeginPreview: 312 1 1 2\n%" + std::string(78, 'F') + "\n%\n%%EndImage\n%%EndPreview\n"},
        {"0 wide", 0, 2, false, false, "%%BeginPreview: 0 2 1 2\n%\n%\n%%EndImage\n%%EndPreview\n"},
        {"0 high", 5, 0, false, false, "%%BeginPreview: 5 0 1 0\n%%EndImage\n%%EndPreview\n"},
        // The rightmost column (x 2) first, top to bottom: set at y 1, 4, 7.
        {"landscape", 3, 9, true, false, "%%BeginPreview: 9 3 1 3\n%4900\n%2480\n%9200\n%%EndImage\n%%EndPreview\n"},
    };
    for (const auto &test : cases) {
        EXPECT_EQ(EPSIDevice::previewSection(PatternPixels(test.all), test.width, test.height, test.landscape),
                  test.expected)
            << test.name;
    }
}

TEST(EPSIPreviewTest, TheBitmapIsWhiteUntilDrawnAndBackgroundOutside)
{
    EPSIDevice device;
    device.setSize(20.5f, 10.0f);
    // The width is rounded up to 21 while the bitmap has 20 columns, so column 20 belongs to the
    // preview but has no pixel behind it and reads as unset.
    EXPECT_EQ(device.pixelWidth(), 21);
    EXPECT_EQ(device.image().width(), 20);
    device.fillRectangle(FRectangle(FPoint(2, 3), 4, 2), Brush(0, Color(0, 0, 0)));
    EXPECT_TRUE(device.isPixelSet(2, 3));
    EXPECT_FALSE(device.isPixelSet(1, 3));
    EXPECT_FALSE(device.isPixelSet(20, 3));  // the column the rounding adds
    EXPECT_FALSE(device.isPixelSet(-1, -1));
    // A row read at once says the same, past the bitmap too.
    for (int y : {-1, 3, 5, 10}) {
        // Filled with 7 beforehand, so an entry that readRow leaves untouched would show up as
        // set. The 22 entries reach past the bitmap's 20 columns and the rounded 21, and the rows
        // chosen lie above, in and below the drawing and below the bitmap.
        std::vector<unsigned char> row(22, 7);
        device.readRow(y, 22, row.data());
        for (int x = 0; x < 22; ++x) EXPECT_EQ(row[std::size_t(x)] != 0, device.isPixelSet(x, y)) << x << "," << y;
    }
    // A far point asks for no bitmap beyond the limit.
    device.setSize(1e7f, 300.0f);
    // Ten million by 300 would be three billion pixels. The product is taken in long because it
    // might not fit an int if the limit failed.
    EXPECT_LE(long(device.image().width()) * device.image().height(), MsBitMapDevice::maxPixels);
    EXPECT_EQ(device.pixelWidth(), device.image().width());
}

// The preview rows of an EPSI file as pixels.
std::vector<std::vector<bool>> decodePreview(const std::string &document, int &width, int &height)
{
    std::istringstream lines(document.substr(document.find("%%BeginPreview:")));
    std::string line;
    std::getline(lines, line);
    int depth = 0, count = 0;
    std::sscanf(line.c_str(), "%%%%BeginPreview: %d %d %d %d", &width, &height, &depth, &count);
    std::vector<std::vector<bool>> rows;
    std::string hex;
    // Rows are padded to whole bytes: 9 pixels take 2 bytes, hence 4 digits.
    const std::size_t rowDigits = std::size_t((width + 7) / 8) * 2;
    for (int i = 0; i < count && std::getline(lines, line); ++i) {
        // Drops the leading "%" and collects the digits, because a long row runs over several
        // lines.
        hex += line.substr(1);
        // The limit on rows also ends the loop for a width of 0, where a row takes no digits and
        // the first condition always holds.
        while (hex.size() >= rowDigits && int(rows.size()) < height) {
            std::vector<bool> row;
            for (int x = 0; x < width; ++x) {
                const int byte = std::stoi(hex.substr(std::size_t(x / 8) * 2, 2), nullptr, 16);
                // The highest bit is the leftmost pixel, so 92 decodes to pixels 0, 3 and 6.
                row.push_back(((byte >> (7 - x % 8)) & 1) != 0);
            }
            rows.push_back(row);
            hex.erase(0, rowDigits);
        }
    }
    return rows;
}

QImage previewImage(const std::vector<std::vector<bool>> &rows, int width, int height)
{
    // A QImage without width or height is null, so an empty preview becomes a single white pixel.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    // Rows missing from the preview stay white and come out as differences in the comparison.
    for (int y = 0; y < height && y < int(rows.size()); ++y) {
        for (int x = 0; x < width; ++x) {
            if (rows[y][x]) image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return image;
}

class EncapsulatedTest : public ::testing::TestWithParam<int> {
protected:
    ~EncapsulatedTest() override { ExceptionHandler::current()->clear(); }
};

TEST_P(EncapsulatedTest, ReadersFindThePreviewAndItMatchesTheRendering)
{
    const int landscape = GetParam();
    const std::string name = landscape ? "postscript-eps-landscape" : "postscript-eps";
    QDir().mkpath("screenshots");
    GrPicture picture;
    GrRectangle frame(&picture, FPoint(10, 10), 180, 90);
    // The block sits off centre in the frame, so a preview that is mirrored or turned the wrong
    // way can't match by chance.
    GrRectangle block(&picture, FPoint(30, 30), 40, 20);
    const Pen pen(0, 1, Color(0, 0, 0));
    frame.setPen(&pen);
    block.setPen(&pen);
    frame.show();
    block.show();
    PrintOut printOut;
    printOut.setPicture(&picture);
    printOut.setLandscape(landscape);
    printOut.setAutoScale(1);
    printOut.setDoInfoBox(0);

    EPSIDevice preview;
    GrPSDevice device;
    device.setSize(594.72f, 841.68f);
    const std::string document = written([&](std::FILE *out) {
        ASSERT_EQ(device.beginDocument("Encapsulated", out, &preview), 0);
        ASSERT_EQ(printOut.printOnePage(device), 0);
        // Has to follow printOnePage, which sets the box and zoom passed here, and to come before
        // endDocument, which finishes the file.
        printOut.drawPreview(preview, device.boxInWorld(), device.zoom());
        device.endDocument(nullptr);
    });
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(document.rfind("%!PS-Adobe-3.0 EPSF-3.0\n", 0), 0u);
    const std::string path = "screenshots/" + name + ".eps";
    pstest::writeFile(path, document);

    std::string dump;
    EXPECT_EQ(pstest::run("epstool --dump " + path, &dump), 0) << dump;
    EXPECT_NE(dump.find("Interchange"), std::string::npos) << dump;
    std::string check;
    // The exit code isn't looked at here; only a "FAIL" in the report counts.
    pstest::run("epstool --test-eps " + path, &check);
    EXPECT_EQ(check.find("FAIL"), std::string::npos) << check;

    // The sheet as the interpreter prints it, cut to the document's box.
    constexpr int sheetWidth = 595, sheetHeight = 842;
    pstest::ghostscript(path, "screenshots/" + name + ".png", sheetWidth, sheetHeight);
    int left = 0, bottom = 0, right = 0, top = 0;
    // Takes the last box in the file, which is the one with numbers if the header defers it to the
    // trailer.
    ASSERT_EQ(std::sscanf(document.c_str() + document.rfind("%%BoundingBox: "), "%%%%BoundingBox: %d %d %d %d", &left,
                          &bottom, &right, &top),
              4);
    // PostScript measures upwards from the bottom of the sheet and the image downwards from its
    // top, so a box top of 802 is image row 842 - 802 = 40.
    const QImage paper = QImage("screenshots/" + QString::fromStdString(name) + ".png")
                             .copy(left, sheetHeight - top, right - left, top - bottom);
    paper.save("screenshots/" + QString::fromStdString(name) + "-box.png");
    int width = 0, height = 0;
    const std::vector<std::vector<bool>> rows = decodePreview(document, width, height);
    const QImage decoded = previewImage(rows, width, height);
    decoded.save("screenshots/" + QString::fromStdString(name) + "-preview.png");
    ASSERT_FALSE(paper.isNull());
    EXPECT_EQ(int(rows.size()), height);
    EXPECT_NEAR(paper.width(), decoded.width(), 2);
    EXPECT_NEAR(paper.height(), decoded.height(), 2);
    std::string where;
    // Compares in both directions: this call looks for preview pixels without ink on the paper,
    // the next one for ink the preview lacks.
    EXPECT_EQ(pstest::strayPixels(decoded, paper, {}, &where), 0) << where;
    where.clear();
    EXPECT_EQ(pstest::strayPixels(paper, decoded, {}, &where), 0) << where;
}

INSTANTIATE_TEST_SUITE_P(UprightAndLandscape, EncapsulatedTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace pim
