#pragma once

// Writes XDR units into room taken at once from a stream's buffer (ORB_ostream::takeRoom): the
// bytes the stream's own coders give, with none of their calls. The writer checks nothing; the
// caller took room for exactly what it writes, textSize and the sizes of fixed fields telling it
// how much.

#include "orb/wire/orb_ostream.h"

#include <arpa/inet.h>

#include <cstdint>
#include <cstring>

namespace pim {

class WireBlock {
public:
    explicit WireBlock(char *room) : at_(room) {}

    // Bytes of a counted text on the wire: its length word, the bytes, zeros to a whole unit.
    // Sizes are 64-bit, so that adding up a record's fields cannot wrap round to a small room.
    static constexpr std::uint64_t textSize(std::uint32_t length)
    {
        return 4 + ((std::uint64_t{length} + 3) & ~std::uint64_t{3});
    }

    WireBlock &word(std::uint32_t value)
    {
        const std::uint32_t wire = htonl(value);
        std::memcpy(at_, &wire, sizeof wire);
        at_ += sizeof wire;
        return *this;
    }
    WireBlock &word(std::int32_t value) { return word(static_cast<std::uint32_t>(value)); }
    WireBlock &word(float value)
    {
        static_assert(sizeof(float) == sizeof(std::uint32_t));
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return word(bits);
    }

    WireBlock &text(const char *data, std::uint32_t length)
    {
        word(length);
        std::memcpy(at_, data, length);
        const std::uint32_t padding = (4 - length % 4) % 4;
        std::memset(at_ + length, 0, padding);
        at_ += length + padding;
        return *this;
    }

private:
    char *at_;
};

// A record's numbers (one XDR unit each) in one piece where the stream has room, else one by
// one: the same bytes either way.
template <class... Words> ORB_ostream &writeWords(ORB_ostream &stream, Words... values)
{
    constexpr std::uint64_t size = 4 * sizeof...(Words);
    if (char *room = stream.takeRoom(size)) {
        WireBlock block(room);
        (block.word(values), ...);
        return stream;
    }
    return (stream << ... << values);
}

}  // namespace pim
