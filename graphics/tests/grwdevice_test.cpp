/*
 * Checks GrWDevice through what it leaves on a real image, through font metrics, and through the
 * calls it makes on a window. The fixture binds a painter on a 100 by 100 white image to the
 * device. A test draws in world units and then scans the pixels by exact colour, which ends
 * painting, so drawing again needs a new painter bound first. Font tests compare with
 * QFontMetricsF or with static counters that run on across tests, so they check differences and
 * not totals. The tests at the end need no painter and use a recording window or the coordinate
 * mapping alone.
 */
#include "foundation/text/programtext.h"
#include "graphics/devices/grwdevice.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pim {
namespace {

const QColor white(Qt::white);

// A window device painting on a white image.
class GrWDeviceTest : public ::testing::Test {
protected:
    GrWDeviceTest() : image(100, 100, QImage::Format_RGB32)
    {
        // A new QImage has undefined pixels, so it is filled before the painter opens on it. The
        // device gets its painter before initDC.
        image.fill(white);
        painter = std::make_unique<QPainter>(&image);
        device.setDC(painter.get());
        device.initDC();
    }

    // Ends painting so the image can be read.
    const QImage &finished()
    {
        // The device lets go of the painter before the painter is destroyed, so it never holds a
        // dangling pointer. Destroying the painter ends painting. A second call finds both already
        // null and just returns the image, so a test may scan for several colours in a row.
        device.setDC(nullptr);
        painter.reset();
        return image;
    }

    // Counts the pixels of one column that differ from white in any way. For a horizontal line
    // that crosses the column this is the line's thickness.
    int paintedInColumn(int x)
    {
        const QImage &result = finished();
        int count = 0;
        for (int y = 0; y < result.height(); y++) count += result.pixelColor(x, y) != white;
        return count;
    }

    // The bounds of the pixels found, both ends included. The start values lie outside the image
    // on the wrong side, so the first match sets all four; with no match left stays above right
    // and a loop from left to right does nothing.
    struct Extent {
        int count = 0;
        int left = 1000, top = 1000, right = -1, bottom = -1;
    };
    // Only exact matches count: a pixel blended at an antialiased edge belongs to neither colour.
    Extent painted(const QColor &color)
    {
        const QImage &result = finished();
        Extent extent;
        for (int y = 0; y < result.height(); y++)
            for (int x = 0; x < result.width(); x++)
                if (result.pixelColor(x, y) == color) {
                    extent.count++;
                    extent.left = std::min(extent.left, x);
                    extent.right = std::max(extent.right, x);
                    extent.top = std::min(extent.top, y);
                    extent.bottom = std::max(extent.bottom, y);
                }
        return extent;
    }

    // Members are destroyed in reverse order: the device first, then the painter, then the image
    // it paints on. Declaring the image later would leave a live painter on a dead image.
    QImage image;
    std::unique_ptr<QPainter> painter;
    GrWDevice device;
};

TEST_F(GrWDeviceTest, ZeroWidthPenIsOnePixelPerZoomUnit)
{
    // Column 15 lies well inside the line, which runs from 2 to 30, so the line's ends do not
    // affect the count.
    device.drawLine(FPoint(2, 10), FPoint(30, 10), Pen());
    EXPECT_EQ(paintedInColumn(15), 1);
}

TEST_F(GrWDeviceTest, ZeroWidthPenAtZoomThreeIsThreePixels)
{
    device.setZoom(3);
    // At zoom 3 the line runs from x = 6 to x = 90 at y = 30, so column 45 crosses its middle.
    device.drawLine(FPoint(2, 10), FPoint(30, 10), Pen());
    EXPECT_EQ(paintedInColumn(45), 3);
}

TEST_F(GrWDeviceTest, RectanglesCoverTheirMappedPixels)
{
    device.setZoom(2);
    device.setOriginX(-4);
    // The origin is in pixels and is subtracted after zooming: left is 3 * 2 + 4 = 10 and right is
    // 13 * 2 + 4 = 30, while top is 6 and bottom is 16. The last pixels filled are therefore 29
    // and 15.
    device.fillRectangle(FRectangle(FPoint(3, 3), 10, 5), Brush(0, Color(0, 0, 255)));
    device.setZoom(1);
    device.setOriginX(0);
    device.drawRectangle(FRectangle(FPoint(10, 40), 20, 10), Pen(0, 0, Color(255, 0, 0)));
    Extent fill = painted(QColor(0, 0, 255));
    Extent outline = painted(QColor(255, 0, 0));
    // From the mapped left and top up to, not including, the mapped right and bottom.
    EXPECT_EQ(fill.left, 10);
    EXPECT_EQ(fill.right, 29);
    EXPECT_EQ(fill.top, 6);
    EXPECT_EQ(fill.bottom, 15);
    EXPECT_EQ(fill.count, 20 * 10);
    // A one-pixel outline lies on the border pixels of the same area.
    EXPECT_EQ(outline.left, 10);
    EXPECT_EQ(outline.right, 29);
    EXPECT_EQ(outline.top, 40);
    EXPECT_EQ(outline.bottom, 49);
}

TEST_F(GrWDeviceTest, NamedColoursDrawInTheirOwnColour)
{
    device.fillRectangle(FRectangle(FPoint(0, 0), 10, 10), Brush(0, Color("red")));
    // A name that is not known gives black, so the square is still drawn and can be counted.
    device.fillRectangle(FRectangle(FPoint(20, 0), 10, 10), Brush(0, Color("no such colour")));
    EXPECT_EQ(painted(QColor(Qt::red)).count, 100);
    EXPECT_EQ(painted(QColor(Qt::black)).count, 100);
}

TEST_F(GrWDeviceTest, FullTurnFillsTheEllipseAndAQuarterSweepItsQuarter)
{
    const FRectangle box(FPoint(10, 10), 80, 80);
    device.fillArc(box, 0, FAngle::twoPi, Brush(0, Color(0, 0, 255)));
    Extent full = painted(QColor(0, 0, 255));
    // The radius is 40, so the area is about 5027 pixels; 2 percent, about 100 pixels, is left for
    // the rounding of the edge.
    EXPECT_NEAR(full.count, M_PI * 40 * 40, 0.02 * M_PI * 40 * 40);
    EXPECT_NEAR(full.left, 10, 1);
    EXPECT_NEAR(full.top, 10, 1);
    EXPECT_GE(full.right, 88);
    EXPECT_GE(full.bottom, 88);

    // Counter-clockwise on the screen: from 0 back to -pi/2 is the lower right quarter.
    image.fill(white);
    // The scan above ended painting and unbound the device, so a new painter has to be bound
    // before the second arc.
    painter = std::make_unique<QPainter>(&image);
    device.setDC(painter.get());
    device.initDC();
    device.fillArc(box, 0, -FAngle::pi / 2, Brush(0, Color(0, 0, 255)));
    Extent quarter = painted(QColor(0, 0, 255));
    // A quarter is about 1257 pixels and the tolerance about 150, so a half or a full ellipse
    // would fail.
    EXPECT_NEAR(quarter.count, full.count / 4.0, 0.03 * full.count);
    // The centre is at 50; one pixel of slack is left for the edges that run through it.
    EXPECT_GE(quarter.left, 49);
    EXPECT_GE(quarter.top, 49);
    EXPECT_GE(quarter.right, 88);
    EXPECT_GE(quarter.bottom, 88);
}

TEST_F(GrWDeviceTest, ArcOutlineFollowsTheSweep)
{
    // The upper half of a circle: from 0 counter-clockwise to pi.
    device.drawArc(FRectangle(FPoint(10, 10), 80, 80), 0, FAngle::pi, Pen());
    Extent arc = painted(QColor(Qt::black));
    // The bounds tell the halves apart: the arc reaches the top of the box at 10 and both sides,
    // but ends near the centre line at 50. The lower half would reach almost to 90.
    EXPECT_LE(arc.left, 11);
    EXPECT_GE(arc.right, 88);
    EXPECT_EQ(arc.top, 10);
    EXPECT_LE(arc.bottom, 51);
}

TEST_F(GrWDeviceTest, TextLandsOnItsBaselineOverItsBackground)
{
    FontSpec font(String("Arial"), 0, 20, 0);
    String text("Hg");
    // A Range of 0 and 1 takes the H alone, as 0 and 4 take the whole of a four-letter text below.
    // The g would put ink under the baseline and break the check for row 49.
    device.drawString(FPoint(10, 50), SubString(text, Range(0, 1)), font, Color(0, 0, 0), Color(255, 255, 0));
    // At zoom 1 a world unit is a pixel, so the rounded metrics can be compared with pixel rows
    // and columns directly.
    int ascent = int(std::lround(device.fontAscent(font)));
    int descent = int(std::lround(device.fontDescent(font)));
    int width = int(std::lround(device.stringWidth(SubString(text, Range(0, 1)), font)));
    // Painting has ended here, so the loops below may change the image itself. They turn the black
    // ink yellow, because ink at the edge of the background would otherwise make the yellow area
    // look smaller than what was painted.
    Extent ink = painted(QColor(Qt::black));
    // The background is painted from the ascent above the baseline to the descent below it,
    // behind the whole extent of the text; the ink covers part of it.
    for (int y = ink.top; y <= ink.bottom; y++)
        for (int x = ink.left; x <= ink.right; x++)
            if (image.pixelColor(x, y) == QColor(Qt::black)) image.setPixelColor(x, y, QColor(255, 255, 0));
    Extent background = painted(QColor(255, 255, 0));

    EXPECT_EQ(ink.bottom, 49);  // an H stands on the baseline
    EXPECT_GE(ink.top, 50 - ascent);
    EXPECT_GE(ink.left, 10);
    EXPECT_EQ(background.top, 50 - ascent);
    // The baseline at 50 is the border between rows 49 and 50, so the descent covers rows 50 to 50
    // + descent - 1.
    EXPECT_EQ(background.bottom, 50 + descent - 1);
    EXPECT_EQ(background.left, 10);
    EXPECT_EQ(background.right, 10 + width - 1);
}

TEST_F(GrWDeviceTest, DescendersReachBelowTheBaseline)
{
    FontSpec font(String("Arial"), 0, 20, 0);
    String text("g");
    // The background is white like the image, and the scan looks for black, so only the ink
    // counts.
    device.drawString(FPoint(10, 50), SubString(text, Range(0, 1)), font, Color(0, 0, 0), Color(255, 255, 255));
    EXPECT_GT(painted(QColor(Qt::black)).bottom, 50);
}

// A diagram's texts are in the program's form, as the scripts gave them: a character outside the
// Basic Multilingual Plane as two surrogates, a NUL as C0 80. The device shows the characters
// themselves, as a window title of the same bytes does, not a replacement for each byte.
TEST_F(GrWDeviceTest, TextsInTheProgramsFormShowTheirCharacters)
{
    FontSpec font(String("DejaVu Sans"), 0, 20, 0);
    const struct {
        const char *title;
        std::string_view program;
    } cases[] = {
        {"a musical symbol", "x\xED\xA0\xB4\xED\xB4\x9Ey"},
        {"an emoji", "x\xED\xA0\xBD\xED\xB8\x80y"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        String text(c.program);
        // Qt's fromUtf8 does not accept surrogates encoded one by one, so the expected width needs
        // the standard form of the same text.
        const std::string standard = standardUtf8OfProgramText(c.program);
        // Measures on the device the painter paints on, so both widths come from the same
        // resolution. The painter must still be open here, so no scan may come before.
        const QFontMetricsF metrics(device.fontFor(font), painter->device());
        const float shown = device.stringWidth(SubString(text, Range(0, int(text.length()))), font);
        const qreal expected =
            metrics.horizontalAdvance(QString::fromUtf8(standard.data(), qsizetype(standard.size())));
        // The zoom is 1, so world units and pixels agree. A replacement character for each byte
        // would make the text wider by far more than 2.
        EXPECT_NEAR(shown, expected, 2);
    }
}

TEST_F(GrWDeviceTest, FontIsMadeOncePerSpecAndZoom)
{
    // No other test here uses this spec, so the exact counts below do not depend on which tests
    // ran before.
    FontSpec font(String("Courier New"), 1, 17, 0);
    String text("same text");
    SubString all(text, Range(0, int(text.length())));
    long before = GrWDevice::fontsMade();
    device.drawString(FPoint(5, 30), all, font, Color(), Color(255, 255, 255));
    device.drawString(FPoint(5, 60), all, font, Color(), Color(255, 255, 255));
    // Two drawings with one spec at one zoom add a single font.
    EXPECT_EQ(GrWDevice::fontsMade(), before + 1);
    // Twice the zoom asks for a font 34 pixels high instead of 17, which is a second font.
    device.setZoom(2);
    device.drawString(FPoint(5, 30), all, font, Color(), Color(255, 255, 255));
    EXPECT_EQ(GrWDevice::fontsMade(), before + 2);
}

TEST_F(GrWDeviceTest, EachTextIsMeasuredOncePerFontAndAgainAfterTheZoomOrTheImageChanges)
{
    FontSpec font(String("Arial"), 0, 12, 0);
    FontSpec bold(String("Arial"), FontBold, 12, 0);
    String name("Customer"), other("Order");
    const SubString nameText(name, Range(0, int(name.length())));
    const SubString otherText(other, Range(0, int(other.length())));
    const long fonts = GrWDevice::fontsMeasured();
    const long texts = GrWDevice::textsMeasured();
    const float width = device.stringWidth(nameText, font);
    // Asking for the height, drawing the text and measuring it again all use what the first
    // measurement left, so none of them adds to the counters.
    device.fontHeight(font);
    device.drawString(FPoint(5, 30), nameText, font, Color(), Color(255, 255, 255));
    EXPECT_EQ(device.stringWidth(nameText, font), width);
    device.stringWidth(otherText, font);
    device.stringWidth(nameText, bold);
    // Two fonts, plain and bold. Three texts: the name and the other word in the plain font, and
    // the name again in bold, since a width belongs to a text and its font together.
    EXPECT_EQ(GrWDevice::fontsMeasured(), fonts + 2);
    EXPECT_EQ(GrWDevice::textsMeasured(), texts + 3);

    // Twice the zoom measures anew, and the width is the one the doubled font has.
    device.setZoom(2);
    // The font is 24 pixels high at zoom 2, and its width is halved to get back to world units.
    // Hinting may keep it from being exactly the width at zoom 1, hence the comparison with the
    // doubled font.
    const QFontMetricsF doubled(device.fontFor(font), painter->device());
    EXPECT_NEAR(device.stringWidth(nameText, font), doubled.horizontalAdvance("Customer") / 2, 1);
    EXPECT_EQ(GrWDevice::textsMeasured(), texts + 4);

    // Another image is another paint device.
    QImage next(50, 50, QImage::Format_RGB32);
    // The image is never filled, because it is only measured on and not read.
    QPainter onNext(&next);
    device.setDC(&onNext);
    device.stringWidth(nameText, font);
    // Two fonts at zoom 1, one at zoom 2 and one more on the new image make four.
    EXPECT_EQ(GrWDevice::fontsMeasured(), fonts + 4);
    // The local painter dies at the end of the test, before the fixture's device does, so the
    // device goes back to the fixture's painter.
    device.setDC(painter.get());
}

TEST_F(GrWDeviceTest, FontPixelHeightFollowsTheZoom)
{
    FontSpec font(String("Arial"), 0, 10, 0);
    device.setZoom(0.04f);
    // 10 * 0.04 is 0.4, which would round to 0, so the height is held at 1.
    EXPECT_EQ(device.fontFor(font).pixelSize(), 1);  // never 0
    device.setZoom(1.5f);
    EXPECT_EQ(device.fontFor(font).pixelSize(), 15);
    // The last argument, 1, turns underlining on. The height is 12 * 1.5 = 18.
    FontSpec bold(String("Times New Roman"), FontBoldItalics, 12, 1);
    const QFont &made = device.fontFor(bold);
    EXPECT_TRUE(made.bold());
    EXPECT_TRUE(made.italic());
    EXPECT_TRUE(made.underline());
    EXPECT_EQ(made.pixelSize(), 18);
}

TEST_F(GrWDeviceTest, MetricsAreWorldUnitsWithOrWithoutAPainter)
{
    FontSpec font(String("Arial"), 0, 20, 0);
    String text("Width");
    SubString all(text, Range(0, int(text.length())));
    float height = device.fontHeight(font);
    float width = device.stringWidth(all, font);
    EXPECT_NEAR(height, 20, 1);  // the em height without internal leading, plus the descent share
    // The cell ascent includes the internal leading, which the plain ascent leaves out. The
    // descent is the same in both, and plain ascent and descent add up to the height exactly.
    EXPECT_GT(device.fontCellAscent(font), device.fontAscent(font));
    EXPECT_EQ(device.fontCellDescent(font), device.fontDescent(font));
    EXPECT_EQ(device.fontAscent(font) + device.fontDescent(font), height);

    GrWDevice unbound;  // before any paint the screen measures
    EXPECT_EQ(unbound.fontHeight(font), height);
    EXPECT_EQ(unbound.stringWidth(all, font), width);
    unbound.setZoom(2);
    // At zoom 2 a font of 40 pixels is measured and scaled back, so rounding may shift the width
    // by up to one unit.
    EXPECT_NEAR(unbound.stringWidth(all, font), width, 1);
}

TEST_F(GrWDeviceTest, ClipIsOnePixelWiderAndTaller)
{
    // A rectangle from 10 with a size of 20 would fill pixels 10 to 29; as a clip it also lets
    // pixel 30 through.
    device.clipRectangle(FRectangle(FPoint(10, 10), 20, 20));
    device.fillRectangle(FRectangle(FPoint(0, 0), 100, 100), Brush(0, Color(0, 0, 255)));
    device.undoClip();
    // The strip covers rows 90 to 99, outside the clip, so its 100 * 10 pixels appear only if the
    // clip is really undone.
    device.fillRectangle(FRectangle(FPoint(0, 90), 100, 10), Brush(0, Color(0, 255, 0)));
    Extent clipped = painted(QColor(0, 0, 255));
    EXPECT_EQ(clipped.left, 10);
    EXPECT_EQ(clipped.right, 30);
    EXPECT_EQ(clipped.top, 10);
    EXPECT_EQ(clipped.bottom, 30);
    EXPECT_EQ(painted(QColor(0, 255, 0)).count, 1000);
}

TEST_F(GrWDeviceTest, SuspendedDeviceLeavesTheImageAlone)
{
    device.suspendDrawing();
    device.fillRectangle(FRectangle(FPoint(0, 0), 100, 100), Brush(0, Color(0, 0, 255)));
    device.drawLine(FPoint(0, 0), FPoint(50, 50), Pen());
    // Each of the 10000 pixels must still be exactly white, so a single touched pixel fails the
    // test.
    EXPECT_EQ(painted(white).count, 100 * 100);
}

// A bitmap device whose picture is too large for any bitmap has no painter: what is drawn on it
// goes nowhere, and its text still measures.
TEST(GrWDeviceWithoutPainterTest, DrawsNothingAndStillMeasures)
{
    GrWDevice device;
    const FRectangle box(FPoint(0, 0), 10, 10);
    VtList<FPoint> points;
    FPoint from(0, 0), to(5, 5);
    points.append(&from);
    points.append(&to);
    VtList<FLineSegment> segments;
    FLineSegment segment(from, to);
    segments.append(&segment);
    VtList<FRectangle> rectangles;
    FRectangle rectangle = box;
    rectangles.append(&rectangle);
    const Brush brush(0, Color(0, 0, 0));
    // No painter was ever bound, so each call up to undoClip must return without using one. There
    // is nothing to compare; the test passes them by getting through.
    device.drawArc(box, 0, 1, Pen());
    device.fillArc(box, 0, 1, brush);
    device.drawBezier(points, Pen());
    device.drawLine(from, to, Pen());
    device.drawLines(points, Pen());
    device.drawPoint(from, Pen());
    device.drawPoints(points, Pen());
    device.drawRectangle(box, Pen());
    device.drawSegments(segments, Pen());
    device.fillPolygon(points, brush);
    device.fillRectangle(box, brush);
    device.fillRectangles(rectangles, brush);
    String text("text");
    const SubString whole(text, Range(0, 4));
    device.drawString(from, whole, FontSpec(), Color(0, 0, 0), Color(255, 255, 255));
    device.clipRectangle(box);
    device.undoClip();
    EXPECT_GT(device.stringWidth(whole, FontSpec()), 0);
}

// Stands in for a window and keeps the calls it gets, in pixels and in order, so no real window
// has to be open.
class RecordingWindow : public GrDeviceWindow {
public:
    void scrollContents(int dx, int dy) override { scrolls.push_back({dx, dy}); }
    void invalidateArea(const QRect &area) override { invalidated.push_back(area); }
    void updateNow() override { updates++; }

    std::vector<std::pair<int, int>> scrolls;
    std::vector<QRect> invalidated;
    int updates = 0;
};

TEST(GrWDeviceWindowTest, ScrollingAndInvalidationInPixels)
{
    RecordingWindow window;
    GrWDevice device;
    device.setWindow(&window);
    device.setZoom(2);
    device.setOriginX(10);

    // The rectangle's corner moves from (10, 10) to (15.25, 7), which at zoom 2 is 10.5 pixels
    // right and 6 up. The window is updated once and gets no invalidated area from the scroll.
    device.scrollWindow(FRectangle(FPoint(10, 10), 50, 50), FPoint(15.25f, 7));
    device.invalidate(FRectangle(FPoint(6, 2), 3, 4));
    ASSERT_EQ(window.scrolls.size(), 1u);
    EXPECT_EQ(window.scrolls[0], std::make_pair(11, -6));  // 10.5 rounds up, -6 stays
    EXPECT_EQ(window.updates, 1);
    ASSERT_EQ(window.invalidated.size(), 1u);
    // The left edge is 6 * 2 - 10 = 2 and the top 2 * 2 = 4; the size 3 by 4 doubles to 6 by 8.
    EXPECT_EQ(window.invalidated[0], QRect(2, 4, 6, 8));

    device.suspendDrawing();
    // While drawing is suspended neither call reaches the window, so both lists keep their one
    // entry.
    device.scrollWindow(FRectangle(FPoint(10, 10), 50, 50), FPoint(20, 20));
    device.invalidate(FRectangle(FPoint(6, 2), 3, 4));
    EXPECT_EQ(window.scrolls.size(), 1u);
    EXPECT_EQ(window.invalidated.size(), 1u);
}

TEST(GrWDeviceWindowTest, ARectangleWithACornerThatIsNoPixelIsEmptyAndNotInvalidated)
{
    struct Case {
        float zoom, originX;
        FRectangle rectangle;
    };
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    // Each case makes one edge NaN: the first two directly, the third as infinity minus infinity,
    // the last as zero times infinity.
    const Case cases[] = {
        {1, 0, FRectangle(FPoint(6, 2), nan, 4)},
        {1, 0, FRectangle(FPoint(6, nan), 3, 4)},
        {1, inf, FRectangle(FPoint(inf, 2), 3, 4)},  // a pan that a vanishing zoom made infinite
        {0, 0, FRectangle(FPoint(inf, 2), 3, 4)},
    };
    for (const Case &c : cases) {
        RecordingWindow window;
        GrWDevice device;
        device.setWindow(&window);
        device.setZoom(c.zoom);
        device.setOriginX(c.originX);
        EXPECT_TRUE(device.deviceRectangle(c.rectangle).isEmpty()) << c.zoom;
        // The empty rectangle must be dropped here and not passed on, since the window would
        // otherwise get an area with meaningless edges.
        device.invalidate(c.rectangle);
        EXPECT_TRUE(window.invalidated.empty()) << c.zoom;
    }
}

TEST(GrWDeviceWindowTest, WindowPixelsBackToWorld)
{
    GrWDevice device;
    device.setZoom(2);
    device.setOriginX(100);
    // The way back adds the origin before dividing by the zoom: (10 + 100) / 2 = 55, and 10 / 2 =
    // 5.
    EXPECT_EQ(device.worldPoint(10, 10), FPoint(55, 5));
    EXPECT_EQ(device.devicePoint(FPoint(55, 5)), QPoint(10, 10));
    // With a scale of its own the way back is still the exact inverse.
    for (const float scale : {0.5f, 1.0f, 4.0f}) {
        device.setScale(scale);
        const FPoint world = device.worldPoint(10, 10);
        EXPECT_EQ(device.devicePoint(world), QPoint(10, 10)) << scale;
    }
    device.setScale(0.5f);
    // The scale is undone first: 10 / 0.5 = 20, then (20 + 100) / 2 = 60, and 20 / 2 = 10.
    EXPECT_EQ(device.worldPoint(10, 10), FPoint(60, 10));
    // A scale of 0 is ignored and the old one stays, as the way back divides by it.
    device.setScale(0);
    EXPECT_EQ(device.scale(), 0.5f);
}

TEST(GrWDeviceWindowTest, PositionsBeyondThePixelRangeAreHeldAndNaNHasNone)
{
    EXPECT_EQ(GrDevice::roundToPixel(1e10), GrDevice::pixelLimit);
    EXPECT_EQ(GrDevice::roundToPixel(-1e10), -GrDevice::pixelLimit);
    // A half rounds up, as in the scroll distance of 10.5 above.
    EXPECT_EQ(GrDevice::roundToPixel(2.5), 3);
    // NaN compares false with both limits, so clamping cannot place it; it gets a marker of its
    // own.
    EXPECT_EQ(GrDevice::roundToPixel(std::nan("")), GrDevice::noPixel);
    GrWDevice device;
    EXPECT_EQ(device.deviceX(1e10f), GrDevice::pixelLimit);
}

TEST(GrWDeviceWindowTest, AnUnmatchedResumeLeavesTheDeviceDrawing)
{
    GrWDevice device;
    device.resumeDrawing();
    // The count stops at 0. If it fell to -1, the suspension that follows would only bring it back
    // to 0 and drawing would go on.
    EXPECT_EQ(device.suspendCount(), 0);
    EXPECT_FALSE(device.isSuspended());
    device.suspendDrawing();
    EXPECT_TRUE(device.isSuspended());
    device.resumeDrawing();
    EXPECT_FALSE(device.isSuspended());
}

}  // namespace
}  // namespace pim
