#pragma once

#include <string_view>

namespace pim {

// Writes all of contents to the open file descriptor, going on after interrupted or partial
// writes; 0 when everything was written, else the errno of the failing write (EIO for a write
// that took nothing). The descriptor stays open.
[[nodiscard]] int writeAll(int fd, std::string_view contents);

}  // namespace pim
