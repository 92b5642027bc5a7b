#pragma once

#include <cstdint>
#include <string>

namespace pim {

// The local host: its name and first IPv4 address, read when the object is made.
class Q5_Host {
public:
    Q5_Host();

    // The first byte of the address in the highest bits (10.1.2.3 is 167838211); 0 when no
    // address was found.
    std::uint32_t address() const { return address_; }
    // Lower case when the name could be looked up, as the system gave it when not; null when
    // the name cannot be read.
    const char *name() const { return hasName_ ? name_.c_str() : nullptr; }

private:
    std::uint32_t address_ = 0;
    bool hasName_ = false;
    std::string name_;
};

}  // namespace pim
