#pragma once

// Creates a directory and every missing directory above it ("mkdir -p"), walking the path once
// from its top down: no recursion and no copy of the path per level, so that any depth costs
// only its length.

#include <sys/types.h>

#include <string>

namespace pim {

// Whether the path names a directory (a link to one counts).
bool isDirectory(const std::string &path);

// Creates one directory; an existing directory is no failure. 0, or the errno (EEXIST: a file
// has the name).
[[nodiscard]] int makeDirectory(const std::string &path, mode_t mode);

// 0 when the directory exists afterwards, else the errno of the first step that failed;
// `failedPrefix`, when given, receives the path up to that step (EEXIST: a file has the name).
[[nodiscard]] int makeDirectories(const std::string &path, mode_t mode, std::string *failedPrefix = nullptr);

}  // namespace pim
