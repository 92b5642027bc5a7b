#include "print/metafiles/emfdevice.h"
#include "print/metafiles/emfwriter.h"
#include "print/metafiles/tenhmetafiledc.h"
#include "print/metafiles/wmfwriter.h"

#include "foundation/containers/vtlist.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/color.h"
#include "graphics/geometry/fangle.h"
#include "graphics/attributes/fontspec.h"
#include "graphics/attributes/pen.h"
#include "print/tests/psfixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace pim {
namespace metafile_test {

const Color ink(0, 0, 0);
const Color paper(255, 255, 255);

VtList<FPoint> pointList(std::initializer_list<FPoint> points)
{
    VtList<FPoint> list(0, -1);
    for (const FPoint &point : points) list.append(new FPoint(point));
    return list;
}

void deletePointList(VtList<FPoint> &list)
{
    for (FPoint *point : list) delete point;
}

SubString wholeText(String &text)
{
    return SubString(text, Range(0, int(text.length())));
}

// Lines, boxes, fills, dashes, an ellipse, a pie, a clipped fill and texts, on any device; the
// boxes of the texts are kept, as the readers draw glyphs in their own way.
void drawScene(GrDevice &device, std::vector<QRect> &textBoxes)
{
    const Pen thin(0, 1, ink);
    // A frame on the picture's edges, as some readers show only the box of what is drawn.
    device.drawRectangle(FRectangle(FPoint(0, 0), 400, 300), thin);
    device.drawLine(FPoint(20, 20), FPoint(200, 20), thin);
    device.drawLine(FPoint(20, 30), FPoint(20, 150), Pen(0, 3, ink));
    device.drawLine(FPoint(40, 30), FPoint(200, 30), Pen(1, 1, ink));
    device.drawRectangle(FRectangle(FPoint(40, 40), 100, 60), thin);
    device.fillRectangle(FRectangle(FPoint(160, 40), 60, 30), Brush(0, Color(0, 0, 255)));
    device.fillRectangle(FRectangle(FPoint(170, 45), 20, 10), Brush(0, paper));
    VtList<FPoint> triangle = pointList({FPoint(40, 120), FPoint(120, 120), FPoint(80, 180)});
    device.fillPolygon(triangle, Brush(0, ink));
    deletePointList(triangle);
    VtList<FPoint> zigzag = pointList({FPoint(140, 120), FPoint(160, 160), FPoint(180, 120), FPoint(200, 160)});
    device.drawLines(zigzag, thin);
    deletePointList(zigzag);
    device.paintEllipse(FRectangle(FPoint(240, 40), 80, 40), &thin, nullptr);
    device.fillArc(FRectangle(FPoint(240, 100), 60, 60), 0.0f, FAngle::twoPi / 4, Brush(0, ink));
    device.clipRectangle(FRectangle(FPoint(330, 100), 20, 20));
    device.fillRectangle(FRectangle(FPoint(300, 80), 80, 80), Brush(0, ink));
    device.undoClip();
    const FontSpec fonts[] = {FontSpec("Arial", 0, 16, 0), FontSpec("Times", 1, 20, 0)};
    float y = 220;
    for (const FontSpec &font : fonts) {
        String text("Meta \xC3\xA9t\xC3\xA9 (a\\b) W \xCE\xA9");
        device.drawString(FPoint(20, y), wholeText(text), font, ink, paper);
        const float width = device.stringWidth(wholeText(text), font);
        textBoxes.push_back(QRect(QPoint(18, int(y - device.fontAscent(font)) - 3),
                                  QPoint(int(20 + width) + 4, int(y + device.fontDescent(font)) + 3)));
        y += 40;
    }
}

MetaRecording recordScene(std::vector<QRect> &textBoxes)
{
    TEnhMetaFileDC recorder;
    QPainter painter(&recorder);
    EMFDevice device;
    device.setDC(&painter);
    device.initDC();
    drawScene(device, textBoxes);
    painter.end();
    return recorder.close();
}

std::uint32_t word32(const std::string &bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[offset + std::size_t(i)]);
    return value;
}

unsigned word16(const std::string &bytes, std::size_t offset)
{
    return std::uint8_t(bytes[offset]) | unsigned(std::uint8_t(bytes[offset + 1])) << 8;
}

// The records of an EMF: its types in order.
std::vector<std::uint32_t> emfRecordTypes(const std::string &bytes)
{
    std::vector<std::uint32_t> types;
    for (std::size_t at = 0; at + 8 <= bytes.size();) {
        types.push_back(word32(bytes, at));
        const std::uint32_t size = word32(bytes, at + 4);
        if (size < 8) break;
        at += size;
    }
    return types;
}

struct HeaderCase {
    int width, height;
    unsigned right, bottom;
    unsigned unitsPerInch = 1000;
};

// Up to 32,767 thousandths of an inch each way the box is in thousandths; past that in as many
// units per inch as let it fit 16 bits.
TEST(PlaceableHeaderTest, TheBoxIsInTruncatedThousandthsOfAnInchWithItsChecksum)
{
    const HeaderCase cases[] = {
        {2540, 2540, 999, 999},
        {2540, 1270, 999, 499},
        {100, 100, 39, 39},
        {25400, 2540, 9999, 999},
        {0, 0, 0, 0},
        {83230, 2540, 32767, 999},  // 32.767 inches: the last width in thousandths
        {83231, 2540, 32735, 998, 999},
        {2540, 132080, 629, 32759, 630},  // 52 inches high
        {83230000, 2540, 32767, 0, 1},  // 32,767 inches
    };
    for (const HeaderCase &test : cases) {
        SCOPED_TRACE(test.width);
        const std::string header = WmfWriter::placeableHeader(test.width, test.height);
        ASSERT_EQ(header.size(), 22u);
        EXPECT_EQ(word32(header, 0), 0x9AC6CDD7u);
        EXPECT_EQ(word16(header, 10), test.right);
        EXPECT_EQ(word16(header, 12), test.bottom);
        EXPECT_EQ(word16(header, 14), test.unitsPerInch);
        EXPECT_EQ(word16(header, 20), test.right ^ test.bottom ^ test.unitsPerInch ^ 1000u ^ 0x54F9u);
    }
    // At 96 pixels an inch, 341 inches still fit a pixel a unit; 342 do not.
    MetaRecording recording;
    EXPECT_TRUE(WmfWriter::fits(recording, MetaFrame{0, 0, 341 * 2540, 2540}));
    EXPECT_FALSE(WmfWriter::fits(recording, MetaFrame{0, 0, 342 * 2540, 2540}));
}

TEST(MetafileWriterTest, AnEmptyRecordingIsAnInchSquare)
{
    TEnhMetaFileDC recorder;
    MetaRecording recording = recorder.close();
    EXPECT_LT(recording.frame().width(), 0);
    const MetaFrame inch{0, 0, 2540, 2540};
    const std::string emf = EmfWriter().write(recording, inch);
    EXPECT_EQ(word32(emf, 0), 1u);
    EXPECT_EQ(word32(emf, 40), 0x464D4520u);
    EXPECT_EQ(word32(emf, 32), 2540u);  // frame right
    EXPECT_EQ(word32(emf, 48), emf.size());
    EXPECT_EQ(emfRecordTypes(emf).back(), 14u);
    const std::string wmf = WmfWriter().write(recording, inch);
    EXPECT_EQ(word16(wmf, 10), 999u);
    EXPECT_EQ(word32(wmf, 22 + 6) * 2, wmf.size() - 22);
}

// Objects are made when the pen, brush or font changes, never for each drawing; a clip is a
// saved state that is restored.
TEST(MetafileWriterTest, ObjectsAreSelectedOnlyWhenTheyChange)
{
    std::vector<QRect> boxes;
    const MetaRecording recording = recordScene(boxes);
    const std::string emf = EmfWriter().write(recording, recording.frame());
    const std::vector<std::uint32_t> types = emfRecordTypes(emf);
    const auto count = [&](std::uint32_t type) { return std::count(types.begin(), types.end(), type); };
    EXPECT_EQ(count(38) + count(95) + count(39) + count(82), count(40));  // every object made is deleted
    EXPECT_LE(count(38), 8);  // pens: thin, thick, dashed, none
    EXPECT_EQ(count(33), 1);  // one clip
    EXPECT_EQ(count(34), 1);
    EXPECT_GE(count(84), 2);  // the texts, in runs of one font each
    EXPECT_EQ(word32(emf, 52), types.size());
}

// A text longer than a WMF record takes, in scripts the code page lacks, and a point far away:
// both files stay whole and the readers read them.
TEST(MetafileWriterTest, LongForeignTextsAndFarPointsStayReadable)
{
    QDir().mkpath("screenshots");
    TEnhMetaFileDC recorder;
    QPainter painter(&recorder);
    EMFDevice device;
    device.setDC(&painter);
    device.initDC();
    String text;
    for (int i = 0; i < 1000; ++i) text = text + "\xD0\x96\xE6\x97\xA5\xF0\x9F\x98\x80 (\\) \xC3\xA9";
    device.drawString(FPoint(10, 30), wholeText(text), FontSpec("Arial", 0, 12, 0), ink, paper);
    device.drawLine(FPoint(10, 10), FPoint(1e7f, 1e7f), Pen(0, 1, ink));
    painter.end();
    const MetaRecording recording = recorder.close();
    EXPECT_GT(recording.bounds.right(), 30000);
    const std::string emf = EmfWriter().write(recording, recording.frame());
    EXPECT_EQ(word32(emf, 48), emf.size());
    const std::string wmf = WmfWriter().write(recording, recording.frame());
    EXPECT_EQ(word32(wmf, 22 + 6) * 2, wmf.size() - 22);
    // Code page 1252; the others as "?" (Qt hands each script's run over on its own).
    EXPECT_NE(wmf.find(" (\\) "), std::string::npos);
    EXPECT_NE(wmf.find('\xE9'), std::string::npos);
    EXPECT_NE(wmf.find('?'), std::string::npos);
    pstest::writeFile("screenshots/metafile-long.emf", emf);
    pstest::writeFile("screenshots/metafile-long.wmf", wmf);
    std::string output;
    EXPECT_EQ(pstest::run("emf2svg-conv -i screenshots/metafile-long.emf -o screenshots/metafile-long.svg", &output), 0)
        << output;
    EXPECT_EQ(pstest::run("wmf2gd --maxwidth=200 --maxheight=200 -o screenshots/metafile-long.png "
                          "screenshots/metafile-long.wmf",
                          &output),
              0)
        << output;
}

// An empty text records nothing, so neither file holds a fill of no width that a reader would
// draw as a line of white across what lies under the text; an outline of no width stays.
TEST(MetafileWriterTest, AnEmptyTextRecordsNothing)
{
    TEnhMetaFileDC recorder;
    QPainter painter(&recorder);
    EMFDevice device;
    device.setDC(&painter);
    device.initDC();
    String empty("");
    device.drawString(FPoint(10, 30), wholeText(empty), FontSpec("Arial", 0, 12, 0), ink, paper);
    EXPECT_TRUE(recorder.close().operations.empty());
    device.drawRectangle(FRectangle(FPoint(10, 30), 1, 20), Pen(0, 1, ink));
    painter.end();
    EXPECT_EQ(recorder.close().operations.size(), 1u);
}

QImage rendered(const std::string &command, const std::string &png)
{
    std::string output;
    EXPECT_EQ(pstest::run(command, &output), 0) << command << "\n" << output;
    // The readers smooth their edges: what is more than a little grey counts as ink.
    QImage image = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qGray(image.pixel(x, y)) < 170 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

class MetafileReadBackTest : public ::testing::Test {
protected:
    static constexpr int width = 400, height = 300;

    void SetUp() override
    {
        QDir().mkpath("screenshots");
        screen = QImage(width, height, QImage::Format_RGB32);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        GrWDevice window;
        window.setDC(&painter);
        window.initDC();
        drawScene(window, textBoxes);
        painter.end();
        screen.save("screenshots/metafile-window.png");
        recording = recordScene(textBoxes);
        // The picture from the origin, as the export sizes its device.
        recording.bounds = QRect(0, 0, width, height);
    }

    // The reader's image against the window's, within a pixel both ways; the readers' glyphs
    // are their own, so only the texts' places are compared.
    void expectSamePicture(const QImage &read)
    {
        ASSERT_FALSE(read.isNull());
        // A reader may take the covered pixels' box one short.
        ASSERT_GE(read.width(), screen.width() - 1);
        ASSERT_GE(read.height(), screen.height() - 1);
        // The readers' dashes have lengths of their own.
        const QRect dashed(QPoint(38, 28), QPoint(202, 32));
        // The screen's fill stops short of a sharp tip, readers may set its last pixel.
        const QRect tip(QPoint(78, 177), QPoint(82, 181));
        const auto inText = [&](int x, int y) {
            if (dashed.contains(x, y) || tip.contains(x, y)) return true;
            for (const QRect &box : textBoxes)
                if (box.contains(x, y)) return true;
            return false;
        };
        std::string where;
        EXPECT_EQ(pstest::strayPixels(screen, read, inText, &where), 0) << "missing:" << where;
        where.clear();
        EXPECT_EQ(pstest::strayPixels(read, screen, inText, &where), 0) << "extra:" << where;
        int inked = 0;
        for (const QRect &box : textBoxes)
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) inked += pstest::dark(read, x, y);
        EXPECT_GT(inked, 100) << "the texts are drawn";
    }

    QImage screen;
    std::vector<QRect> textBoxes;
    MetaRecording recording;
};

TEST_F(MetafileReadBackTest, AnEnhancedMetafileReadsBackAsTheWindowDrawsIt)
{
    pstest::writeFile("screenshots/metafile.emf", EmfWriter().write(recording, recording.frame()));
    const QImage read = rendered("emf2svg-conv -i screenshots/metafile.emf -o screenshots/metafile-emf.svg && "
                                 "rsvg-convert -b white -o screenshots/metafile-emf.png screenshots/metafile-emf.svg",
                                 "screenshots/metafile-emf.png");
    expectSamePicture(read);
}

TEST_F(MetafileReadBackTest, AWindowsMetafileReadsBackAsTheWindowDrawsIt)
{
    pstest::writeFile("screenshots/metafile.wmf", WmfWriter().write(recording, recording.frame()));
    const QImage read = rendered(
        "wmf2gd --maxwidth=400 --maxheight=300 --maxsize -o screenshots/metafile-wmf.png screenshots/metafile.wmf",
        "screenshots/metafile-wmf.png");
    expectSamePicture(read);
}

// A picture 52 inches wide, as a data flow diagram of a thousand processes is, keeps its whole
// width in a WMF: fewer units per inch, no point kept at the 16-bit edge, and the reader shows
// the block at its right end where the window has it.
TEST(MetafileWriterTest, APictureWiderThan32InchesKeepsItsRightEnd)
{
    TEnhMetaFileDC recorder;
    QPainter painter(&recorder);
    EMFDevice device;
    device.setDC(&painter);
    device.initDC();
    device.drawRectangle(FRectangle(FPoint(0, 0), 5000, 500), Pen(0, 1, ink));
    device.fillRectangle(FRectangle(FPoint(4500, 100), 400, 300), Brush(0, ink));
    painter.end();
    const MetaRecording recording = recorder.close();
    const std::string wmf = WmfWriter().write(recording, recording.frame());
    EXPECT_LT(word16(wmf, 14), 1000u);
    EXPECT_LE(word16(wmf, 10), 32767u);
    pstest::writeFile("screenshots/metafile-wide.wmf", wmf);
    const QImage read = rendered(
        "wmf2gd --maxwidth=1000 --maxheight=1000 -o screenshots/metafile-wide.png screenshots/metafile-wide.wmf",
        "screenshots/metafile-wide.png");
    ASSERT_NEAR(read.width(), 1000, 2);
    ASSERT_NEAR(read.height(), 100, 2);
    // The block from 90 % to 98 % of the width, the frame's right edge at the end.
    EXPECT_TRUE(pstest::dark(read, read.width() * 94 / 100, read.height() / 2));
    EXPECT_FALSE(pstest::dark(read, read.width() * 88 / 100, read.height() / 2));
    int rightEdge = 0;
    for (int y = 0; y < read.height(); ++y) rightEdge += pstest::dark(read, read.width() - 1, y);
    EXPECT_GT(rightEdge, read.height() / 2);
}

}  // namespace metafile_test
}  // namespace pim
