/*
 * Reads the system clock and turns stored seconds into local-time text.
 */
#include "foundation/date.h"

#include <cstdlib>
#include <ctime>

namespace pim {

Date Date::now()
{
    return Date(static_cast<long>(std::time(nullptr)));
}

String Date::formatString()
{
    const char *format = std::getenv("DATE_FORMAT");
    return String(format && *format ? format : "%a %b %e %H:%M:%S %Y");
}

String Date::format() const
{
    std::time_t time = seconds_;
    std::tm local{};
    if (!localtime_r(&time, &local)) return String();
    char text[101];
    // Text that does not fit in 100 bytes makes strftime return 0, so the result is then empty.
    std::size_t length = std::strftime(text, sizeof text, formatString().text(), &local);
    return String(text, static_cast<int>(length));
}

}  // namespace pim
