#include "orb/calls/orb_sequence.h"

#include "foundation/text/string.h"
#include "orb/services/serverrecord.h"
#include "orb/tests/wirefixture.h"
#include "orb/wire/obid.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace pim {
namespace {

using wire::hex;

template <class T> std::vector<std::pair<int, int>> chunks(const ORB_Sequence<T> &sequence)
{
    std::vector<std::pair<int, int>> out;
    for (auto *chunk = sequence.first(); chunk; chunk = chunk->next.get())
        out.emplace_back(chunk->range.start, chunk->range.length);
    return out;
}

using Layout = std::vector<std::pair<int, int>>;

void appendInts(ORB_Sequence<int> &sequence, int n)
{
    for (int i = 0; i < n; ++i) sequence.elementAt(sequence.count(), 1) = sequence.count() * 10;
}

TEST(ORB_SequenceTest, ChunksDoubleAndNeverMoveElements)
{
    ORB_Sequence<int> sequence;
    EXPECT_EQ(sequence.first(), nullptr);
    appendInts(sequence, 1);
    EXPECT_EQ(chunks(sequence), (Layout{{0, 4}}));
    EXPECT_EQ(sequence.count(), 1);

    int *firstElement = &sequence.elementAt(0);
    appendInts(sequence, 4);
    EXPECT_EQ(chunks(sequence), (Layout{{0, 4}, {4, 4}}));
    EXPECT_EQ(sequence.count(), 5);
    appendInts(sequence, 4);
    EXPECT_EQ(chunks(sequence), (Layout{{0, 4}, {4, 4}, {8, 8}}));
    EXPECT_EQ(firstElement, &sequence.elementAt(0));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(sequence.elementAt(i), i * 10);

    // An index below count with extend set changes nothing.
    sequence.elementAt(3, 1);
    EXPECT_EQ(sequence.count(), 9);
    EXPECT_EQ(chunks(sequence).size(), 3u);

    // Sequences made in one go have one exact chunk; the next append adds one of that length.
    const int three[] = {1, 2, 3};
    ORB_Sequence<int> assigned(three, 3);
    EXPECT_EQ(chunks(assigned), (Layout{{0, 3}}));
    appendInts(assigned, 1);
    EXPECT_EQ(chunks(assigned), (Layout{{0, 3}, {3, 3}}));

    ORB_Sequence<int> copy(sequence);
    EXPECT_EQ(chunks(copy), (Layout{{0, 9}}));
    ORB_Sequence<int> withCapacity(6);
    EXPECT_EQ(chunks(withCapacity), (Layout{{0, 6}}));
    EXPECT_EQ(withCapacity.count(), 0);
}

TEST(ORB_SequenceTest, CursorRestartsOnlyForEarlierIndexes)
{
    ORB_Sequence<int> sequence;
    appendInts(sequence, 10);  // chunks 0-3, 4-7, 8-15
    const auto *third = sequence.first()->next->next.get();
    EXPECT_EQ(sequence.elementAt(9), 90);
    EXPECT_EQ(sequence.current(), third);
    EXPECT_EQ(sequence.elementAt(2), 20);
    EXPECT_EQ(sequence.current(), sequence.first());
    sequence.elementAt(10, 1) = 100;
    EXPECT_EQ(sequence.current(), third);
    EXPECT_EQ(sequence.count(), 11);
}

TEST(ORB_SequenceTest, AssignmentAppendAndClear)
{
    ORB_Sequence<String> names;
    const String words[] = {"a", "b", "c"};
    names.assign(words, 3);
    names = names;
    EXPECT_EQ(names.count(), 3);
    EXPECT_EQ(names.elementAt(2), "c");

    ORB_Sequence<String> empty;
    names.append(empty);
    EXPECT_EQ(names.count(), 3);
    names.append(names);
    ASSERT_EQ(names.count(), 6);
    EXPECT_EQ(names.elementAt(5), "c");

    // A copied element shares its buffer with the source until either changes.
    ORB_Sequence<String> copy = names;
    EXPECT_EQ(&copy.elementAt(0).buffer(), &names.elementAt(0).buffer());

    names = empty;
    EXPECT_EQ(names.count(), 0);
    EXPECT_EQ(names.first(), nullptr);
    copy.assign(words, 0);
    EXPECT_EQ(copy.first(), nullptr);
}

TEST(ORB_SequenceTest, WireForm)
{
    wire::ClearMessages clean;
    ORB_Sequence<int> sequence;
    appendInts(sequence, 5);  // chunks of 4 and 4
    MemRecStream out(0);
    out << sequence << ORB_Sequence<int>();
    out.endRecord();
    EXPECT_EQ(wire::content(out), hex("80 00 00 1c 00000005 00000000 0000000a 00000014 0000001e 00000028 00000000"));

    MemRecStream in(1);
    wire::load(in, wire::content(out));
    in.skipRecord();
    ORB_Sequence<int> back, emptied(3);
    in >> back >> emptied;
    EXPECT_EQ(in.error(), 0);
    // Made as they were read: chunks that double, as for appends.
    EXPECT_EQ(chunks(back), (Layout{{0, 4}, {4, 4}}));
    EXPECT_EQ(back.elementAt(4), 40);
    EXPECT_EQ(emptied.first(), nullptr);

    // Identifiers travel in their binary form.
    ORB_Sequence<OBID> ids;
    ids.elementAt(0, 1) = OBID(1, 2, 3, "C", 4, 5);
    char buffer[64];
    DatagramStream datagram(buffer, sizeof buffer, 0);
    datagram << ids;
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + datagram.position()),
              hex("00000001 00000001 00000002 00000003 00000001 43000000 00000004 00000005"));
}

// Counts its live instances, so that a test sees what a failed decoding left behind.
struct Tracked {
    static inline int live = 0;
    Tracked() { ++live; }
    Tracked(const Tracked &other) : value(other.value) { ++live; }
    Tracked &operator=(const Tracked &) = default;
    ~Tracked() { --live; }
    std::int32_t value = -1;
};

ORB_istream &operator>>(ORB_istream &stream, Tracked &t)
{
    return stream >> t.value;
}

TEST(ORB_SequenceTest, FailedDecodingKeepsTheOldContentsAndReleasesWhatItRead)
{
    wire::ClearMessages clean;
    ORB_Sequence<Tracked> sequence;
    sequence.elementAt(0, 1).value = 7;
    const int before = Tracked::live;

    struct Case {
        const char *bytes;
        std::vector<int> messages;
    };
    const Case broken[] = {
        {"80 00 00 10 00000005 00000001 00000002 00000003", {}},  // ends at the third element
        {"80 00 00 04 ffffffff", {120075}},  // negative count
        {"80 00 00 08 10000000 00000001", {120074}},  // more than the record holds
    };
    for (const Case &c : broken) {
        MemRecStream in(1);
        wire::load(in, hex(c.bytes));
        in.skipRecord();
        in >> sequence;
        EXPECT_NE(in.error(), 0) << c.bytes;
        EXPECT_EQ(sequence.count(), 1) << c.bytes;
        EXPECT_EQ(sequence.elementAt(0).value, 7) << c.bytes;
        EXPECT_EQ(Tracked::live, before) << c.bytes;
        EXPECT_EQ(wire::raisedNumbers(), c.messages) << c.bytes;
        ExceptionHandler::current()->clear();
    }
}

// A count is checked against the bytes left over the smallest wire form of its element: ten
// words a server record, so 100 of them cannot come in 400 bytes, whatever one word would allow.
TEST(ORB_SequenceTest, ACountBeyondWhatTheBytesLeftCanHoldIsRefused)
{
    wire::ClearMessages clean;
    const std::string filler(400 * 2, '0');
    MemRecStream in(1);
    wire::load(in, hex("80 00 01 94 00000064 " + filler));
    in.skipRecord();
    ORB_Sequence<ServerRecord> records;
    in >> records;
    EXPECT_NE(in.error(), 0);
    EXPECT_EQ(records.count(), 0);
    EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{120074});
}

TEST(ORB_SequenceDeathTest, IndexOutsideTheContractAborts)
{
    ORB_Sequence<int> sequence;
    EXPECT_DEATH(sequence.elementAt(0), "");
    EXPECT_DEATH(sequence.elementAt(1, 1), "");
}

}  // namespace
}  // namespace pim
