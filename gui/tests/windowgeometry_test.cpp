/*
 * Checks the text form of window geometry, the arithmetic between outer and inner rectangles, the
 * first size of a window and the counting of busy states. The frame and size cases take their
 * metrics from GuiMetrics but compare with plain numbers. They therefore hold only while the frame
 * takes 5 at the sides and bottom and 24 at the top.
 */
#include "gui/kernel/windowgeometry.h"

#include "gui/kernel/busycount.h"
#include "gui/kernel/guimetrics.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

TEST(WindowGeometry, ReadsOnlyFourNumbers)
{
    // The text has the size first, the rectangle the position. In the row of four 2147483647s each
    // number fits a 32-bit int, but position plus size does not.
    struct {
        const char *text;
        bool read;
        WindowRect rect;
    } cases[] = {
        {"400x300+10+20", true, {10, 20, 400, 300}},
        {"400x-300+10+20", true, {10, 20, 400, -300}},
        {"400x300", false, {}},
        {"garbage", false, {}},
        {"", false, {}},
        {"1x2+3+", false, {}},
        {"2147483647x2147483647+2147483647+2147483647", false, {}},
        {"99999999999999999999x1+0+0", false, {}},
    };
    for (const auto &entry : cases) {
        WindowRect rect;
        EXPECT_EQ(WindowGeometry::parse(entry.text, rect), entry.read) << entry.text;
        // A failed parse must leave the fresh rectangle equal to a default one.
        EXPECT_EQ(rect, entry.rect) << entry.text;
    }
    EXPECT_EQ(WindowGeometry::format({10, 20, 400, -300}), String("400x-300+10+20"));
}

TEST(WindowGeometry, TheFrameGoesAroundTheWidgetBothWays)
{
    FrameMetrics metrics = GuiMetrics::frameMetrics();
    WindowRect outer{10, 20, 400, 300};
    WindowRect inner = WindowGeometry::inner(outer, metrics);
    EXPECT_EQ(inner, (WindowRect{15, 44, 390, 271}));
    EXPECT_EQ(WindowGeometry::outer(inner, metrics), outer);
}

TEST(WindowGeometry, TheFirstSizeComesFromTheClientAndTheBars)
{
    FrameMetrics metrics = GuiMetrics::frameMetrics();
    WindowGeometry::Parts parts;
    parts.clientWidth = 200;
    parts.clientHeight = 100;
    parts.horMargin = 3;
    parts.verMargin = 2;
    parts.toolBarHeight = 26;
    parts.messageAreaHeight = 20;
    // Width: 200 + 2*3 + 10 of frame = 216. Height: 100 + 2*2 + 26 + 20 + 29 of frame + 19 of menu
    // = 198.
    EXPECT_EQ(WindowGeometry::initialSize(parts, metrics), (WindowRect{0, 0, 216, 198}));
    // Without a client only the bars and the frame count, the menu also without a menu bar.
    WindowGeometry::Parts barsOnly;
    barsOnly.toolBarHeight = 26;
    barsOnly.messageAreaHeight = 20;
    EXPECT_EQ(WindowGeometry::initialSize(barsOnly, metrics), (WindowRect{0, 0, 10, 94}));
}

TEST(BusyCount, CountsRaisesAndNeverGoesBelowZero)
{
    BusyCount busy;
    // The count runs 1, 2, 1, 0, 0, and a change is reported only when it leaves or reaches zero.
    const bool sequence[] = {true, true, false, false, false};
    const bool busyAfter[] = {true, true, true, false, false};
    const bool changed[] = {true, false, false, true, false};
    for (int step = 0; step < 5; ++step) {
        bool change = sequence[step] ? busy.raise() : busy.lower();
        EXPECT_EQ(change, changed[step]) << step;
        EXPECT_EQ(busy.isBusy(), busyAfter[step]) << step;
    }
    EXPECT_EQ(busy.count(), 0);
}

}  // namespace
}  // namespace pim
