#include "orb/wire/orb_ostream.h"

#include "foundation/text/string.h"
#include "orb/wire/wireblock.h"

namespace pim {

bool ORB_ostream::ok()
{
    if (error()) return false;
    if (encodes()) return true;
    setError(badData);
    return false;
}

ORB_ostream &ORB_ostream::check(bool_t filterResult)
{
    if (!filterResult) setError(badData);
    return *this;
}

ORB_ostream &ORB_ostream::putWordThroughFilter(std::uint32_t word)
{
    return ok() ? check(xdr_u_int(handle(), &word)) : *this;
}

// The length is the String's own, so a text holding a zero byte travels whole. Most texts of a
// record are short names, which fit the room left in the buffer and go in one piece.
ORB_ostream &ORB_ostream::operator<<(const String &value)
{
    if (char *room = takeRoom(WireBlock::textSize(value.length()))) {
        WireBlock(room).text(value.text(), value.length());
        return *this;
    }
    return writeBytes(value.text(), value.length());
}

ORB_ostream &ORB_ostream::operator<<(float value)
{
    static_assert(sizeof(float) == sizeof(std::uint32_t));
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return putWord(bits);
}

ORB_ostream &ORB_ostream::operator<<(double value)
{
    static_assert(sizeof(double) == 2 * sizeof(std::uint32_t));
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    putWord(static_cast<std::uint32_t>(bits >> 32));
    return putWord(static_cast<std::uint32_t>(bits));
}

char *ORB_ostream::roomInBuffer(XDR *, std::uint64_t)
{
    return nullptr;
}

ORB_ostream &ORB_ostream::writeBytes(const char *data, std::uint32_t length)
{
    *this << length;
    return writeRaw(data, length);
}

// The bytes go through the filter: a record stream sends a fragment as soon as bytes fill it,
// which an inline copy would not, and the record marks would differ.
ORB_ostream &ORB_ostream::writeRaw(const char *data, std::uint32_t length)
{
    if (!ok() || length == 0) return *this;
    return check(xdr_opaque(handle(), const_cast<char *>(data), length));
}

}  // namespace pim
