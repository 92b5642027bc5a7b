#pragma once

// The PostScript font of one FontSpec: the standard font its family names, with its metrics,
// and two scale factors that make a text as wide and as tall on paper as the window device
// measures it at the configured zoom (Q5_zoom). A family whose metrics cannot be loaded prints
// in Helvetica, with warning 260012 reported at once.

#include "foundation/text/string.h"
#include "foundation/text/substring.h"
#include "graphics/attributes/fontspec.h"
#include "print/postscript/afminfo.h"

#include <optional>
#include <string_view>

namespace pim {

class CompPSFont {
public:
    // The text measured on both the screen and the metrics to find the scales.
    static const String &fontSampleText();

    // The PostScript name of the family in the style: "times" in any case gives the four Times
    // names, any other family its own name with its first letter upper-cased and "-Bold",
    // "-Oblique" or "-BoldOblique" appended. Empty for a family that cannot name a file or a
    // PostScript name (holding white space, a delimiter or "/").
    static String postScriptName(const FontSpec &font);

    // 0, or -1 when neither the family's font nor Helvetica can be loaded (its messages pending).
    int init(const FontSpec &font);

    const String &psName() const { return metrics_.fontName(); }
    float horizontalScale() const { return horizontalScale_; }
    float verticalScale() const { return verticalScale_; }
    float height() const { return float(metrics_.height()) * verticalScale_ * 0.001f; }
    float ascent() const { return float(metrics_.ascender()) * verticalScale_ * 0.001f; }
    float descent() const { return float(metrics_.descender()) * verticalScale_ * 0.001f; }
    float charWidth(int code) const { return float(metrics_.width(code)) * horizontalScale_ * 0.001f; }
    float stringWidth(const SubString &text) const { return stringWidth(text.view()); }
    float stringWidth(std::string_view utf8) const
    {
        return float(metrics_.stringWidth(utf8)) * horizontalScale_ * 0.001f;
    }
    float latin1Width(std::string_view latin1) const
    {
        return float(metrics_.latin1Width(latin1)) * horizontalScale_ * 0.001f;
    }
    std::optional<AfmInk> latin1Ink(std::string_view latin1) const { return metrics_.latin1Ink(latin1); }

    // The window device's measure at the configured zoom, for text without a PostScript font.
    static float screenHeight(const FontSpec &font);
    static float screenAscent(const FontSpec &font);
    static float screenDescent(const FontSpec &font);
    static float screenStringWidth(std::string_view utf8, const FontSpec &font);

private:
    // Reads the metrics of the name and checks that they can scale: a height and a sample
    // width above 0 (260002 otherwise).
    int load(const String &name);
    int measure(const FontSpec &font);

    AfmInfo metrics_;
    float horizontalScale_ = 0.0f;
    float verticalScale_ = 0.0f;
};

}  // namespace pim
