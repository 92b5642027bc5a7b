#pragma once

// A paint device that records what is painted on it, for the metafile writers: a QPainter on
// it draws as on the screen (it reports the primary screen's resolution and size, so fonts and
// text measure come out as in a window), and its engine keeps each polyline, polygon, pixel and
// text with the pen, brush, font and clip of the moment. Curves, ellipses and arcs are kept
// flattened into polygons. Bitmaps are not recorded: the window device never paints any.
//
//     TEnhMetaFileDC dc;
//     QPainter painter(&dc);
//     ... draw ...
//     painter.end();
//     MetaRecording recording = dc.close();

#include "print/metafiles/metarecording.h"

#include <QPaintDevice>

#include <memory>

namespace pim {

class TEnhMetaFileDC : public QPaintDevice {
public:
    TEnhMetaFileDC();
    ~TEnhMetaFileDC() override;
    TEnhMetaFileDC(const TEnhMetaFileDC &) = delete;
    TEnhMetaFileDC &operator=(const TEnhMetaFileDC &) = delete;

    QPaintEngine *paintEngine() const override;
    // Hands the recording over; the device then starts an empty one.
    MetaRecording close();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace pim
