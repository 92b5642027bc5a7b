// Scratch files of the fuzz targets whose readers take a file name.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace pim {

// Every input goes through files, so they live in memory when the system has such a directory.
inline std::string scratchDirectory()
{
    if (const char *dir = std::getenv("TMPDIR")) return dir;
    return ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
}

// A new empty file of this process (made exclusively, mode 0600), named after its use; it is
// removed again when the process exits, so repeated fuzz runs leave nothing behind.
class ScratchFile {
public:
    explicit ScratchFile(const char *name) : path_(scratchDirectory() + "/pim-fuzz-" + name + "-XXXXXX")
    {
        int fd = ::mkstemp(path_.data());
        if (fd < 0) std::abort();
        ::close(fd);
    }
    ~ScratchFile() { ::unlink(path_.c_str()); }
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    const std::string &path() const { return path_; }

private:
    std::string path_;
};

}  // namespace pim
