// The links between versions as the test peer's repository serves them, read through the
// client classes: the base of each version (by default the one before), merged versions, a
// generated bushy tree, and the faulty links a version tree must survive (a version based on
// itself, on an object the repository lacks, two versions based on each other).

#include "repository/interfaces.h"

#include "orb/tests/peerfixture.h"
#include "repository/model/cachedstate.h"
#include "repository/model/tests/peersamples.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace pim {
namespace {

using testing::PeerFixture;

const char *const linkedSystems = R"(,
  "repository": {"implementation": 196609, "corporate": {"name": "ACME", "projects": [{"name": "p",
    "phases": [{"name": "analysis", "type": "analysis", "versions": [], "systems": [
      {"name": "linked", "type": "subsystem", "versions": [
        {"number": "1"}, {"number": "1.1"}, {"number": "1.2", "base": "1"},
        {"number": "2", "base": "1.1", "merged": ["1.2", "4.4", "1"]},
        {"number": "5", "base": "5"}, {"number": "6", "base": "9.9"},
        {"number": "7", "base": "8"}, {"number": "8", "base": "7"}, {"number": "9", "base": null}]},
      {"name": "generated", "type": "subsystem", "versions": [{"generate": 13, "fanout": 3}]}]}]}]}}
})";

std::string numberOf(const Version &version)
{
    std::string number = version->versionNumber().text().text();
    if (ExceptionHandler::current()->count() == 0) return number;
    ExceptionHandler::current()->clear();
    return "unreadable";
}

// "number<base[merged,...]" per version, blank-separated.
std::string linksOf(const System &system)
{
    std::string links;
    ORB_Sequence<SystemVersion> versions = system->systemVersionList()->systemVersions();
    for (int index = 0; index < versions.count(); ++index) {
        const SystemVersion &version = versions.elementAt(index);
        links += (links.empty() ? "" : " ") + numberOf(version);
        Version base = version->baseVersion();
        if (!base.isNull()) links += "<" + numberOf(base);
        ORB_Sequence<Version> merged = version->mergedVersions();
        for (int one = 0; one < merged.count(); ++one)
            links += (one == 0 ? "[" : ",") + numberOf(merged.elementAt(one)) + (one + 1 == merged.count() ? "]" : "");
    }
    return links;
}

TEST(VersionLinks, BasesMergesGeneratedTreesAndFaultyLinksAsServed)
{
    PeerFixture fixture(std::string("{") + testing::samples::implementations + linkedSystems);
    {
        Corporate corporate(OBID(1, 0x7F000001, 0, "Corporate", 196609, 0));
        Phase phase = corporate->projectList()->projects().elementAt(0)->phaseList()->phases().elementAt(0);
        ORB_Sequence<System> systems = phase->systemList()->systems();
        ASSERT_EQ(systems.count(), 2);
        EXPECT_EQ(linksOf(systems.elementAt(0)), "1 1.1<1 1.2<1 2<1.1[1.2,1] 5<5 6<unreadable 7<8 8<7 9");
        EXPECT_EQ(linksOf(systems.elementAt(1)),
                  "1 1.1<1 1.2<1 1.3<1 1.1.1<1.1 1.1.2<1.1 1.1.3<1.1 1.2.1<1.2 1.2.2<1.2 1.2.3<1.2 1.3.1<1.3 "
                  "1.3.2<1.3 1.3.3<1.3");
    }
    // The cycles of handles the cached states hold go while the broker is there.
    releaseCachedStates();
    // Each object is fetched once, however often its versions are named.
    std::map<std::string, int> loads;
    for (const testing::LoggedRequest &request : fixture.peer.requests())
        if (request.number("kind") == 1 && request.number("method") == 0) ++loads[request.field("targetSerial")];
    EXPECT_GT(loads.size(), 30u);
    for (const auto &[serial, count] : loads) EXPECT_EQ(count, 1) << serial;
}

}  // namespace
}  // namespace pim
