#pragma once

#include "foundation/text/string.h"

#include <compare>

namespace pim {

// A dotted version number such as 1.2.3, kept as its text without white space and cut to
// 20 characters.
class VersionNumber {
public:
    static constexpr int maxLength = 20;

    VersionNumber() = default;
    VersionNumber(const String &text) { set(text.text()); }
    VersionNumber(const char *text) { set(text); }
    VersionNumber(const VersionNumber &other) = default;
    VersionNumber &operator=(const VersionNumber &other);
    virtual ~VersionNumber() = default;

    void set(const char *text);
    const String &text() const { return text_; }

    // Component by component: numbers by value (so 1.10 follows 1.9), other components by
    // byte order; a number that has further components follows its prefix (1.2 < 1.2.0).
    friend std::strong_ordering operator<=>(const VersionNumber &a, const VersionNumber &b);
    friend bool operator==(const VersionNumber &a, const VersionNumber &b) { return a.text_ == b.text_; }

private:
    String text_;
};

}  // namespace pim
