#include "gui/kernel/qtstring.h"

#include "foundation/text/programtext.h"

#include <algorithm>
#include <climits>

namespace pim {

QByteArray standardUtf8Of(const String &text)
{
    const std::string bytes = standardUtf8OfProgramText(text.view());
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

String fromStandardUtf8(const char *bytes, qsizetype length)
{
    // The program's form may be half as long again; a String holds at most INT_MAX bytes.
    length = std::min<qsizetype>(length, INT_MAX / 2);
    return programTextOfStandardUtf8(std::string_view(bytes, std::size_t(length)));
}

}  // namespace pim
