/*
 * Checks how a print-out spreads a picture over A4 pages, and which layouts it refuses. A
 * GrPicture is handed to BoxedPrintOut, whose print() draws on a RecordingPrintDevice; the device
 * keeps each page's clip, zoom and origin, while the info box override notes what it meets on each
 * page. The tests work back from these records to positions on the sheet. Errors collect in the
 * shared ExceptionHandler, so the tests that expect a refusal set a MessageMark before printing,
 * and the fixture empties the handler afterwards.
 */
#include "print/printouts/printout.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "graphics/objects/grpicture.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "print/printmessages.h"
#include "print/tests/recordingprintdevice.h"
#include "tclobj/tclmessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace pim {
namespace {

// The info box of each page: the page number it sees, and the state it is drawn in.
class BoxedPrintOut : public PrintOut {
public:
    void printInfoBox(GrDevice &device) override
    {
        pagesSeen.push_back(currentPageNo());
        zoomsSeen.push_back(device.zoom());
        configuredZooms.push_back(Q5Environment::current()->find("Q5_zoom")->value());
        // The error is only raised, not thrown: the call returns normally, and the print-out has
        // to carry on with the next page by itself.
        if (fail) raiseError(tclmessages::tclError) << "the info box script failed";
    }
    // These three lists get one entry per call, so index i belongs to page i + 1 and their size
    // tells how many info boxes were drawn.
    std::vector<int> pagesSeen;
    std::vector<float> zoomsSeen;
    std::vector<String> configuredZooms;
    bool fail = false;
};

// The defaults describe one portrait page at scale 1 without a band, so a row names only what
// differs. Designated initializers must follow the order of declaration, which matters when a
// field is added or moved.
struct LayoutCase {
    const char *name;
    float width, height;  // the picture at (30, 40); 0 x 0 is an empty picture
    int landscape = 0;
    int autoScale = 1;
    float scale = 1.0f;
    int columns = 1, rows = 1;
    // The band shares its side with the margin of 20, and the deeper of the two counts: 20 changes
    // nothing, while 60 at the top leaves 841.68 - 60 - 20 = 761.68.
    float infoBoxSize = 0;
    int infoBoxLocation = PrintOut::Bottom;
    // Expected: pages, the scale, the printable area in page units and where it starts on the
    // sheet; or the refusal and its message.
    int result = 0;
    // Compared only when result is not 0.
    int message = tclmessages::badValue;
    std::size_t pages = 1;
    float printedScale = 1.0f;
    // A4 less a margin of 20 on both sides: 594.72 - 40 and 841.68 - 40.
    float areaWidth = 554.72f, areaHeight = 801.68f;
    float left = 20, top = 20;
};

constexpr float A4Width = 594.72f;
constexpr float A4Height = 841.68f;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

class PrintOutLayoutTest : public ::testing::Test {
protected:
    // The tests raise errors on purpose; left in the shared handler, they would still be there for
    // the next test.
    ~PrintOutLayoutTest() override { ExceptionHandler::current()->clear(); }
};

TEST_F(PrintOutLayoutTest, PagesTileThePictureInTheAreaLeftByMarginsAndBand)
{
    // With automatic scale the grid is given and the picture shrinks to fit it, but a small one is
    // not enlarged. With a fixed scale the grid follows from the size, rounded up: 3.2 areas take
    // 4 pages, exactly 2 take 2, and 4 areas at scale 0.5 take 2. An empty picture therefore has
    // no pages at a fixed scale, yet still fills its automatic grid of 2 x 2.
    const LayoutCase cases[] = {
        {.name = "small, one page, centred", .width = 100, .height = 50},
        {.name = "twice as wide: half the scale", .width = 2 * 554.72f, .height = 50, .printedScale = 0.5f},
        {.name = "a grid of two that one page fills", .width = 100, .height = 50, .columns = 2, .pages = 2},
        {.name = "fixed, 3.2 areas wide", .width = 3.2f * 554.72f, .height = 50, .autoScale = 0, .pages = 4},
        {.name = "fixed, 2 areas wide", .width = 2 * 554.72f, .height = 50, .autoScale = 0, .pages = 2},
        {.name = "fixed at half scale, 2 areas tall",
         .width = 100,
         .height = 4 * 801.68f,
         .autoScale = 0,
         .scale = 0.5f,
         .pages = 2,
         .printedScale = 0.5f},
        {.name = "empty, fixed: no page", .width = 0, .height = 0, .autoScale = 0, .pages = 0},
        {.name = "empty, automatic: the grid", .width = 0, .height = 0, .columns = 2, .rows = 2, .pages = 4},
        {.name = "band as deep as the margin", .width = 100, .height = 50, .infoBoxSize = 20},
        {.name = "band at the top",
         .width = 100,
         .height = 50,
         .infoBoxSize = 60,
         .infoBoxLocation = PrintOut::Top,
         .areaHeight = 761.68f,
         .top = 60},
        {.name = "band at the bottom", .width = 100, .height = 50, .infoBoxSize = 60, .areaHeight = 761.68f},
        {.name = "band on the left",
         .width = 100,
         .height = 50,
         .infoBoxSize = 60,
         .infoBoxLocation = PrintOut::Left,
         .areaWidth = 514.72f,
         .left = 60},
        {.name = "band on the right",
         .width = 100,
         .height = 50,
         .infoBoxSize = 60,
         .infoBoxLocation = PrintOut::Right,
         .areaWidth = 514.72f},
        {.name = "landscape", .width = 100, .height = 50, .landscape = 1, .areaWidth = 801.68f, .areaHeight = 554.72f},
        {.name = "fixed scale 0", .width = 100, .height = 50, .autoScale = 0, .scale = 0, .result = -1, .pages = 0},
        {.name = "fixed scale not a number",
         .width = 100,
         .height = 50,
         .autoScale = 0,
         .scale = nan,
         .result = -1,
         .pages = 0},
        {.name = "fixed scale without end",
         .width = 100,
         .height = 50,
         .autoScale = 0,
         .scale = infinity,
         .result = -1,
         .pages = 0},
        {.name = "too many pages", .width = 1e30f, .height = 1e30f, .autoScale = 0, .result = -1, .pages = 0},
        {.name = "a grid whose last page number would not count",
         .width = 100,
         .height = 50,
         .columns = std::numeric_limits<int>::max(),
         .result = -1,
         .pages = 0},
        {.name = "a picture without end, fixed",
         .width = infinity,
         .height = 50,
         .autoScale = 0,
         .result = -1,
         .message = printmessages::unboundedPicture,
         .pages = 0},
        {.name = "a picture without end, automatic",
         .width = 100,
         .height = infinity,
         .result = -1,
         .message = printmessages::unboundedPicture,
         .pages = 0},
        {.name = "no columns", .width = 100, .height = 50, .columns = 0, .result = -1, .pages = 0},
        {.name = "a band that takes the page",
         .width = 100,
         .height = 50,
         .infoBoxSize = 900,
         .result = -1,
         .message = printmessages::noPrintableArea,
         .pages = 0},
    };
    for (const LayoutCase &test : cases) {
        SCOPED_TRACE(test.name);
        GrPicture picture;
        std::unique_ptr<GrRectangle> shape;
        // Without a shape the picture stays empty, which is how the 0 x 0 cases are made; an
        // infinite width passes this test and does get a rectangle.
        if (test.width > 0) {
            shape = std::make_unique<GrRectangle>(&picture, FPoint(30, 40), test.width, test.height);
            shape->show();
        }
        const FRectangle box = picture.boundingBox();
        RecordingPrintDevice device;
        device.setSize(A4Width, A4Height);
        // Starting without a device makes the later check meaningful: print() has to leave the
        // picture as it found it, also when it refuses.
        picture.setDevice(nullptr);
        BoxedPrintOut printOut;
        printOut.setPicture(&picture);
        printOut.setLandscape(test.landscape);
        printOut.setAutoScale(test.autoScale);
        printOut.setScale(test.scale);
        printOut.setHorNumPages(test.columns);
        printOut.setVerNumPages(test.rows);
        // Without this the info box lists could not be matched with the pages. The box is called
        // for even when its band has a depth of 0.
        printOut.setDoInfoBox(1);
        printOut.setInfoBoxSize(test.infoBoxSize);
        printOut.setInfoBoxLocation(test.infoBoxLocation);

        // Messages of earlier refused cases are still in the handler, since only the fixture's
        // destructor clears it; the mark separates this case's messages from them.
        const MessageMark mark;
        EXPECT_EQ(printOut.print(device), test.result);
        EXPECT_EQ(picture.device(), nullptr);  // given back
        // An ASSERT, because the checks below index the pages.
        ASSERT_EQ(device.pages.size(), test.pages);
        if (test.result != 0) {
            ASSERT_TRUE(mark.raised());
            EXPECT_EQ(ExceptionHandler::current()->at(mark.index()).number(), test.message);
            // Removes the rectangle while the print-out and the device still exist; at the end of
            // the scope they would go first, being declared later.
            shape.reset();
            continue;
        }
        EXPECT_FALSE(mark.raised());
        EXPECT_EQ(device.landscape(), test.landscape);
        EXPECT_FLOAT_EQ(printOut.scale(), test.printedScale);
        EXPECT_EQ(printOut.pagesSeen.size(), test.pages);
        for (std::size_t i = 0; i < device.pages.size(); ++i) {
            const RecordingPrintDevice::Page &page = device.pages[i];
            // The grid is read back after printing because a fixed scale replaces the one that was
            // set. In the case 3.2 areas wide it went in as 1 column and must now be 4, so that i
            // = 2 is column 2 of row 0.
            const int column = int(i) % printOut.horNumPages();
            const int row = int(i) / printOut.horNumPages();
            const RecordingPrintDevice::Page &first = device.pages[0];
            // Each page the same area in page units, next to the one before: no gap, no overlap.
            EXPECT_NEAR(page.clip.width * page.zoom, test.areaWidth, 0.01);
            EXPECT_NEAR(page.clip.height * page.zoom, test.areaHeight, 0.01);
            EXPECT_NEAR(page.clip.x(), first.clip.x() + column * first.clip.width, 0.01);
            EXPECT_NEAR(page.clip.y(), first.clip.y() + row * first.clip.height, 0.01);
            // Its area's top-left corner lands at the margin and band.
            EXPECT_NEAR(page.clip.x() * page.zoom - page.originX, test.left, 0.01);
            EXPECT_NEAR(page.clip.y() * page.zoom - page.originY, test.top, 0.01);
            EXPECT_EQ(printOut.pagesSeen[i], int(i) + 1);
            // The info box is drawn in page units whatever the picture's scale, so it sees 1 even
            // where the picture is printed at 0.5.
            EXPECT_FLOAT_EQ(printOut.zoomsSeen[i], 1.0f);
        }
        if (test.pages == 1 && test.width > 0) {
            // One page: the picture in the middle of the area, and its box is the document's.
            const RecordingPrintDevice::Page &page = device.pages[0];
            const float middleX = (box.x() + box.width / 2) * page.zoom - page.originX;
            const float middleY = (box.y() + box.height / 2) * page.zoom - page.originY;
            // For the box from 30 to 130 the middle is 80 and the area's middle is 20 + 277.36 =
            // 297.36, so originX has to be -217.36.
            EXPECT_NEAR(middleX, test.left + test.areaWidth / 2, 0.01);
            EXPECT_NEAR(middleY, test.top + test.areaHeight / 2, 0.01);
            EXPECT_EQ(device.boundingBox(), box);
        } else if (test.pages > 1 && test.width > 0) {
            // Over several pages the picture is not centred: the first page starts at its top-left
            // corner, here (30, 40).
            EXPECT_NEAR(device.pages[0].clip.x(), box.x(), 0.01);
            EXPECT_NEAR(device.pages[0].clip.y(), box.y(), 0.01);
        }
        shape.reset();
    }
}

TEST_F(PrintOutLayoutTest, PageNumbersRunRowByRowAndTheZoomSettingComesBack)
{
    GrPicture picture;
    GrRectangle shape(&picture, FPoint(0, 0), 1000, 2000);
    shape.show();
    RecordingPrintDevice device;
    device.setSize(A4Width, A4Height);
    // A value other than 1.0, so that both the change during printing and the return to the old
    // value can be seen.
    Q5Environment::current()->set("Q5_zoom", "1.5", Q5Var::PW);
    BoxedPrintOut printOut;
    printOut.setPicture(&picture);
    printOut.setLandscape(0);
    printOut.setAutoScale(1);
    printOut.setHorNumPages(2);
    printOut.setVerNumPages(3);
    printOut.setDoInfoBox(1);
    printOut.fail = true;
    // Failing info boxes do not fail the print: the result is 0 and all six pages come out.
    EXPECT_EQ(printOut.print(device), 0);
    // The counter moves on after the last page too, so it ends one past the six pages of the 2 x 3
    // grid.
    EXPECT_EQ(printOut.currentPageNo(), 7);
    EXPECT_EQ(printOut.pagesSeen, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The fifth page, drawn after four failed info boxes: the setting is still 1.0 for the box
    // while the user's 1.5 is put aside.
    EXPECT_EQ(printOut.configuredZooms[4], "1.0");
    EXPECT_EQ(Q5Environment::current()->find("Q5_zoom")->value(), "1.5");
    // The environment outlives this test, so the 1.5 must not stay for those that run later.
    Q5Environment::current()->set("Q5_zoom", "1.0", Q5Var::PW);
}

// The picture is 1000 wide and the area 554.72. Automatic scale on a 1 x 1 grid shrinks it to fit,
// while the fixed scale of 1 needs two columns and is refused, although the grid was set to 1 x 1.
TEST_F(PrintOutLayoutTest, OnOnePageOnlyALayoutOfOnePagePrints)
{
    GrPicture picture;
    GrRectangle shape(&picture, FPoint(0, 0), 1000, 100);
    shape.show();
    struct {
        const char *name;
        int autoScale, columns, rows;
        int result;
    } cases[] = {{"shrunk to one page", 1, 1, 1, 0},
                 {"two across", 1, 2, 1, -1},
                 {"two down", 1, 1, 2, -1},
                 {"a fixed scale that spills over", 0, 1, 1, -1}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        RecordingPrintDevice device;
        device.setSize(A4Width, A4Height);
        BoxedPrintOut printOut;
        printOut.setPicture(&picture);
        printOut.setLandscape(0);
        printOut.setAutoScale(test.autoScale);
        printOut.setHorNumPages(test.columns);
        printOut.setVerNumPages(test.rows);
        printOut.setDoInfoBox(1);
        const MessageMark mark;
        EXPECT_EQ(printOut.printOnePage(device), test.result);
        // The refusal has to come before the first page begins, because the device adds an entry
        // at each beginPage().
        EXPECT_EQ(device.pages.size(), test.result == 0 ? 1u : 0u);
        EXPECT_EQ(printOut.pagesSeen.size(), device.pages.size());  // no info box of a refused page
        if (test.result != 0) {
            ASSERT_TRUE(mark.raised());
            EXPECT_EQ(ExceptionHandler::current()->at(mark.index()).number(), printmessages::encapsulatedPages);
        }
    }
}

// No setPicture() here: print() has to report -1 itself, before it begins a page.
TEST_F(PrintOutLayoutTest, WithoutAPictureNothingPrints)
{
    RecordingPrintDevice device;
    BoxedPrintOut printOut;
    EXPECT_EQ(rttiCast<PrintOut>(&printOut), &printOut);
    EXPECT_EQ(printOut.print(device), -1);
    EXPECT_TRUE(device.pages.empty());
}

}  // namespace
}  // namespace pim
