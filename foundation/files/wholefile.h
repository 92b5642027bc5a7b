#pragma once

// Reads a whole file into memory. Only regular files are read, and only up to a stated size,
// so that a device, a pipe or a huge file named by outside input never exhausts memory.

#include <cstddef>
#include <string>

namespace pim {

// The largest file the program reads whole: far beyond any script, template or settings file.
inline constexpr std::size_t wholeFileLimit = std::size_t(64) << 20;

// 0, or an errno: EINVAL for a file that is not a regular file, EFBIG for one above the limit.
[[nodiscard]] int readWholeFile(const std::string &path, std::string &contents, std::size_t limit = wholeFileLimit);

}  // namespace pim
