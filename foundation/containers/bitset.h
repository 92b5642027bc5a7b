#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>

namespace pim {

class String;

// A fixed-size set of bit numbers 0 .. bits - 1 with the usual set algebra. Bit n is the value
// 1 << (n % 8) of byte n / 8. Operations between two sets require sets of the same size.
class BitSet {
public:
    // All bits clear; at least one bit.
    explicit BitSet(unsigned bits);
    // 256 bits, with the bit of each character code of `chars` set.
    explicit BitSet(const String &chars);
    BitSet(const BitSet &other);
    BitSet &operator=(const BitSet &other);
    ~BitSet();

    unsigned bits() const { return bits_; }
    int bytes() const { return bytes_; }
    std::uint8_t byte(int index) const { return data_[index]; }

    // Keeps the bits that remain; bytes added are clear.
    void resize(unsigned bits);
    void clearAll();
    // Bit numbers at or above bits() are outside the set: setting or clearing them does
    // nothing and testing them gives false.
    void set(unsigned bit);
    void set(std::initializer_list<unsigned> bits);
    void clear(unsigned bit);
    bool test(unsigned bit) const;

    // The lowest clear bit, or -1 when every bit of the set is set.
    int firstClear() const;

    BitSet &operator|=(const BitSet &other);
    BitSet &operator&=(const BitSet &other);
    // The bits in exactly one of the two sets.
    BitSet &operator^=(const BitSet &other);
    // The bits of this set that are not in the other.
    BitSet &operator-=(const BitSet &other);

    // Whether every bit of `other` is in this set.
    bool contains(const BitSet &other) const;
    bool isEmpty() const;

    // The number of each set bit followed by a blank, in increasing order, then a newline.
    void printOn(std::ostream &out) const;

private:
    static int byteCount(unsigned bits) { return int((bits - 1) / 8) + 1; }
    void requireSameSize(const BitSet &other) const;

    std::unique_ptr<std::uint8_t[]> data_;
    unsigned bits_;
    int bytes_;
};

BitSet operator|(const BitSet &a, const BitSet &b);
BitSet operator&(const BitSet &a, const BitSet &b);
BitSet operator^(const BitSet &a, const BitSet &b);
BitSet operator-(const BitSet &a, const BitSet &b);
// Equal bytes.
bool operator==(const BitSet &a, const BitSet &b);
std::ostream &operator<<(std::ostream &out, const BitSet &set);

}  // namespace pim
