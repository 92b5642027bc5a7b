#include "diagram/components/knowledge/syntax/labident.h"

#include "diagram/components/knowledge/syntax/labelcharacters.h"

#include <cstring>
#include <string>

namespace pim {

LabIdent::LabIdent(int skipBlanks) : LabIdent(skipBlanks, String(":=(){},$/\n")) {}

LabIdent::LabIdent(int skipBlanks, const String &delimiters) : LabToken(skipBlanks), delimiters_(delimiters)
{
    delimiters_.clear(' ');
    delimiters_.set(0);  // the end of the text, and a zero byte inside it, end every name
    for (char c : delimiters.view())
        if (c != ' ' && c != '\0' && delimiterChars_.find(c) == std::string::npos) delimiterChars_ += c;
}

int LabIdent::scan(const String &text, unsigned &pos)
{
    if (pos > text.length()) return -1;
    // The zero byte that ends every text ends the scan there by itself. A comma list's names
    // have one delimiter, which the C library finds faster alone.
    const char *from = text.text() + pos;
    const std::size_t taken = delimiterChars_.size() == 1
                                  ? static_cast<std::size_t>(strchrnul(from, delimiterChars_[0]) - from)
                                  : std::strcspn(from, delimiterChars_.c_str());
    if (taken == 0) return -1;
    pos += static_cast<unsigned>(taken);
    return 0;
}

String LabIdent::strippedText(const String &text) const
{
    std::string stripped;
    for (char c : matchedRange(text))
        if (!isLabelBlank(static_cast<unsigned char>(c))) stripped += c;
    return String(std::string_view(stripped));
}

}  // namespace pim
