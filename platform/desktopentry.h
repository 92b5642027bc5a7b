#pragma once

// The stand-in for shortcut files: freedesktop desktop-entry files. One "[Desktop Entry]"
// group of "Key=Value" lines, values written with the format's escapes ("\s", "\n", "\t",
// "\r", "\\"), and the command line of the "Exec" key written with its own quoting: a word
// holding a reserved character stands in double quotes, inside which '"', '`', '$' and '\'
// take a backslash, and a literal "%" is "%%" (a single "%" starts a field code).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pim {

class DesktopEntry {
public:
    // Keys keep the order in which they were first set.
    void set(std::string_view key, std::string_view value);
    // The value of the key, empty when it is not set.
    std::string value(std::string_view key) const;
    bool has(std::string_view key) const;
    const std::vector<std::pair<std::string, std::string>> &entries() const { return entries_; }

    // The file's text, and back. Lines of other groups, comments and blank lines are skipped;
    // false for a text without a "[Desktop Entry]" group.
    std::string text() const;
    static bool parse(std::string_view text, DesktopEntry &entry);

    // errno codes, 0 for success.
    int write(const std::string &path) const;
    static int read(const std::string &path, DesktopEntry &entry);

    static std::string escapedValue(std::string_view value);
    static std::string unescapedValue(std::string_view value);
    // The words of a command line as the value of "Exec" (before the value escapes), and back;
    // false for unbalanced quotes.
    static std::string execLine(const std::vector<std::string> &words);
    static bool splitExecLine(std::string_view line, std::vector<std::string> &words);

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace pim
