#include "orb/wire/memrecstream.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/string.h"
#include "orb/orbmessages.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace pim {

MemRecStream::MemRecStream(int direction)
{
    setDirection(direction);
}

MemRecStream::~MemRecStream()
{
    RecordStream::release(record_);
}

// The record stream keeps fragment state (bytes still due, its buffer); one as new is the only
// way to start over cleanly.
void MemRecStream::setDirection(int direction)
{
    RecordStream::release(record_);
    record_ = nullptr;
    if (direction == decode) {
        reader_.restart();
        setHandle(reader_.handle());
        return;
    }
    record_ = RecordStream::acquire(this, writeBuffer, sendSize, receiveSize);
    setHandle(record_->handle());
}

void MemRecStream::reset(int mode)
{
    clearError();
    writePosition_ = 0;
    if (mode == 2) {
        buffer_.reset();
        capacity_ = 0;
    }
    content_ = buffer_.get();  // borrowed content is let go
    setDirection(mode == 2 ? (decodes() ? decode : encode) : mode);
}

int MemRecStream::endRecord()
{
    if (!ORB_ostream::ok()) return -1;
    if (!xdrrec_endofrecord(record_->handle(), TRUE)) {
        setError(badData);
        return -1;
    }
    record_->markSent();
    return 0;
}

int MemRecStream::skipRecord()
{
    if (!ORB_istream::ok()) return -1;
    if (!reader_.skipRecord()) {
        setError(badData);
        return -1;
    }
    return 0;
}

// Every generated unpack calls this once per class, so the names are compared where they lie.
int MemRecStream::findSection(std::string_view className)
{
    if (!ORB_istream::ok()) return 0;
    while (ORB_istream::ok() && skipRecord() == 0)
        if (readTextEqualTo(className)) return 1;
    ExceptionHandler::current()->raise(ERROR, orbmessages::noPackedSection) << String(className);
    setError(badData);
    return 0;
}

int MemRecStream::findSection(const String &className)
{
    return findSection(className.view());
}

int MemRecStream::writeTo(ORB_ostream &target) const
{
    if (!target.ok()) return -1;
    const std::uint32_t start = readPosition();
    target.writeBytes(content_ + start, writePosition_ - start);
    return target.error() ? -1 : 0;
}

int MemRecStream::readFrom(ORB_istream &source)
{
    std::uint32_t length = 0;
    if (!source.readLength(length)) {
        setError(badData);
        return -1;
    }
    return readContent(source, length);
}

int MemRecStream::readInPlace(ORB_istream &source)
{
    std::uint32_t length = 0;
    if (!source.readLength(length)) {
        setError(badData);
        return -1;
    }
    if (writePosition_ == 0 && length > 0) {
        if (const char *bytes = source.inlineText(length)) {
            reader_.restart();
            content_ = bytes;
            writePosition_ = length;
            return 0;
        }
    }
    return readContent(source, length);
}

int MemRecStream::readContent(ORB_istream &source, std::uint32_t length)
{
    if (length == 0) return 0;
    reader_.settleFetched();
    // Grown only by what is missing: a stream that is reset and filled again for every
    // message must not add the whole length to its capacity each time.
    if (ownContent() != 0 || (capacity_ - writePosition_ < length && grow(length) != 0)) {
        setError(badData);
        return -1;
    }
    if (!source.readRaw(buffer_.get() + writePosition_, length).ok()) {
        setError(badData);
        return -1;
    }
    writePosition_ += length;
    return 0;
}

int MemRecStream::appendBytes(const char *data, std::uint32_t length)
{
    if (length == 0) return 0;
    reader_.settleFetched();
    if (ownContent() != 0 || (capacity_ - writePosition_ < length && grow(length) != 0)) return -1;
    std::memcpy(buffer_.get() + writePosition_, data, length);
    writePosition_ += length;
    return 0;
}

int MemRecStream::grow(std::uint32_t n)
{
    if (n == 0) return 0;
    // At least doubled, so that a record written fragment by fragment costs linear time.
    std::uint64_t wanted = std::uint64_t(capacity_) + n;
    if (wanted <= UINT32_MAX)
        wanted = std::max(wanted, std::min<std::uint64_t>(2 * std::uint64_t(capacity_), capacityLimit_));
    std::unique_ptr<char[]> larger;
    if (wanted <= UINT32_MAX) larger.reset(new (std::nothrow) char[wanted]);
    if (!larger) {
        ExceptionHandler::current()->raise(ERROR, 10000);
        ExceptionHandler::current()->raise(ERROR, orbmessages::streamFull);
        setError(noMemory);
        return -1;
    }
    if (writePosition_) std::memcpy(larger.get(), content_, writePosition_);
    buffer_ = std::move(larger);
    content_ = buffer_.get();
    capacity_ = static_cast<std::uint32_t>(wanted);
    return 0;
}

int MemRecStream::ownContent()
{
    if (content_ == buffer_.get()) return 0;
    if (capacity_ < writePosition_) {
        // grow copies the content, still the borrowed bytes, into a buffer that fits them.
        buffer_.reset();
        capacity_ = 0;
        return grow(writePosition_);
    }
    std::memcpy(buffer_.get(), content_, writePosition_);
    content_ = buffer_.get();
    return 0;
}

std::uint32_t MemRecStream::bytesLeft() const
{
    return writePosition_ - readPosition() + receiveSize;
}

// Only the record stream knows where its fragment ends.
char *MemRecStream::roomInBuffer(XDR *, std::uint64_t length)
{
    return record_ ? record_->takeRoom(length) : nullptr;
}

int MemRecStream::writeBuffer(void *self, void *data, int length)
{
    MemRecStream &stream = *static_cast<MemRecStream *>(self);
    if (length < 0 || stream.appendBytes(static_cast<const char *>(data), static_cast<std::uint32_t>(length)) != 0)
        return -1;
    return length;
}

}  // namespace pim
