#pragma once

#include "foundation/string.h"

#include <vector>

namespace pim {

constexpr int maxParsedWords = 1000;
constexpr int maxParsedWordLength = 4096;

// Splits a command-line-like text into words at white space. Single or double quotes hold a
// word together (and are dropped); a backslash takes the next character as it is. At most
// maxParsedWords words; a word that reaches maxParsedWordLength characters ends there.
std::vector<String> parseArgs(const char *line);

}  // namespace pim
