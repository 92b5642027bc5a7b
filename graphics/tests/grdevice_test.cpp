/*
 * Checks the device layer through the recording device, which keeps drawing calls in a list
 * instead of painting. World coordinates are scaled by the zoom, shifted by the origin and rounded
 * before they are recorded, so expected positions are whole device units. Suspending drawing keeps
 * draw calls off the list until each suspension has been resumed.
 */
#include "graphics/devices/grrecordingdevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pim {
namespace {

// The position is world times zoom minus origin, so the origin is in device units: 7.5 * 2 - 10 =
// 5. From zero upwards 0.5 is added before truncating, as in 3 * 0.5 = 1.5, which gives 2; below
// zero 0.4999 is subtracted instead.
TEST(GrDeviceTest, RoundsWorldToDevice)
{
    struct Case {
        float zoom, origin, world;
        int device;
    };
    const Case cases[] = {
        {2, 10, 7.5f, 5},   {2, 10, 5.2f, 0},  // 0.4 rounds down
        {2, 20, 7.5f, -5},  // -5 - 0.4999 truncates to -5
        {2, 20, 7.3f, -5},  // -5.4 - 0.4999 truncates to -5
        {2, 20, 7.2f, -6},  // -5.6 - 0.4999 truncates to -6
        {1, 0, 2.5f, 3},  // halves round up from zero upwards
        {1, 0, -2.5f, -2},  // and not below zero: -2.5 - 0.4999 truncates to -2
        {1, 0, -2.51f, -3}, {0.5f, 0, 3, 2},
    };
    for (const Case &c : cases) {
        GrRecordingDevice device;
        device.setZoom(c.zoom);
        device.setOriginX(c.origin);
        device.setOriginY(c.origin);
        EXPECT_EQ(device.deviceX(c.world), c.device) << c.world << " at zoom " << c.zoom << ", origin " << c.origin;
        EXPECT_EQ(device.deviceY(c.world), c.device);
    }
}

// A new device measures 1 by 1 rather than being empty, and its zoom of 1 leaves world sizes
// unscaled.
TEST(GrDeviceTest, NewDeviceState)
{
    GrRecordingDevice device;
    EXPECT_EQ(device.drawingWidth(), 1);
    EXPECT_EQ(device.drawingHeight(), 1);
    EXPECT_EQ(device.width(), 1);
    EXPECT_EQ(device.height(), 1);
    EXPECT_EQ(device.originX(), 0);
    EXPECT_EQ(device.zoom(), 1);
    EXPECT_FALSE(device.isSuspended());
}

TEST(GrDeviceTest, SuspensionNests)
{
    GrRecordingDevice device;
    Pen pen;
    device.suspendDrawing();
    device.suspendDrawing();
    // One of the two suspensions is still in force, so the line and the fill below must leave no
    // record.
    device.resumeDrawing();
    device.drawLine(FPoint(0, 0), FPoint(1, 1), pen);
    device.fillRectangle(FRectangle(FPoint(0, 0), 1, 1), Brush());
    EXPECT_TRUE(device.calls().empty());
    // Clipping is not drawing: it still reaches the device.
    device.clipRectangle(FRectangle(FPoint(0, 0), 1, 1));
    EXPECT_EQ(device.calls().size(), 1u);
    device.resumeDrawing();
    device.drawLine(FPoint(0, 0), FPoint(1, 1), pen);
    EXPECT_EQ(device.calls().back().describe(), "line (0,0) (1,1)");
}

TEST(GrDeviceTest, OverhangsDefaultToZero)
{
    GrRecordingDevice device;
    String text("Wj");
    SubString all(text, Range(0, 2));
    FontSpec font(String("Arial"), 0, 20, 0);
    EXPECT_EQ(device.leftOverhang(all, font), 0);
    EXPECT_EQ(device.rightOverhang(all, font), 0);
    // Two characters at half the font size each: 2 * 10 = 20.
    EXPECT_EQ(device.stringWidth(all, font), 20);
    EXPECT_EQ(device.fontAscent(font) + device.fontDescent(font), device.fontHeight(font));
}

TEST(GrRecordingDeviceTest, RecordsDevicePositions)
{
    GrRecordingDevice device;
    device.setZoom(2);
    // Only x gets an origin, so the axes differ: x 20 becomes 20 * 2 - 10 = 30, while y 15 becomes
    // 15 * 2 = 30.
    device.setOriginX(10);
    Pen pen(1, 2, Color(1, 2, 3));
    FPoint a(10, 5), b(20, 15);
    // The list holds pointers to a and b, which must therefore live until the lines are drawn.
    VtList<FPoint> points;
    points.append(&a);
    points.append(&b);

    device.drawRectangle(FRectangle(FPoint(10, 5), 10, 10), pen);
    device.drawLines(points, pen);
    device.fillArc(FRectangle(FPoint(10, 5), 10, 10), 0.5f, -1.0f, Brush(0, Color("red")));
    String text("a label");
    // The range is a start and a length: five characters from index 2 give "label".
    device.drawString(FPoint(10, 20), SubString(text, Range(2, 5)), FontSpec(), Color(), Color());
    device.undoClip();

    EXPECT_EQ(device.describe(), "rectangle (10,10) (30,30)\n"
                                 "lines (10,10) (30,30)\n"
                                 "fillArc (10,10) (30,30)\n"
                                 "text (10,40) \"label\"\n"
                                 "unclip\n");
    const GrRecordedCall &arc = device.calls()[2];
    // Angles are recorded as given; zoom and origin apply to positions only.
    EXPECT_EQ(arc.start, 0.5f);
    EXPECT_EQ(arc.sweep, -1.0f);
    EXPECT_EQ(arc.brush.color.name, "red");
    EXPECT_EQ(device.calls()[0].pen, pen);
}

}  // namespace
}  // namespace pim
