#pragma once

// The sequence in which every list passed to or returned by a remote call travels. Elements
// live in a chain of fixed arrays (chunks) and never move once placed: growing adds a chunk as
// large as the sequence is long. A cursor remembers the chunk reached last, so that walking in
// index order visits each chunk once.
//
// On the wire a sequence is an XDR int count followed by the elements in index order, each in
// its own wire form.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/range.h"
#include "orb/orbmessages.h"
#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

namespace pim {

template <class T> class ORB_Sequence {
public:
    class SeqChunk {
    public:
        SeqChunk(int start, int length) : elements(length > 0 ? new T[length] : nullptr), range(start, length) {}

        // The last index the chunk covers.
        int last() const { return range.start + range.length - 1; }

        std::unique_ptr<T[]> elements;
        Range range;  // start in the sequence, capacity
        std::unique_ptr<SeqChunk> next;
    };

    // With a capacity other than 0 the first chunk is made at once.
    explicit ORB_Sequence(int capacity = 0)
    {
        if (capacity != 0) allocate(capacity);
    }

    ORB_Sequence(const T *array, unsigned n) { assign(array, n); }

    // The copy has one chunk of exactly the source's length.
    ORB_Sequence(const ORB_Sequence &other) { copyFrom(other); }

    ORB_Sequence(ORB_Sequence &&other) noexcept
        : first_(std::move(other.first_)), current_(std::exchange(other.current_, nullptr)),
          count_(std::exchange(other.count_, 0))
    {}

    ORB_Sequence &operator=(ORB_Sequence &&other) noexcept
    {
        if (this != &other) {
            clear();
            first_ = std::move(other.first_);
            current_ = std::exchange(other.current_, nullptr);
            count_ = std::exchange(other.count_, 0);
        }
        return *this;
    }

    ORB_Sequence &operator=(const ORB_Sequence &other)
    {
        if (this != &other) {
            clear();
            copyFrom(other);
        }
        return *this;
    }

    ~ORB_Sequence() { clear(); }

    void assign(const T *array, unsigned n)
    {
        clear();
        if (n == 0) return;
        allocate(static_cast<int>(n));
        std::copy(array, array + n, first_->elements.get());
        count_ = static_cast<int>(n);
    }

    // Adds the other sequence's elements at the end, in order. Appending a sequence to itself
    // doubles it: the elements placed so far never move while chunks are added.
    void append(const ORB_Sequence &other)
    {
        const int n = other.count_;
        for (int i = 0; i < n; ++i) {
            const T &element = other.elementAt(i);
            elementAt(count_, 1) = element;
        }
    }

    // The element at `index`. Without `extend` the index must be below count(); with it, at
    // most count(), and an index equal to count() appends a default element.
    T &elementAt(int index, int extend = 0)
    {
        if (index < 0 || index > count_ || (index == count_ && !extend)) indexError(index);
        if (!first_) allocate(4);
        SeqChunk *chunk = index < current_->range.start ? first_.get() : current_;
        while (chunk->last() < index && chunk->next) chunk = chunk->next.get();
        if (chunk->last() < index) {
            // Past the last chunk: a new one as large as the sequence, so the capacity doubles.
            chunk->next = std::make_unique<SeqChunk>(chunk->range.start + chunk->range.length, std::max(count_, 1));
            chunk = chunk->next.get();
        }
        if (index >= count_) count_ = index + 1;
        current_ = chunk;
        return chunk->elements[index - chunk->range.start];
    }

    // Reading moves the cursor too.
    const T &elementAt(int index) const { return const_cast<ORB_Sequence *>(this)->elementAt(index, 0); }

    void clear()
    {
        // Unlinked one by one, so that a long chain is not destroyed by recursion.
        while (first_) first_ = std::move(first_->next);
        current_ = nullptr;
        count_ = 0;
    }

    // Makes a first chunk of `capacity` default elements; only called while there is none.
    void allocate(int capacity)
    {
        first_ = std::make_unique<SeqChunk>(0, capacity);
        current_ = first_.get();
    }

    int count() const { return count_; }
    const SeqChunk *first() const { return first_.get(); }
    const SeqChunk *current() const { return current_; }

private:
    void copyFrom(const ORB_Sequence &other)
    {
        const int n = other.count_;
        if (n <= 0) return;
        allocate(n);
        for (int i = 0; i < n; ++i) first_->elements[i] = other.elementAt(i);
        count_ = n;
    }

    // An index outside the contract is a programming error, not a condition to carry on from.
    [[noreturn]] void indexError(int index) const
    {
        ExceptionHandler::current()->raise(INTERNAL, orbmessages::indexOutOfRange) << index << count_;
        ExceptionHandler::current()->printAndAbort();
    }

    std::unique_ptr<SeqChunk> first_;
    SeqChunk *current_ = nullptr;
    int count_ = 0;
};

// The coders of every element type that has its own stream operators. The writer walks the
// chunks without the cursor; the reader builds the elements aside and replaces the contents
// only when all of them were read, so a failed decoding leaves the sequence as it was and
// releases what it had read.
template <class Stream, class T>
requires std::derived_from<Stream, ORB_ostream> Stream &operator<<(Stream &stream, const ORB_Sequence<T> &sequence)
{
    if (!stream.ORB_ostream::ok()) return stream;
    stream << static_cast<std::int32_t>(sequence.count());
    int toWrite = sequence.count();
    for (auto *chunk = sequence.first(); chunk && toWrite > 0 && !stream.error(); chunk = chunk->next.get()) {
        const int n = std::min(chunk->range.length, toWrite);
        for (int i = 0; i < n; ++i) stream << chunk->elements[i];
        toWrite -= n;
    }
    return stream;
}

// The count is bounded by the bytes left over the smallest wire form of one element, and the
// elements are made as they are read, never all at once for the count the peer announced.
template <class Stream, class T>
requires std::derived_from<Stream, ORB_istream> Stream &operator>>(Stream &stream, ORB_Sequence<T> &sequence)
{
    std::int32_t count = 0;
    if (!stream.ORB_istream::ok() || !stream.readCount(count, WireSize<T>::smallest)) return stream;
    ORB_Sequence<T> read;
    for (int i = 0; i < count && !stream.error(); ++i) stream >> read.elementAt(i, 1);
    if (!stream.error()) sequence = std::move(read);
    return stream;
}

}  // namespace pim
