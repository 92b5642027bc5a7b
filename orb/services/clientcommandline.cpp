/*
 * Joins a program's arguments into one line, so that prog, a b and c give prog "a b" c, and no
 * arguments give an empty line.
 */
#include "orb/services/clientcommandline.h"

#include <cstring>

namespace pim {

String clientCommandLine(int argc, const char *const *argv)
{
    String line;
    for (int i = 0; i < argc; ++i) {
        if (i > 0) line += ' ';
        const bool quoted = std::strchr(argv[i], ' ') != nullptr;
        if (quoted) line += '"';
        line += argv[i];
        if (quoted) line += '"';
    }
    return line;
}

}  // namespace pim
