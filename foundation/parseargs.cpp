/*
 * Splits a line into words in one forward scan: the outer loop finds where a word starts, and the
 * inner loop collects its characters while remembering which quote, if any, is open.
 */
#include "foundation/parseargs.h"

#include <cctype>
#include <string>

namespace pim {

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)); }

}  // namespace

std::vector<String> parseArgs(const char *line) {
  std::vector<String> words;
  const char *p = line ? line : "";
  while (*p && static_cast<int>(words.size()) < maxParsedWords) {
    while (isBlank(*p))
      ++p;
    if (!*p)
      break;
    std::string word;
    char quote = 0;
    while (*p && static_cast<int>(word.size()) < maxParsedWordLength) {
      char c = *p;
      if (c == '\\') {
        if (!*++p)
          break;  // a backslash at the very end is dropped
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
    // Also reached when nothing was collected, so a pair of quotes with nothing between them gives
    // an empty word.
    words.emplace_back(word);
  }
  return words;
}

}  // namespace pim
