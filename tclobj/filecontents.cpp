/*
 * Reads a whole file into a string during construction; ok_ is set only if opening, sizing and
 * reading all succeeded.
 */
#include "tclobj/filecontents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pim {

FileContents::FileContents(const PathName &path)
{
    int fd = open(path.path(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat status;
    if (fstat(fd, &status) == 0) {
        String text(' ', static_cast<unsigned>(status.st_size));
        std::size_t total = 0;
        // The size reported by fstat is the limit: data appended later is not read, and an empty
        // file skips the loop and succeeds.
        std::size_t wanted = text.length();
        bool failed = false;
        // read may deliver less than was asked for.
        while (total < wanted) {
            ssize_t got = read(fd, &text[static_cast<unsigned>(total)], wanted - total);
            if (got < 0) {
                failed = true;
                break;
            }
            if (got == 0) break;
            total += static_cast<std::size_t>(got);
        }
        if (!failed) {
            // The file may have shrunk since fstat.
            text.truncate(static_cast<unsigned>(total));
            text_ = text;
            ok_ = true;
        }
    }
    close(fd);
}

}  // namespace pim
