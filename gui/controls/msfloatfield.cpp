/*
 * Converts between a float and the text of a single-line field. Until set-up the value waits in
 * pendingFloat_; setUpWindow then writes it into the field, and from there on the text holds the
 * value and is parsed at each read.
 */
#include "gui/controls/msfloatfield.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace pim {

MsFloatField::MsFloatField(MsGuiParent *parent, const String &name) : MsSingleLineText(parent, name)
{
    filterCharacters("-+0-9. ");
}

void *MsFloatField::castTo(const std::type_info &type)
{
    return castToSelfOr<MsFloatField, MsSingleLineText>(this, type);
}

float MsFloatField::convert(const char *text)
{
    // Read apart from the process's locale, which Qt may have set.
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    // from_chars accepts a minus sign itself, so without this test "--5" would read as 5 and "+-5"
    // as -5.
    if (*text == '-' || *text == '+') return 0;
    double value = 0;
    std::from_chars_result read = std::from_chars(text, text + std::strlen(text), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Beyond double: as large as a float gets.
        return negative ? -HUGE_VALF : HUGE_VALF;
    }
    if (read.ec != std::errc()) return 0;
    return float(negative ? -value : value);
}

String MsFloatField::format(double value)
{
    // "%f", with a full stop whatever the locale.
    char text[400];
    // The largest double has 309 digits before the point; with sign, point and six decimals that
    // makes 317 characters, so the buffer holds any finite value and its terminator.
    std::to_chars_result written = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, 6);
    *written.ptr = 0;
    return String(text);
}

float MsFloatField::floatValue() const
{
    return isSetUp() ? convert(text().text()) : pendingFloat_;
}

void MsFloatField::setFloatValue(float value)
{
    if (isSetUp())
        setText(format(value));
    else
        pendingFloat_ = value;
}

void MsFloatField::setUpWindow()
{
    MsSingleLineText::setUpWindow();
    setFloatValue(pendingFloat_);
}

}  // namespace pim
