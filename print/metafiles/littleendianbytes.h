/*
 * Appends each number lowest byte first, whatever the byte order of the machine, and lets fields
 * whose value is known only later be written as placeholders and overwritten in place.
 */
#pragma once

// A growing buffer of little-endian binary records, as the metafile formats store them.

#include <bit>
#include <cstdint>
#include <string>

namespace pim {

class LittleEndianBytes {
public:
    void u8(unsigned value) { bytes_.push_back(char(value & 0xFF)); }
    void u16(unsigned value) { u8(value), u8(value >> 8); }
    void u32(std::uint32_t value) { u16(value & 0xFFFF), u16(value >> 16); }
    // Keeps the low 16 bits: -1 is stored as FF FF, and a value outside the 16-bit range wraps.
    void i16(int value) { u16(unsigned(std::uint16_t(std::int16_t(value)))); }
    void i32(std::int32_t value) { u32(std::uint32_t(value)); }
    void f32(float value);
    void raw(const std::string &bytes) { bytes_ += bytes; }
    // Counts from the start of the buffer, not of the current record.
    void padTo(std::size_t multiple)
    {
        while (bytes_.size() % multiple != 0) u8(0);
    }

    // The patched bytes must have been written already, because patching neither grows the buffer
    // nor checks the offset.
    void patch16(std::size_t offset, unsigned value);
    void patch32(std::size_t offset, std::uint32_t value);
    std::size_t size() const { return bytes_.size(); }
    const std::string &bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

inline void LittleEndianBytes::f32(float value)
{
    u32(std::bit_cast<std::uint32_t>(value));
}

inline void LittleEndianBytes::patch16(std::size_t offset, unsigned value)
{
    bytes_[offset] = char(value & 0xFF);
    bytes_[offset + 1] = char((value >> 8) & 0xFF);
}

inline void LittleEndianBytes::patch32(std::size_t offset, std::uint32_t value)
{
    patch16(offset, value & 0xFFFF);
    patch16(offset + 2, value >> 16);
}

}  // namespace pim
