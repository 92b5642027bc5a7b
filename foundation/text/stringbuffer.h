#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/text/range.h"

namespace pim {

// The shared, reference-counted text behind String. A buffer owns its text block, which always
// holds length + 1 bytes ending in a zero byte. Strings take and drop references; the last one
// to drop its reference deletes the buffer.
class StringBuffer {
public:
    // A new buffer has count 0; the String that takes it adds the first reference.
    StringBuffer();
    StringBuffer(const char *text, unsigned length);
    // The two texts one after the other.
    StringBuffer(std::string_view first, std::string_view second);
    StringBuffer(char c, unsigned count);
    ~StringBuffer();

    StringBuffer(const StringBuffer &) = delete;
    StringBuffer &operator=(const StringBuffer &) = delete;

    // The one buffer that every empty String points to. Its count starts at 1 and therefore
    // never drops to 0, so it is never freed and never changed in place.
    static StringBuffer &empty() { return emptyBuffer_; }

    std::uint32_t count() const { return refCount_; }
    std::uint32_t length() const { return length_; }
    const char *text() const { return text_; }
    char *text() { return text_; }

    void addReference() { ++refCount_; }
    // Returns the count left after dropping one reference.
    std::uint32_t removeReference() { return --refCount_; }

    // Appends the first `length` characters of `text`; returns the new length.
    unsigned append(const char *text, unsigned length);
    // Replaces the characters of `range` by the first `n` characters of `text`, which may lie
    // inside this buffer's own text.
    void replace(const Range &range, const char *text, unsigned n);
    // Shortens the text to `length` characters when it is longer; the block is kept.
    void truncate(unsigned length);
    void toLower();
    void toUpper();

    // The hash of String keys: h = 12798, then h = h * 33 + c for each character taken as a
    // signed byte, with 32-bit wrap-around.
    std::uint32_t hash() const { return hash(text_, length_); }
    static std::uint32_t hash(const char *text, std::size_t length);

private:
    struct EmptyTag {};
    constexpr explicit StringBuffer(EmptyTag) : refCount_(1), length_(0), text_(emptyText_) {}

    static char emptyText_[1];
    static StringBuffer emptyBuffer_;

    // Every text block is allocated and resized here; running out of memory ends the program.
    static char *allocateText(std::size_t size);
    static char *reallocateText(char *text, std::size_t size);

    std::uint32_t refCount_;
    std::uint32_t length_;
    char *text_;
};

}  // namespace pim
