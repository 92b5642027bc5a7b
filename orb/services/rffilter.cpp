#include "orb/services/rffilter.h"

#include "foundation/fileerrors.h"
#include "orb/services/transparentfilter.h"
#include "orb/transport/sock.h"

#include <arpa/inet.h>

namespace pim {

namespace {

constexpr std::uint32_t flagUnit = 65536;

}  // namespace

int RFFilter::connectionFailed()
{
    fileerrors::raiseAfterSystemError(120013);
    state_ = failed;
    return state_;
}

int RFFilter::readHeader(std::uint32_t &length)
{
    std::uint32_t word = 0;
    if (pim::receiveAll(connection_, reinterpret_cast<char *>(&word), sizeof word, 0) != sizeof word)
        return connectionFailed();
    word = ntohl(word);
    length = word & 0xFFFFu;
    if (word < flagUnit) return more;
    if (word >> 16 == 1) return last;
    ExceptionHandler::current()->raise(ERROR, 120036);
    state_ = badFlag;
    return state_;
}

int RFFilter::writeHeader(std::uint32_t length)
{
    const std::uint32_t flag = state_ == failed ? 3 : static_cast<std::uint32_t>(state_);
    const std::uint32_t word = htonl(length + flagUnit * flag);
    if (pim::sendAll(connection_, reinterpret_cast<const char *>(&word), sizeof word, 0) != sizeof word)
        return connectionFailed();
    return state_;
}

int RFFilter::sendFile()
{
    for (;;) {
        // A block that could not be read or sent ends the transfer: the receiver was told.
        if (sendBlock() == failed) return failed;
        std::uint32_t length = 0;
        const int acknowledgement = readHeader(length);
        if (acknowledgement != more) return acknowledgement;
    }
}

int RFFilter::receiveFile()
{
    for (;;) {
        receiveBlock();
        const int acknowledged = writeHeader(0);
        if (acknowledged != more) return acknowledged;
    }
}

std::unique_ptr<RFFilter> RFFilter::make(int mode, std::FILE *file, int connection)
{
    if (mode != 0 && mode != 1) return nullptr;
    return std::make_unique<TransparentFilter>(file, connection);
}

}  // namespace pim
