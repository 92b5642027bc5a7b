/*
 * Translates start policies between number and name, and carries implementation descriptions over
 * the wire. The fields travel in one fixed order, so writer and reader must be changed together.
 */
#include "orb/services/impdescriptor.h"

#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

#include <cstring>

namespace pim {

namespace {

// A name's place is its policy number, "external" at 3 for example, so the order must follow the
// Policy enumeration.
const char *const policyNames[] = {"shared", "unshared", "permethod", "external", "broker"};
constexpr int policyCount = sizeof policyNames / sizeof policyNames[0];

}  // namespace

const char *policyName(int policy)
{
    // The number may come from another program, so it is checked before it indexes the table.
    return policy >= 0 && policy < policyCount ? policyNames[policy] : nullptr;
}

int policyFromName(const char *name)
{
    // The match is exact, including case, and the name must not be null.
    for (int i = 0; i < policyCount; ++i)
        if (std::strcmp(policyNames[i], name) == 0) return i;
    return -1;
}

ORB_ostream &operator<<(ORB_ostream &stream, const ImpDescriptor &d)
{
    return stream << d.implementationId << d.name << d.host << d.protocol << d.policy << d.linger << d.report
                  << d.maximumInstances << d.maximumClients << d.probeControlFirst << d.probeControlSecond
                  << d.probeMaximumDelay << d.probeTimeout << d.flags;
}

ORB_istream &operator>>(ORB_istream &stream, ImpDescriptor &descriptor)
{
    // Read into a local first, so a stream that fails halfway leaves the caller's descriptor
    // unchanged.
    ImpDescriptor d;
    stream >> d.implementationId >> d.name >> d.host >> d.protocol >> d.policy >> d.linger >> d.report >>
        d.maximumInstances >> d.maximumClients >> d.probeControlFirst >> d.probeControlSecond >> d.probeMaximumDelay >>
        d.probeTimeout >> d.flags;
    if (!stream.error()) descriptor = d;
    return stream;
}

}  // namespace pim
