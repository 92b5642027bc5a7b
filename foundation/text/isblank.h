#pragma once

#include <cctype>

namespace pim {

// Whether the byte is white space as the C locale has it (blank, tab, line ends, form feed);
// any byte may be asked, whatever the signedness of char.
inline bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace pim
