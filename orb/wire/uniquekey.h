#pragma once

// An owned copy of a byte block, usable as a key. Made from an OBID it holds the 12 bytes
// that make the identifier unique: serial, host and time, each big-endian.

#include <cstdint>
#include <memory>

namespace pim {

class OBID;

class UniqueKey {
public:
    UniqueKey(const char *bytes, std::uint32_t length);
    explicit UniqueKey(const OBID &id);
    UniqueKey(const UniqueKey &other);
    UniqueKey &operator=(const UniqueKey &other);
    ~UniqueKey();

    const char *bytes() const { return bytes_.get(); }
    std::uint32_t length() const { return length_; }

private:
    std::unique_ptr<char[]> bytes_;
    std::uint32_t length_ = 0;
};

}  // namespace pim
