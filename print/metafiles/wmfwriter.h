#pragma once

// The Windows metafile (WMF) of a recording, with the placeable header in front: an
// MM_ANISOTROPIC window over the picture in the header's units from the picture's corner (as
// readers take the header's box for the window), coordinates in 16 bits, text in code page 1252
// (other characters as "?"). The units are thousandths of an inch; a picture wider or taller
// than 32,767 of them takes fewer units per inch, as many as let its extent fit 16 bits. One
// that would take fewer units than it has pixels does not fit (fits): its pixels would merge
// and its far points be kept at the edge.

#include "print/metafiles/metafilewriter.h"

#include <string>

namespace pim {

class WmfWriter : public MetafileWriter {
public:
    // The 22 bytes that say how large the picture is, from the frame's width and height in
    // 0.01 mm: in thousandths of an inch, truncated, so 2540 gives 999; past 16 bits in the
    // units of unitsPerInch.
    static std::string placeableHeader(int frameWidth, int frameHeight);
    static int thousandthsOfInch(int hundredthsMm);
    // 1000, or fewer for a frame whose extent in thousandths of an inch passes 16 bits; never
    // below 1.
    static int unitsPerInch(int frameWidth, int frameHeight);
    // Whether the frame's extent fits 16 bits at no fewer units per inch than the recording has
    // pixels.
    static bool fits(const MetaRecording &recording, const MetaFrame &frame);
    // The text in code page 1252, one byte a character.
    static std::string codePage1252(const QString &text);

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
    // A length in 0.01 mm in the units, truncated as the thousandths are.
    static int inUnits(int hundredthsMm, int unitsPerInch);
    void begin(unsigned function);
    void end();
    void record(unsigned function, std::initializer_list<int> words);
    void poly(unsigned function, const std::vector<QPoint> &points);
    void textRun(QPoint origin, const std::string &bytes, const std::vector<int> &advances);

    int x(int pixel) const;
    int y(int pixel) const;
    int length(int pixels) const;
    QPoint origin_;
    double unitsX_ = 1;  // per pixel
    double unitsY_ = 1;
    std::size_t headerStart_ = 0;
    std::size_t recordStart_ = 0;
    std::uint32_t largestRecord_ = 0;  // in 16-bit words
};

}  // namespace pim
