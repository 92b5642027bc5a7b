#pragma once

// The encoding half of the broker's XDR streams. Every operator first checks that the stream
// encodes and carries no error; a failing XDR filter sets error bit 2. All return the stream.

#include "orb/wire/orb_streambase.h"

#include <arpa/inet.h>

#include <cstdint>
#include <cstring>

namespace pim {

class String;

class ORB_ostream : public virtual ORB_streamBase {
public:
    // True when no error bit is set and the handle encodes; a healthy stream that decodes is
    // used in the wrong direction and gets error bit 2.
    bool ok();

    // Every primitive is one or two XDR words: signed types sign-extended, unsigned ones
    // zero-extended, a float its bits, a double its high word first (as the XDR filters do).
    ORB_ostream &operator<<(const String &value);
    ORB_ostream &operator<<(char value) { return putWord(static_cast<std::uint32_t>(std::int32_t{value})); }
    ORB_ostream &operator<<(short value) { return putWord(static_cast<std::uint32_t>(std::int32_t{value})); }
    ORB_ostream &operator<<(std::int32_t value) { return putWord(static_cast<std::uint32_t>(value)); }
    ORB_ostream &operator<<(unsigned char value) { return putWord(value); }
    ORB_ostream &operator<<(unsigned short value) { return putWord(value); }
    ORB_ostream &operator<<(std::uint32_t value) { return putWord(value); }
    ORB_ostream &operator<<(float value);
    ORB_ostream &operator<<(double value);

    // Counted bytes: the length, then the bytes padded with zeros to a multiple of four.
    ORB_ostream &writeBytes(const char *data, std::uint32_t length);
    // The bytes and their padding, without a length word.
    ORB_ostream &writeRaw(const char *data, std::uint32_t length);

    // Room for `length` bytes (whole XDR units) taken at once in the buffer of a healthy
    // stream, for a writer that fills it in place (WireBlock) where a record's fields would cost
    // a call each; null when the stream cannot promise that the bytes and the fragments come out
    // as the fields written one by one would give them, and the caller then writes those.
    char *takeRoom(std::uint64_t length)
    {
        XDR *handle = healthyHandle(XDR_ENCODE);
        return handle ? roomInBuffer(handle, length) : nullptr;
    }

protected:
    ORB_ostream() = default;

    // What takeRoom asks of the stream's kind. By default none: only a stream that knows
    // where its handle's buffer ends can tell that taking room changes nothing on the wire (a
    // record stream sends a fragment the moment bytes fill it; taken room never does).
    virtual char *roomInBuffer(XDR *handle, std::uint64_t length);

private:
    // Calls are made per word, so the common case stays inline: a healthy stream whose buffer
    // has room takes the word in place. At the end of a buffer or fragment, or on any fault, the
    // XDR filter decides, which gives the same bytes and the same error bits.
    ORB_ostream &putWord(std::uint32_t word)
    {
        if (XDR *handle = healthyHandle(XDR_ENCODE)) {
            if (void *room = XDR_INLINE(handle, 4)) {
                const std::uint32_t wire = htonl(word);
                std::memcpy(room, &wire, sizeof wire);
                return *this;
            }
        }
        return putWordThroughFilter(word);
    }
    ORB_ostream &putWordThroughFilter(std::uint32_t word);
    ORB_ostream &check(bool_t filterResult);
};

}  // namespace pim
