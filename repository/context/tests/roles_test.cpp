// Roles: the text form of the settings, the records of role changes, the roles configured for
// a corporate applied when the process's context enters it, the refresh from the repository,
// and the records sent again when the broker moves the client to another server.

#include "repository/context/clientcontext.h"
#include "repository/context/rolerecords.h"
#include "repository/context/roletable.h"

#include "foundation/stopwatch.h"
#include "orb/transport/tcp_serverconnection.h"
#include "repository/context/tests/contextfixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pim {
namespace {

using testing::settingValue;
using testing::setVariable;
using testing::xdrString;
using wire::raisedNumbers;

// Flattens a table into plain pairs that the test framework can compare and print. The table's
// order is kept, so an equality check on the result also checks the order of the roles.
std::vector<std::pair<std::string, bool>> entriesOf(const RoleTable &table)
{
    std::vector<std::pair<std::string, bool>> entries;
    for (const RoleTable::Entry &entry : table.entries())
        entries.emplace_back(std::string(entry.name.view()), entry.active);
    return entries;
}

TEST(RoleTableTest, TextsGiveRolesAndTheRolesGiveTheTextBack)
{
    using Entries = std::vector<std::pair<std::string, bool>>;
    struct Case {
        const char *text;
        Entries entries;
    };
    // Only the first exclamation mark is a sign: "!!odd" is the inactive role "!odd". A separator
    // at the end still opens an entry, so "a:" gives a second, active role with an empty name,
    // while the empty text gives no entry. A role named twice keeps one entry with the later
    // state, so "x:!x" is just an inactive x.
    const Case cases[] = {
        {"", {}},
        {"admin:!guest", {{"admin", true}, {"guest", false}}},
        {"a:", {{"a", true}, {"", true}}},
        {"!", {{"", false}}},
        {"x:!x", {{"x", false}}},
        {"!!odd:{q}", {{"!odd", false}, {"{q}", true}}},
    };
    for (const Case &c : cases) {
        const RoleTable table = RoleTable::parse(String(c.text));
        EXPECT_EQ(entriesOf(table), c.entries) << c.text;
        // The second round compares entries, not texts, because a text with a repeated role
        // shrinks when parsed: "x:!x" holds one entry and need not come back letter for letter.
        EXPECT_EQ(entriesOf(RoleTable::parse(table.text())), c.entries) << c.text;
    }
    EXPECT_EQ(RoleTable::parse(String("admin:!guest")).text(), String("admin:!guest"));
}

TEST(RoleRecordsTest, AChangeCancelsTheOppositeOneOfTheSameRoleAtTheSameLevel)
{
    const SecurityLevel corporate(OBID::generate("Corporate", 196609, 0));
    const SecurityLevel project(OBID::generate("Project", 196609, 0));
    RoleRecords records;
    records.record(corporate, String("admin"), true);
    // The same change is recorded twice on purpose. The single opposite change further down then
    // has to clear it, which shows that a repeat does not count as a second record.
    records.record(corporate, String("admin"), true);
    records.record(project, String("admin"), false);
    EXPECT_TRUE(records.holds(corporate, String("admin"), true));
    EXPECT_TRUE(records.holds(project, String("admin"), false));
    records.record(corporate, String("admin"), false);
    EXPECT_FALSE(records.holds(corporate, String("admin"), true));
    // The opposite change erases the earlier record and leaves none of its own. The project's
    // record of the same role name is untouched, since the level is part of what identifies a
    // record.
    EXPECT_FALSE(records.holds(corporate, String("admin"), false));
    EXPECT_TRUE(records.holds(project, String("admin"), false));
}

// The process's context, made afresh for each test: it starts where "Q5_levelpath_ids" (empty)
// puts it, at no level.
struct ProcessContextTest : testing::ContextFixture {
    // The extra text is a run of JSON members without enclosing braces, handed on to the fixture.
    // The start position has to be set here, before a test body first asks for the process's
    // context.
    explicit ProcessContextTest(const std::string &more = "") : ContextFixture("", more)
    {
        setVariable("Q5_levelpath_ids", "");
    }
    // Deleting the context leaves the next test with no existing one, as the test of the first
    // role change requires. This body runs before the base fixture is destroyed, so the context
    // goes while the fixture is still there; deleting null is harmless when no test made one.
    ~ProcessContextTest() override { delete ClientContext::existing(); }

    static std::vector<std::string> argumentsOf(const std::vector<testing::LoggedRequest> &requests)
    {
        std::vector<std::string> arguments;
        for (const testing::LoggedRequest &request : requests) arguments.push_back(request.field("args"));
        return arguments;
    }
};

TEST_F(ProcessContextTest, ConfiguredRolesAreTakenOnceTheCorporateIsEnteredAndRecorded)
{
    // One entry of each sort: a role to activate, one to deactivate, and the user's own name.
    setVariable("Q5_corproles__ACME", "admin:!guest:ann");
    ClientContext *context = ClientContext::global();
    EXPECT_TRUE(raisedNumbers().empty());
    ASSERT_EQ(context->setLevelPath(String("/ACME")), 0);
    EXPECT_TRUE(raisedNumbers().empty());
    // Each entry asks who the user is; the user's own name is no role to take.
    EXPECT_EQ(calls(), (std::vector<std::string>{"name service", "Corporate.9", "SecurityLevel.8", "Corporate.9",
                                                 "SecurityLevel.9", "Corporate.9", "Corporate.21"}));
    // The two kinds of change travel as different methods, 8 for the active role and 9 for the one
    // marked with an exclamation mark. Comparing whole lists also proves that "ann" was sent
    // through neither.
    EXPECT_EQ(argumentsOf(requestsTo("SecurityLevel", 8)), std::vector<std::string>{xdrString("admin")});
    EXPECT_EQ(argumentsOf(requestsTo("SecurityLevel", 9)), std::vector<std::string>{xdrString("guest")});
    const SecurityLevel corporate(context->currentCorporate());
    EXPECT_TRUE(context->roleRecords().holds(corporate, String("admin"), true));
    EXPECT_TRUE(context->roleRecords().holds(corporate, String("guest"), false));
    // Entering the corporate sends the changes but leaves the setting as configured. Only the
    // refresh below rewrites it from the repository's answer, which turns "ann" into "!ann".
    EXPECT_EQ(settingValue("Q5_corproles__ACME"), "admin:!guest:ann");
    // The repository's answer: admin is effective now, guest and ann are not.
    ASSERT_EQ(context->refreshRoles(), 0);
    EXPECT_EQ(context->corporateRoles().text(), String("admin:!guest:!ann"));
    EXPECT_EQ(settingValue("Q5_corproles__ACME"), "admin:!guest:!ann");
    // Entering the project applies its roles: none are configured, so nothing is sent.
    const std::size_t sent = requestsTo("SecurityLevel", 8).size();
    ASSERT_EQ(context->downLevel(String("billing")), 0);
    EXPECT_EQ(requestsTo("SecurityLevel", 8).size(), sent);
    EXPECT_EQ(settingValue("Q5_projroles__billing"), "");
}

TEST_F(ProcessContextTest, ARoleChangeBeforeAnyScriptAskedMakesTheProcessContext)
{
    // Guards the premise: with a context left over from another test, the next call would merely
    // return it and the test would prove nothing.
    ASSERT_EQ(ClientContext::existing(), nullptr);
    const SecurityLevel level(OBID::generate("Corporate", 196609, 0));
    LevelContext *made = LevelContext::global();
    ASSERT_NE(made, nullptr);
    // The context made through the base class is the same object that the client class reports as
    // existing, so records made through either pointer meet in one place.
    EXPECT_EQ(made, ClientContext::existing());
    ASSERT_EQ(made->roleActivated(level, String("admin")), 0);
    EXPECT_TRUE(ClientContext::existing()->roleRecords().holds(level, String("admin"), true));
    ASSERT_EQ(made->roleDeactivated(level, String("admin")), 0);
    EXPECT_FALSE(ClientContext::existing()->roleRecords().holds(level, String("admin"), true));
    EXPECT_FALSE(ClientContext::existing()->roleRecords().holds(level, String("admin"), false));
}

// Kept outside the fixture because the clock below is a plain function and has no object to read
// the time from.
long clockMilliseconds = 0;
StopWatch::Reading testClock()
{
    // Splits milliseconds into whole seconds and the rest in microseconds: 1234 gives 1 and
    // 234000.
    return {clockMilliseconds / 1000, clockMilliseconds % 1000 * 1000};
}

struct ServerSwitchTest : ProcessContextTest {
    ServerSwitchTest() : ProcessContextTest(R"("probeAnswers": [1], "serverCount": 2, "knownAt": [1])")
    {
        // The variable outlives each test, so it is set back to zero before the clock that reads
        // it is installed.
        clockMilliseconds = 0;
        tcp_ServerConnection::setProbeClock(testClock);
    }
    // The probe clock is shared by the whole process; left in place, it would give later tests a
    // time that stands still.
    ~ServerSwitchTest() override { tcp_ServerConnection::setProbeClock(StopWatch::systemClock); }
};

TEST_F(ServerSwitchTest, TheNewServerGetsEachRecordedRoleChangeOnceWithinTheRequest)
{
    setVariable("Q5_corproles__ACME", "admin:!guest");
    ClientContext *context = ClientContext::global();
    ASSERT_EQ(context->setLevelPath(String("/ACME")), 0);
    // Marks the end of the traffic for entering the corporate, so that the loop below sees only
    // what the next call causes.
    const std::size_t before = fixture.peer.requests().size();
    clockMilliseconds = 10000;  // the next call probes, and the peer moves the client
    ASSERT_EQ(context->downLevel(String("billing")), 0);
    std::vector<std::string> after;
    const std::vector<testing::LoggedRequest> requests = fixture.peer.requests();
    for (std::size_t i = before; i < requests.size(); ++i) {
        const testing::LoggedRequest &request = requests[i];
        // Each request kept becomes interface, method and connection, for example
        // "SecurityLevel.8@" followed by the connection. The same method sent to the old and the
        // new server can then be told apart.
        if (request.number("kind") == 1 && request.number("method") != 0)
            after.push_back(request.iface() + "." + std::to_string(request.number("method")) + "@" +
                            request.field("connection"));
    }
    // The last request is taken to have gone to the new server, and its connection is used to pick
    // out the others. The test for an empty list comes first because reading the last element of
    // an empty vector is undefined.
    const std::string second = "@" + std::string(after.empty() ? "" : after.back().substr(after.back().find('@') + 1));
    EXPECT_EQ(std::count(after.begin(), after.end(), "SecurityLevel.8" + second), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), "SecurityLevel.9" + second), 1);
    // Replayed after the old server let the client go, before the request that moved it.
    const auto disconnect = std::find_if(after.begin(), after.end(), [](const std::string &call) {
        return call.rfind("BrokerImplemServer.11", 0) == 0;
    });
    const auto activation = std::find(after.begin(), after.end(), "SecurityLevel.8" + second);
    const auto moved = std::find(after.begin(), after.end(), "Corporate.14" + second);
    ASSERT_NE(moved, after.end()) << ::testing::PrintToString(after);
    // Iterators into one vector compare by position. A call that was not found sits at the end, so
    // a missing disconnect or activation also makes this fail.
    EXPECT_TRUE(disconnect < activation && activation < moved) << ::testing::PrintToString(after);
    // Over the whole test the activation is sent twice: once on entering the corporate and once
    // when replayed to the second server.
    EXPECT_EQ(argumentsOf(requestsTo("SecurityLevel", 8)),
              (std::vector<std::string>{xdrString("admin"), xdrString("admin")}));
    EXPECT_TRUE(raisedNumbers().empty());
}

}  // namespace
}  // namespace pim
