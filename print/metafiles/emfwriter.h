#pragma once

// The enhanced metafile (EMF) of a recording: the header with the covered pixels and the frame,
// MM_TEXT coordinates in 32 bits, transparent text on its baseline as UTF-16 with one advance a
// unit, polylines and polygons of the recorded points.

#include "print/metafiles/metafilewriter.h"

namespace pim {

class EmfWriter : public MetafileWriter {
protected:
    void beginFile(const MetaRecording &recording, const MetaFrame &frame) override;
    void endFile(const MetaRecording &recording, const MetaFrame &frame) override;
    void createPen(int slot, const MetaPen &pen) override;
    void createBrush(int slot, const MetaBrush &brush) override;
    void createFont(int slot, const MetaFont &font) override;
    void selectObject(int slot) override;
    void deleteObject(int slot) override;
    void setTextColor(QRgb color) override;
    void setWindingFill(bool winding) override;
    void saveDC() override;
    void restoreDC() override;
    void intersectClip(const QRect &clip) override;
    void polyline(const std::vector<QPoint> &points) override;
    void polygon(const std::vector<QPoint> &points) override;
    void pixel(const QPoint &point, QRgb color) override;
    void text(const MetaOperation &text) override;

private:
    void begin(unsigned type);
    void end();
    void edges(const QRect &rectangle);
    void poly(unsigned type, const std::vector<QPoint> &points);
    void record(unsigned type, std::initializer_list<std::uint32_t> values);

    std::size_t recordStart_ = 0;
    std::uint32_t records_ = 0;
    float unitsX_ = 0;  // 0.01 mm per pixel
    float unitsY_ = 0;
};

}  // namespace pim
