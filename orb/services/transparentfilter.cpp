#include "orb/services/transparentfilter.h"

#include "foundation/fileerrors.h"
#include "orb/transport/sock.h"

#include <algorithm>

namespace pim {

int TransparentFilter::sendBlock()
{
    char block[blockSize];
    const std::size_t read = std::fread(block, 1, sizeof block, file());
    if (read == 0 && std::ferror(file())) {
        fileerrors::raiseSystemError();
        setState(failed);
        writeHeader(0);
        return failed;
    }
    setState(std::feof(file()) ? last : more);
    if (writeHeader(static_cast<std::uint32_t>(read)) == failed) return failed;
    if (read > 0 && pim::sendAll(connection(), block, static_cast<unsigned>(read), 0) != static_cast<int>(read))
        return connectionFailed();
    return state();
}

int TransparentFilter::receiveBlock()
{
    std::uint32_t length = 0;
    setState(readHeader(length));
    if (state() > last || length == 0) return state();
    char block[blockSize];
    while (length > 0) {
        const unsigned piece = std::min<std::uint32_t>(length, sizeof block);
        if (pim::receiveAll(connection(), block, piece, 0) != static_cast<int>(piece)) return connectionFailed();
        if (std::fwrite(block, 1, piece, file()) != piece) {
            if (std::ferror(file()))
                fileerrors::raiseSystemError();
            else
                ExceptionHandler::current()->raise(ERROR, 120023);
            setState(failed);
            return failed;
        }
        length -= piece;
    }
    return state();
}

}  // namespace pim
