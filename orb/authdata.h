#pragma once

// A credential or a verifier: a flavor and an opaque body of at most 400 bytes.

#include <cstdint>
#include <memory>

namespace pim {

class ORB_istream;
class ORB_ostream;

class AuthData {
public:
    static constexpr std::uint32_t maximumLength = 400;

    AuthData() = default;
    AuthData(std::int32_t flavor, const char *bytes, std::uint32_t length);
    AuthData(const AuthData &other);
    AuthData &operator=(const AuthData &other);
    AuthData(AuthData &&) noexcept = default;
    AuthData &operator=(AuthData &&) noexcept = default;
    ~AuthData();

    std::int32_t flavor() const { return flavor_; }
    const char *bytes() const { return bytes_.get(); }
    std::uint32_t length() const { return length_; }

    // Wire form: int flavor, counted bytes. Reading refuses a body above the maximum and
    // replaces the fields only when the whole record was read.
    friend ORB_istream &operator>>(ORB_istream &stream, AuthData &auth);

private:
    std::int32_t flavor_ = 0;
    std::unique_ptr<char[]> bytes_;
    std::uint32_t length_ = 0;
};

ORB_ostream &operator<<(ORB_ostream &stream, const AuthData &auth);
ORB_istream &operator>>(ORB_istream &stream, AuthData &auth);

} // namespace pim
