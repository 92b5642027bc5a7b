/*
 * Sends a filled descriptor through an encoding and a decoding record stream and compares fields
 * on the far side, then checks the lookups between policy numbers and names.
 */
#include "orb/services/impdescriptor.h"
#include "orb/tests/wirefixture.h"
#include "orb/wire/memrecstream.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

TEST(ImpDescriptorTest, RoundTripAndPolicyNames)
{
    wire::ClearMessages clean;
    ImpDescriptor d;
    d.implementationId = 0x00640001;
    d.name = "lock";
    d.host = "localhost";
    d.protocol = "tcp";
    d.policy = brokerPolicy;
    d.linger = 1;
    d.maximumInstances = -1;
    d.probeControlFirst = 4;
    d.probeControlSecond = 10;
    d.probeTimeout = 10;
    d.flags = ImpDescriptor::fixedHost;
    MemRecStream out(0);
    out << d;
    // The record has to be ended before its content is taken, because the reader's skipRecord
    // enters it by its mark.
    out.endRecord();
    MemRecStream in(1);
    wire::load(in, wire::content(out));
    in.skipRecord();
    ImpDescriptor read;
    in >> read;
    ASSERT_EQ(in.error(), 0);
    EXPECT_EQ(read.implementationId, 0x00640001u);
    EXPECT_EQ(read.host, "localhost");
    EXPECT_EQ(read.policy, brokerPolicy);
    // A negative count must come back with its sign.
    EXPECT_EQ(read.maximumInstances, -1);
    EXPECT_EQ(read.flags, ImpDescriptor::fixedHost);

    EXPECT_STREQ(policyName(permethodPolicy), "permethod");
    // Unknown input is answered differently each way: a null name for a number, -1 for a name.
    EXPECT_EQ(policyName(5), nullptr);
    EXPECT_EQ(policyFromName("external"), externalPolicy);
    EXPECT_EQ(policyFromName("none"), -1);
}

}  // namespace
}  // namespace pim
