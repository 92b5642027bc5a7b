#include "orb/wire/receivestream.h"

#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pim {
namespace {

// Takes the thread's stream for a reply of `bytes`; the capacity it found, what the replies
// before left.
std::uint32_t reply(std::uint32_t bytes)
{
    const ReceiveStream lease;
    const std::uint32_t found = lease->capacity();
    EXPECT_EQ(lease->size(), 0u);
    EXPECT_EQ(lease->error(), 0);
    EXPECT_TRUE(lease->decodes());
    const std::vector<char> content(bytes, '\x5a');
    EXPECT_EQ(lease->appendBytes(content.data(), bytes), 0);
    return found;
}

constexpr std::uint32_t large = 4u << 20;
constexpr int smallInARow = ReceiveStream::smallRepliesBeforeRelease;

TEST(ReceiveStreamTest, KeepsItsMemoryWhileRepliesUseIt)
{
    wire::ClearMessages clean;
    reply(large);
    const std::uint32_t kept = reply(large / 4);
    EXPECT_GE(kept, large);
    // Replies of a quarter of it or more keep it, however many come.
    for (int i = 0; i < 3 * smallInARow; ++i) ASSERT_EQ(reply(large / 4), kept) << "reply " << i;
}

// Small replies in a row give a large buffer back, and a large reply in between starts the
// count again; a small buffer is never given back, and one past the largest kept goes at once.
TEST(ReceiveStreamTest, GivesALargeBufferBackWhenRepliesStopUsingIt)
{
    wire::ClearMessages clean;
    reply(large);
    const std::uint32_t kept = reply(large);
    for (int i = 1; i < smallInARow; ++i) ASSERT_EQ(reply(100), kept) << "reply " << i;
    EXPECT_EQ(reply(large), kept);
    for (int i = 0; i < smallInARow; ++i) ASSERT_EQ(reply(100), kept) << "reply " << i;
    EXPECT_EQ(reply(1000), 0u);

    for (int i = 0; i < 2 * smallInARow; ++i) ASSERT_EQ(reply(10), 1000u) << "reply " << i;

    reply(ReceiveStream::largestKept + 4);
    EXPECT_EQ(reply(0), 0u);
}

// A reply read while another is being read (a nested call) gets a stream of its own; the
// outer one keeps its content.
TEST(ReceiveStreamTest, ANestedLeaseGetsAStreamOfItsOwn)
{
    wire::ClearMessages clean;
    const ReceiveStream outer;
    ASSERT_EQ(outer->appendBytes("abcd", 4), 0);
    {
        const ReceiveStream inner;
        EXPECT_NE(&*inner, &*outer);
        EXPECT_EQ(inner->size(), 0u);
        ASSERT_EQ(inner->appendBytes("efgh", 4), 0);
    }
    EXPECT_EQ(wire::content(*outer), wire::hex("61626364"));
    const ReceiveStream again;
    EXPECT_NE(&*again, &*outer);
}

}  // namespace
}  // namespace pim
