#pragma once

// The encoding half of the broker's XDR streams. Every operator first checks that the stream
// encodes and carries no error; a failing XDR filter sets error bit 2. All return the stream.

#include "orb/orb_streambase.h"

#include <cstdint>

namespace pim {

class String;

class ORB_ostream : public virtual ORB_streamBase {
public:
    // True when no error bit is set and the handle encodes; a healthy stream that decodes is
    // used in the wrong direction and gets error bit 2.
    bool ok();

    ORB_ostream &operator<<(const String &value);
    ORB_ostream &operator<<(char value);
    ORB_ostream &operator<<(short value);
    ORB_ostream &operator<<(std::int32_t value);
    ORB_ostream &operator<<(unsigned char value);
    ORB_ostream &operator<<(unsigned short value);
    ORB_ostream &operator<<(std::uint32_t value);
    ORB_ostream &operator<<(float value);
    ORB_ostream &operator<<(double value);

    // Counted bytes: the length, then the bytes padded with zeros to a multiple of four.
    ORB_ostream &writeBytes(const char *data, std::uint32_t length);
    // The bytes and their padding, without a length word.
    ORB_ostream &writeRaw(const char *data, std::uint32_t length);

protected:
    ORB_ostream() = default;

private:
    ORB_ostream &check(bool_t filterResult);
};

} // namespace pim
