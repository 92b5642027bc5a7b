#pragma once

#include <memory>

#include <dirent.h>

namespace pim {

struct DirectoryStreamCloser {
    void operator()(DIR *dir) const { closedir(dir); }
};

// An open directory listing that closes itself.
using DirectoryStream = std::unique_ptr<DIR, DirectoryStreamCloser>;

}  // namespace pim
