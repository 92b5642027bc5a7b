#pragma once

// The device a print-out draws on for a metafile export: the window device on a painter over a
// recording device context (TEnhMetaFileDC), one device unit a screen pixel at zoom 1, so that
// drawing, rounding and text measure are the window's. Metafiles have no pages and are always
// upright.

#include "graphics/devices/grwdevice.h"
#include "graphics/devices/printdevice.h"

namespace pim {

class EMFDevice : public GrWDevice, public PrintDevice {
public:
    EMFDevice() = default;

    int beginDocument(const String &, std::FILE *, PreviewDevice *) override { return 0; }
    void endDocument(PreviewDevice *) override {}
    void beginPage() override { setLandscape(0); }
};

}  // namespace pim
