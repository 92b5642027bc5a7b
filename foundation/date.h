#pragma once

#include "foundation/text/string.h"

#include <cstdint>

namespace pim {

// A point in time in whole seconds since the start of 1970 (UTC).
class Date {
public:
    Date() = default;
    Date(long seconds) : seconds_(seconds) {}
    Date(const Date &) = default;
    Date &operator=(const Date &) = default;
    Date &operator=(long seconds)
    {
        seconds_ = seconds;
        return *this;
    }
    virtual ~Date() = default;

    long seconds() const { return seconds_; }

    static Date now();
    // DATE_FORMAT when it is set and not empty, else "%a %b %e %H:%M:%S %Y".
    static String formatString();
    // The time in local time, formatted by strftime with formatString().
    String format() const;

    friend bool operator==(const Date &a, const Date &b) { return a.seconds_ == b.seconds_; }
    friend auto operator<=>(const Date &a, const Date &b) { return a.seconds_ <=> b.seconds_; }

private:
    long seconds_ = 0;
};

}  // namespace pim
