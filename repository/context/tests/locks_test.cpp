// Lock descriptions, their wire form, and the lock manager's stubs against the test peer's lock
// server (tests/peer/lockserver.py): what each operation sends, and what it gives back.

#include "orb/tests/peerfixture.h"
#include "orb/tests/wirefixture.h"
#include "orb/wire/memrecstream.h"
#include "orb/wire/wellknownobid.h"
#include "repository/context/locks/lockdescription.h"
#include "repository/context/lockmanager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pim {
namespace {

using testing::LoggedRequest;
using testing::PeerFixture;
using testing::xdrString;

// The same file as in the lock table of lockScenario, written there in decimal: host 0x7F000001 is
// 2130706433 and implementation 0x00030001 is 196609. The two must agree for describeLock to
// return an equal object.
const OBID lockedFile(5, 0x7F000001, 0, "File", 0x00030001, 0);

// Parses the well-known text form, so that the tests address the manager without looking it up
// first.
OBID lockManagerId()
{
    OBID id;
    id.fromString(String(WellKnownOBID::lockManager));
    return id;
}

// The XDR words of numbers, as the peer logs argument bytes.
std::string words(std::initializer_list<std::uint32_t> values)
{
    // Each value becomes eight digits, high byte first: {1, 255} gives "00000001000000ff". The
    // buffer has room for the terminating null.
    std::string text;
    for (std::uint32_t value : values) {
        char word[9];
        std::snprintf(word, sizeof word, "%08x", value);
        text += word;
    }
    return text;
}

// The order is that of the wire: serial, host, time, class name as an XDR string, implementation,
// user data. Every expected argument that holds an OBID is built here.
std::string obidWords(const OBID &id)
{
    return words({id.serial(), id.host(), std::uint32_t(id.time())}) + xdrString(id.className().text()) +
           words({id.implementationId(), std::uint32_t(id.userData())});
}

// Lower-case digits, two to a byte, as words writes them; otherwise equal bytes would compare as
// different texts.
std::string hexOf(const std::vector<unsigned char> &bytes)
{
    std::string text;
    for (unsigned char byte : bytes) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

// The record's bytes without its mark.
template <class T> std::string encoded(const T &value)
{
    // The stream is opened for writing with 0, where decode opens its own with 1. endRecord
    // completes the record, whose mark of four bytes is the eight digits cut off at the end.
    MemRecStream stream(0);
    stream << value;
    stream.endRecord();
    return hexOf(wire::content(stream)).substr(8);
}

// Reads a value from bytes sent as one record: the stream's error bits.
template <class T> int decode(const std::vector<unsigned char> &bytes, T &value)
{
    MemRecStream stream(1);
    // The top bit marks the last fragment of a record and the other bits give its length, so 12
    // bytes have the mark 8000000c. It is computed from the bytes given, which makes a shortened
    // value a valid record that ends too early.
    const std::uint32_t mark = 0x80000000u | std::uint32_t(bytes.size());
    wire::load(stream, wire::concat(wire::hex(words({mark})), bytes));
    // Moves to the start of the loaded record; the value can only be read after that.
    stream.skipRecord();
    stream >> value;
    return stream.error();
}

TEST(LockDescriptionTest, ValuesThatDoNotCountLeaveTheDescriptionAsItWas)
{
    // Each entry passes the one value that its setter takes to mean "nothing given". The names
    // serve to tell the cases apart when one fails.
    const std::vector<std::pair<const char *, std::function<void(LockDescription &)>>> setters = {
        {"setId 0", [](LockDescription &d) { d.setId(0); }},
        {"setObject nil", [](LockDescription &d) { d.setObject(OBID::nil); }},
        {"setType 0", [](LockDescription &d) { d.setType(0); }},
        {"addType 0", [](LockDescription &d) { d.addType(0); }},
        {"setPid -1", [](LockDescription &d) { d.setPid(-1); }},
        {"setHost empty", [](LockDescription &d) { d.setHost(""); }},
        {"setUser empty", [](LockDescription &d) { d.setUser(""); }},
        {"setReason empty", [](LockDescription &d) { d.setReason(""); }},
        {"setDate 0", [](LockDescription &d) { d.setDate(Date(0)); }},
        {"setCount 0", [](LockDescription &d) { d.setCount(0); }},
    };
    const std::string cleared = encoded(LockDescription());
    for (const auto &[name, set] : setters) {
        // A new description for each setter, so that one case cannot hide or cause the failure of
        // another.
        LockDescription description;
        set(description);
        EXPECT_EQ(description.what(), 0) << name;
        // The encoding is compared too, since a setter could store its value without setting the
        // bit in what().
        EXPECT_EQ(encoded(description), cleared) << name;
    }
    // A new description: what 0, id 0, the nil OBID, types 0, pid -1, three empty texts, 0, 0.
    EXPECT_EQ(cleared, words({0, 0}) + obidWords(OBID::nil) + words({0, 0xFFFFFFFF, 0, 0, 0, 0, 0}));
}

TEST(LockDescriptionTest, TypesAddUpUntilOneIsSetAndEachFieldHasItsBit)
{
    LockDescription description;
    description.addType(readLock);
    description.addType(writeLock);
    // The types are bits: readLock 1 and writeLock 2 give 3. setType then replaces the sum with
    // cacheCacheLock, 4, where addType would have made 7.
    EXPECT_EQ(description.types(), 3);
    description.setType(cacheCacheLock);
    EXPECT_EQ(description.types(), 4);
    EXPECT_EQ(description.what(), LockDescription::typeField);

    LockDescription idOnly;
    idOnly.setId(9);
    // The id travels directly after what() but has bit 0x40, so the order of the bits is not that
    // of the fields on the wire.
    EXPECT_EQ(idOnly.what(), 0x40);

    LockDescription full;
    full.setId(7);
    full.setObject(lockedFile);
    full.setType(writeLock);
    full.setPid(12);
    full.setHost("h");
    full.setUser("ann");
    full.setReason("edit");
    full.setDate(Date(99));
    full.setCount(2);
    // Nine setters, nine bits: 0x1FF shows that no two fields share one.
    EXPECT_EQ(full.what(), 0x1FF);
    // Fixes the order on the wire: what, id, object, types, pid, host, user, reason, date, count.
    EXPECT_EQ(encoded(full), words({0x1FF, 7}) + obidWords(lockedFile) + words({2, 12}) + xdrString("h") +
                                 xdrString("ann") + xdrString("edit") + words({99, 2}));

    // clear must reset the values as well as the bits, or the encodings would differ.
    full.clear();
    EXPECT_EQ(encoded(full), encoded(LockDescription()));
}

TEST(LockDescriptionTest, AReadThatFailsMidwayKeepsTheDescription)
{
    // Only two fields are set, yet all of them travel; what() tells the reader which ones count.
    LockDescription sent;
    sent.setId(7);
    sent.setHost("h");
    const std::vector<unsigned char> bytes = wire::hex(encoded(sent));
    LockDescription read;
    EXPECT_EQ(decode(bytes, read), 0);
    EXPECT_EQ(read.id(), 7u);
    EXPECT_EQ(read.what(), sent.what());

    // Holds a value of its own, so that both a partial overwrite and a reset would be noticed.
    LockDescription kept;
    kept.setCount(3);
    // The last 8 bytes are the date and the count. The id 7 and the host can thus still be read
    // before the stream runs out, and none of that may reach the description.
    EXPECT_NE(decode(std::vector<unsigned char>(bytes.begin(), bytes.end() - 8), kept), 0);
    EXPECT_EQ(kept.what(), LockDescription::countField);
    EXPECT_EQ(kept.count(), 3);
}

TEST(LockSequenceTest, UnsignedSequencesTravelAsACountAndTheirElementsAcrossChunks)
{
    EXPECT_EQ(encoded(ORB_Sequence<std::uint32_t>()), words({0}));
    ORB_Sequence<std::uint32_t> several;  // a first chunk of 4, then one of 4, then one of 8
    // The second argument of elementAt lets the sequence grow to the index asked for, so asking
    // for index count() appends an element.
    for (std::uint32_t value = 1; value <= 9; ++value) several.elementAt(several.count(), 1) = value;
    EXPECT_EQ(encoded(several), words({9, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ORB_Sequence<std::uint32_t> back;
    EXPECT_EQ(decode(wire::hex(encoded(several)), back), 0);
    ASSERT_EQ(back.count(), 9);
    // Index 8 lies in the third chunk, after the 4 and 4 elements of the first two.
    EXPECT_EQ(back.elementAt(8), 9u);
}

// The rules are pasted between the brackets of a JSON array, so they must be empty or a list of
// complete objects. The table starts with one lock, id 7, which the reply tests look up by its id
// and by its user "ann".
std::string lockScenario(const std::string &rules = "")
{
    return R"({"implementations": [{"id": 6553601, "name": "lockserver", "protocol": "udp", "policy": 0,
  "host": "127.0.0.1"}], "rules": [)" +
           rules + R"(], "locks": {"table": [{"id": 7, "object": {"class": "File", "serial": 5,
  "host": 2130706433, "impl": 196609}, "types": 2, "pid": 12, "host": "h", "user": "ann", "reason": "edit"}]}})";
}

struct LockManagerTest : ::testing::Test {
    // The fixture is declared before the manager, so the peer is there before the manager gets its
    // identifier, and it outlives the manager.
    LockManagerTest() : fixture(lockScenario()) { manager = LockManager(lockManagerId()); }

    // Gives the newest request of one method, so requests of other methods in between do not
    // matter. With none logged it returns an empty request, as back() may not be called on an
    // empty list.
    LoggedRequest last(int method) const
    {
        const std::vector<LoggedRequest> sent = fixture.peer.requestsTo("LockManager", method);
        return sent.empty() ? LoggedRequest{} : sent.back();
    }

    PeerFixture fixture;
    LockManager manager;
};

TEST_F(LockManagerTest, EachOperationSendsItsIndexAndItsArgumentsInOrder)
{
    ORB_Sequence<std::uint32_t> two;
    two.elementAt(0, 1) = 7;
    two.elementAt(1, 1) = 8;
    ORB_Sequence<OBID> objects;
    objects.elementAt(0, 1) = lockedFile;
    LockDescription query;
    query.setUser("ann");
    // A sequence travels as its count and then its elements: 2, then 7 and 8.
    const std::string seq = words({2, 7, 8});
    // The pid goes before the host in every operation that sends both.
    const std::string hostAndPid = words({12}) + xdrString("h");
    struct Case {
        int method;
        std::function<void(LockManager &)> call;
        std::string arguments;
    };
    // An operation on one lock and the same on several have separate indexes, such as 3 and 4 for
    // unlock. The casts to std::uint32_t give the literal 7 the exact type of a lock id and so
    // select the overload. Lambdas that use the sequences or the query capture them by reference;
    // these locals outlive the loop.
    const std::vector<Case> cases = {
        {1, [](LockManager &m) { m->lock(lockedFile, writeLock, 12, "h", "ann", "why"); },
         obidWords(lockedFile) + words({2, 12}) + xdrString("h") + xdrString("ann") + xdrString("why")},
        {2, [&](LockManager &m) { m->lock(objects, readLock, 12, "h", "ann", ""); },
         words({1}) + obidWords(lockedFile) + words({1, 12}) + xdrString("h") + xdrString("ann") + xdrString("")},
        {3, [](LockManager &m) { m->unlock(std::uint32_t(7)); }, words({7})},
        {4, [&](LockManager &m) { m->unlock(two); }, seq},
        {5, [](LockManager &m) { m->unlock(lockedFile, 12, "h"); }, obidWords(lockedFile) + hostAndPid},
        {6, [&](LockManager &m) { m->unlock(objects, 12, "h"); }, words({1}) + obidWords(lockedFile) + hostAndPid},
        {7, [](LockManager &m) { m->upgrade(std::uint32_t(7), "r"); }, words({7}) + xdrString("r")},
        {8, [&](LockManager &m) { m->upgrade(two, "r"); }, seq + xdrString("r")},
        {9, [](LockManager &m) { m->removeLocksFor(12, "h"); }, hostAndPid},
        {10, [](LockManager &m) { m->registerLockClient(12, "h", lockedFile); }, hostAndPid + obidWords(lockedFile)},
        {11, [](LockManager &m) { m->findLockClient(12, "h"); }, hostAndPid},
        {12, [&](LockManager &m) { m->findLocks(query); }, encoded(query)},
        {13, [&](LockManager &m) { m->setLock(query); }, encoded(query)},
        {14, [&](LockManager &m) { m->removeLocks(query); }, encoded(query)},
        {16, [&](LockManager &m) { m->matchesLock(7, query); }, words({7}) + encoded(query)},
        {17, [](LockManager &m) { m->createCacheLock(lockedFile, 3); }, obidWords(lockedFile) + words({3})},
        {18, [&](LockManager &m) { m->createCacheLocks(objects, 3); }, words({1}) + obidWords(lockedFile) + words({3})},
        {19, [&](LockManager &m) { m->update(two, 12, "h"); }, seq + hostAndPid},
        {21, [&](LockManager &m) { m->commit(two); }, seq},
        {22, [&](LockManager &m) { m->refresh(two); }, seq},
        {23, [&](LockManager &m) { m->rollback(two); }, seq},
        {24, [&](LockManager &m) { m->releaseLocks(two); }, seq},
        {25, [](LockManager &m) { m->update(std::uint32_t(7), 12, "h"); }, words({7}) + hostAndPid},
        {26, [](LockManager &m) { m->commit(std::uint32_t(7)); }, words({7})},
        {27, [](LockManager &m) { m->refresh(std::uint32_t(7)); }, words({7})},
        {28, [](LockManager &m) { m->rollback(std::uint32_t(7)); }, words({7})},
        {29, [](LockManager &m) { m->shutdown(); }, ""},
    };
    // The calls are really sent and answered, and their results are ignored here; only the logged
    // arguments count.
    for (const Case &c : cases) {
        c.call(manager);
        EXPECT_EQ(last(c.method).field("args"), c.arguments) << "method " << c.method;
    }
    EXPECT_TRUE(wire::raisedNumbers().empty());
    // The server's own shutdown through a handle of the base goes to this interface too.
    BrokerImplemServer(ORB_object(manager))->shutdown();
    // One request came from the last row of the table, the second from the call through the base
    // handle.
    EXPECT_EQ(fixture.peer.requestsTo("LockManager", 29).size(), 2u);
}

TEST_F(LockManagerTest, RepliesFillTheCallersValuesAfterTheResult)
{
    LockDescription described;
    EXPECT_EQ(manager->describeLock(7, described), 0);
    EXPECT_EQ(described.id(), 7u);
    EXPECT_EQ(described.user(), "ann");
    EXPECT_EQ(described.object(), lockedFile);
    // Masked to the two bits of interest, because the server may fill in other fields as well.
    EXPECT_EQ(described.what() & (LockDescription::idField | LockDescription::userField),
              LockDescription::idField | LockDescription::userField);
    // For an unknown id the server does reply, and its empty description replaces that of lock 7
    // read just before. Without a reply the caller's value stays, as the silent server's test
    // shows.
    EXPECT_EQ(manager->describeLock(99, described), -1);
    EXPECT_EQ(described.what(), 0);

    ORB_Sequence<std::uint32_t> given, locked;
    given.elementAt(0, 1) = 7;
    given.elementAt(1, 1) = 100;
    // This overload takes a second sequence, which is filled from the reply after the result has
    // been read.
    EXPECT_EQ(manager->update(given, 12, "h", locked), updateOk);
    ASSERT_EQ(locked.count(), 2);
    EXPECT_EQ(locked.elementAt(1), 100u);

    // With only the user set, the query matches lock 7 of the scenario's table, whose user is
    // "ann".
    LockDescription query;
    query.setUser("ann");
    const ORB_Sequence<std::uint32_t> found = manager->findLocks(query);
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found.elementAt(0), 7u);
    EXPECT_EQ(manager->setLock(query), 100u);
    EXPECT_EQ(manager->removeLocks(query), 2);
    EXPECT_TRUE(wire::raisedNumbers().empty());
}

TEST(LockManagerSilentTest, ASilentServerLeavesThePresetsAndRaises)
{
    // The rule names no method, so it holds for every operation of the interface.
    PeerFixture fixture(lockScenario(R"({"iface": "LockManager", "answer": {"silent": true}})"));
    // Set before the first call, so that each of the five waits is bounded by this value.
    testing::setVariable("Q5_orb_timeout", "600");  // each call waits out its time-out
    LockManager manager(lockManagerId());
    ORB_Sequence<std::uint32_t> some, locked;
    some.elementAt(0, 1) = 7;
    LockDescription described;
    described.setCount(3);
    // Each stub returns its own preset for failure: -1 for a status, 0 for a lock id, an empty
    // sequence for a search, and updateError for an update. Callers can tell these from the
    // results of the successful calls tested above.
    EXPECT_EQ(manager->unlock(std::uint32_t(7)), -1);
    EXPECT_EQ(manager->setLock(described), 0u);
    EXPECT_EQ(manager->findLocks(described).count(), 0);
    EXPECT_EQ(manager->update(some, 1, "h", locked), updateError);
    EXPECT_EQ(manager->describeLock(7, described), -1);
    // No reply was read, so the count set before the call is still there.
    EXPECT_EQ(described.count(), 3);
    EXPECT_FALSE(wire::raisedNumbers().empty());
}

}  // namespace
}  // namespace pim
