#pragma once

// Moves a remote file's contents between a local file and the transfer's data connection, in
// blocks of at most 512 bytes. Each block is announced by a header, one 32-bit word in network
// order: the flag in the high half (0 more follow, 1 the last, 3 the sender failed) and the
// length of the data that follow in the low half. Every block is answered by a header with
// length 0 in the other direction.

#include <cstdint>
#include <cstdio>
#include <memory>

namespace pim {

class RFFilter {
public:
    enum State { more = 0, last = 1, failed = 2, badFlag = 3 };
    static constexpr int blockSize = 512;

    RFFilter(std::FILE *file, int connection) : file_(file), connection_(connection) {}
    RFFilter(const RFFilter &) = delete;
    RFFilter &operator=(const RFFilter &) = delete;
    virtual ~RFFilter() = default;

    // The next block of the file with its header: the state afterwards.
    virtual int sendBlock() = 0;
    // One header and the data it announces, written to the file: the state afterwards.
    virtual int receiveBlock() = 0;

    // The flag as state (more or last), failed when no header arrived (after the system error
    // and 120013), badFlag for another flag (120036).
    int readHeader(std::uint32_t &length);
    // Sends the header for `length` with the state as its flag (a failure as flag 3): the state
    // afterwards, failed when the send failed (after the system error and 120013).
    int writeHeader(std::uint32_t length);

    // The whole upload: blocks until the receiver's acknowledgement is not "next"; or until a
    // block could not be sent. The last acknowledgement's state: last when all data arrived.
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

private:
    std::FILE *file_;
    int connection_;
    int state_ = more;
};

}  // namespace pim
