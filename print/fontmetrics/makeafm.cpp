// Writes the font metrics the PostScript device sets its text with: one AFM file per standard
// PostScript font name, measured from the metric-compatible URW faces that fontconfig finds by
// their own PostScript names. Run at build time:
//
//     pim-makeafm <directory>
//
// A face that cannot be found or read stops the build: text measured on a stand-in face would
// print wider or narrower than the screen shows it. Each file is written beside its final name
// and renamed over it, so a reader never sees half a file.

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

struct FaceName {
    const char *postScriptName;  // the name the device selects and the file is named after
    const char *urwName;  // the face that has its metrics
};

// Arial prints as Helvetica (the prolog selects it so), in the same weights.
constexpr FaceName faces[] = {
    {"Times-Roman", "NimbusRoman-Regular"},
    {"Times-Bold", "NimbusRoman-Bold"},
    {"Times-Italic", "NimbusRoman-Italic"},
    {"Times-BoldItalic", "NimbusRoman-BoldItalic"},
    {"Helvetica", "NimbusSans-Regular"},
    {"Helvetica-Bold", "NimbusSans-Bold"},
    {"Helvetica-Oblique", "NimbusSans-Italic"},
    {"Helvetica-BoldOblique", "NimbusSans-BoldItalic"},
    {"Courier", "NimbusMonoPS-Regular"},
    {"Courier-Bold", "NimbusMonoPS-Bold"},
    {"Courier-Oblique", "NimbusMonoPS-Italic"},
    {"Courier-BoldOblique", "NimbusMonoPS-BoldItalic"},
    {"Arial", "NimbusSans-Regular"},
    {"Arial-Bold", "NimbusSans-Bold"},
    {"Arial-Oblique", "NimbusSans-Italic"},
    {"Arial-BoldOblique", "NimbusSans-BoldItalic"},
};

// The file of the face with that PostScript name, or empty. Faces with glyph names come first:
// Type 1 and CFF outlines both carry them.
std::string fontFile(const char *urwName)
{
    std::string found;
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8 *>(urwName));
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, FC_POSTSCRIPT_NAME, nullptr);
    FcFontSet *set = FcFontList(nullptr, pattern, objects);
    for (int i = 0; set && i < set->nfont && found.empty(); ++i) {
        FcChar8 *file = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            found = reinterpret_cast<char *>(file);
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

long toThousandths(long fontUnits, long unitsPerEm)
{
    return std::lround(double(fontUnits) * 1000.0 / double(unitsPerEm));
}

bool writeMetrics(FT_Face face, const char *postScriptName, std::FILE *out)
{
    // The em split between ascender and descender in the face's own proportion: the height the
    // device scales by is then one em, as on the screen.
    const double above = face->ascender;
    const double below = -double(face->descender);
    if (above + below <= 0) return false;
    const long ascender = std::lround(1000.0 * above / (above + below));
    std::fprintf(out, "StartFontMetrics 2.0\nFontName %s\nAscender %ld\nDescender %ld\n", postScriptName, ascender,
                 -(1000 - ascender));
    std::fprintf(out, "StartCharMetrics %ld\n", long(face->num_glyphs));
    char name[256];
    for (FT_Long glyph = 0; glyph < face->num_glyphs; ++glyph) {
        if (FT_Get_Glyph_Name(face, FT_UInt(glyph), name, sizeof name) != 0 || name[0] == '\0') continue;
        if (FT_Load_Glyph(face, FT_UInt(glyph), FT_LOAD_NO_SCALE) != 0) return false;
        const FT_Glyph_Metrics &metrics = face->glyph->metrics;
        const auto thousandths = [&](FT_Pos units) { return toThousandths(units, face->units_per_EM); };
        // The box of the glyph's ink, so that the box of a printed page can hold its texts.
        std::fprintf(out, "C -1 ; WX %ld ; N %s ; B %ld %ld %ld %ld ;\n", thousandths(metrics.horiAdvance), name,
                     thousandths(metrics.horiBearingX), thousandths(metrics.horiBearingY - metrics.height),
                     thousandths(metrics.horiBearingX + metrics.width), thousandths(metrics.horiBearingY));
    }
    std::fprintf(out, "EndCharMetrics\nEndFontMetrics\n");
    return true;
}

int makeFile(FT_Library library, const std::string &directory, const FaceName &entry)
{
    const std::string source = fontFile(entry.urwName);
    if (source.empty()) {
        std::fprintf(stderr, "pim-makeafm: no font %s for %s (is fonts-urw-base35 installed?)\n", entry.urwName,
                     entry.postScriptName);
        return 1;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, source.c_str(), 0, &face) != 0 || !FT_HAS_GLYPH_NAMES(face)) {
        std::fprintf(stderr, "pim-makeafm: cannot read the glyph names of %s\n", source.c_str());
        if (face) FT_Done_Face(face);
        return 1;
    }
    const std::string target = directory + "/" + entry.postScriptName + ".afm";
    const std::string partial = target + ".part";
    std::FILE *out = std::fopen(partial.c_str(), "w");
    bool written = out && writeMetrics(face, entry.postScriptName, out);
    FT_Done_Face(face);
    if (out) written = (std::fflush(out) == 0) && !std::ferror(out) && (std::fclose(out) == 0) && written;
    if (!written || std::rename(partial.c_str(), target.c_str()) != 0) {
        std::perror(target.c_str());
        std::remove(partial.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pim-makeafm <directory>\n");
        return 2;
    }
    if (!FcInit()) return 1;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return 1;
    int failures = 0;
    for (const FaceName &entry : faces) failures += makeFile(library, argv[1], entry);
    FT_Done_FreeType(library);
    FcFini();
    return failures == 0 ? 0 : 1;
}
