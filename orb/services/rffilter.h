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

#include <cstddef>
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
    static constexpr int burstBlocks = 64;
    static constexpr int windowBlocks = 256;

    RFFilter(std::FILE *file, int connection) : file_(file), connection_(connection) {}
    RFFilter(const RFFilter &) = delete;
    RFFilter &operator=(const RFFilter &) = delete;
    virtual ~RFFilter() = default;

    // Up to `size` bytes of the file: how many, fewer only at its end or after a failure
    // (state failed, after the system error).
    virtual std::size_t readData(char *data, std::size_t size) = 0;
    // The data of blocks received, into the file: the state afterwards (failed after the
    // message).
    virtual int writeData(const char *data, std::size_t size) = 0;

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
    static void putHeader(char *bytes, int state, std::uint32_t length);
    // Reads `count` acknowledgements: more while all say so, else the first other state.
    int readAcknowledgements(int count);
    // Receives what has arrived (at least one byte) after the unread rest of `received_`: the
    // state, failed as for receiveExactly.
    int receiveMore();
    // The blocks of a burst read from the file, with their headers, into `burst_`: how many.
    int packBurst();
    // Takes the complete blocks at the start of what was received, writing their data and
    // adding their acknowledgements to `acknowledgements`: the state after the last one taken.
    int takeBlocks(std::vector<char> &acknowledgements);

    std::FILE *file_;
    int connection_;
    int state_ = more;
    std::vector<char> data_;  // the file's bytes of a burst, or the data of blocks received
    std::vector<char> burst_;
    std::unique_ptr<char[]> received_;
    std::size_t receivedSize_ = 0;
    std::size_t unread_ = 0;  // where the unread part of received_ starts
};

}  // namespace pim
