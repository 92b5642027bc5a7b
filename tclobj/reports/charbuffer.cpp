/*
 * Appends bytes to storage that starts inside the object and moves to one growing heap block when
 * reserve finds too little room.
 */
#include "tclobj/reports/charbuffer.h"

#include "foundation/text/stringfailure.h"

#include <cstring>

namespace pim {

CharBuffer::CharBuffer() : start_(inlineStorage_), fill_(inlineStorage_), end_(inlineStorage_ + inlineSize) {}

std::size_t CharBuffer::grownCapacity(std::size_t capacity, std::size_t n)
{
    // From 496, one step gives (496 + 16) * 2 - 16 = 1008; if 600 more bytes are wanted, 1096
    // exceeds that and the loop goes on to 2032.
    std::size_t grown = (capacity + 16) * 2 - 16;
    while (grown < capacity + n) grown = (grown + 16) * 2 - 16;
    return grown;
}

void CharBuffer::reserve(std::size_t n)
{
    if (static_cast<std::size_t>(end_ - fill_) >= n) return;
    std::size_t used = size();
    std::size_t capacity = grownCapacity(this->capacity(), n);
    char *block = nullptr;
    if (!heap_) {
        block = static_cast<char *>(std::malloc(capacity));
        if (block) std::memcpy(block, inlineStorage_, inlineSize);
    } else {
        block = static_cast<char *>(std::realloc(heap_.get(), capacity));
    }
    if (!block) stringfailure::outOfMemory();
    (void)heap_.release();
    // The old pointer was released first, since realloc has already freed or reused that block and
    // reset would free it again.
    heap_.reset(block);
    start_ = block;
    fill_ = block + used;
    end_ = block + capacity;
}

void CharBuffer::append(const char *bytes, std::size_t n)
{
    reserve(n);
    std::memcpy(fill_, bytes, n);
    fill_ += n;
}

}  // namespace pim
