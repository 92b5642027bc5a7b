#pragma once

// A print device for the print-outs' tests: it draws nothing, records every drawing call, and
// keeps for every page what the print-out set up.

#include "graphics/devices/grrecordingdevice.h"
#include "graphics/devices/printdevice.h"

#include <vector>

namespace pim {

class RecordingPrintDevice : public GrRecordingDevice, public PrintDevice {
public:
    struct Page {
        FRectangle clip;  // world units
        float zoom = 0, originX = 0, originY = 0;
        int infoBoxes = 0;
    };

    // An A4 sheet, in points.
    RecordingPrintDevice() { setSize(594.72f, 841.68f); }

    int beginDocument(const String &, std::FILE *, PreviewDevice *) override { return 0; }
    void endDocument(PreviewDevice *) override {}
    void beginPage() override { pages.push_back(Page()); }
    void clipRectangle(const FRectangle &rectangle) override
    {
        GrRecordingDevice::clipRectangle(rectangle);
        Page &page = pages.back();
        page.clip = rectangle;
        page.zoom = zoom(), page.originX = originX(), page.originY = originY();
    }

    std::vector<Page> pages;
};

}  // namespace pim
