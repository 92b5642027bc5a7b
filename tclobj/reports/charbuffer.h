#pragma once

// A growable byte buffer that keeps short texts inside the object: generated sections are
// mostly small, and most never need the heap.

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace pim {

class CharBuffer {
public:
    static constexpr std::size_t inlineSize = 496;

    CharBuffer();
    ~CharBuffer() = default;
    CharBuffer(const CharBuffer &) = delete;
    CharBuffer &operator=(const CharBuffer &) = delete;

    void append(const char *bytes, std::size_t n);
    void append(char c) { append(&c, 1); }
    // Makes room for n more bytes without writing them.
    void reserve(std::size_t n);

    char *start() const { return start_; }
    char *fill() const { return fill_; }
    std::size_t size() const { return static_cast<std::size_t>(fill_ - start_); }
    std::size_t capacity() const { return static_cast<std::size_t>(end_ - start_); }

    // The capacity after growing from `capacity` by at least n bytes: blocks of 2^k * 512 less
    // the 16 bytes an allocator keeps for itself, so that they fill whole pages once large.
    static std::size_t grownCapacity(std::size_t capacity, std::size_t n);

private:
    struct FreeBlock {
        void operator()(char *block) const { std::free(block); }
    };

    char inlineStorage_[inlineSize];
    std::unique_ptr<char, FreeBlock> heap_;
    char *start_;
    char *fill_;
    char *end_;
};

}  // namespace pim
