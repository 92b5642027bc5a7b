/*
 * Writes the parts of an EPSI file that surround the PostScript body: the first line and a one-bit
 * preview as hexadecimal comment lines. The preview comes from this device's own bitmap, so the
 * picture must be drawn before writePreview is called. previewSection copies the pixels into one
 * byte array, then packs them row by row, turning the picture if it is landscape.
 */
#include "print/postscript/epsidevice.h"

#include <algorithm>
#include <vector>

namespace pim {

namespace {

constexpr int bytesPerLine = 39;  // 78 hexadecimal digits
constexpr int pixelsPerLine = bytesPerLine * 8;

class BitmapPixels : public EPSIDevice::Pixels {
public:
    explicit BitmapPixels(const MsBitMapDevice &device) : device_(device) {}
    void readRow(int y, int width, unsigned char *set) const override { device_.readRow(y, width, set); }

private:
    const MsBitMapDevice &device_;
};

void appendHex(std::string &out, unsigned byte)
{
    static const char digits[] = "0123456789ABCDEF";
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

// One preview row of count pixels, pixel(i) giving the i-th.
template <class Pixel> void appendRow(std::string &out, int count, Pixel pixel)
{
    out += '%';
    unsigned byte = 0;
    int bits = 0;
    int bytes = 0;
    for (int i = 0; i < count; ++i) {
        byte = (byte << 1) | (pixel(i) ? 1u : 0u);
        if (++bits < 8) continue;
        appendHex(out, byte);
        byte = 0, bits = 0;
        if (++bytes % bytesPerLine == 0) out += "\n%";
    }
    // The last bits move to the high end of their byte and zeros fill the rest: three pixels 1, 0,
    // 1 become A0.
    if (bits > 0) appendHex(out, byte << (8 - bits));
    out += '\n';
}

}  // namespace

void EPSIDevice::writeHeader(std::FILE *output)
{
    std::fputs("%!PS-Adobe-3.0 EPSF-3.0\n", output);
}

// Nothing is left to add here: the header and preview are written by their own calls.
void EPSIDevice::finish(std::FILE *) {}

void EPSIDevice::writePreview(std::FILE *output)
{
    const std::string section = previewSection(BitmapPixels(*this), pixelWidth(), pixelHeight(), option() != 0);
    std::fwrite(section.data(), 1, section.size(), output);
}

std::string EPSIDevice::previewSection(const Pixels &pixels, int width, int height, bool landscape)
{
    const int columns = landscape ? height : width;  // pixels per preview row
    const int rows = landscape ? width : height;
    // The last number is the count of comment lines and must agree with appendRow, which starts a
    // new line after each full 39 bytes even if no pixel follows. A row of 312 pixels thus takes
    // 312 / 312 + 1 = 2 lines, the second a bare "%".
    std::string out = "%%BeginPreview: " + std::to_string(columns) + ' ' + std::to_string(rows) + " 1 " +
                      std::to_string(long(rows) * (columns / pixelsPerLine + 1)) + '\n';
    // Read by scanlines once: asking for each pixel through a virtual call and QImage::pixel
    // took most of an export's time.
    const auto stride = std::size_t(std::max(width, 0));
    std::vector<unsigned char> set(stride * std::size_t(std::max(height, 0)));
    for (int y = 0; y < height; ++y) pixels.readRow(y, width, set.data() + stride * std::size_t(y));
    for (int row = 0; row < rows; ++row) {
        if (landscape) {
            // Row 0 is the bitmap's last column, read from the top down: at width 100, row 0 takes
            // x = 99 and row 99 takes x = 0.
            const std::size_t x = stride - 1 - std::size_t(row);
            appendRow(out, columns, [&](int y) { return set[stride * std::size_t(y) + x] != 0; });
        } else {
            const unsigned char *line = set.data() + stride * std::size_t(row);
            appendRow(out, columns, [&](int x) { return line[x] != 0; });
        }
    }
    return out + "%%EndImage\n%%EndPreview\n";
}

}  // namespace pim
