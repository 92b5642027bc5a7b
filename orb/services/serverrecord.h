#pragma once

// One server definition as the name server keeps and sends it.

#include "foundation/text/string.h"
#include "orb/services/impdescriptor.h"
#include "orb/wire/wiresize.h"

#include <cstdint>

namespace pim {

class ORB_istream;
class ORB_ostream;

// How long a definition lasts; an XDR int on the wire.
enum ServerLifeTime : std::int32_t { persistentLifeTime = 0, temporaryLifeTime = 1 };

class ServerRecord {
public:
    // Empty strings, every number 0, lifetime persistent.
    ServerRecord() = default;
    // fullId is made from id and version; the host is kept in lower case.
    ServerRecord(const String &name, std::uint16_t id, std::uint16_t version, Policy policy, const String &protocol,
                 const String &executable, const String &commandLine, const String &host, ServerLifeTime lifeTime);

    // id and version are split from the full id; the host is lower-cased. 0.
    int set(const String &name, std::uint32_t fullId, Policy policy, const String &protocol, const String &executable,
            const String &commandLine, const String &host, ServerLifeTime lifeTime);

    String name;
    std::uint16_t id = 0;
    std::uint16_t version = 0;
    std::uint32_t fullId = 0;
    Policy policy = sharedPolicy;
    String protocol;
    String executable;
    String commandLine;
    String host;
    ServerLifeTime lifeTime = persistentLifeTime;
};

// Ten fields of at least one XDR unit each.
template <> struct WireSize<ServerRecord> {
    static constexpr std::uint32_t smallest = 40;
};

ORB_ostream &operator<<(ORB_ostream &stream, ServerLifeTime lifeTime);
ORB_istream &operator>>(ORB_istream &stream, ServerLifeTime &lifeTime);

// The fields in order. Reading replaces the record only when all of it was read, and keeps
// fullId as sent (not made from id and version) and the host in lower case.
ORB_ostream &operator<<(ORB_ostream &stream, const ServerRecord &record);
ORB_istream &operator>>(ORB_istream &stream, ServerRecord &record);

}  // namespace pim
