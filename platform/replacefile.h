#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace pim {

// Replaces the file's contents as a whole: they are written to a new file beside it, which is
// then renamed over it, so that a reader never sees half a file and a failed write leaves the
// old one as it was. 0, or the errno of the failing step.
int replaceFile(const std::string &path, std::string_view contents, mode_t mode);

}  // namespace pim
