#include "orb/services/rffilter.h"

#include "foundation/files/fileerrors.h"
#include "orb/orbmessages.h"
#include "orb/services/transparentfilter.h"
#include "orb/transport/sock.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pim {

namespace {

constexpr std::uint32_t flagUnit = 65536;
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
    fileerrors::raiseAfterSystemError(orbmessages::connectionFailed);
    state_ = failed;
    return state_;
}

int RFFilter::receiveExactly(char *bytes, unsigned length)
{
    const int received = pim::receiveAll(connection_, bytes, length, 0);
    if (received < 0) return connectionFailed();
    if (static_cast<unsigned>(received) == length) return state_;
    ExceptionHandler::current()->raise(ERROR, orbmessages::closedBeforeLastBlock);
    state_ = failed;
    return state_;
}

int RFFilter::stateOf(std::uint32_t word, std::uint32_t &length)
{
    length = word & 0xFFFFu;
    if (word < flagUnit) return more;
    if (word >> 16 == 1) return last;
    ExceptionHandler::current()->raise(ERROR, orbmessages::undecodable);
    state_ = badFlag;
    return state_;
}

void RFFilter::headerInto(char *bytes, std::uint32_t length) const
{
    putHeader(bytes, state_, length);
}

void RFFilter::putHeader(char *bytes, int state, std::uint32_t length)
{
    const std::uint32_t flag = state == failed ? 3 : static_cast<std::uint32_t>(state);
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

// A burst's data are read from the file at once and cut into blocks. The file's end is the
// first read that comes short: its last block is the shorter one, or an empty one after whole
// blocks, as block by block reading found it.
int RFFilter::packBurst()
{
    data_.resize(burstBlocks * blockSize);
    burst_.resize(burstBlocks * (headerSize + blockSize) + headerSize);
    const std::size_t got = readData(data_.data(), data_.size());
    if (state_ == failed) {
        headerInto(burst_.data(), 0);
        burst_.resize(headerSize);
        return 1;
    }
    const bool ended = got < data_.size();
    std::size_t at = 0, size = 0;
    int blocks = 0;
    while (ended || at < got) {
        const std::size_t length = std::min<std::size_t>(blockSize, got - at);
        const bool lastBlock = ended && got - at < static_cast<std::size_t>(blockSize);
        state_ = lastBlock ? last : more;
        headerInto(burst_.data() + size, static_cast<std::uint32_t>(length));
        std::memcpy(burst_.data() + size + headerSize, data_.data() + at, length);
        size += headerSize + length;
        at += length;
        ++blocks;
        if (lastBlock) break;
    }
    burst_.resize(size);
    return blocks;
}

// A burst's acknowledgements are read once the window is full, all of them after the last
// block: they wait in the socket meanwhile, a few bytes each, so the receiver never blocks on
// them.
int RFFilter::sendFile()
{
    int awaited = 0;
    for (;;) {
        const int blocks = packBurst();
        const unsigned size = static_cast<unsigned>(burst_.size());
        if (pim::sendAll(connection_, burst_.data(), size, 0) != static_cast<int>(size)) return connectionFailed();
        // A file that could not be read ended the transfer: the receiver was told.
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

// The buffer holds the unread part of the last receive and room for one more.
int RFFilter::receiveMore()
{
    if (!received_) received_ = std::make_unique<char[]>(2 * receiveSize);
    std::memmove(received_.get(), received_.get() + unread_, receivedSize_ - unread_);
    receivedSize_ -= unread_;
    unread_ = 0;
    ssize_t count;
    do count = ::recv(connection_, received_.get() + receivedSize_, receiveSize, 0);
    while (count < 0 && errno == EINTR);
    if (count > 0) receivedSize_ += static_cast<std::size_t>(count);
    if (count < 0) return connectionFailed();
    if (count > 0) return state_;
    ExceptionHandler::current()->raise(ERROR, orbmessages::closedBeforeLastBlock);
    state_ = failed;
    return state_;
}

// The data of all complete blocks go to the file in one write; every block but the last taken
// is acknowledged as "more", the last with the state after the write.
int RFFilter::takeBlocks(std::vector<char> &acknowledgements)
{
    data_.clear();
    int blocks = 0;
    int taken = more;
    while (taken == more && receivedSize_ - unread_ >= static_cast<std::size_t>(headerSize)) {
        const char *header = received_.get() + unread_;
        std::uint32_t length = 0;
        const int announced = stateOf(wordAt(header), length);
        if (announced != badFlag && receivedSize_ - unread_ - headerSize < length) break;
        ++blocks;
        taken = announced;
        if (announced == badFlag) break;
        data_.insert(data_.end(), header + headerSize, header + headerSize + length);
        unread_ += headerSize + length;
    }
    if (blocks == 0) return more;
    state_ = taken;
    if (!data_.empty()) writeData(data_.data(), data_.size());
    const std::size_t first = acknowledgements.size();
    acknowledgements.resize(first + static_cast<std::size_t>(blocks) * headerSize);
    for (int block = 0; block + 1 < blocks; ++block)
        putHeader(acknowledgements.data() + first + block * headerSize, more, 0);
    headerInto(acknowledgements.data() + acknowledgements.size() - headerSize, 0);
    return state_;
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
