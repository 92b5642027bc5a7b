#pragma once

// An encoding XDR record stream (libtirpc's xdrrec) whose output goes through its owner's
// callback. Making one allocates and clears two kilobytes of fragment buffers, and every
// request makes a memory record stream for its arguments, so streams that are as good as new
// when their owner lets them go (nothing sent or pending) are kept, a few per thread, and
// handed to the next owner instead.

#include <rpc/xdr.h>

#include <cstdint>

namespace pim {

class RecordStream {
public:
    using Callback = int (*)(void *owner, void *data, int length);

    // A record stream as new, encoding, with the given buffer sizes.
    static RecordStream *acquire(void *owner, Callback write, unsigned sendSize, unsigned receiveSize);
    // Gives the stream back; it is kept when it is still as new, else destroyed.
    static void release(RecordStream *stream);

    XDR *handle() { return &xdr_; }
    // Room for `length` bytes in the current fragment, taken, when the fragment has more room
    // than that; else null. Writing the bytes one by one would fill such a room just the same,
    // while bytes that fill the fragment to its end make libtirpc send it at once, which taking
    // the room does not: a record whose last bytes end a fragment would then close in one
    // fragment, not in a full one and an empty last one.
    char *takeRoom(std::uint64_t length);
    // The owner closed its record and it was sent whole: nothing is pending on output.
    void markSent() { writesWhenSent_ = writes_; }

private:
    friend class KeptRecordStreams;

    RecordStream(unsigned sendSize, unsigned receiveSize);
    ~RecordStream();
    bool asNew();
    static int readNothing(void *self, void *data, int length);
    static int writeThrough(void *self, void *data, int length);

    XDR xdr_{};
    unsigned sendSize_;
    unsigned receiveSize_;
    void *owner_ = nullptr;
    Callback write_ = nullptr;
    // The output position of an empty fragment, where the stream starts and where every sent
    // record leaves it.
    const void *emptyFragment_ = nullptr;
    // The end of libtirpc's fragment buffer, in which every fragment is made: the buffer
    // begins with the fragment's header word, just before emptyFragment_.
    const char *fragmentEnd_ = nullptr;
    unsigned writes_ = 0;
    unsigned writesWhenSent_ = 0;
};

}  // namespace pim
