/*
 * Reads a font's metrics line by line into a table of 256 Latin-1 codes and measures text by
 * adding up that table. A read runs startReading, then readLine for each line, then finishReading,
 * which rejects a font lacking a letter or digit and fills the other gaps. Until then width -1
 * marks a code the file has not covered. The glyph-name table ties the parts together: it places
 * the widths read and is also what writeEncodingVector prints, so measured and printed glyphs
 * agree.
 */
#include "print/postscript/afminfo.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/pathname.h"
#include "foundation/configuration/q5environment.h"
#include "print/postscript/latin1text.h"
#include "print/printmessages.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

namespace pim {

using namespace printmessages;

// The position is the code, so an entry cannot be added or removed without shifting those after
// it. Code 45 is named "minus" and code 173 "hyphen": an ASCII hyphen in a text is measured and
// encoded as the minus glyph.
const std::array<const char *, 256> AfmInfo::isoLatin1GlyphNames = {
    // 0 - 31: none
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "space",
    "exclam",
    "quotedbl",
    "numbersign",
    "dollar",
    "percent",
    "ampersand",
    "quoteright",
    "parenleft",
    "parenright",
    "asterisk",
    "plus",
    "comma",
    "minus",
    "period",
    "slash",
    "zero",
    "one",
    "two",
    "three",
    "four",
    "five",
    "six",
    "seven",
    "eight",
    "nine",
    "colon",
    "semicolon",
    "less",
    "equal",
    "greater",
    "question",
    "at",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "bracketleft",
    "backslash",
    "bracketright",
    "asciicircum",
    "underscore",
    "quoteleft",
    "a",
    "b",
    "c",
    "d",
    "e",
    "f",
    "g",
    "h",
    "i",
    "j",
    "k",
    "l",
    "m",
    "n",
    "o",
    "p",
    "q",
    "r",
    "s",
    "t",
    "u",
    "v",
    "w",
    "x",
    "y",
    "z",
    "braceleft",
    "bar",
    "braceright",
    "asciitilde",
    "",
    // 128 - 143: none
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "dotlessi",
    "grave",
    "acute",
    "circumflex",
    "tilde",
    "macron",
    "breve",
    "dotaccent",
    "dieresis",
    "",
    "ring",
    "cedilla",
    "",
    "hungarumlaut",
    "ogonek",
    "caron",
    "nobreakspace",
    "exclamdown",
    "cent",
    "sterling",
    "currency",
    "yen",
    "brokenbar",
    "section",
    "dieresis",
    "copyright",
    "ordfeminine",
    "guillemotleft",
    "logicalnot",
    "hyphen",
    "registered",
    "macron",
    "degree",
    "plusminus",
    "twosuperior",
    "threesuperior",
    "acute",
    "mu",
    "paragraph",
    "periodcentered",
    "cedilla",
    "onesuperior",
    "ordmasculine",
    "guillemotright",
    "onequarter",
    "onehalf",
    "threequarters",
    "questiondown",
    "Agrave",
    "Aacute",
    "Acircumflex",
    "Atilde",
    "Adieresis",
    "Aring",
    "AE",
    "Ccedilla",
    "Egrave",
    "Eacute",
    "Ecircumflex",
    "Edieresis",
    "Igrave",
    "Iacute",
    "Icircumflex",
    "Idieresis",
    "Eth",
    "Ntilde",
    "Ograve",
    "Oacute",
    "Ocircumflex",
    "Otilde",
    "Odieresis",
    "multiply",
    "Oslash",
    "Ugrave",
    "Uacute",
    "Ucircumflex",
    "Udieresis",
    "Yacute",
    "Thorn",
    "germandbls",
    "agrave",
    "aacute",
    "acircumflex",
    "atilde",
    "adieresis",
    "aring",
    "ae",
    "ccedilla",
    "egrave",
    "eacute",
    "ecircumflex",
    "edieresis",
    "igrave",
    "iacute",
    "icircumflex",
    "idieresis",
    "eth",
    "ntilde",
    "ograve",
    "oacute",
    "ocircumflex",
    "otilde",
    "odieresis",
    "divide",
    "oslash",
    "ugrave",
    "uacute",
    "ucircumflex",
    "udieresis",
    "yacute",
    "thorn",
    "ydieresis",
};

namespace {

// Used for the gaps when the file gives no width for the space either.
constexpr int defaultWidth = 400;
constexpr int spaceCode = 32;
// The scan in readLine limits the name to 511 characters, one less than this; change the two
// together. fgets hands over a longer line in pieces, each treated as a line of its own.
constexpr int lineSize = 512;

// Glyph name to code: a name that two codes share keeps the higher code, so the lower one
// always receives the default width.
const std::unordered_map<std::string_view, int> &glyphIndex()
{
    // Built once, on first use. The keys are views of the string literals in the name table, which
    // last as long as the program.
    static const std::unordered_map<std::string_view, int> index = [] {
        std::unordered_map<std::string_view, int> made;
        for (int code = 0; code < 256; ++code) {
            const char *name = AfmInfo::isoLatin1GlyphNames[code];
            // Codes run upwards, so a later one overwrites: "dieresis" stands at 152 and 168, and
            // its width goes to 168.
            if (*name) made[name] = code;
        }
        return made;
    }();
    return index;
}

bool beginsWith(const char *line, const char *prefix)
{
    return std::strncmp(line, prefix, std::strlen(prefix)) == 0;
}

// The letters and digits every font must have, in the order they are checked.
int firstMissingRequired(const std::array<AfmCharInfo, 256> &characters)
{
    static constexpr std::pair<char, char> ranges[] = {{'a', 'z'}, {'A', 'Z'}, {'0', '9'}};
    for (auto [first, last] : ranges) {
        for (int code = first; code <= last; ++code) {
            if (characters[code].width == -1) return code;
        }
    }
    return -1;
}

}  // namespace

int AfmInfo::read(const String &fontName)
{
    const String home = [] {
        // Without Q5_home the path is built from an empty home.
        Q5Var *variable = Q5Environment::current()->find("Q5_home");
        return variable ? variable->value() : String();
    }();
    const PathName path(home, "etc", "ps", fontName, "afm");
    std::FILE *input = std::fopen(path.path(), "r");
    if (!input) {
        raiseSystemError();
        raiseError(metricsUnopenable, String(path.path()));
        // Returning here leaves the metrics of an earlier read untouched, since startReading has
        // not run.
        return -1;
    }
    const int result = read(input, fontName);
    std::fclose(input);
    return result;
}

int AfmInfo::read(std::FILE *input, const String &fontName)
{
    // Clears what an earlier font left in the character table before the first line is read. A
    // read error ends the loop just as the end of the file does; finishReading then judges by what
    // has arrived.
    startReading(fontName);
    char line[lineSize];
    while (std::fgets(line, sizeof line, input)) readLine(line);
    return finishReading();
}

void AfmInfo::startReading(const String &fontName)
{
    fontName_ = fontName;
    for (int code = 0; code < 256; ++code) characters_[code] = AfmCharInfo{isoLatin1GlyphNames[code], -1, std::nullopt};
    inMetrics_ = false;
}

void AfmInfo::readLine(const char *line)
{
    int value = 0;
    if (beginsWith(line, "Descender")) {
        // The file gives the descender as a negative number below the base line; it is kept
        // positive, so -207 becomes 207.
        if (std::sscanf(line, "Descender %d", &value) == 1) descender_ = -value;
    } else if (beginsWith(line, "Ascender")) {
        if (std::sscanf(line, "Ascender %d", &value) == 1) ascender_ = value;
    } else if (!inMetrics_ && beginsWith(line, "StartCharMetrics")) {
        // Never switched off within a file: kerning and composite lines that follow do not fit the
        // "C number ;" pattern and drop out at the scan.
        inMetrics_ = true;
    } else if (inMetrics_) {
        int code = 0;
        int consumed = 0;
        char name[lineSize];
        // The name field is bounded by the line buffer: a name as long as a line still fits.
        if (std::sscanf(line, "C %d ; WX %d ; N %511s%n", &code, &value, name, &consumed) != 3) return;
        auto found = glyphIndex().find(name);
        if (found == glyphIndex().end()) return;
        AfmCharInfo &character = characters_[found->second];
        character.width = value;
        AfmInk ink;
        const bool boxed =
            std::sscanf(line + consumed, " ; B %d %d %d %d", &ink.left, &ink.bottom, &ink.right, &ink.top) == 4;
        // Cleared first, so a glyph listed twice does not keep the box of its earlier line.
        character.ink.reset();
        // A box empty in both directions, such as 0 0 0 0 for a space, counts as no ink; one with
        // extent in a single direction is kept.
        if (boxed && (ink.right > ink.left || ink.top > ink.bottom)) character.ink = ink;
    }
}

int AfmInfo::finishReading()
{
    height_ = ascender_ + descender_;
    // Must come before the gaps are filled, as it looks for widths still at -1. On failure those
    // stay at -1, and the caller should not measure with them.
    if (firstMissingRequired(characters_) != -1) {
        raiseError(metricsIncomplete, fontName_);
        return -1;
    }
    // Codes the file does not name, such as 160 in a file without "nobreakspace", become as wide
    // as the space.
    const int fallback = characters_[spaceCode].width != -1 ? characters_[spaceCode].width : defaultWidth;
    for (AfmCharInfo &character : characters_) {
        if (character.width == -1) character.width = fallback;
    }
    return 0;
}

int AfmInfo::latin1Width(std::string_view latin1) const
{
    long sum = 0;
    // The cast matters where char is signed: byte 0xE9 would otherwise index at -23 instead of
    // 233.
    for (char c : latin1) sum += characters_[static_cast<unsigned char>(c)].width;
    return int(sum);
}

std::optional<AfmInk> AfmInfo::latin1Ink(std::string_view latin1) const
{
    std::optional<AfmInk> united;
    long pen = 0;
    for (char c : latin1) {
        const AfmCharInfo &character = characters_[static_cast<unsigned char>(c)];
        if (const std::optional<AfmInk> &ink = character.ink) {
            // Two glyphs of width 722 with ink from 14 to 709 give boxes 14 to 709 and 736 to
            // 1431, united 14 to 1431.
            const AfmInk placed{int(pen + ink->left), ink->bottom, int(pen + ink->right), ink->top};
            united = united ? AfmInk{std::min(united->left, placed.left), std::min(united->bottom, placed.bottom),
                                     std::max(united->right, placed.right), std::max(united->top, placed.top)}
                            : placed;
        }
        // Glyphs without ink move the pen as well, so a space still pushes the next box to the
        // right.
        pen += character.width;
    }
    return united;
}

int AfmInfo::stringWidth(std::string_view utf8) const
{
    // ASCII bytes are the same in UTF-8 and Latin-1, so such text is measured without a copy.
    if (isAscii(utf8)) return latin1Width(utf8);
    std::string latin1;
    appendLatin1(utf8, latin1);
    return latin1Width(latin1);
}

int AfmInfo::writeEncodingVector(std::FILE *output)
{
    static constexpr const char *arrayName = "ISOLATIN1";
    std::fprintf(output, "\n/%s 256 array def\n", arrayName);
    // Every entry starts as /.notdef, because codes without a name are skipped below.
    std::fprintf(output, "0 1 255 {%s exch /.notdef put} for\n", arrayName);
    std::fprintf(output, "%s\n", arrayName);
    for (int code = 0; code < 256; ++code) {
        // Each line duplicates the array reference, as put consumes it: code 65 gives "dup 16#041
        // /A put". The closing pop removes the last reference from the stack.
        if (*isoLatin1GlyphNames[code]) std::fprintf(output, "dup 16#%03x /%s put\n", code, isoLatin1GlyphNames[code]);
    }
    std::fprintf(output, "pop\n");
    return 0;
}

}  // namespace pim
