#pragma once

// Moves a remote file's contents between a local file and the transfer's data connection, in
// blocks of at most 512 bytes. Each block is announced by a header, one 32-bit word in network
// order: the flag in the high half (0 more follow, 1 the last, 3 the sender failed) and the
// length of the data that follow in the low half. Every block is answered by a header with
// length 0 in the other direction.
//
// The blocks of an upload go out in bursts, several headers and their data in one write, with
// a bounded number of them awaiting their acknowledgements; a download takes every block that
// has arrived and answers them in one write. The words on the wire are the same as block by
// block, but a transfer no longer waits a round trip (or a delayed acknowledgement) per block.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace pim {

class RFFilter {
public:
    enum State { more = 0, last = 1, failed = 2, badFlag = 3 };
    static constexpr int blockSize = 512;
    static constexpr int headerSize = 4;
    // Blocks written at once, and blocks that may await their acknowledgements.
    static constexpr int burstBlocks = 32;
    static constexpr int windowBlocks = 128;

    RFFilter(std::FILE *file, int connection) : file_(file), connection_(connection) {}
    RFFilter(const RFFilter &) = delete;
    RFFilter &operator=(const RFFilter &) = delete;
    virtual ~RFFilter() = default;

    // The next block of the file with its header, into `packet` (headerSize + blockSize
    // bytes): its size, with the state afterwards (failed after the system error: the header
    // then tells the receiver).
    virtual unsigned packBlock(char *packet) = 0;
    // The data of one block, into the file: the state afterwards (failed after the message).
    virtual int unpackData(const char *data, unsigned length) = 0;

    // The flag of a header word as state (more or last), badFlag for another flag (120036).
    int stateOf(std::uint32_t word, std::uint32_t &length);
    // Sends the header for `length` with the state as its flag (a failure as flag 3): the state
    // afterwards, failed when the send failed (after the system error and 120013).
    int writeHeader(std::uint32_t length);
    // The same header's headerSize bytes, for a block that goes out with its data.
    void headerInto(char *bytes, std::uint32_t length) const;

    // The whole upload: until an acknowledgement is not "more", or a block could not be sent.
    // The last acknowledgement's state: last when all data arrived.
    int sendFile();
    // The whole download: blocks, each acknowledged with the state, until the state is not
    // "more". The last state: last when all data arrived.
    int receiveFile();

    int state() const { return state_; }

    // The filter of a transfer mode (0 text, 1 binary); null for another mode.
    static std::unique_ptr<RFFilter> make(int mode, std::FILE *file, int connection);

protected:
    std::FILE *file() const { return file_; }
    int connection() const { return connection_; }
    void setState(int state) { state_ = state; }
    // The system error and 120013, state failed.
    int connectionFailed();
    // Receives all of `length` bytes: the state, failed when the receive failed (as
    // connectionFailed) or the connection closed first (120078).
    int receiveExactly(char *bytes, unsigned length);

private:
    // Reads `count` acknowledgements: more while all say so, else the first other state.
    int readAcknowledgements(int count);
    // Receives what has arrived (at least one byte) after the unread rest of `received_`: the
    // state, failed as for receiveExactly.
    int receiveMore();
    // Takes the complete blocks at the start of what was received, writing their data and
    // adding their acknowledgements to `acknowledgements`: the state after the last one taken.
    int takeBlocks(std::vector<char> &acknowledgements);

    std::FILE *file_;
    int connection_;
    int state_ = more;
    std::vector<char> received_;
    std::size_t unread_ = 0;  // where the unread part of received_ starts
};

}  // namespace pim
