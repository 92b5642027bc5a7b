/*
 * Lends out XDR record streams bound to a caller's read and write callbacks and reuses idle ones.
 * acquire takes a kept stream of the same buffer sizes or builds one, then sets owner, callbacks
 * and direction; release clears the owner and keeps the stream only if asNew finds no trace of
 * use. The store is per thread, so it needs no lock.
 */
#include "orb/recordstream.h"

#include <utility>

namespace pim {

namespace {

// A few idle streams per thread: more than the records a request has open at once.
constexpr int keptLimit = 4;

} // namespace

class KeptRecordStreams {
public:
    ~KeptRecordStreams()
    {
        for (int i = 0; i < count_; ++i)
            delete kept_[i];
        count_ = 0;
        ended = true;
    }

    RecordStream *take(unsigned sendSize, unsigned receiveSize)
    {
        if (ended)
            return nullptr;
        for (int i = 0; i < count_; ++i) {
            RecordStream *stream = kept_[i];
            if (stream->sendSize_ == sendSize && stream->receiveSize_ == receiveSize) {
                // Order does not matter, so the last entry fills the gap: taking entry 0 of 3
                // moves entry 2 there and leaves 2.
                kept_[i] = kept_[--count_];
                return stream;
            }
        }
        return nullptr;
    }
    bool keep(RecordStream *stream)
    {
        if (ended || count_ == keptLimit)
            return false;
        kept_[count_++] = stream;
        return true;
    }

    // Trivially destructible, so it can still be read while other thread-local objects die
    // (a static stream released at exit).
    static thread_local bool ended;

private:
    RecordStream *kept_[keptLimit] = {};
    int count_ = 0;
};

thread_local bool KeptRecordStreams::ended = false;

namespace {

thread_local KeptRecordStreams keptStreams;

} // namespace

// The XDR stream keeps this pointer for its callbacks, so the object must not move. The position
// taken here, before anything is encoded, is what asNew compares with later.
RecordStream::RecordStream(unsigned sendSize, unsigned receiveSize) : sendSize_(sendSize), receiveSize_(receiveSize)
{
    xdrrec_create(&xdr_, sendSize, receiveSize, this, readThrough, writeThrough);
    xdr_.x_op = XDR_ENCODE;
    emptyFragment_ = XDR_INLINE(&xdr_, 0);
}

RecordStream::~RecordStream() { XDR_DESTROY(&xdr_); }

RecordStream *RecordStream::acquire(void *owner, Callback read, Callback write, xdr_op direction, unsigned sendSize,
                                    unsigned receiveSize)
{
    RecordStream *stream = keptStreams.take(sendSize, receiveSize);
    if (!stream)
        stream = new RecordStream(sendSize, receiveSize);
    stream->owner_ = owner;
    stream->read_ = read;
    stream->write_ = write;
    stream->xdr_.x_op = direction;
    stream->decoded_ = direction == XDR_DECODE;
    return stream;
}

void RecordStream::release(RecordStream *stream)
{
    if (!stream)
        return;
    // From here on the callbacks return -1 instead of reaching an owner that may be gone.
    stream->owner_ = nullptr;
    if (!stream->asNew() || !keptStreams.keep(stream))
        delete stream;
}

// Asking for no room returns the output position without moving it.
bool RecordStream::asNew()
{
    // A stream used for decoding may hold input left over from its last owner. A flush rewinds the
    // output position, so the position alone would not reveal a record sent in part; the write
    // count does.
    if (decoded_ || writes_ != writesWhenSent_)
        return false;
    const xdr_op direction = xdr_.x_op;
    // XDR_INLINE gives the output position only in the encoding direction.
    xdr_.x_op = XDR_ENCODE;
    const void *position = XDR_INLINE(&xdr_, 0);
    xdr_.x_op = direction;
    return position == emptyFragment_;
}

int RecordStream::readThrough(void *self, void *data, int length)
{
    auto *stream = static_cast<RecordStream *>(self);
    return stream->owner_ ? stream->read_(stream->owner_, data, length) : -1;
}

int RecordStream::writeThrough(void *self, void *data, int length)
{
    auto *stream = static_cast<RecordStream *>(self);
    ++stream->writes_;
    return stream->owner_ ? stream->write_(stream->owner_, data, length) : -1;
}

} // namespace pim
