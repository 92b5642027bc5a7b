#include "orb/rffilter.h"

#include "foundation/fileerrors.h"
#include "orb/sock.h"
#include "orb/transparentfilter.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace pim {

namespace {

constexpr std::uint32_t flagUnit = 65536;
constexpr int closedBeforeTheLastBlock = 120078;
// The most one receive takes: a block of the longest length a header can give fits.
constexpr std::size_t receiveSize = 65536 + RFFilter::headerSize;

std::uint32_t wordAt(const char *bytes)
{
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return ntohl(word);
}

}  // namespace

int RFFilter::connectionFailed()
{
    fileerrors::raiseAfterSystemError(120013);
    state_ = failed;
    return state_;
}

int RFFilter::receiveExactly(char *bytes, unsigned length)
{
    const int received = pim::receiveAll(connection_, bytes, length, 0);
    if (received < 0) return connectionFailed();
    if (static_cast<unsigned>(received) == length) return state_;
    ExceptionHandler::current()->raise(ERROR, closedBeforeTheLastBlock);
    state_ = failed;
    return state_;
}

int RFFilter::stateOf(std::uint32_t word, std::uint32_t &length)
{
    length = word & 0xFFFFu;
    if (word < flagUnit) return more;
    if (word >> 16 == 1) return last;
    ExceptionHandler::current()->raise(ERROR, 120036);
    state_ = badFlag;
    return state_;
}

void RFFilter::headerInto(char *bytes, std::uint32_t length) const
{
    const std::uint32_t flag = state_ == failed ? 3 : static_cast<std::uint32_t>(state_);
    const std::uint32_t word = htonl(length + flagUnit * flag);
    std::memcpy(bytes, &word, sizeof word);
}

int RFFilter::writeHeader(std::uint32_t length)
{
    char header[headerSize];
    headerInto(header, length);
    if (pim::sendAll(connection_, header, sizeof header, 0) != sizeof header) return connectionFailed();
    return state_;
}

int RFFilter::readAcknowledgements(int count)
{
    std::vector<char> words(static_cast<std::size_t>(count) * headerSize);
    if (receiveExactly(words.data(), static_cast<unsigned>(words.size())) == failed) return failed;
    for (std::size_t at = 0; at < words.size(); at += headerSize) {
        std::uint32_t length = 0;
        const int acknowledgement = stateOf(wordAt(words.data() + at), length);
        if (acknowledgement != more) return acknowledgement;
    }
    return more;
}

// A burst's acknowledgements are read once the window is full, all of them after the last
// block: they wait in the socket meanwhile, a few bytes each, so the receiver never blocks on
// them.
int RFFilter::sendFile()
{
    std::vector<char> burst(burstBlocks * (headerSize + blockSize));
    int awaited = 0;
    for (;;) {
        std::size_t size = 0;
        int blocks = 0;
        do {
            size += packBlock(burst.data() + size);
            ++blocks;
        } while (blocks < burstBlocks && state_ == more);
        if (pim::sendAll(connection_, burst.data(), static_cast<unsigned>(size), 0) != static_cast<int>(size))
            return connectionFailed();
        // A block that could not be read ended the transfer: the receiver was told.
        if (state_ == failed) return failed;
        awaited += blocks;
        const bool finished = state_ != more;
        const int keep = finished ? 0 : windowBlocks - burstBlocks;
        if (awaited <= keep) continue;
        const int acknowledged = readAcknowledgements(awaited - keep);
        awaited = keep;
        if (acknowledged != more || finished) return acknowledged;
    }
}

int RFFilter::receiveMore()
{
    received_.erase(received_.begin(), received_.begin() + static_cast<std::ptrdiff_t>(unread_));
    unread_ = 0;
    const std::size_t kept = received_.size();
    received_.resize(kept + receiveSize);
    ssize_t count;
    do count = ::recv(connection_, received_.data() + kept, receiveSize, 0);
    while (count < 0 && errno == EINTR);
    received_.resize(kept + static_cast<std::size_t>(count > 0 ? count : 0));
    if (count < 0) return connectionFailed();
    if (count > 0) return state_;
    ExceptionHandler::current()->raise(ERROR, closedBeforeTheLastBlock);
    state_ = failed;
    return state_;
}

int RFFilter::takeBlocks(std::vector<char> &acknowledgements)
{
    while (received_.size() - unread_ >= static_cast<std::size_t>(headerSize)) {
        std::uint32_t length = 0;
        const int announced = stateOf(wordAt(received_.data() + unread_), length);
        if (announced != badFlag && received_.size() - unread_ - headerSize < length) break;
        if (announced != badFlag) {
            state_ = announced;
            unpackData(received_.data() + unread_ + headerSize, length);
            unread_ += headerSize + length;
        }
        acknowledgements.resize(acknowledgements.size() + headerSize);
        headerInto(acknowledgements.data() + acknowledgements.size() - headerSize, 0);
        if (state_ != more) return state_;
    }
    return more;
}

// The blocks that have arrived are taken and acknowledged together before the next receive,
// so a sender that waits for each acknowledgement is answered at once.
int RFFilter::receiveFile()
{
    std::vector<char> acknowledgements;
    for (;;) {
        acknowledgements.clear();
        const int taken = takeBlocks(acknowledgements);
        const unsigned size = static_cast<unsigned>(acknowledgements.size());
        if (size > 0 && pim::sendAll(connection_, acknowledgements.data(), size, 0) != static_cast<int>(size))
            return connectionFailed();
        if (taken != more) return taken;
        // The sender is told of a failed receive, as far as it still listens.
        if (receiveMore() == failed) return writeHeader(0);
    }
}

std::unique_ptr<RFFilter> RFFilter::make(int mode, std::FILE *file, int connection)
{
    if (mode != 0 && mode != 1) return nullptr;
    return std::make_unique<TransparentFilter>(file, connection);
}

}  // namespace pim
