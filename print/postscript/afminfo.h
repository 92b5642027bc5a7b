#pragma once

// The metrics of one PostScript font, read from its Adobe font metrics file in the installation
// (etc/ps/<name>.afm under Q5_home): ascender, descender and the width of each ISO Latin-1 code,
// in units of 1/1000 of the font size, and where the file gives it the box of its glyph's ink. Glyphs are placed by name: the codes in the file are not
// used, so a font's own encoding does not matter. The same glyph-name table gives the encoding
// vector the PostScript device writes into its prolog.
//
//     AfmInfo metrics;
//     if (metrics.read("Helvetica-Bold") != 0) ...   // 260001 or 260002 raised
//     int width = metrics.stringWidth(text);          // UTF-8, mapped to Latin-1

#include "foundation/text/string.h"
#include "foundation/text/substring.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

namespace pim {

// A box of ink, from the base line's start, y upwards, in 1/1000 of the font size.
struct AfmInk {
    int left = 0, bottom = 0, right = 0, top = 0;
};

struct AfmCharInfo {
    const char *name = "";  // the glyph name of the code, from the Latin-1 table
    int width = -1;  // -1 until the file gives one
    std::optional<AfmInk> ink;  // none for a glyph without ink or a file without boxes
};

class AfmInfo {
public:
    // The ISO Latin-1 glyph names by code; empty where the vector has none.
    static const std::array<const char *, 256> isoLatin1GlyphNames;

    // 0, or -1 with the system error and 260001 (the path) or 260002 (the name) raised.
    int read(const String &fontName);
    // The same from an open stream, which the caller closes; for metrics that are not files of
    // the installation.
    int read(std::FILE *input, const String &fontName);

    int width(int code) const { return characters_[code & 255].width; }
    // The widths of the text's Latin-1 codes (it is UTF-8).
    int stringWidth(const SubString &text) const { return stringWidth(text.view()); }
    int stringWidth(std::string_view utf8) const;
    // Of a text already in Latin-1.
    int latin1Width(std::string_view latin1) const;
    // The box of the ink of a text in Latin-1, its glyphs placed by their widths; none when no
    // glyph of it has a box.
    std::optional<AfmInk> latin1Ink(std::string_view latin1) const;

    int height() const { return height_; }
    int ascender() const { return ascender_; }
    int descender() const { return descender_; }
    const String &fontName() const { return fontName_; }

    // The ISOLATIN1 array definition; 0.
    static int writeEncodingVector(std::FILE *output);

private:
    void startReading(const String &fontName);
    void readLine(const char *line);
    int finishReading();

    int height_ = -1;
    int ascender_ = -1;
    int descender_ = -1;  // positive below the base line
    String fontName_;
    std::array<AfmCharInfo, 256> characters_{};
    bool inMetrics_ = false;
};

}  // namespace pim
