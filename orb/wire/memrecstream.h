#pragma once

// An XDR record stream whose bytes go to and come from a growable memory buffer. The buffer
// holds exactly what would travel on a TCP connection, record marks included, so its content
// can be copied into a message as counted bytes and read back by a record stream on the other
// side. It carries the arguments of a request, the results of a reply and packed states.
// Encoding goes through libtirpc's record stream, which decides the fragments and their marks;
// decoding reads the buffer in place (RecordReader), as its content is complete by then.

#include "orb/wire/orb_iostream.h"
#include "orb/wire/recordreader.h"
#include "orb/wire/recordstream.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace pim {

class MemRecStream : public ORB_iostream {
public:
    // Fragments carry at most sendSize - 4 bytes.
    static constexpr std::uint32_t sendSize = 1024;
    static constexpr std::uint32_t receiveSize = 1024;

    explicit MemRecStream(int direction);
    ~MemRecStream() override;

    // Clears the error bits and returns to the start. Mode 0 or 1 sets the direction (encode,
    // decode) and empties the content, keeping the memory; mode 2 frees the memory.
    void reset(int mode);

    // Closes the current record (last-fragment mark, flushed into the buffer at once). 0 or -1.
    int endRecord();
    // Moves to the start of the next record; on a freshly filled stream this enters the first
    // record. 0, or -1 with bit 2.
    int skipRecord();
    // Searches forward, record by record, for the section whose record starts with the class
    // name; 1 when found (positioned on its fields), else 0 with ERROR 120026 and bit 2.
    int findSection(std::string_view className);
    int findSection(const char *className) { return findSection(std::string_view(className)); }
    int findSection(const String &className);

    // Writes the unread content as counted bytes; 0, or -1 when the target fails.
    int writeTo(ORB_ostream &target) const;
    // Appends counted bytes read from `source` to the content; 0, or -1 with bit 2 here.
    int readFrom(ORB_istream &source);
    // Reads counted bytes as readFrom does, but into an empty stream whose source holds them
    // whole in its buffer they stay where they are: the content is borrowed from `source`
    // until this stream is reset or written to, and is valid only while the source's buffer
    // stays as it is. For results or a nested state read at once, which then cost no copy.
    int readInPlace(ORB_istream &source);
    // Appends bytes to the content as the record stream's output does; 0, or -1 with bit 4.
    int appendBytes(const char *data, std::uint32_t length);
    // Makes room for at least n more bytes, at least doubling the capacity up to the limit; 0,
    // or -1 with ERROR 10000, ERROR 120023 and bit 4.
    int grow(std::uint32_t n);
    // The capacity never doubles past `bytes` (a reader that refuses longer content sets it).
    void limitCapacity(std::uint32_t bytes) { capacityLimit_ = bytes; }

    // The content from the start to the write position.
    const char *data() const { return content_; }
    std::uint32_t size() const { return writePosition_; }
    std::uint32_t capacity() const { return capacity_; }

    // The unread content plus what the record stream may hold buffered.
    std::uint32_t bytesLeft() const override;

    // Whether a part shared by several bases of an object (a virtual base) is met for the first
    // time in this stream, and is to be packed or unpacked now. Only a packed state keeps count
    // (PackedObject); any other stream carries each part as often as it is met.
    virtual bool firstVisit(const void *part) { return true; }

protected:
    char *roomInBuffer(XDR *handle, std::uint64_t length) override;

private:
    static int writeBuffer(void *self, void *data, int length);
    void setDirection(int direction);
    // Where the unread content starts: nothing is read while encoding.
    std::uint32_t readPosition() const { return record_ ? 0 : reader_.fetched(); }
    // Bytes read from `source` after their length was; 0, or -1 with bit 2.
    int readContent(ORB_istream &source, std::uint32_t length);
    // Before the content grows: borrowed content becomes the stream's own.
    int ownContent();

    RecordStream *record_ = nullptr;  // owned while encoding; given back on reset and destruction
    std::unique_ptr<char[]> buffer_;
    // The content: the buffer, or bytes borrowed by readInPlace.
    const char *content_ = nullptr;
    std::uint32_t capacity_ = 0;
    std::uint32_t capacityLimit_ = UINT32_MAX;
    std::uint32_t writePosition_ = 0;
    RecordReader reader_{*this, content_, writePosition_, receiveSize};
};

}  // namespace pim
