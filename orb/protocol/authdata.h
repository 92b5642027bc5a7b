#pragma once

// A credential or a verifier: a flavor and an opaque body of at most 400 bytes.

#include "orb/protocol/taggedbytes.h"

#include <cstdint>

namespace pim {

class ORB_istream;
class ORB_ostream;

class AuthData {
public:
    static constexpr std::uint32_t maximumLength = 400;

    AuthData() = default;
    AuthData(std::int32_t flavor, const char *bytes, std::uint32_t length) : data_(flavor, bytes, length) {}

    std::int32_t flavor() const { return data_.tag(); }
    const char *bytes() const { return data_.bytes(); }
    std::uint32_t length() const { return data_.length(); }

    // Wire form: int flavor, counted bytes. Reading refuses a body above the maximum and
    // replaces the fields only when the whole record was read.
    friend ORB_ostream &operator<<(ORB_ostream &stream, const AuthData &auth);
    friend ORB_istream &operator>>(ORB_istream &stream, AuthData &auth);

private:
    TaggedBytes data_;
};

ORB_ostream &operator<<(ORB_ostream &stream, const AuthData &auth);
ORB_istream &operator>>(ORB_istream &stream, AuthData &auth);

}  // namespace pim
