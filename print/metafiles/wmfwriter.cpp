/*
 * Writes the drawing calls of its base class as WMF records, a long text taking several. beginFile
 * puts out both headers, with blanks for the sizes not yet known, and fixes the origin and the
 * units per pixel; x, y and length depend on these, so it must run before any drawing call. Each
 * record is framed by begin and end, which measure it in 16-bit words and keep the largest size.
 * endFile closes the list of records and fills in the blanks.
 */
#include "print/metafiles/wmfwriter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pim {

namespace {

// These numbers are fixed by the WMF format and go into the file as they stand, so they cannot be
// renumbered.
enum WmfFunction : unsigned {
    metaEof = 0x0000,
    metaSaveDC = 0x001E,
    metaSetBkMode = 0x0102,
    metaSetMapMode = 0x0103,
    metaSetPolyFillMode = 0x0106,
    metaRestoreDC = 0x0127,
    metaSelectObject = 0x012D,
    metaSetTextAlign = 0x012E,
    metaDeleteObject = 0x01F0,
    metaSetTextColor = 0x0209,
    metaSetWindowOrg = 0x020B,
    metaSetWindowExt = 0x020C,
    metaCreatePenIndirect = 0x02FA,
    metaCreateFontIndirect = 0x02FB,
    metaCreateBrushIndirect = 0x02FC,
    metaPolygon = 0x0324,
    metaPolyline = 0x0325,
    metaIntersectClipRect = 0x0416,
    metaSetPixel = 0x041F,
    metaExtTextOut = 0x0A32,
};

constexpr int mmAnisotropic = 8;
constexpr std::uint32_t placeableKey = 0x9AC6CDD7;
constexpr int placeableUnitsPerInch = 1000;
constexpr int largestCoordinate = 32767;
constexpr int faceNameBytes = 32;
// A text longer than this goes out in several records, as the length is a 16-bit count.
constexpr std::size_t longestTextRun = 8192;

int clamped(long long coordinate)
{
    // A far point stops at the edge instead of wrapping to the other side: 40000 becomes 32767,
    // where its low 16 bits alone would read as -25536.
    return int(std::clamp<long long>(coordinate, -32768, 32767));
}

// The characters of code page 1252 at 0x80 .. 0x9F; 0 where it has none.
constexpr std::array<char16_t, 32> windows1252High = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char windows1252Byte(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return char(character);
    // The index in the table gives the byte: U+20AC at index 0 becomes 0x80, U+0152 at index 12
    // becomes 0x8C. The control characters U+0080 to U+009F are not in the table and end as "?".
    const auto found = std::find(windows1252High.begin(), windows1252High.end(), char16_t(character));
    // The search compares just the low 16 bits, so the range has to be checked as well: U+120AC
    // would otherwise pass for U+20AC.
    if (character <= 0xFFFF && character != 0 && found != windows1252High.end())
        return char(0x80 + (found - windows1252High.begin()));
    return '?';
}

}  // namespace

int WmfWriter::thousandthsOfInch(int hundredthsMm)
{
    // The width in 0.01 mm times a factor just below 1000 / 2540, truncated, in exact integers:
    // an exact multiple of 254 comes out one less than the true value.
    return int(__int128(hundredthsMm) * 39370078740157477LL / 100000000000000000LL);
}

int WmfWriter::unitsPerInch(int frameWidth, int frameHeight)
{
    const long long extent = std::max(thousandthsOfInch(frameWidth), thousandthsOfInch(frameHeight));
    if (extent <= largestCoordinate) return placeableUnitsPerInch;
    // An extent of 40,000 takes 32,767,000 / 40,000 = 819 units per inch, and inUnits then makes
    // it 32,760. Rounding down is what keeps the result within 16 bits.
    return int(std::max(1LL, largestCoordinate * placeableUnitsPerInch / extent));
}

bool WmfWriter::fits(const MetaRecording &recording, const MetaFrame &frame)
{
    // Both axes share one number of units per inch, so the finer resolution decides.
    return unitsPerInch(frame.width(), frame.height()) >= std::max(recording.dotsPerInchX, recording.dotsPerInchY);
}

int WmfWriter::inUnits(int hundredthsMm, int unitsPerInch)
{
    return int(1LL * thousandthsOfInch(hundredthsMm) * unitsPerInch / placeableUnitsPerInch);
}

std::string WmfWriter::placeableHeader(int frameWidth, int frameHeight)
{
    const int units = unitsPerInch(frameWidth, frameHeight);
    const unsigned right = unsigned(inUnits(frameWidth, units)) & 0xFFFF;
    const unsigned bottom = unsigned(inUnits(frameHeight, units)) & 0xFFFF;
    const std::array<unsigned, 10> words = {
        placeableKey & 0xFFFF, placeableKey >> 16, 0, 0, 0, right, bottom, unsigned(units), 0, 0};
    LittleEndianBytes header;
    unsigned checksum = 0;
    // The last word is the exclusive or of the ten before it, so a field has to be changed in the
    // array, ahead of this loop, for the checksum to agree with it.
    for (unsigned word : words) {
        header.u16(word);
        checksum ^= word;
    }
    header.u16(checksum);
    return header.take();
}

std::string WmfWriter::codePage1252(const QString &text)
{
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    for (char32_t character : text.toUcs4()) bytes.push_back(windows1252Byte(character));
    return bytes;
}

int WmfWriter::x(int pixel) const
{
    // At 96 dots and 1000 units per inch a pixel is about 10.42 units, so the tenth pixel from the
    // corner lands on 104. The subtraction is done in double, where two distant ints cannot
    // overflow.
    return clamped(std::llround((pixel - double(origin_.x())) * unitsX_));
}

int WmfWriter::y(int pixel) const
{
    return clamped(std::llround((pixel - double(origin_.y())) * unitsY_));
}

int WmfWriter::length(int pixels) const
{
    // Pen widths and font heights both come through here and take the vertical scale; no origin is
    // subtracted, as these are sizes and not positions.
    return clamped(std::llround(pixels * unitsY_));
}

void WmfWriter::begin(unsigned function)
{
    // There is one start position, so records cannot nest: each begin needs its end before the
    // next begin. The zero holds the place of the size, which is known only at the end.
    recordStart_ = out_.size();
    out_.u32(0);
    out_.u16(function);
}

void WmfWriter::end()
{
    out_.padTo(2);
    // The size counts words and includes its own two and the function's one, so a record without
    // parameters has size 3.
    const std::uint32_t words = std::uint32_t((out_.size() - recordStart_) / 2);
    out_.patch32(recordStart_, words);
    largestRecord_ = std::max(largestRecord_, words);
}

void WmfWriter::record(unsigned function, std::initializer_list<int> words)
{
    begin(function);
    for (int word : words) out_.i16(word);
    end();
}

void WmfWriter::beginFile(const MetaRecording &recording, const MetaFrame &frame)
{
    out_.raw(placeableHeader(frame.width(), frame.height()));
    // Sizes and patch positions count from here, which leaves out the placeable header in front.
    headerStart_ = out_.size();
    out_.u16(1);  // in memory
    out_.u16(9);  // header words
    out_.u16(0x0300);  // version
    out_.u32(0);  // file words, patched
    out_.u16(0);  // objects, patched
    out_.u32(0);  // largest record, patched
    out_.u16(0);
    origin_ = recording.bounds.topLeft();
    const int units = unitsPerInch(frame.width(), frame.height());
    // Each axis has its own scale, as the two resolutions may differ; a resolution below 1 counts
    // as 1, so the division is defined.
    unitsX_ = units / double(std::max(recording.dotsPerInchX, 1));
    unitsY_ = units / double(std::max(recording.dotsPerInchY, 1));
    record(metaSetMapMode, {mmAnisotropic});
    record(metaSetWindowOrg, {0, 0});
    // WMF stores parameters in reverse, height before width. An extent of 0 is raised to 1, since
    // a window without extent gives no scale.
    record(metaSetWindowExt, {std::max(inUnits(frame.height(), units), 1), std::max(inUnits(frame.width(), units), 1)});
    record(metaSetBkMode, {1});  // transparent
    record(metaSetTextAlign, {24});  // on the baseline
}

void WmfWriter::endFile(const MetaRecording &, const MetaFrame &)
{
    // The closing record has to be written before the sizes are patched, because it counts in the
    // file's length.
    record(metaEof, {});
    out_.patch32(headerStart_ + 6, std::uint32_t((out_.size() - headerStart_) / 2));
    out_.patch16(headerStart_ + 10, unsigned(slotsUsed()));
    out_.patch32(headerStart_ + 12, largestRecord_);
}

void WmfWriter::createPen(int, const MetaPen &pen)
{
    // The record carries no slot: a player puts a new object in the lowest free entry of its
    // table, so the slots passed to selectObject and deleteObject must be numbered by the same
    // rule.
    begin(metaCreatePenIndirect);
    out_.u16(unsigned(pen.style));
    // Width 0 asks for a line one device pixel thick at any scale; wider pens grow with the
    // picture.
    out_.i16(pen.width > 1 ? length(pen.width) : 0);
    out_.i16(0);
    out_.u32(colorRef(pen.color));
    end();
}

void WmfWriter::createBrush(int, const MetaBrush &brush)
{
    begin(metaCreateBrushIndirect);
    out_.u16(brush.solid ? 0 : 1);  // solid or hollow
    out_.u32(colorRef(brush.color));
    out_.u16(0);
    end();
}

void WmfWriter::createFont(int, const MetaFont &font)
{
    begin(metaCreateFontIndirect);
    // A negative height asks for the height of the characters, without the internal leading that a
    // positive one would include.
    out_.i16(-length(font.pixelHeight));
    out_.i16(0);
    out_.i16(0);
    out_.i16(0);
    out_.i16(font.weight);
    out_.u8(font.italic);
    out_.u8(font.underline);
    out_.u8(font.strikeOut);
    out_.u8(0);  // the ANSI character set
    out_.u8(0);
    out_.u8(0);
    out_.u8(0);
    out_.u8(0);
    // Cut to 31 bytes so that the fixed field of 32 still ends in a zero.
    std::string face = codePage1252(font.family).substr(0, faceNameBytes - 1);
    face.resize(faceNameBytes, '\0');
    out_.raw(face);
    end();
}

void WmfWriter::selectObject(int slot)
{
    record(metaSelectObject, {slot});
}

void WmfWriter::deleteObject(int slot)
{
    record(metaDeleteObject, {slot});
}

void WmfWriter::setTextColor(QRgb color)
{
    begin(metaSetTextColor);
    out_.u32(colorRef(color));
    end();
}

void WmfWriter::setWindingFill(bool winding)
{
    record(metaSetPolyFillMode, {winding ? 2 : 1});
}

void WmfWriter::saveDC()
{
    record(metaSaveDC, {});
}

void WmfWriter::restoreDC()
{
    record(metaRestoreDC, {-1});
}

void WmfWriter::intersectClip(const QRect &clip)
{
    // QRect's right and bottom are the last pixels inside, while the record wants the edges just
    // past them, hence the + 1. The order is bottom, right, top, left.
    record(metaIntersectClipRect, {y(clip.bottom() + 1), x(clip.right() + 1), y(clip.top()), x(clip.left())});
}

void WmfWriter::poly(unsigned function, const std::vector<QPoint> &points)
{
    // The count is 16 bits too: a longer outline is cut.
    const std::size_t count = std::min<std::size_t>(points.size(), 32767);
    begin(function);
    out_.i16(int(count));
    for (std::size_t i = 0; i < count; ++i) {
        out_.i16(x(points[i].x()));
        out_.i16(y(points[i].y()));
    }
    end();
}

void WmfWriter::polyline(const std::vector<QPoint> &points)
{
    poly(metaPolyline, points);
}

void WmfWriter::polygon(const std::vector<QPoint> &points)
{
    poly(metaPolygon, points);
}

void WmfWriter::pixel(const QPoint &point, QRgb color)
{
    begin(metaSetPixel);
    out_.u32(colorRef(color));
    out_.i16(y(point.y()));
    out_.i16(x(point.x()));
    end();
}

void WmfWriter::text(const MetaOperation &text)
{
    // One byte and one advance a character: a pair of surrogates is one "?" with both advances.
    std::string bytes;
    std::vector<int> advances;
    const QString &units = text.text;
    for (qsizetype i = 0; i < units.size(); ++i) {
        // There must be one advance for each UTF-16 unit of the text, and at least one point for
        // its origin.
        int advance = text.advances[std::size_t(i)];
        char32_t character = units[i].unicode();
        if (units[i].isHighSurrogate() && i + 1 < units.size() && units[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(units[i], units[i + 1]);
            advance += text.advances[std::size_t(++i)];
        }
        bytes.push_back(windows1252Byte(character));
        advances.push_back(advance);
    }
    QPoint origin = text.points[0];
    for (std::size_t start = 0; start < bytes.size(); start += longestTextRun) {
        const std::size_t length = std::min(longestTextRun, bytes.size() - start);
        const std::vector<int> runAdvances(advances.begin() + long(start), advances.begin() + long(start + length));
        textRun(origin, bytes.substr(start, length), runAdvances);
        // The origin moves on in whole pixels, before any rounding to units, so the next run
        // starts where this one ends.
        for (int advance : runAdvances) origin.rx() += advance;
    }
}

void WmfWriter::textRun(QPoint origin, const std::string &bytes, const std::vector<int> &advances)
{
    begin(metaExtTextOut);
    out_.i16(y(origin.y()));
    out_.i16(x(origin.x()));
    out_.i16(int(bytes.size()));
    out_.u16(0);  // no options, so no rectangle
    out_.raw(bytes);
    // An odd number of bytes gets one filler, so that the advances start on a word boundary; the
    // count written above leaves it out.
    out_.padTo(2);
    // Each advance from the running position, so that rounding errors do not add up.
    int placed = 0;
    for (int advance : advances) {
        // With 4-pixel advances at 96 dots per inch from the corner, the steps are 42, 41 and 42,
        // together 125; each rounded alone would give 126.
        out_.i16(x(origin.x() + placed + advance) - x(origin.x() + placed));
        placed += advance;
    }
    end();
}

}  // namespace pim
