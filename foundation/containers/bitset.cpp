/*
 * Implements a set of small numbers as a byte array with one bit per number. The single-bit
 * operations check the bit number against bits_, while the set algebra works on whole bytes after
 * requireSameSize() has accepted the other operand. The free operators copy their left operand and
 * apply the compound operator to the copy, so they inherit that check. Every set owns its storage,
 * and copies are deep.
 */
#include "foundation/containers/bitset.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/string.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace pim {

namespace {

// The lowest clear bit of each 4-bit value (4 when all four are set).
constexpr int lowestClear[16] = {0, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 2, 0, 1, 0, 4};

}  // namespace

// The minimum of one bit keeps byteCount() from computing 0 - 1 in unsigned arithmetic. Ten bits
// need (10 - 1) / 8 + 1 = 2 bytes, which make_unique sets to zero.
BitSet::BitSet(unsigned bits)
    : data_(std::make_unique<std::uint8_t[]>(byteCount(std::max(bits, 1u)))), bits_(std::max(bits, 1u)),
      bytes_(byteCount(bits_))
{}

BitSet::BitSet(const String &chars) : BitSet(256u)
{
    // Without the cast, a negative char would turn into a huge unsigned number, which set()
    // ignores.
    for (unsigned i = 0; i < chars.length(); ++i) set(static_cast<unsigned char>(chars.text()[i]));
}

BitSet::BitSet(const BitSet &other)
    : data_(std::make_unique<std::uint8_t[]>(other.bytes_)), bits_(other.bits_), bytes_(other.bytes_)
{
    std::memcpy(data_.get(), other.data_.get(), bytes_);
}

BitSet &BitSet::operator=(const BitSet &other)
{
    if (this != &other) {
        // The new array is filled before any member changes, so a failed allocation leaves this
        // set as it was.
        auto data = std::make_unique<std::uint8_t[]>(other.bytes_);
        std::memcpy(data.get(), other.data_.get(), other.bytes_);
        data_ = std::move(data);
        bits_ = other.bits_;
        bytes_ = other.bytes_;
    }
    return *this;
}

BitSet::~BitSet() = default;

void BitSet::resize(unsigned bits)
{
    bits = std::max(bits, 1u);
    int bytes = byteCount(bits);
    auto data = std::make_unique<std::uint8_t[]>(bytes);
    // Only the bytes that both sizes share are copied; the rest of a larger array is already zero.
    std::memcpy(data.get(), data_.get(), std::min(bytes, bytes_));
    data_ = std::move(data);
    bits_ = bits;
    bytes_ = bytes;
}

void BitSet::clearAll()
{
    std::memset(data_.get(), 0, bytes_);
}

void BitSet::set(unsigned bit)
{
    if (bit < bits_) data_[bit / 8] |= std::uint8_t(1u << (bit % 8));
}

void BitSet::set(std::initializer_list<unsigned> bits)
{
    for (unsigned bit : bits) set(bit);
}

void BitSet::clear(unsigned bit)
{
    if (bit < bits_) data_[bit / 8] &= std::uint8_t(~(1u << (bit % 8)));
}

bool BitSet::test(unsigned bit) const
{
    return bit < bits_ && (data_[bit / 8] & (1u << (bit % 8))) != 0;
}

// Skips full bytes, then looks up the two halves of the first byte with a gap. With byte 0 full
// and byte 1 equal to 0x1F, the low half gives 4, the high half gives 1 + 4 = 5, and the result is
// 8 + 5 = 13.
int BitSet::firstClear() const
{
    int index = 0;
    while (index < bytes_ && data_[index] == 0xFF) ++index;
    if (index == bytes_) return -1;
    const unsigned value = data_[index];
    const int low = lowestClear[value & 0x0F];
    // The byte is not 0xFF, so when its low half is full the high half must have a clear bit.
    const int inByte = low < 4 ? low : lowestClear[value >> 4] + 4;
    const unsigned bit = unsigned(index) * 8 + unsigned(inByte);
    // The gap may lie in the unused end of the last byte: a full 10-bit set finds bit 10 and so
    // gives -1.
    return bit < bits_ ? int(bit) : -1;
}

void BitSet::requireSameSize(const BitSet &other) const
{
    // The callers index the other set's bytes with their own byte count, which would overrun a
    // shorter array.
    if (other.bits_ != bits_) {
        ExceptionHandler::current()->raise(INTERNAL, "Bit sets of different sizes combined.");
        ExceptionHandler::current()->printAndAbort();
    }
}

BitSet &BitSet::operator|=(const BitSet &other)
{
    requireSameSize(other);
    for (int i = 0; i < bytes_; ++i) data_[i] |= other.data_[i];
    return *this;
}

BitSet &BitSet::operator&=(const BitSet &other)
{
    requireSameSize(other);
    for (int i = 0; i < bytes_; ++i) data_[i] &= other.data_[i];
    return *this;
}

BitSet &BitSet::operator^=(const BitSet &other)
{
    requireSameSize(other);
    for (int i = 0; i < bytes_; ++i) data_[i] ^= other.data_[i];
    return *this;
}

BitSet &BitSet::operator-=(const BitSet &other)
{
    requireSameSize(other);
    for (int i = 0; i < bytes_; ++i) data_[i] &= std::uint8_t(~other.data_[i]);
    return *this;
}

bool BitSet::contains(const BitSet &other) const
{
    requireSameSize(other);
    // A byte fails when it has a bit that this set lacks; an empty set of the same size is
    // therefore contained.
    for (int i = 0; i < bytes_; ++i)
        if ((other.data_[i] & ~data_[i]) != 0) return false;
    return true;
}

bool BitSet::isEmpty() const
{
    for (unsigned bit = 0; bit < bits_; ++bit)
        if (test(bit)) return false;
    return true;
}

void BitSet::printOn(std::ostream &out) const
{
    for (unsigned bit = 0; bit < bits_; ++bit)
        if (test(bit)) out << bit << ' ';
    out << '\n';
}

BitSet operator|(const BitSet &a, const BitSet &b)
{
    BitSet result(a);
    return result |= b;
}

BitSet operator&(const BitSet &a, const BitSet &b)
{
    BitSet result(a);
    return result &= b;
}

BitSet operator^(const BitSet &a, const BitSet &b)
{
    BitSet result(a);
    return result ^= b;
}

BitSet operator-(const BitSet &a, const BitSet &b)
{
    BitSet result(a);
    return result -= b;
}

bool operator==(const BitSet &a, const BitSet &b)
{
    // Byte counts are compared, not bits(): sets of 9 and 16 bits both take two bytes and can be
    // equal.
    if (a.bytes() != b.bytes()) return false;
    for (int i = 0; i < a.bytes(); ++i)
        if (a.byte(i) != b.byte(i)) return false;
    return true;
}

std::ostream &operator<<(std::ostream &out, const BitSet &set)
{
    set.printOn(out);
    return out;
}

}  // namespace pim
