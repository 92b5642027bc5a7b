/*
 * Turns a line into words and words back into a line. The reader walks the text once, remembering
 * which quote is open, and the writer quotes the words that the reader would otherwise split or
 * change.
 */
#include "foundation/text/parseargs.h"

#include "foundation/text/isblank.h"

#include <string>

namespace pim {

std::vector<String> parseArgs(const char *line)
{
    std::vector<String> words;
    const char *p = line ? line : "";
    while (*p && static_cast<int>(words.size()) < maxParsedWords) {
        while (isBlank(*p)) ++p;
        if (!*p) break;
        std::string word;
        char quote = 0;
        while (*p) {
            char c = *p;
            // Tested before the quotes, so a backslash also escapes inside single quotes.
            if (c == '\\') {
                if (!*++p) break;  // a backslash at the very end is dropped
                word += *p++;
            } else if (quote) {
                if (c != quote)
                    word += c;
                else
                    quote = 0;
                ++p;
            } else if (c == '\'' || c == '"') {
                quote = c;
                ++p;
            } else if (isBlank(c)) {
                break;
            } else {
                word += c;
                ++p;
            }
        }
        // An empty pair of quotes arrives here with an empty word, which is kept.
        words.emplace_back(word);
    }
    return words;
}

std::string joinArgs(const std::vector<std::string> &words)
{
    std::string line;
    for (const std::string &word : words) {
        // An empty first word has already written its two quotes, so the next word still gets a
        // separator.
        if (!line.empty()) line += ' ';
        bool quoted = word.empty() || word.find_first_of(" \t\n\r\v\f\"'\\") != std::string::npos;
        if (!quoted) {
            line += word;
            continue;
        }
        line += '"';
        for (char c : word) {
            if (c == '"' || c == '\\') line += '\\';
            line += c;
        }
        line += '"';
    }
    return line;
}

}  // namespace pim
