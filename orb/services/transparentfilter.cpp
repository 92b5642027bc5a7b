/*
 * Passes bytes unchanged between the local file and the block transfer, setting the state to
 * failed on an error.
 */
#include "orb/services/transparentfilter.h"

#include "foundation/files/fileerrors.h"
#include "orb/orbmessages.h"

namespace pim {

std::size_t TransparentFilter::readData(char *data, std::size_t size)
{
    const std::size_t read = std::fread(data, 1, size, file());
    // A short read without a stream error is the file's end, which packBurst turns into the last
    // block.
    if (read < size && std::ferror(file())) {
        raiseSystemError();
        setState(failed);
    }
    return read;
}

int TransparentFilter::writeData(const char *data, std::size_t size)
{
    if (std::fwrite(data, 1, size, file()) == size) return state();
    if (std::ferror(file()))
        raiseSystemError();
    else
        ExceptionHandler::current()->raise(ERROR, orbmessages::streamFull);
    setState(failed);
    return failed;
}

}  // namespace pim
