#include "orb/calls/packedobject.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/string.h"
#include "orb/wire/obid.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using wire::hex;

// Section "A" with the int 5, then section "B" with the string "xy".
const char *const twoSections = "80 00 00 0c 00000001 41000000 00000005"
                                "80 00 00 10 00000001 42000000 00000002 78790000";

void pack(PackedObject &state)
{
    state.beginSection("A");
    state << std::int32_t(5);
    state.endRecord();
    state.beginSection("B");
    state << String("xy");
    state.endRecord();
}

// A decoding state filled from an outer stream, as a reply delivers it.
void receive(PackedObject &state, const PackedObject &packed)
{
    MemRecStream outer(0);
    outer << packed;
    outer.endRecord();
    MemRecStream outerReader(1);
    wire::load(outerReader, wire::content(outer));
    outerReader.skipRecord();
    outerReader >> state;
    ASSERT_EQ(outerReader.error(), 0);
}

TEST(PackedObjectTest, SectionsAreRecordsOpenedByTheClassName)
{
    wire::ClearMessages clean;
    PackedObject state(0);
    pack(state);
    EXPECT_EQ(wire::content(state), hex(twoSections));

    // Inside another stream the state is counted bytes, record marks included.
    char buffer[64];
    DatagramStream outer(buffer, sizeof buffer, 0);
    outer << state;
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + outer.position()),
              wire::concat(hex("00000024"), hex(twoSections)));
}

TEST(PackedObjectTest, SectionsAreFoundInOrderAndSkippedWhenUnknown)
{
    wire::ClearMessages clean;
    PackedObject packed(0);
    pack(packed);

    {  // Both classes, in the order they were packed.
        PackedObject state(1);
        receive(state, packed);
        std::int32_t a = 0;
        String b;
        ASSERT_EQ(state.findSection("A"), 1);
        state >> a;
        ASSERT_EQ(state.findSection("B"), 1);
        state >> b;
        EXPECT_EQ(state.error(), 0);
        EXPECT_EQ(a, 5);
        EXPECT_EQ(b, "xy");
        EXPECT_TRUE(wire::raisedNumbers().empty());
    }
    {  // A reader that knows only the derived class skips the base's section.
        PackedObject state(1);
        receive(state, packed);
        String b;
        ASSERT_EQ(state.findSection("B"), 1);
        state >> b;
        EXPECT_EQ(b, "xy");
        EXPECT_EQ(state.error(), 0);
    }
    {  // The search only moves forward.
        PackedObject state(1);
        receive(state, packed);
        ASSERT_EQ(state.findSection("B"), 1);
        EXPECT_EQ(state.findSection("A"), 0);
        EXPECT_EQ(state.error(), ORB_streamBase::badData);
        EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{120026});
        ExceptionHandler::current()->clear();
    }
    {  // An empty state has no section at all.
        PackedObject empty(1);
        EXPECT_EQ(empty.findSection("A"), 0);
        EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{120026});
    }
}

// Records are cut into fragments of at most 1020 bytes. Names are compared where they lie
// when they fit in the fragment, else read whole first; both ways must agree.
TEST(PackedObjectTest, NamesAcrossFragmentBoundariesAreReadWhole)
{
    wire::ClearMessages clean;
    const String longName('L', 1500);  // a section name longer than any fragment
    PackedObject packed(0);
    packed.beginSection(longName);
    // Identifiers of one class, the filler moving each one's class name across the boundary.
    for (unsigned filler = 990; filler < 1010; filler += 4) {
        packed << String('f', filler);
        packed << OBID(filler, 2, 3, "Node", 4, 5);
    }
    packed.endRecord();
    packed.beginSection("B");
    packed.endRecord();

    PackedObject state(1);
    receive(state, packed);
    ASSERT_EQ(state.findSection(String('L', 1499) + "M"), 0);  // differs only in its last character
    EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{120026});
    ExceptionHandler::current()->clear();

    PackedObject again(1);
    receive(again, packed);
    ASSERT_EQ(again.findSection(longName), 1);
    for (unsigned filler = 990; filler < 1010; filler += 4) {
        String text;
        OBID id;
        again >> text >> id;
        EXPECT_EQ(text.length(), filler);
        EXPECT_EQ(id, OBID(filler, 2, 3, "Node", 4, 5));
        EXPECT_EQ(id.className(), "Node");
    }
    EXPECT_EQ(again.findSection("B"), 1);
    EXPECT_EQ(again.error(), 0);
    EXPECT_TRUE(wire::raisedNumbers().empty());
}

TEST(PackedObjectTest, SharedVirtualBaseIsVisitedOnce)
{
    PackedObject state(0);
    // More parts than the state keeps in place, each met twice.
    int bases[7] = {};
    for (int &base : bases) EXPECT_TRUE(state.firstVisit(&base));
    for (int &base : bases) EXPECT_FALSE(state.firstVisit(&base));
    EXPECT_EQ(state.visitedCount(), 7);
    // Any other stream has no parts in common with anything: every visit is the first.
    MemRecStream plain(1);
    EXPECT_TRUE(plain.firstVisit(&bases[0]));
    EXPECT_TRUE(plain.firstVisit(&bases[0]));
}

TEST(PackedObjectTest, DamagedStatesFailTheOuterStream)
{
    wire::ClearMessages clean;
    // The counted bytes announce more than the datagram holds.
    auto bytes = hex("00000040 80000004 00000000");
    DatagramStream outer(reinterpret_cast<char *>(bytes.data()), bytes.size(), 1);
    PackedObject state(1);
    outer >> state;
    EXPECT_EQ(outer.error(), ORB_streamBase::badData);
    EXPECT_EQ(state.size(), 0u);
    EXPECT_EQ(wire::raisedNumbers(), (std::vector<int>{120074, 120025}));
}

}  // namespace
}  // namespace pim
