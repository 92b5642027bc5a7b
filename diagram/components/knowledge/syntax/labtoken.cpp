#include "diagram/components/knowledge/syntax/labtoken.h"

#include <algorithm>

namespace pim {

LabToken::~LabToken() = default;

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
