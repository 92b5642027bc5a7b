#pragma once

#include "foundation/text/string.h"

#include <string>
#include <vector>

namespace pim {

constexpr int maxParsedWords = 1000;

// Splits a command-line-like text into words at white space. Single or double quotes hold a
// word together (and are dropped); a backslash takes the next character as it is. At most
// maxParsedWords words; a word may be of any length, so that no argument is ever cut in two.
std::vector<String> parseArgs(const char *line);

// The words as a line that parseArgs splits into the same words: a word that is empty or holds
// white space, a quote or a backslash is written in double quotes, with a backslash before each
// double quote and backslash.
std::string joinArgs(const std::vector<std::string> &words);

}  // namespace pim
