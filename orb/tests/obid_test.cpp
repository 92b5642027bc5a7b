/*
 * Pins down how an OBID is built, printed, parsed, sent over a stream and compared. One constant,
 * sample, is held against a fixed text and fixed wire bytes, and the tests turn it into either
 * form and back. The failure cases check what an identifier still holds after a read that did not
 * succeed. The generator's counter is shared by the whole process, so the test of its restart
 * first advances to a known serial number instead of relying on the order of the tests.
 */
#include "orb/wire/obid.h"

#include "foundation/containers/valueset.h"
#include "orb/tests/wirefixture.h"
#include "orb/wire/uniquekey.h"
#include "orb/wire/wellknownobid.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <sstream>

namespace pim {
namespace {

using wire::hex;

// serial 65538, host 10.0.0.1, time 0, class "X", implementation 65537, user data 0.
const OBID sample(65538, 0x0a000001, 0, "X", 65537, 0);
// The class name stands unencoded before the colon. The first symbol after it gives the byte
// count, U for 20, which is five numbers of four bytes each.
const char *const sampleText = "X:UCgAAAQAAAAAAAQACAAEAAQAAAAAA";
// The name travels as a length word and its characters, filled up with zeros to four bytes, so "X"
// becomes 00000001 58000000.
const char *const sampleWire = "00010002 0a000001 00000000 00000001 58000000 00010001 00000000";

// operator== accepts identifiers whose user data differ, so a complete copy has to be proved field
// by field.
void expectSameFields(const OBID &a, const OBID &b)
{
    EXPECT_EQ(a.serial(), b.serial());
    EXPECT_EQ(a.host(), b.host());
    EXPECT_EQ(a.time(), b.time());
    EXPECT_EQ(a.className(), b.className());
    EXPECT_EQ(a.implementationId(), b.implementationId());
    EXPECT_EQ(a.userData(), b.userData());
}

TEST(OBIDTest, TextForm)
{
    EXPECT_EQ(sample.asString(), sampleText);
    EXPECT_EQ(OBID::nil.asString(), ":UAAAAAAAAAAAAAAAAAAAAAAAAAAAA");

    OBID parsed;
    ASSERT_EQ(parsed.fromString(sampleText), 0);
    expectSameFields(parsed, sample);

    // Starts from the sample rather than an empty identifier, so a serial number or name the
    // parser left alone would show.
    OBID fromNil = sample;
    ASSERT_EQ(fromNil.fromString(":UAAAAAAAAAAAAAAAAAAAAAAAAAAAA"), 0);
    EXPECT_EQ(fromNil, OBID::nil);
    EXPECT_TRUE(fromNil.className().isEmpty());

    // Only the numbers are encoded; the class name may hold any character, colons too.
    for (const char *name : {"Odd name-1/\xe9", "Scope::Name:", ":"}) {
        // The name ":" puts two colons before the numbers, so the parser has to split at the last
        // colon, not the first.
        OBID odd = OBID::generate(name, 7, -3);
        OBID back;
        ASSERT_EQ(back.fromString(odd.asString()), 0) << name;
        expectSameFields(back, odd);
    }
}

TEST(OBIDTest, MalformedTextsAreRefusedAndChangeNothing)
{
    const char *refused[] = {
        "XUCgAAAQAAAAAAAQACAAEAAQAAAAAA",  // no colon
        "X:",  // nothing after the colon
        "X:UCgAAAQAAAAAAAQACAAEAAQAAAAA",  // one symbol short
        "X:!CgAAAQAAAAAAAQACAAEAAQAAAAAA",  // bad length symbol
        "X:UCgAA$QAAAAAAAQACAAEAAQAAAAAA",  // bad data symbol
        "X:VCgAAAQAAAAAAAQACAAEAAQAAAAAA",  // announces 21 bytes
        "X:TCgAAAQAAAAAAAQACAAEAAQAAAAAA",  // only 19 bytes
        "X:UCgAAAQAAAAAAAQACAAEAAQAAAAAAA",  // trailing symbol
    };
    for (const char *text : refused) {
        // A fresh copy for each text keeps one failure from spoiling the checks that follow.
        OBID id = sample;
        EXPECT_EQ(id.fromString(text), -1) << text;
        expectSameFields(id, sample);
    }
}

TEST(OBIDTest, EqualityAndHashIgnoreUserData)
{
    OBID other(65538, 0x0a000001, 0, String("X"), 65537, 99);
    EXPECT_EQ(sample.compare(other), 0);
    EXPECT_EQ(sample.hash(), other.hash());
    // Serial number and host are combined by exclusive or: 0x00010002 ^ 0x0a000001 gives
    // 0x0a010003.
    EXPECT_EQ(sample.hash(), 65538u ^ 0x0a000001u);

    ValueSet<OBID> set(OBID::hashOf);
    set.insert(sample);
    EXPECT_TRUE(set.contains(other));
    EXPECT_FALSE(set.insert(other));

    const OBID differing[] = {
        OBID(65539, 0x0a000001, 0, "X", 65537, 0),
        OBID(65538, 0x0a000000, 0, "X", 65537, 0),
        OBID(65538, 0x0a000001, -1, "X", 65537, 0),
        OBID(65538, 0x0a000001, 0, "X", 65538, 0),
        OBID(65538, 0x0a000001, 0, "Y", 65537, 0),
        OBID(65538, 0x0a000001, 0, "", 65537, 0),
        // A zero byte inside the name does not make it equal to its prefix.
        OBID(65538, 0x0a000001, 0, String("X\0Y", 3), 65537, 0),
    };
    for (const OBID &id : differing) {
        // Both directions count: a comparison that stopped at the end of the shorter name would
        // take "X" and "X\0Y" for equal.
        EXPECT_NE(sample.compare(id), 0) << id;
        EXPECT_NE(id.compare(sample), 0) << id;
        EXPECT_FALSE(set.contains(id)) << id;
    }
    EXPECT_NE(sample, OBID::nil);
}

TEST(OBIDTest, BinaryForm)
{
    wire::ClearMessages clean;
    char buffer[64];
    DatagramStream out(buffer, sizeof buffer, 0);
    out << sample;
    ASSERT_EQ(out.error(), 0);
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + out.position()), hex(sampleWire));

    auto bytes = hex(sampleWire);
    DatagramStream in(reinterpret_cast<char *>(bytes.data()), bytes.size(), 1);
    OBID read;
    in >> read;
    EXPECT_EQ(in.error(), 0);
    expectSameFields(read, sample);

    // Cut inside the class name: the numbers before it are kept, the rest stays.
    DatagramStream cut(reinterpret_cast<char *>(bytes.data()), 14, 1);
    // The 14 bytes hold three whole words and half of the name's length word. Values unlike the
    // sample's show which fields were replaced: time goes from 3 to 0, while the name and
    // everything after it stay.
    OBID partial(1, 2, 3, "Old", 4, 5);
    cut >> partial;
    EXPECT_EQ(cut.error(), ORB_streamBase::badData);
    EXPECT_EQ(partial.serial(), 65538u);
    EXPECT_EQ(partial.time(), 0);
    EXPECT_EQ(partial.className(), "Old");
    EXPECT_EQ(partial.implementationId(), 4u);
}

TEST(OBIDTest, TextStreams)
{
    std::stringstream in(std::string(sampleText) + "\nnot an identifier\n" + sampleText + "\n");
    OBID a, b, c;
    in >> a;
    EXPECT_EQ(a, sample);
    in >> b;
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(b, OBID::nil);
    in >> c;  // a failed stream reads nothing more
    EXPECT_EQ(c, OBID::nil);

    std::ostringstream out;
    out << sample;
    EXPECT_EQ(out.str(), sampleText);
}

TEST(OBIDTest, GeneratorRestartsAfter65536AndNeverRepeats)
{
    // The low 16 bits of the process id form the upper half of the serial number; process 4242
    // starts at 4242 * 65536 = 278003712.
    const std::uint32_t base = static_cast<std::uint32_t>(getpid()) << 16;
    OBID first = OBID::generate("C", 1, 0);
    EXPECT_EQ(first.host(), localHostAddress());
    EXPECT_EQ(first.className(), "C");
    // Tests run earlier may have used up part of the round. At most 65537 further identifiers are
    // drawn, so a generator that never comes back to base fails the assertion below instead of
    // looping forever.
    int made = 0;
    while (first.serial() != base && made++ <= 65536) first = OBID::generate("C", 1, 0);
    ASSERT_EQ(first.serial(), base);

    for (std::uint32_t i = 1; i < 65536; ++i) {
        OBID id = OBID::generate("C", 1, 0);
        ASSERT_EQ(id.serial(), base + i);
        // The time stays fixed for a whole round, since the serial number alone keeps these
        // identifiers apart.
        ASSERT_EQ(id.time(), first.time());
    }
    // The 65537th starts again at the process id, and within the same second its time moves on.
    OBID again = OBID::generate("C", 1, 0);
    EXPECT_EQ(again.serial(), base);
    EXPECT_GT(again.time(), first.time());
    EXPECT_NE(again, first);
}

TEST(OBIDTest, UniqueKeyAndWellKnownIdentifiers)
{
    UniqueKey key(sample);
    // Three words make up the key: serial number, host and time, in the order of the wire form.
    ASSERT_EQ(key.length(), 12u);
    EXPECT_EQ(std::vector<unsigned char>(key.bytes(), key.bytes() + 12), hex("00010002 0a000001 00000000"));
    UniqueKey copy = key;
    // Giving the copy a shorter key must leave the original at its 12 bytes.
    copy = UniqueKey("ab", 2);
    EXPECT_EQ(std::memcmp(copy.bytes(), "ab", 2), 0);
    EXPECT_EQ(key.length(), 12u);

    struct Case {
        const char *text;
        const char *className;
    };
    for (Case c : {Case{WellKnownOBID::broker, "Broker"}, Case{WellKnownOBID::nameServer, "NameServer"},
                   Case{WellKnownOBID::lockManager, "LockManager"}}) {
        OBID id;
        ASSERT_EQ(id.fromString(c.text), 0) << c.text;
        EXPECT_EQ(id.className(), c.className);
        EXPECT_EQ(id.asString(), c.text);
    }
}

}  // namespace
}  // namespace pim
