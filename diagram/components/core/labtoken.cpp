/*
 * Matches a token at a position: blanks may be skipped on both sides of what the subclass's scan
 * accepts, and the covered range is kept for reading the text later.
 */
#include "diagram/components/core/labtoken.h"

#include "diagram/components/core/labelcharacters.h"

#include <algorithm>

namespace pim {

LabToken::~LabToken() = default;

int LabToken::match(const String &text, unsigned &pos)
{
    if (pos > text.length()) return -1;
    unsigned end = pos;
    if (skipBlanks_) skipWhiteSpace(text, end);
    // The scan moves a copy, so a failure leaves pos and the former range as they were.
    if (scan(text, end) != 0) return -1;
    if (skipBlanks_) skipWhiteSpace(text, end);
    // The skipped blanks count: " ab " matched whole from 0 gives start 0 and length 4.
    start_ = static_cast<int>(pos);
    length_ = static_cast<int>(end - pos);
    pos = end;
    return 0;
}

void LabToken::skipWhiteSpace(const String &text, unsigned &p)
{
    while (p < text.length() && isLabelBlank(static_cast<unsigned char>(text.text()[p]))) ++p;
}

std::string_view LabToken::matchedRange(const String &text) const
{
    if (start_ < 0) return {};
    // A range read on another, shorter text is cut at its end.
    const std::size_t first = std::min<std::size_t>(static_cast<unsigned>(start_), text.length());
    const std::size_t last = std::min<std::size_t>(first + static_cast<unsigned>(length_), text.length());
    return text.view().substr(first, last - first);
}

String LabToken::matchedText(const String &text) const
{
    return String(matchedRange(text));
}

}  // namespace pim
