#pragma once

// The description of an implementation (a kind of server) as the broker services exchange it,
// and the names of the start policies.

#include "foundation/text/string.h"

#include <cstdint>

namespace pim {

class ORB_istream;
class ORB_ostream;

// A fixed underlying type: a server may send any number, which must still be a value.
enum Policy : std::int32_t {
    sharedPolicy = 0,
    unsharedPolicy = 1,
    permethodPolicy = 2,
    externalPolicy = 3,
    brokerPolicy = 4
};

// "shared", "unshared", "permethod", "external", "broker"; null for another value.
const char *policyName(int policy);
// The policy of a name, or -1.
int policyFromName(const char *name);

class ImpDescriptor {
public:
    enum Flag { fixedHost = 1 };

    std::uint32_t implementationId = 0;  // number * 65536 + version
    String name;  // qualifies its configuration variables
    String host;
    String protocol;  // "tcp" or "udp"
    std::uint16_t policy = sharedPolicy;
    std::int32_t linger = 0;
    std::int32_t report = 0;
    std::int32_t maximumInstances = 0;
    std::int32_t maximumClients = 0;
    std::int32_t probeControlFirst = 0;
    std::int32_t probeControlSecond = 0;
    std::int32_t probeMaximumDelay = 0;
    std::int32_t probeTimeout = 0;  // seconds between probes of a TCP connection
    std::uint16_t flags = 0;
};

// The fields in declaration order; reading replaces the descriptor only when all were read.
ORB_ostream &operator<<(ORB_ostream &stream, const ImpDescriptor &descriptor);
ORB_istream &operator>>(ORB_istream &stream, ImpDescriptor &descriptor);

}  // namespace pim
