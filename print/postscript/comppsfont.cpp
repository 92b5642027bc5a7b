/*
 * Finds the PostScript font for a screen font and the two scales that make print match the screen.
 * init derives a name, loads its metrics, falls back to Helvetica if that fails, and then measures
 * one sample text both on the screen and in the metrics. The screen functions at the end pass
 * straight to the shared window device.
 */
#include "print/postscript/comppsfont.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/messenger.h"
#include "foundation/configuration/q5environment.h"
#include "graphics/devices/grwdevice.h"
#include "print/printmessages.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pim {

using namespace printmessages;

namespace {

const char *const helveticaFamily = "helvetica";
const char *const helveticaName = "Helvetica";

// The zoom the screen shows text at; 0 (or no number) is taken as 1.
float configuredZoom()
{
    Q5Var *variable = Q5Environment::current()->find("Q5_zoom");
    const float zoom = variable ? float(std::atof(variable->value().text())) : 0.0f;
    // Text that is no number reads as 0, and "inf" or "nan" is caught by the finite test; all of
    // these give zoom 1.
    return zoom == 0.0f || !std::isfinite(zoom) ? 1.0f : zoom;
}

// A window device without a window measures on a temporary screen context.
GrWDevice &screen()
{
    static GrWDevice device;
    // Set on each call, so a changed Q5_zoom counts from the next measurement although the device
    // is kept.
    device.setZoom(configuredZoom());
    return device;
}

bool namesNoFontSafely(const String &family)
{
    for (char c : family.view()) {
        // True means the name cannot be used. White space and these delimiters would end a
        // PostScript name early; strchr also matches a zero byte.
        if (std::isspace(static_cast<unsigned char>(c)) || std::strchr("()<>[]{}/%", c) != nullptr) return true;
    }
    return family.isEmpty();
}

}  // namespace

const String &CompPSFont::fontSampleText()
{
    static const String sample("get_node(): node_p");
    return sample;
}

String CompPSFont::postScriptName(const FontSpec &font)
{
    if (namesNoFontSafely(font.family)) return String();
    String lower = font.family;
    lower.toLower();
    if (lower == "times") {
        static const char *const times[] = {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"};
        // The style is used directly as an index, so the order of both tables must follow that of
        // the style constants.
        if (font.style >= FontNormal && font.style <= FontBoldItalics) return String(times[font.style]);
        return lower;
    }
    static const char *const suffixes[] = {"", "-Bold", "-Oblique", "-BoldOblique"};
    std::string name(lower.view());
    // The test at the top has ruled out an empty family, so there is a first letter: "courier" in
    // bold becomes "Courier-Bold".
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    if (font.style >= FontNormal && font.style <= FontBoldItalics) name += suffixes[font.style];
    return String(name.c_str());
}

int CompPSFont::load(const String &name)
{
    if (name.isEmpty() || metrics_.read(name) != 0) return -1;
    // measure divides by both values, so neither may be zero.
    if (metrics_.height() <= 0 || metrics_.stringWidth(fontSampleText().view()) <= 0) {
        raiseError(metricsIncomplete, name);
        return -1;
    }
    return 0;
}

int CompPSFont::init(const FontSpec &font)
{
    FontSpec working = font;
    const MessageMark mark;
    if (load(postScriptName(working)) != 0) {
        // When Helvetica itself was asked for there is nothing left to fall back to.
        if (working.family == helveticaFamily) {
            ExceptionHandler::current()->print();
            mark.drop();
            return -1;
        }
        working.family = helveticaFamily;
        mark.drop();
        Messenger::report(Messenger::warning(fontFallback) << helveticaFamily << font.asString());
        if (load(String(helveticaName)) != 0) return -1;
    }
    // Measures with the family finally loaded, so that screen and metrics describe the same one.
    return measure(working);
}

int CompPSFont::measure(const FontSpec &font)
{
    GrWDevice &device = screen();
    const float width = device.stringWidth(
        SubString(const_cast<String &>(fontSampleText()), Range(0, int(fontSampleText().length()))), font);
    const float height = device.fontHeight(font);
    // A sample 120 wide on the screen and 9600 in the metrics gives 12.5, the font size at which
    // it prints 120 wide.
    horizontalScale_ = width / float(metrics_.stringWidth(fontSampleText().view())) * 1000.0f;
    verticalScale_ = height / float(metrics_.height()) * 1000.0f;
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!(horizontalScale_ > 0.0f) || !(verticalScale_ > 0.0f)) {
        raiseError(metricsIncomplete, metrics_.fontName());
        return -1;
    }
    return 0;
}

float CompPSFont::screenHeight(const FontSpec &font)
{
    return screen().fontHeight(font);
}
float CompPSFont::screenAscent(const FontSpec &font)
{
    return screen().fontAscent(font);
}
float CompPSFont::screenDescent(const FontSpec &font)
{
    return screen().fontDescent(font);
}

float CompPSFont::screenStringWidth(std::string_view utf8, const FontSpec &font)
{
    String text(utf8);
    return screen().stringWidth(SubString(text, Range(0, int(text.length()))), font);
}

}  // namespace pim
