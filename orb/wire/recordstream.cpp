#include "orb/wire/recordstream.h"

#include <utility>

namespace pim {

namespace {

// A few idle streams per thread: more than the records a request has open at once.
constexpr int keptLimit = 4;

}  // namespace

class KeptRecordStreams {
public:
    ~KeptRecordStreams()
    {
        for (int i = 0; i < count_; ++i) delete kept_[i];
        count_ = 0;
        ended = true;
    }

    RecordStream *take(unsigned sendSize, unsigned receiveSize)
    {
        if (ended) return nullptr;
        for (int i = 0; i < count_; ++i) {
            RecordStream *stream = kept_[i];
            if (stream->sendSize_ == sendSize && stream->receiveSize_ == receiveSize) {
                kept_[i] = kept_[--count_];
                return stream;
            }
        }
        return nullptr;
    }
    bool keep(RecordStream *stream)
    {
        if (ended || count_ == keptLimit) return false;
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

}  // namespace

RecordStream::RecordStream(unsigned sendSize, unsigned receiveSize) : sendSize_(sendSize), receiveSize_(receiveSize)
{
    xdrrec_create(&xdr_, sendSize, receiveSize, this, readNothing, writeThrough);
    xdr_.x_op = XDR_ENCODE;
    emptyFragment_ = XDR_INLINE(&xdr_, 0);
    // libtirpc's own sizing: below 100 bytes its default, then whole units.
    const unsigned bufferSize = ((sendSize < 100 ? 4000 : sendSize) + 3) & ~3u;
    constexpr unsigned header = 4;
    fragmentEnd_ = static_cast<const char *>(emptyFragment_) - header + bufferSize;
}

RecordStream::~RecordStream()
{
    XDR_DESTROY(&xdr_);
}

RecordStream *RecordStream::acquire(void *owner, Callback write, unsigned sendSize, unsigned receiveSize)
{
    RecordStream *stream = keptStreams.take(sendSize, receiveSize);
    if (!stream) stream = new RecordStream(sendSize, receiveSize);
    stream->owner_ = owner;
    stream->write_ = write;
    return stream;
}

void RecordStream::release(RecordStream *stream)
{
    if (!stream) return;
    stream->owner_ = nullptr;
    if (!stream->asNew() || !keptStreams.keep(stream)) delete stream;
}

char *RecordStream::takeRoom(std::uint64_t length)
{
    const char *at = reinterpret_cast<const char *>(XDR_INLINE(&xdr_, 0));
    if (!at || length >= static_cast<std::uint64_t>(fragmentEnd_ - at)) return nullptr;
    return reinterpret_cast<char *>(XDR_INLINE(&xdr_, static_cast<u_int>(length)));
}

// Asking for no room returns the output position without moving it.
bool RecordStream::asNew()
{
    return writes_ == writesWhenSent_ && XDR_INLINE(&xdr_, 0) == emptyFragment_;
}

// Never called: the stream only encodes.
int RecordStream::readNothing(void *, void *, int)
{
    return -1;
}

int RecordStream::writeThrough(void *self, void *data, int length)
{
    auto *stream = static_cast<RecordStream *>(self);
    ++stream->writes_;
    return stream->owner_ ? stream->write_(stream->owner_, data, length) : -1;
}

}  // namespace pim
