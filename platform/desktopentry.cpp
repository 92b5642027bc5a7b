/*
 * Keeps key and value pairs in memory and turns them into the text of a desktop entry and back.
 * Values are held plain: text() escapes them on the way out and parse() undoes that on the way in,
 * while write() and read() add the file access around those two. Command lines are a separate
 * layer that the caller applies first, since execLine() yields a plain value that still gets the
 * value escapes when it is written.
 */
#include "platform/desktopentry.h"

#include "foundation/files/wholefile.h"
#include "platform/replacefile.h"

#include <cerrno>

namespace pim {

namespace {

constexpr std::string_view groupHeader = "[Desktop Entry]";
// A word with one of these needs quotes. The percent sign is absent because doubling it is enough,
// quoted or not.
constexpr std::string_view reservedCharacters = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view escapedInQuotes = "\"`$\\";

// Carriage returns count as blanks, so lines that end in CR LF parse like the others.
std::string_view trimmed(std::string_view text)
{
    std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

}  // namespace

void DesktopEntry::set(std::string_view key, std::string_view value)
{
    // A key set again keeps its place and takes the new value, so a duplicate key in a parsed file
    // ends with its last value.
    for (auto &[name, stored] : entries_) {
        if (name == key) {
            stored = value;
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::string(value));
}

std::string DesktopEntry::value(std::string_view key) const
{
    for (const auto &[name, stored] : entries_)
        if (name == key) return stored;
    return {};
}

bool DesktopEntry::has(std::string_view key) const
{
    for (const auto &entry : entries_)
        if (entry.first == key) return true;
    return false;
}

// Only the outermost blanks become "\s": " a b " is written as "\sa b\s".
std::string DesktopEntry::escapedValue(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            // Readers trim the blanks around a value, so blanks at either end must be escaped.
            case ' ': out += i == 0 || i + 1 == value.size() ? "\\s" : " "; break;
            default: out += c;
        }
    }
    return out;
}

std::string DesktopEntry::unescapedValue(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and stays as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        char next = value[++i];
        switch (next) {
            case 's': out += ' '; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '\\': out += '\\'; break;
            default:  // not an escape of the format: kept as written
                out += '\\';
                out += next;
        }
    }
    return out;
}

std::string DesktopEntry::execLine(const std::vector<std::string> &words)
{
    std::string line;
    for (const std::string &word : words) {
        if (!line.empty()) line += ' ';
        // An empty word must be quoted too, or it would vanish between the separating spaces.
        bool quoted = word.empty() || word.find_first_of(reservedCharacters) != std::string::npos;
        if (quoted) line += '"';
        for (char c : word) {
            if (c == '%') {
                line += "%%";
                continue;
            }
            // The word a\b becomes "a\\b" here, and text() then doubles both backslashes to four
            // in the file.
            if (quoted && escapedInQuotes.find(c) != std::string_view::npos) line += '\\';
            line += c;
        }
        if (quoted) line += '"';
    }
    return line;
}

bool DesktopEntry::splitExecLine(std::string_view line, std::vector<std::string> &words)
{
    words.clear();
    std::size_t i = 0;
    // Each round skips blanks and collects one word. Quotes only switch the state, so a"b c"d is
    // the single word ab cd, and "" gives an empty word.
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i == line.size()) return true;
        std::string word;
        bool quoted = false;
        for (; i < line.size(); ++i) {
            char c = line[i];
            if (!quoted && (c == ' ' || c == '\t')) break;
            if (c == '"') {
                quoted = !quoted;
            } else if (quoted && c == '\\' && i + 1 < line.size() &&
                       escapedInQuotes.find(line[i + 1]) != std::string_view::npos) {
                // Inside quotes a backslash is dropped only before a character that needs it;
                // before others, and outside quotes, it is kept.
                word += line[++i];
            } else if (c == '%' && i + 1 < line.size() && line[i + 1] == '%') {
                word += '%';
                ++i;
            } else {
                word += c;
            }
        }
        // The line ended inside quotes. The words before this one stay in the list.
        if (quoted) return false;
        words.push_back(std::move(word));
    }
}

std::string DesktopEntry::text() const
{
    std::string out(groupHeader);
    out += '\n';
    for (const auto &[key, stored] : entries_) {
        out += key;
        out += '=';
        out += escapedValue(stored);
        out += '\n';
    }
    return out;
}

// The entry is emptied first, so a text without the group leaves it empty.
bool DesktopEntry::parse(std::string_view text, DesktopEntry &entry)
{
    entry.entries_.clear();
    bool inGroup = false, found = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            inGroup = line == groupHeader;
            found = found || inGroup;
            continue;
        }
        std::size_t equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos) continue;
        // Trimming comes before unescaping, so blanks written as "\s" survive. Only the first "="
        // separates; later ones belong to the value.
        entry.set(trimmed(line.substr(0, equals)), unescapedValue(trimmed(line.substr(equals + 1))));
    }
    return found;
}

int DesktopEntry::write(const std::string &path) const
{
    return replaceFile(path, text(), 0644);
}

int DesktopEntry::read(const std::string &path, DesktopEntry &entry)
{
    std::string contents;
    if (int failure = readWholeFile(path, contents)) return failure;
    // A file that was read but holds no group gives EINVAL; when reading itself fails, the entry
    // is left untouched.
    return parse(contents, entry) ? 0 : EINVAL;
}

}  // namespace pim
