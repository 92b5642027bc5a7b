/*
 * Copies authentication records deeply and moves them to and from the wire.
 */
#include "orb/authdata.h"

#include "orb/orb_istream.h"
#include "orb/orb_ostream.h"

#include <cstring>

namespace pim {

// An empty body is a null pointer, and memcpy is skipped because its source may be null too.
AuthData::AuthData(std::int32_t flavor, const char *bytes, std::uint32_t length)
    : flavor_(flavor), bytes_(length ? new char[length] : nullptr), length_(length)
{
    if (length)
        std::memcpy(bytes_.get(), bytes, length);
}

AuthData::AuthData(const AuthData &other) : AuthData(other.flavor_, other.bytes(), other.length_) {}

// The copy is complete before it is moved in, so a failed allocation leaves the target unchanged.
AuthData &AuthData::operator=(const AuthData &other)
{
    if (this != &other)
        *this = AuthData(other);
    return *this;
}

AuthData::~AuthData() = default;

ORB_ostream &operator<<(ORB_ostream &stream, const AuthData &auth)
{
    stream << auth.flavor();
    return stream.writeBytes(auth.bytes(), auth.length());
}

ORB_istream &operator>>(ORB_istream &stream, AuthData &auth)
{
    std::int32_t flavor = 0;
    char *bytes = nullptr;
    std::uint32_t length = 0;
    stream >> flavor;
    stream.readBytes(bytes, length, AuthData::maximumLength);
    // Takes the buffer before the error check, so it is freed when the record is refused.
    std::unique_ptr<char[]> owned(bytes);
    if (!stream.error()) {
        auth.flavor_ = flavor;
        auth.bytes_ = std::move(owned);
        auth.length_ = length;
    }
    return stream;
}

} // namespace pim
