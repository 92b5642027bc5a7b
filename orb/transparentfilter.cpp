/*
 * Copies file blocks unchanged into packets and received data back into the file, recording the
 * outcome as the filter's state.
 */
#include "orb/transparentfilter.h"

#include "foundation/fileerrors.h"

namespace pim {

unsigned TransparentFilter::packBlock(char *packet)
{
    char *block = packet + headerSize;
    const std::size_t read = std::fread(block, 1, blockSize, file());
    if (read == 0 && std::ferror(file())) {
        fileerrors::raiseSystemError();
        setState(failed);
        headerInto(packet, 0);
        return headerSize;
    }
    // End of file shows only when a read falls short, so a file of exactly two blocks ends with an
    // empty third packet.
    setState(std::feof(file()) ? last : more);
    headerInto(packet, static_cast<std::uint32_t>(read));
    return static_cast<unsigned>(headerSize + read);
}

int TransparentFilter::unpackData(const char *data, unsigned length)
{
    if (std::fwrite(data, 1, length, file()) == length) return state();
    if (std::ferror(file()))
        fileerrors::raiseSystemError();
    else
        ExceptionHandler::current()->raise(ERROR, 120023);
    setState(failed);
    return failed;
}

}  // namespace pim
