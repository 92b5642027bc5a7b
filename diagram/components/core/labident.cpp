/*
 * Reads an identifier as the run of bytes up to a delimiter or the text's end; an empty run fails.
 */
#include "diagram/components/core/labident.h"

#include "diagram/components/core/labelcharacters.h"

#include <string>

namespace pim {

LabIdent::LabIdent(int skipBlanks) : LabIdent(skipBlanks, String(":=(){},$/\n")) {}

LabIdent::LabIdent(int skipBlanks, const String &delimiters) : LabToken(skipBlanks), delimiters_(delimiters)
{
    // A blank is taken out even of a caller's delimiters, so "a b:" gives the one name "a b".
    delimiters_.clear(' ');
}

int LabIdent::scan(const String &text, unsigned &pos)
{
    const unsigned first = pos;
    for (unsigned char c = charAt(text, pos); c != 0 && !hasByte(delimiters_, c); c = charAt(text, pos)) ++pos;
    return pos > first ? 0 : -1;
}

String LabIdent::strippedText(const String &text) const
{
    std::string stripped;
    for (char c : matchedRange(text))
        if (!isLabelBlank(static_cast<unsigned char>(c))) stripped += c;
    return String(std::string_view(stripped));
}

}  // namespace pim
