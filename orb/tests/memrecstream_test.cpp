#include "orb/wire/memrecstream.h"

#include "foundation/text/string.h"
#include "orb/tests/wirefixture.h"
#include "orb/wire/obid.h"

#include <gtest/gtest.h>
#include <rpc/xdr.h>

#include <cstring>
#include <vector>

namespace pim {
namespace {

using wire::content;
using wire::hex;

std::vector<unsigned char> countingWords(int words)
{
    std::vector<unsigned char> out;
    for (int i = 0; i < words; ++i) {
        out.insert(out.end(), {0, 0, static_cast<unsigned char>(i >> 8), static_cast<unsigned char>(i)});
    }
    return out;
}

std::vector<unsigned char> concat(std::initializer_list<std::vector<unsigned char>> parts)
{
    std::vector<unsigned char> out;
    for (auto &part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(MemRecStreamTest, RecordsAreSplitIntoFragmentsOf1020Bytes)
{
    wire::ClearMessages clean;
    for (int words : {255, 256}) {
        MemRecStream stream(0);
        for (int i = 0; i < words; ++i) stream << i;
        ASSERT_EQ(stream.endRecord(), 0);
        if (words == 255)
            EXPECT_EQ(content(stream), concat({hex("80 00 03 fc"), countingWords(255)}));
        else
            EXPECT_EQ(content(stream),
                      concat({hex("00 00 03 fc"), countingWords(255), hex("80 00 00 04 00 00 00 ff")}));

        // The other side reads the words back across the fragment boundary.
        MemRecStream reader(1);
        wire::load(reader, content(stream));
        ASSERT_EQ(reader.skipRecord(), 0);
        for (int i = 0; i < words; ++i) {
            std::int32_t value = -1;
            reader >> value;
            ASSERT_EQ(value, i);
        }
        EXPECT_EQ(reader.error(), 0);
    }
}

// libtirpc's record stream given the same fields through its filters, as the reference for
// texts and identities that the stream writes in one piece: filler words, a text, an identity
// (each when asked for), the record ended.
std::vector<unsigned char> throughFilters(int fillerWords, const char *text, const OBID *id)
{
    std::vector<unsigned char> out;
    const auto append = [](void *sink, void *data, int length) {
        auto *bytes = static_cast<unsigned char *>(data);
        static_cast<std::vector<unsigned char> *>(sink)->insert(static_cast<std::vector<unsigned char> *>(sink)->end(),
                                                                bytes, bytes + length);
        return length;
    };
    const auto readNothing = [](void *, void *, int) { return -1; };
    XDR x;
    xdrrec_create(&x, MemRecStream::sendSize, MemRecStream::receiveSize, &out, readNothing, append);
    x.x_op = XDR_ENCODE;
    const auto counted = [&x](const char *bytes) {
        u_int length = static_cast<u_int>(std::strlen(bytes));
        return xdr_u_int(&x, &length) && xdr_opaque(&x, const_cast<char *>(bytes), length);
    };
    for (int i = 0; i < fillerWords; ++i) xdr_int(&x, &i);
    if (text) counted(text);
    if (id) {
        u_int serial = id->serial(), host = id->host(), implementation = id->implementationId();
        int time = id->time(), userData = id->userData();
        xdr_u_int(&x, &serial);
        xdr_u_int(&x, &host);
        xdr_int(&x, &time);
        counted(id->className().text());
        xdr_u_int(&x, &implementation);
        xdr_int(&x, &userData);
    }
    xdrrec_endofrecord(&x, TRUE);
    xdr_destroy(&x);
    return out;
}

// A text or identity that fits the fragment with room to spare is written in one piece; one
// that would fill it to its end, or cross it, goes field by field, so that libtirpc sends a full
// fragment where it always did. Every position around the first fragment's end is tried, with
// texts of every padding, alone and followed by an identity, the record ended right behind.
TEST(MemRecStreamTest, PiecesWrittenAtOnceGiveTheFragmentsOfFieldsWrittenOneByOne)
{
    wire::ClearMessages clean;
    const OBID id(7, 0x7F000001, 1000, "Node", 0x00020001, -3);
    for (int filler = 240; filler <= 255; ++filler) {
        for (const char *text : {"", "a", "ab", "abc", "abcd", "abcde", "Segment"}) {
            for (const OBID *identity : {static_cast<const OBID *>(nullptr), &id}) {
                MemRecStream stream(0);
                for (int i = 0; i < filler; ++i) stream << i;
                stream << String(text);
                if (identity) stream << *identity;
                ASSERT_EQ(stream.endRecord(), 0);
                EXPECT_EQ(content(stream), throughFilters(filler, text, identity))
                    << filler << " words, \"" << text << "\"" << (identity ? ", an identity" : "");
            }
        }
    }
}

// Record streams are handed on from one memory stream to the next; whatever the earlier one
// left behind (a record never ended, a full fragment sent, words read back) must not reach the
// record of the next.
TEST(MemRecStreamTest, ANewStreamStartsCleanWhateverEarlierStreamsLeft)
{
    wire::ClearMessages clean;
    const auto expected = concat({hex("80 00 00 08"), countingWords(2)});
    auto writeTwoWords = [] {
        MemRecStream stream(0);
        stream << std::int32_t{0} << std::int32_t{1};
        EXPECT_EQ(stream.endRecord(), 0);
        return content(stream);
    };
    for (int leftover = 0; leftover < 4; ++leftover) {
        {
            MemRecStream earlier(0);
            if (leftover == 1) earlier << std::int32_t{99};  // never ended
            if (leftover == 2)
                for (int i = 0; i < 256; ++i)  // a full fragment sent, the rest pending
                    earlier << i;
            if (leftover == 3) {
                earlier << std::int32_t{7};
                ASSERT_EQ(earlier.endRecord(), 0);
                const auto bytes = content(earlier);
                earlier.reset(1);
                wire::load(earlier, bytes);
                ASSERT_EQ(earlier.skipRecord(), 0);  // reads the mark, not the word
            }
        }
        EXPECT_EQ(writeTwoWords(), expected) << "after leftover " << leftover;
        EXPECT_EQ(writeTwoWords(), expected) << "twice after leftover " << leftover;
    }
}

// Decoding follows the record marks: words come from the current record only, across its
// fragments; skipRecord moves to the next record whatever is left of this one.
TEST(MemRecStreamTest, RecordsAreReadByTheirMarks)
{
    wire::ClearMessages clean;
    struct Case {
        const char *what;
        const char *bytes;
        int skips;  // skipRecord calls after entering the first record
        int words;  // words read after them
        std::vector<std::int32_t> expected;
        bool fails;
    };
    const Case cases[] = {
        {"a word split over two fragments", "00 00 00 02 00 00 80 00 00 02 00 01", 0, 1, {1}, false},
        {"the second record after one of two fragments",
         "00000004 00000001 80000004 00000002 80000004 00000003",
         1,
         1,
         {3},
         false},
        {"no word past the record's last fragment", "80000004 00000001 80000004 00000002", 0, 2, {1}, true},
        {"a zero fragment header", "00000000 00000001", 0, 1, {}, true},
        {"an empty last fragment", "80000000", 0, 1, {}, true},
        {"a fragment longer than the content", "80000008 00000001", 0, 2, {1}, true},
        {"a record that is cut short when skipped", "80000004 00000001 80000008 00000002", 2, 0, {}, true},
    };
    for (const Case &c : cases) {
        MemRecStream reader(1);
        wire::load(reader, hex(c.bytes));
        ASSERT_EQ(reader.skipRecord(), 0) << c.what;
        for (int i = 0; i < c.skips; ++i) reader.skipRecord();
        std::vector<std::int32_t> read;
        for (int i = 0; i < c.words; ++i) {
            std::int32_t value = -1;
            if ((reader >> value).error() == 0) read.push_back(value);
        }
        EXPECT_EQ(read, c.expected) << c.what;
        EXPECT_EQ(reader.error(), c.fails ? ORB_streamBase::badData : 0) << c.what;
    }
}

// The bound on received lengths counts what is still in the buffer from where a record stream
// with 1024-byte reads would stand, so lengths are refused exactly where they always were.
TEST(MemRecStreamTest, TheLengthBoundMovesInWholeReads)
{
    wire::ClearMessages clean;
    MemRecStream reader(1);
    std::vector<unsigned char> bytes = hex("000007fc");
    const std::vector<unsigned char> words = countingWords(511);
    bytes.insert(bytes.end(), words.begin(), words.end());
    const std::vector<unsigned char> last = hex("80000004 00000000");
    bytes.insert(bytes.end(), last.begin(), last.end());
    wire::load(reader, bytes);
    EXPECT_EQ(reader.bytesLeft(), 2056u + MemRecStream::receiveSize);
    reader.skipRecord();
    std::int32_t value = 0;
    reader >> value;
    EXPECT_EQ(reader.bytesLeft(), 2056u);
    for (int i = 1; i < 255; ++i) reader >> value;
    EXPECT_EQ(reader.bytesLeft(), 2056u);  // the mark and 255 words: the first read used up
    reader >> value;
    EXPECT_EQ(reader.bytesLeft(), 1032u);
    // A stream filled while it is read fetches on from where it stood.
    reader.appendBytes("\0\0\0\0", 4);
    EXPECT_EQ(reader.bytesLeft(), 1036u);
    EXPECT_EQ(value, 255);
    EXPECT_EQ(reader.error(), 0);
}

TEST(MemRecStreamTest, EmptyCountedBytesAreOneZeroWordAndLeaveTheBufferAlone)
{
    wire::ClearMessages clean;
    MemRecStream stream(0);
    stream.writeBytes("", 0);
    stream.endRecord();
    EXPECT_EQ(content(stream), hex("80 00 00 04 00 00 00 00"));

    MemRecStream reader(1);
    wire::load(reader, content(stream));
    reader.skipRecord();
    char given[4];
    char *buffer = given;
    std::uint32_t length = 99;
    reader.readBytes(buffer, length, 400);
    EXPECT_EQ(buffer, given);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(reader.error(), 0);
}

TEST(MemRecStreamTest, PrimitivesAndCountedBytesRoundTripThroughAnOuterStream)
{
    wire::ClearMessages clean;
    MemRecStream inner(0);
    inner << String("abcde") << 'x' << short(-2) << std::int32_t(-70000) << static_cast<unsigned char>(200)
          << static_cast<unsigned short>(65000) << std::uint32_t(4000000000u) << 1.5f << -2.25;
    inner.writeBytes("\x01\x02\x03", 3);
    ASSERT_EQ(inner.endRecord(), 0);

    MemRecStream outer(0);
    ASSERT_EQ(inner.writeTo(outer), 0);
    outer.endRecord();

    MemRecStream outerReader(1);
    wire::load(outerReader, content(outer));
    outerReader.skipRecord();
    MemRecStream reader(1);
    ASSERT_EQ(reader.readFrom(outerReader), 0);
    EXPECT_EQ(content(reader), content(inner));
    ASSERT_EQ(reader.skipRecord(), 0);

    String text;
    char c = 0;
    short s = 0;
    std::int32_t i = 0;
    unsigned char uc = 0;
    unsigned short us = 0;
    std::uint32_t ui = 0;
    float f = 0;
    double d = 0;
    reader >> text >> c >> s >> i >> uc >> us >> ui >> f >> d;
    char *bytes = nullptr;
    std::uint32_t length = 0;
    reader.readBytes(bytes, length, 3);
    std::unique_ptr<char[]> owned(bytes);
    EXPECT_EQ(reader.error(), 0);
    EXPECT_EQ(text, "abcde");
    EXPECT_EQ(c, 'x');
    EXPECT_EQ(s, -2);
    EXPECT_EQ(i, -70000);
    EXPECT_EQ(uc, 200);
    EXPECT_EQ(us, 65000);
    EXPECT_EQ(ui, 4000000000u);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, -2.25);
    ASSERT_EQ(length, 3u);
    EXPECT_EQ(std::memcmp(bytes, "\x01\x02\x03", 3), 0);

    // Past the end of the content the stream fails and stays failed.
    reader >> i;
    EXPECT_EQ(reader.error(), ORB_streamBase::badData);
}

TEST(MemRecStreamTest, WrongDirectionAndEarlierFailuresStopEveryOperator)
{
    wire::ClearMessages clean;
    MemRecStream encoding(0);
    std::int32_t target = 5;
    encoding >> target;
    EXPECT_EQ(target, 5);
    EXPECT_EQ(encoding.error(), ORB_streamBase::badData);
    encoding << std::int32_t(1);
    EXPECT_EQ(encoding.size(), 0u);
    EXPECT_EQ(encoding.endRecord(), -1);

    MemRecStream decoding(1);
    wire::load(decoding, hex("80 00 00 08 00 00 00 01 00 00 00 02"));
    decoding << std::int32_t(3);
    EXPECT_EQ(decoding.error(), ORB_streamBase::badData);
    decoding >> target;  // valid data, but the stream has failed
    EXPECT_EQ(target, 5);

    decoding.reset(1);
    EXPECT_EQ(decoding.error(), 0);
}

TEST(MemRecStreamTest, ReceivedLengthsAreBoundedByTheContent)
{
    wire::ClearMessages clean;
    // A string that claims 2^31 characters, and a counted block above its maximum.
    for (const char *fixture : {"80 00 00 08 80 00 00 00 41 41 41 41", "80 00 00 08 00 00 01 91 41 41 41 41"}) {
        MemRecStream reader(1);
        wire::load(reader, hex(fixture));
        reader.skipRecord();
        char *bytes = nullptr;
        std::uint32_t length = 0;
        String text("kept");
        if (fixture[13] == '8')
            reader >> text;
        else
            reader.readBytes(bytes, length, 400);
        EXPECT_EQ(bytes, nullptr);
        EXPECT_EQ(text, "kept");
        EXPECT_EQ(reader.error(), ORB_streamBase::badData);
        EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{120074});
        ExceptionHandler::current()->clear();
    }

    MemRecStream reader(1);
    wire::load(reader, hex("80 00 00 04 ff ff ff fe"));
    reader.skipRecord();
    std::int32_t count = 7;
    EXPECT_FALSE(reader.readCount(count, 4));
    EXPECT_EQ(count, 7);
    EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{120075});
}

TEST(MemRecStreamTest, ReadFromAndGrowEdges)
{
    wire::ClearMessages clean;
    MemRecStream outer(1);
    wire::load(outer, hex("80 00 00 04 00 00 00 00"));
    outer.skipRecord();
    MemRecStream reader(1);
    EXPECT_EQ(reader.readFrom(outer), 0);
    EXPECT_EQ(reader.size(), 0u);

    // Filling a reused stream again takes the memory it already has.
    MemRecStream outerWithBytes(1);
    wire::load(outerWithBytes, hex("80000018 00000008 01020304 05060708 00000008 01020304 05060708"));
    outerWithBytes.skipRecord();
    MemRecStream reused(1);
    ASSERT_EQ(reused.readFrom(outerWithBytes), 0);
    reused.reset(1);
    ASSERT_EQ(reused.readFrom(outerWithBytes), 0);
    EXPECT_EQ(reused.size(), 8u);
    EXPECT_EQ(reused.capacity(), 8u);

    MemRecStream stream(0);
    EXPECT_EQ(stream.grow(0), 0);
    EXPECT_EQ(stream.capacity(), 0u);
    EXPECT_EQ(stream.grow(16), 0);
    EXPECT_EQ(stream.capacity(), 16u);
    EXPECT_EQ(stream.grow(UINT32_MAX), -1);
    EXPECT_EQ(stream.error(), ORB_streamBase::noMemory);
    EXPECT_EQ(wire::raisedNumbers(), (std::vector<int>{10000, 120023}));

    stream.reset(2);
    EXPECT_EQ(stream.capacity(), 0u);
    EXPECT_EQ(stream.error(), 0);
}

TEST(MemRecStreamTest, WrittenStatesAreRememberedPerStream)
{
    MemRecStream stream(0);
    const OBID a(1, 2, 3, "A", 4, 5), sameButUserData(1, 2, 3, "A", 4, 6), b(9, 2, 3, "A", 4, 5);
    EXPECT_FALSE(stream.needsState(a));  // a plain stream carries no states
    stream.setPackedStates(false);
    EXPECT_TRUE(stream.needsState(a));
    stream.markWritten(a);
    stream.markWritten(a);
    EXPECT_FALSE(stream.needsState(sameButUserData));
    EXPECT_TRUE(stream.needsState(b));
    stream.setPackedStates(true);
    EXPECT_TRUE(stream.needsState(a));
}

TEST(MemRecStreamTest, ALargeRecordGrowsTheBufferGeometrically)
{
    constexpr std::uint32_t total = 16u << 20;
    const std::vector<char> chunk(64 << 10, 'q');
    MemRecStream stream(ORB_streamBase::encode);
    int moves = 0;
    const char *last = stream.data();
    for (std::uint32_t written = 0; written < total; written += chunk.size()) {
        stream.writeRaw(chunk.data(), static_cast<std::uint32_t>(chunk.size()));
        if (stream.data() != last) {
            ++moves;
            last = stream.data();
        }
    }
    ASSERT_EQ(stream.endRecord(), 0);
    // Fragments of sendSize - 4 bytes, each behind its four-byte mark.
    constexpr std::uint32_t payload = MemRecStream::sendSize - 4;
    const std::uint32_t fragments = (total + payload - 1) / payload;
    EXPECT_EQ(stream.size(), total + 4 * fragments);
    EXPECT_LT(moves, 40);
    EXPECT_LT(stream.capacity(), 2 * stream.size() + MemRecStream::sendSize);
    // The last fragment carries the rest and the last-fragment bit.
    const auto *bytes = reinterpret_cast<const unsigned char *>(stream.data());
    const std::uint32_t lastMark = stream.size() - 4 - (total - (fragments - 1) * payload);
    EXPECT_EQ(bytes[lastMark] & 0x80, 0x80);
}

// A nested state that its outer fragment holds whole is read where it lies; one that crosses a
// fragment mark is copied. Either way the reader sees the same bytes, and the outer stream
// stands after them; a borrowed stream that is appended to first takes its content over.
TEST(MemRecStreamTest, ReadInPlaceBorrowsWithinAFragmentAndCopiesAcrossOne)
{
    wire::ClearMessages clean;
    struct Case {
        const char *name;
        std::vector<unsigned char> outer;
        bool borrowed;
    };
    const std::vector<Case> cases = {
        {"one fragment", hex("80000010 00000006 01020304 05060000 0000002a"), true},
        {"across a mark", hex("00000008 00000006 01020304 80000008 05060000 0000002a"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemRecStream outer(1);
        wire::load(outer, c.outer);
        ASSERT_EQ(outer.skipRecord(), 0);
        MemRecStream nested(1);
        ASSERT_EQ(nested.readInPlace(outer), 0);
        EXPECT_EQ(content(nested), hex("01020304 0506"));
        EXPECT_EQ(nested.data() >= outer.data() && nested.data() < outer.data() + outer.size(), c.borrowed);
        std::int32_t after = 0;
        outer >> after;
        EXPECT_EQ(after, 42);

        ASSERT_EQ(nested.appendBytes("\x07\x08", 2), 0);
        EXPECT_EQ(content(nested), hex("01020304 05060708"));
        EXPECT_FALSE(nested.data() >= outer.data() && nested.data() < outer.data() + outer.size());
        EXPECT_EQ(content(outer), c.outer);
    }
    EXPECT_EQ(wire::raisedNumbers(), std::vector<int>{});
}

}  // namespace
}  // namespace pim
