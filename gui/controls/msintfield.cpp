/*
 * Converts between an int and the text of a single-line field; the value waits in pendingInt_
 * until set-up and is held by the text afterwards.
 */
#include "gui/controls/msintfield.h"

#include <cctype>
#include <climits>
#include <cstdio>

namespace pim {

MsIntField::MsIntField(MsGuiParent *parent, const String &name) : MsSingleLineText(parent, name)
{
    filterCharacters("-+0-9 ");
}

void *MsIntField::castTo(const std::type_info &type)
{
    return castToSelfOr<MsIntField, MsSingleLineText>(this, type);
}

int MsIntField::convert(const char *text)
{
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    // Digits beyond the 32-bit range stop growing the value at the limit.
    long long magnitude = 0;
    // The magnitude stops growing once it passes INT_MAX, so it stays below 22 thousand million
    // and cannot overflow: eleven nines stop at ten nines, which the limits below turn into
    // INT_MAX.
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text)
        if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (*text - '0');
    long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX) return INT_MAX;
    // INT_MIN itself comes through exactly, as its magnitude is only one above INT_MAX.
    if (value < INT_MIN) return INT_MIN;
    return int(value);
}

String MsIntField::format(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return String(text);
}

int MsIntField::intValue() const
{
    return isSetUp() ? convert(text().text()) : pendingInt_;
}

void MsIntField::setIntValue(int value)
{
    if (isSetUp())
        setText(format(value));
    else
        pendingInt_ = value;
}

void MsIntField::setUpWindow()
{
    MsSingleLineText::setUpWindow();
    setIntValue(pendingInt_);
}

}  // namespace pim
