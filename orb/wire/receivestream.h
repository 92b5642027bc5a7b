#pragma once

// The stream a reply's results are read into, kept by the thread across replies. A reply of
// megabytes copied into a fresh buffer each time costs more than decoding it: the allocator
// maps the buffer, the copy faults every page in and the free gives it back to the system.
// The kept stream's memory stays while replies keep using it, and is given back when it grew
// past `largestKept`, or after `smallRepliesBeforeRelease` replies in a row used less than a
// quarter of it, so that one huge reply does not hold its memory for the life of the thread.
//
// A lease takes the thread's stream, emptied and decoding, and gives it back when it ends. A
// reply read while another one is being read gets a fresh stream of its own.

#include "orb/wire/memrecstream.h"

#include <cstdint>
#include <memory>

namespace pim {

class ReceiveStream {
public:
    static constexpr std::uint32_t largestKept = 64u << 20;
    // A buffer this small is always kept: giving it back saves nothing.
    static constexpr std::uint32_t alwaysKept = 64u << 10;
    static constexpr int smallRepliesBeforeRelease = 8;

    ReceiveStream();
    ReceiveStream(const ReceiveStream &) = delete;
    ReceiveStream &operator=(const ReceiveStream &) = delete;
    ~ReceiveStream();

    MemRecStream &operator*() const { return *stream_; }
    MemRecStream *operator->() const { return stream_; }

private:
    struct Kept;
    static Kept &ofThread();

    MemRecStream *stream_;
    std::unique_ptr<MemRecStream> own_;  // set when the kept stream was in use
};

}  // namespace pim
