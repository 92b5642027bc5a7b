#include "graphics/attributes/fontspec.h"

#include <array>
#include <climits>
#include <cstdio>

namespace pim {

namespace {

constexpr std::array<const char *, 4> styleNames = {"normal", "bold", "italics", "bold_italics"};

// The leading decimal digits of a text; 0 when it starts with none, and the largest int when
// they name a larger number (the text is taken as it comes, so a size is never refused).
int leadingNumber(std::string_view text)
{
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        const int digit = c - '0';
        if (value > (INT_MAX - digit) / 10) return INT_MAX;
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace

const char *FontSpec::styleName(int style)
{
    return style >= 0 && style < int(styleNames.size()) ? styleNames[style] : styleNames[0];
}

int FontSpec::styleOfName(std::string_view name)
{
    for (std::size_t i = 0; i < styleNames.size(); i++)
        if (name == styleNames[i]) return int(i);
    return FontNormal;
}

FontSpec::FontSpec(const String &text)
{
    std::string_view rest = text.view();
    std::size_t hyphen = rest.find('-');
    family = String(rest.substr(0, hyphen));
    if (hyphen == std::string_view::npos) return;
    rest.remove_prefix(hyphen + 1);

    hyphen = rest.find('-');
    style = styleOfName(rest.substr(0, hyphen));
    if (hyphen == std::string_view::npos) return;
    rest.remove_prefix(hyphen + 1);

    hyphen = rest.find('-');
    size = leadingNumber(rest.substr(0, hyphen));
    if (hyphen == std::string_view::npos) return;
    underline = rest.size() > hyphen + 1 && rest[hyphen + 1] == '1';
}

String FontSpec::asString() const
{
    if (family.isEmpty() && style == 0 && size == 0) return String();
    char tail[64];
    std::snprintf(tail, sizeof tail, "-%s-%d-%d", styleName(style), size, underline ? 1 : 0);
    return family + tail;
}

}  // namespace pim
