#include "foundation/text/stringbuffer.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "foundation/text/stringfailure.h"

namespace pim {

namespace {

bool pointsInto(const char *p, const char *begin, const char *end)
{
    std::less_equal<const char *> notAfter;
    return notAfter(begin, p) && notAfter(p, end);
}

}  // namespace

char StringBuffer::emptyText_[1] = {'\0'};

// Constant-initialised, so it exists before any String made during start-up, and destroyed
// after every dynamically initialised object that might still hold it.
constinit StringBuffer StringBuffer::emptyBuffer_{EmptyTag{}};

StringBuffer::StringBuffer() : StringBuffer(std::string_view(), std::string_view()) {}

StringBuffer::StringBuffer(const char *text, unsigned length)
    : StringBuffer(std::string_view(text, length), std::string_view())
{}

StringBuffer::StringBuffer(std::string_view first, std::string_view second)
    : refCount_(0), length_(std::uint32_t(first.size() + second.size())), text_(allocateText(length_ + 1))
{
    if (!first.empty()) std::memcpy(text_, first.data(), first.size());
    if (!second.empty()) std::memcpy(text_ + first.size(), second.data(), second.size());
    text_[length_] = '\0';
}

StringBuffer::StringBuffer(char c, unsigned count)
    : refCount_(0), length_(count), text_(allocateText(std::size_t(count) + 1))
{
    std::memset(text_, c, count);
    text_[length_] = '\0';
}

StringBuffer::~StringBuffer()
{
    if (text_ != emptyText_) std::free(text_);
}

char *StringBuffer::allocateText(std::size_t size)
{
    char *text = static_cast<char *>(std::malloc(size));
    if (!text) stringfailure::outOfMemory();
    return text;
}

char *StringBuffer::reallocateText(char *text, std::size_t size)
{
    char *moved = static_cast<char *>(std::realloc(text, size));
    if (!moved) stringfailure::outOfMemory();
    return moved;
}

unsigned StringBuffer::append(const char *text, unsigned length)
{
    if (length == 0) return length_;
    // Appending a part of this buffer's own text: the block may move, so keep the offset.
    const bool inside = pointsInto(text, text_, text_ + length_);
    const std::size_t offset = inside ? std::size_t(text - text_) : 0;
    text_ = reallocateText(text_, std::size_t(length_) + length + 1);
    if (inside) text = text_ + offset;
    std::memcpy(text_ + length_, text, length);
    length_ += length;
    text_[length_] = '\0';
    return length_;
}

void StringBuffer::replace(const Range &range, const char *text, unsigned n)
{
    const std::size_t start = std::size_t(range.start);
    const std::size_t removed = std::size_t(range.length);
    const std::size_t oldLength = length_;
    const std::size_t newLength = oldLength + n - removed;

    // A replacement text taken from this buffer either moves with the tail, stays in front of
    // the range, or overlaps the range and must be copied before anything moves.
    std::unique_ptr<char[]> copy;
    bool inside = false;
    std::size_t offset = 0;
    if (n > 0 && pointsInto(text, text_, text_ + oldLength)) {
        offset = std::size_t(text - text_);
        if (offset >= start + removed) {
            inside = true;
            offset = offset + n - removed;
        } else if (offset + n <= start) {
            inside = true;
        } else {
            copy = std::make_unique<char[]>(n);
            std::memcpy(copy.get(), text, n);
            text = copy.get();
        }
    }

    if (newLength > oldLength) text_ = reallocateText(text_, newLength + 1);
    // The tail, its terminating zero included, moves to behind the new text.
    std::memmove(text_ + start + n, text_ + start + removed, oldLength - start - removed + 1);
    if (newLength < oldLength) {
        text_ = reallocateText(text_, newLength + 1);
        text_[newLength] = '\0';
    }
    length_ = std::uint32_t(newLength);
    if (inside) text = text_ + offset;
    if (n > 0) std::memcpy(text_ + start, text, n);
}

void StringBuffer::truncate(unsigned length)
{
    if (length < length_) {
        length_ = length;
        text_[length] = '\0';
    }
}

void StringBuffer::toLower()
{
    for (std::uint32_t i = 0; i < length_; ++i) {
        const unsigned char c = static_cast<unsigned char>(text_[i]);
        if (std::isupper(c)) text_[i] = char(std::tolower(c));
    }
}

void StringBuffer::toUpper()
{
    for (std::uint32_t i = 0; i < length_; ++i) {
        const unsigned char c = static_cast<unsigned char>(text_[i]);
        if (std::islower(c)) text_[i] = char(std::toupper(c));
    }
}

std::uint32_t StringBuffer::hash(const char *text, std::size_t length)
{
    auto value = [text](std::size_t i) { return std::uint32_t(std::int32_t(static_cast<std::int8_t>(text[i]))); };
    // Four steps of h * 33 + c at a time: the same value, with a shorter chain of dependent
    // multiplications.
    std::uint32_t h = 12798;
    std::size_t i = 0;
    for (; i + 4 <= length; i += 4)
        h = h * (33u * 33 * 33 * 33) + value(i) * (33u * 33 * 33) + value(i + 1) * (33u * 33) + value(i + 2) * 33u +
            value(i + 3);
    for (; i < length; ++i) h = h * 33 + value(i);
    return h;
}

}  // namespace pim
