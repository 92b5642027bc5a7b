#pragma once

// Texts reach the printing devices as UTF-8, as they reach the window device; PostScript fonts
// and their metrics are indexed by ISO Latin-1 codes. A character beyond Latin-1, and a byte
// that does not belong to a well-formed UTF-8 sequence, become "?".

#include <string>
#include <string_view>

namespace pim {

// Appends the Latin-1 bytes of the UTF-8 text to out.
void appendLatin1(std::string_view utf8, std::string &out);

// True when every byte is ASCII: such a text is its own Latin-1 form.
bool isAscii(std::string_view text);

}  // namespace pim
