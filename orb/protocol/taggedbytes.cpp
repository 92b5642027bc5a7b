/*
 * Owns a tagged byte body and moves it through the streams. Copies are deep, so no two objects
 * share a buffer.
 */
#include "orb/protocol/taggedbytes.h"

#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

#include <cstring>

namespace pim {

TaggedBytes::TaggedBytes(std::int32_t tag, const char *bytes, std::uint32_t length)
    : tag_(tag), bytes_(length ? new char[length] : nullptr), length_(length)
{
    if (length) std::memcpy(bytes_.get(), bytes, length);
}

TaggedBytes &TaggedBytes::operator=(const TaggedBytes &other)
{
    // The copy is complete before the move, so a failed allocation leaves this object unchanged.
    if (this != &other) *this = TaggedBytes(other);
    return *this;
}

ORB_ostream &TaggedBytes::write(ORB_ostream &stream) const
{
    stream << tag_;
    return stream.writeBytes(bytes(), length_);
}

bool TaggedBytes::read(ORB_istream &stream, std::uint32_t maximumLength)
{
    std::int32_t tag = 0;
    char *bytes = nullptr;
    std::uint32_t length = 0;
    stream >> tag;
    stream.readBytes(bytes, length, maximumLength);
    // Takes ownership before the error test, so a buffer handed out by a failed read is freed too.
    std::unique_ptr<char[]> owned(bytes);
    if (stream.error()) return false;
    tag_ = tag;
    bytes_ = std::move(owned);
    length_ = length;
    return true;
}

}  // namespace pim
