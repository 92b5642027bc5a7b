/*
 * Builds and copies owned byte blocks, laying an identifier out so that its bytes do not depend on
 * the host's byte order.
 */
#include "orb/wire/uniquekey.h"

#include "orb/wire/obid.h"

#include <cstring>

namespace pim {

UniqueKey::UniqueKey(const char *bytes, std::uint32_t length) : bytes_(new char[length]), length_(length)
{
    if (length) std::memcpy(bytes_.get(), bytes, length);
}

UniqueKey::UniqueKey(const OBID &id) : bytes_(new char[12]), length_(12)
{
    const std::uint32_t words[3] = {id.serial(), id.host(), static_cast<std::uint32_t>(id.time())};
    // The shift runs 24, 16, 8, 0, so the top byte goes first: a word 0x01020304 becomes the bytes
    // 1, 2, 3, 4.
    for (int w = 0; w < 3; ++w)
        for (int b = 0; b < 4; ++b) bytes_[w * 4 + b] = static_cast<char>(words[w] >> (24 - 8 * b));
}

UniqueKey::UniqueKey(const UniqueKey &other) : UniqueKey(other.bytes(), other.length()) {}

UniqueKey &UniqueKey::operator=(const UniqueKey &other)
{
    if (this != &other) {
        // Copied before any member changes, so a failed allocation leaves this key as it was.
        UniqueKey copy(other);
        bytes_ = std::move(copy.bytes_);
        length_ = copy.length_;
    }
    return *this;
}

UniqueKey::~UniqueKey() = default;

}  // namespace pim
