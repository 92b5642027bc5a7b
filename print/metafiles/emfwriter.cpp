/*
 * Turns the drawing walk of MetafileWriter::write into EMF records, appended to the inherited
 * out_. A record is opened by begin, filled with little-endian fields and closed by end, which
 * pads it and fills in its size; record does all three for records made only of 32-bit values.
 * beginFile has to run first, because it puts the header at offset 0 and sets the scales that text
 * writes into its records. endFile has to run last, because the totals it patches into the header
 * are known only then.
 */
#include "print/metafiles/emfwriter.h"

#include <algorithm>

namespace pim {

namespace {

enum EmfRecord : unsigned {
    emrHeader = 1,
    emrPolygon = 3,
    emrPolyline = 4,
    emrEof = 14,
    emrSetPixelV = 15,
    emrSetMapMode = 17,
    emrSetBkMode = 18,
    emrSetPolyFillMode = 19,
    emrSetTextAlign = 22,
    emrSetTextColor = 24,
    emrIntersectClipRect = 30,
    emrSaveDC = 33,
    emrRestoreDC = 34,
    emrSelectObject = 37,
    emrCreatePen = 38,
    emrCreateBrushIndirect = 39,
    emrDeleteObject = 40,
    emrExtCreateFontIndirectW = 82,
    emrExtTextOutW = 84,
    emrExtCreatePen = 95,
};

constexpr std::uint32_t emfSignature = 0x464D4520;  // " EMF"
constexpr std::uint32_t mmText = 1;
constexpr std::uint32_t transparentBackground = 1;
constexpr std::uint32_t textOnBaseline = 24;
constexpr std::uint32_t alternateFill = 1;
constexpr std::uint32_t windingFill = 2;
constexpr std::uint32_t compatibleGraphics = 1;
constexpr std::size_t headerSize = 88;
constexpr int faceNameUnits = 32;

// The table's slot 0 is the metafile itself.
std::uint32_t handleOf(int slot)
{
    return std::uint32_t(slot + 1);
}

// The points must not be empty, as the first one seeds the box. The edges are inclusive: (2, 5)
// and (7, 1) give left 2, top 1, right 7, bottom 5.
QRect boundsOf(const std::vector<QPoint> &points)
{
    QRect bounds(points.front(), points.front());
    for (const QPoint &point : points) {
        bounds.setLeft(std::min(bounds.left(), point.x()));
        bounds.setRight(std::max(bounds.right(), point.x()));
        bounds.setTop(std::min(bounds.top(), point.y()));
        bounds.setBottom(std::max(bounds.bottom(), point.y()));
    }
    return bounds;
}

}  // namespace

void EmfWriter::begin(unsigned type)
{
    // There is one recordStart_, so a record must be ended before the next one begins.
    recordStart_ = out_.size();
    out_.u32(type);
    out_.u32(0);
}

void EmfWriter::end()
{
    // Padding comes before the size is taken, so the stored size includes it and the next record
    // starts on a multiple of four.
    out_.padTo(4);
    out_.patch32(recordStart_ + 4, std::uint32_t(out_.size() - recordStart_));
    ++records_;
}

void EmfWriter::record(unsigned type, std::initializer_list<std::uint32_t> values)
{
    begin(type);
    for (std::uint32_t value : values) out_.u32(value);
    end();
}

void EmfWriter::edges(const QRect &rectangle)
{
    out_.i32(rectangle.left());
    out_.i32(rectangle.top());
    out_.i32(rectangle.right());
    out_.i32(rectangle.bottom());
}

void EmfWriter::beginFile(const MetaRecording &recording, const MetaFrame &frame)
{
    // At 96 dots per inch a pixel is 2540 / 96 = 26.46 hundredths of a millimetre. The lower limit
    // of 1 keeps a resolution of zero from dividing by zero.
    unitsX_ = 2540.0f / float(std::max(recording.dotsPerInchX, 1));
    unitsY_ = 2540.0f / float(std::max(recording.dotsPerInchY, 1));
    begin(emrHeader);
    // With nothing drawn the box is written as 0, 0, -1, -1: right and bottom before left and top,
    // which marks it as empty.
    edges(recording.bounds.isNull() ? QRect(QPoint(0, 0), QPoint(-1, -1)) : recording.bounds);
    out_.i32(frame.left);
    out_.i32(frame.top);
    out_.i32(frame.right);
    out_.i32(frame.bottom);
    out_.u32(emfSignature);
    out_.u32(0x10000);  // version
    // This field is at offset 48: type and size take 8 bytes, bounds and frame 16 each, signature
    // and version 4 each. endFile patches by these fixed offsets, so a field added above has to
    // move them too.
    out_.u32(0);  // bytes, patched at the end
    out_.u32(0);  // records, patched
    out_.u16(0);  // handles, patched
    out_.u16(0);
    out_.u32(0);  // no description
    out_.u32(0);
    out_.u32(0);  // no palette
    out_.i32(recording.screenPixels.width());
    out_.i32(recording.screenPixels.height());
    out_.i32(recording.screenMillimeters.width());
    out_.i32(recording.screenMillimeters.height());
    end();
    record(emrSetMapMode, {mmText});
    record(emrSetBkMode, {transparentBackground});
    record(emrSetTextAlign, {textOnBaseline});
}

void EmfWriter::endFile(const MetaRecording &, const MetaFrame &)
{
    // The record has 8 bytes of type and size and three values, 20 bytes in all, and its last
    // value repeats that size. It is written before the patches below so that both totals include
    // it.
    record(emrEof, {0, 16, 20});
    out_.patch32(48, std::uint32_t(out_.size()));
    out_.patch32(52, records_);
    // Entry 0 of the handle table counts as well: three slots have the handles 1 to 3 and need a
    // table of 4.
    out_.patch16(56, unsigned(slotsUsed() + 1));
}

// A pen wider than a pixel is a geometric one, with round ends and joins as the screen draws.
void EmfWriter::createPen(int slot, const MetaPen &pen)
{
    constexpr std::uint32_t geometricPen = 0x10000;
    if (pen.width > 1) {
        // The four zeros after the handle say that there is no pattern bitmap. Round ends and
        // round joins are the zero bits of the style, so only the geometric flag and the dash
        // style are combined. The last two zeros are no hatch and no custom dashes.
        record(emrExtCreatePen, {handleOf(slot), 0, 0, 0, 0, geometricPen | std::uint32_t(pen.style),
                                 std::uint32_t(pen.width), 0, colorRef(pen.color), 0, 0});
        return;
    }
    // The width is stored as a point here, and its y, the 0, is not used.
    record(emrCreatePen, {handleOf(slot), std::uint32_t(pen.style), std::uint32_t(pen.width), 0, colorRef(pen.color)});
}

void EmfWriter::createBrush(int slot, const MetaBrush &brush)
{
    constexpr std::uint32_t solidBrush = 0;
    constexpr std::uint32_t hollowBrush = 1;
    record(emrCreateBrushIndirect, {handleOf(slot), brush.solid ? solidBrush : hollowBrush, colorRef(brush.color), 0});
}

void EmfWriter::createFont(int slot, const MetaFont &font)
{
    begin(emrExtCreateFontIndirectW);
    out_.u32(handleOf(slot));
    out_.i32(-font.pixelHeight);  // negative: the em height, not the cell's
    out_.i32(0);  // width: the face's own
    out_.i32(0);  // escapement
    out_.i32(0);  // orientation
    out_.i32(font.weight);
    out_.u8(font.italic);
    out_.u8(font.underline);
    out_.u8(font.strikeOut);
    out_.u8(1);  // the default character set
    out_.u8(0);  // output precision
    out_.u8(0);  // clip precision
    out_.u8(0);  // quality
    out_.u8(0);  // pitch and family
    // At most 31 units are kept, so the field of 32 always ends in a zero. The loop fills the rest
    // with zeros, which keeps the record at a fixed 104 bytes.
    const QString face = font.family.left(faceNameUnits - 1);
    for (int i = 0; i < faceNameUnits; ++i) out_.u16(i < face.size() ? face[i].unicode() : 0);
    end();
}

void EmfWriter::selectObject(int slot)
{
    record(emrSelectObject, {handleOf(slot)});
}

void EmfWriter::deleteObject(int slot)
{
    record(emrDeleteObject, {handleOf(slot)});
}

void EmfWriter::setTextColor(QRgb color)
{
    record(emrSetTextColor, {colorRef(color)});
}

void EmfWriter::setWindingFill(bool winding)
{
    record(emrSetPolyFillMode, {winding ? windingFill : alternateFill});
}

void EmfWriter::saveDC()
{
    record(emrSaveDC, {});
}

void EmfWriter::restoreDC()
{
    // -1 is relative: it restores the most recently saved state.
    record(emrRestoreDC, {std::uint32_t(-1)});
}

// The clip's right and bottom edges are outside it.
void EmfWriter::intersectClip(const QRect &clip)
{
    begin(emrIntersectClipRect);
    // QRect::right() is the last pixel inside, so a clip over the pixels 10 to 19 is written with
    // the edges 10 and 20.
    edges(clip.adjusted(0, 0, 1, 1));
    end();
}

void EmfWriter::poly(unsigned type, const std::vector<QPoint> &points)
{
    begin(type);
    edges(boundsOf(points));
    out_.u32(std::uint32_t(points.size()));
    for (const QPoint &point : points) {
        out_.i32(point.x());
        out_.i32(point.y());
    }
    end();
}

void EmfWriter::polyline(const std::vector<QPoint> &points)
{
    poly(emrPolyline, points);
}

void EmfWriter::polygon(const std::vector<QPoint> &points)
{
    poly(emrPolygon, points);
}

void EmfWriter::pixel(const QPoint &point, QRgb color)
{
    // Negative coordinates keep their two's complement bits through the cast, so they read back as
    // signed values.
    record(emrSetPixelV, {std::uint32_t(point.x()), std::uint32_t(point.y()), colorRef(color)});
}

void EmfWriter::text(const MetaOperation &text)
{
    // The bytes before the string: 8 of type and size, 16 of bounds, 4 of graphics mode, 8 of
    // scales, 8 of origin, 4 each for count, string offset and options, 16 of rectangle and 4 for
    // the offset of the advances.
    constexpr std::uint32_t fixedPart = 76;
    const QPoint &origin = text.points[0];
    const std::uint32_t units = std::uint32_t(text.text.size());
    // Rounded up as padTo does below, or the offset of the advances would be wrong: 3 units are 6
    // bytes, padded to 8, so the advances start at 76 + 8 = 84.
    const std::uint32_t stringBytes = (units * 2 + 3) / 4 * 4;
    begin(emrExtTextOutW);
    edges(QRect(QPoint(0, 0), QPoint(-1, -1)));  // bounds not computed
    out_.u32(compatibleGraphics);
    out_.f32(unitsX_);
    out_.f32(unitsY_);
    out_.i32(origin.x());
    out_.i32(origin.y());
    out_.u32(units);
    out_.u32(fixedPart);
    out_.u32(0);  // no options
    edges(QRect(QPoint(0, 0), QPoint(-1, -1)));
    out_.u32(fixedPart + stringBytes);
    for (QChar unit : text.text) out_.u16(unit.unicode());
    out_.padTo(4);
    // There must be exactly one advance for each UTF-16 unit, since the record stores only the one
    // count for both.
    for (int advance : text.advances) out_.i32(advance);
    end();
}

}  // namespace pim
