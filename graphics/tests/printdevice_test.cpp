/*
 * Checks that a device built from a window device, a print device and a preview device has one
 * drawing state and not three. A setting made through one base is read through another, and then
 * the print settings are checked for their defaults and for keeping what is set.
 */
#include "graphics/devices/grwdevice.h"
#include "graphics/devices/previewdevice.h"
#include "graphics/devices/printdevice.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

// A printer-like device: a window device that is also a print and a preview device.
class PrintingWindowDevice : public GrWDevice, public PrintDevice, public PreviewDevice {
public:
    // The document steps do nothing, as only the state of the device is tested.
    int beginDocument(const String &, std::FILE *, PreviewDevice *) override { return 0; }
    void endDocument(PreviewDevice *) override {}
    void writeHeader(std::FILE *) override {}
    void writePreview(std::FILE *) override {}
    void finish(std::FILE *) override {}
};

TEST(PrintDeviceTest, CombinedDevicesShareOneDrawingState)
{
    PrintingWindowDevice device;
    EXPECT_EQ(device.landscape(), 0);
    EXPECT_EQ(device.boundingBox(), FRectangle());
    EXPECT_EQ(device.option(), 0);

    // The casts choose the base each call goes through. They work as a test only while the bases
    // share a single GrDevice: with separate copies the zoom and the suspension would not be seen
    // through the others, and the cast to GrDevice would be ambiguous.
    static_cast<PrintDevice &>(device).setZoom(2.5f);
    static_cast<PreviewDevice &>(device).suspendDrawing();
    EXPECT_EQ(static_cast<GrWDevice &>(device).pixelScale(), 2.5f);
    EXPECT_TRUE(static_cast<GrDevice &>(device).isSuspended());

    device.setLandscape(1);
    device.setBoundingBox(FRectangle(FPoint(1, 2), 30, 40));
    device.setOption(3);
    EXPECT_EQ(device.landscape(), 1);
    EXPECT_EQ(device.boundingBox(), FRectangle(FPoint(1, 2), 30, 40));
    EXPECT_EQ(device.option(), 3);
}

}  // namespace
}  // namespace pim
