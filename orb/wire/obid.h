#pragma once

// The identifier of every object the broker reaches: the key of the object table, the target
// of method calls and, in its text form, the name under which scripts see the object.

#include "foundation/text/string.h"
#include "orb/wire/wiresize.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>

namespace pim {

class ORB_istream;
class ORB_ostream;
class WireBlock;

class OBID {
public:
    // The nil OBID: every number 0, empty class name.
    OBID() = default;
    OBID(std::uint32_t serial, std::uint32_t host, std::int32_t time, const String &className,
         std::uint32_t implementationId, std::int32_t userData);

    static const OBID nil;

    // A new identifier, unique within the process: serial and time come from the process's
    // generator, host from localHostAddress.
    static OBID generate(const String &className, std::uint32_t implementationId, std::int32_t userData);

    std::uint32_t serial() const { return serial_; }
    std::uint32_t host() const { return host_; }
    std::int32_t time() const { return time_; }
    const String &className() const { return className_; }
    std::uint32_t implementationId() const { return implementationId_; }
    std::int32_t userData() const { return userData_; }

    // 0 when equal; else the wrap-around difference of the first differing word (serial, host,
    // time, implementation id), then the order of the class names. The user-data word takes no
    // part, so an object is found whatever word its creator chose.
    int compare(const OBID &other) const;
    bool operator==(const OBID &other) const { return compare(other) == 0; }
    std::uint32_t hash() const { return serial_ ^ host_ ^ static_cast<std::uint32_t>(time_); }
    static std::uint32_t hashOf(const OBID &id) { return id.hash(); }

    // The class name, ":" and the encoding of host, time, serial, implementation id and user
    // data (20 big-endian bytes).
    String asString() const;
    // 0, or -1 when the text has no colon or its encoded part is refused; the OBID is then
    // unchanged.
    int fromString(const String &text);

    // OBIDs on the heap (the copies kept in OBID sets) come from a free list of 1024-element
    // blocks, because every reference in every reply makes one.
    static void *operator new(std::size_t size);
    static void operator delete(void *p, std::size_t size);

    // Bytes of the binary form, and the binary form written into room taken for it: a record
    // that carries identities takes room for all its fields at once.
    std::uint64_t wireSize() const;
    void writeTo(WireBlock &block) const;

    friend ORB_istream &operator>>(ORB_istream &stream, OBID &id);

private:
    std::uint32_t serial_ = 0;
    std::uint32_t host_ = 0;
    std::int32_t time_ = 0;
    String className_;
    std::uint32_t implementationId_ = 0;
    std::int32_t userData_ = 0;
};

// The host field of new OBIDs: the local host's IPv4 address, first octet in the high byte;
// looked up again while it is 0.
std::uint32_t localHostAddress();

// The binary form: serial, host, time, class name, implementation id, user data. Reading stops
// at the first element that fails and leaves the fields read so far.
ORB_ostream &operator<<(ORB_ostream &stream, const OBID &id);
ORB_istream &operator>>(ORB_istream &stream, OBID &id);

// Serial, host, time, class name, implementation and user data: six XDR units at least.
template <> struct WireSize<OBID> {
    static constexpr std::uint32_t smallest = 24;
};

// The text form on text streams; reading takes one line and sets the fail bit when it does not
// parse. A stream already failed is left alone.
std::ostream &operator<<(std::ostream &stream, const OBID &id);
std::istream &operator>>(std::istream &stream, OBID &id);

}  // namespace pim
