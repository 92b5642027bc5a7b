#pragma once

// The wire shape of credentials and endpoint addresses: an int tag (flavor, family) and an opaque
// body of counted bytes with a maximum length.

#include <cstdint>
#include <memory>

namespace pim {

class ORB_istream;
class ORB_ostream;

class TaggedBytes {
public:
    TaggedBytes() = default;
    TaggedBytes(std::int32_t tag, const char *bytes, std::uint32_t length);
    TaggedBytes(const TaggedBytes &other) : TaggedBytes(other.tag_, other.bytes(), other.length_) {}
    TaggedBytes &operator=(const TaggedBytes &other);
    TaggedBytes(TaggedBytes &&) noexcept = default;
    TaggedBytes &operator=(TaggedBytes &&) noexcept = default;
    ~TaggedBytes() = default;

    std::int32_t tag() const { return tag_; }
    const char *bytes() const { return bytes_.get(); }
    std::uint32_t length() const { return length_; }

    // Wire form: int tag, counted bytes.
    ORB_ostream &write(ORB_ostream &stream) const;
    // Refuses a body above maximumLength; replaces the fields only when the whole record was
    // read, and says whether it was.
    bool read(ORB_istream &stream, std::uint32_t maximumLength);

private:
    std::int32_t tag_ = 0;
    std::unique_ptr<char[]> bytes_;
    std::uint32_t length_ = 0;
};

}  // namespace pim
