// Calls of the organisation's interfaces against the test peer, which reads the requests with
// XDR code of its own: one sample method of every interface, with the argument bytes the peer
// logged and the reply decoded; required and optional null handles; a silent peer.

#include "repository/interfaces.h"

#include "orb/tests/peerfixture.h"
#include "repository/model/cachedstate.h"
#include "repository/model/tests/peersamples.h"
#include "repository/model/tests/statebytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pim {
namespace {

using namespace testing::samples;
using testing::Ident;
using testing::LoggedRequest;
using testing::PeerFixture;
using testing::StateBytes;
using wire::raisedNumbers;

// Builds the table that scenario() turns into the peer's answers and checkSamples() then runs in
// order. Nothing is called here: each row keeps its call as a lambda, run only once the peer is
// up. An interface and method pair may appear only once, because checkSamples() expects exactly
// one logged request for it. Rows with method 0 are answered with a packed state: the getter they
// call sends no arguments and its value is picked out of the loaded state.
std::vector<Sample> modelSamples()
{
    // Identifiers shared between rows, so the same one can be an argument in one sample and a
    // reply in another: Version 902 is what MergeLink.from() returns and what MergeLinkList.find()
    // sends. Their serials start at 900, clear of the serials 1 to 54 of the objects called. The
    // lambdas that use them must capture by value, since they run after this function has
    // returned.
    const Ident user = ident("User", 900), role = ident("Role", 901), version = ident("Version", 902);
    const Ident phaseVersion = ident("PhaseVersion", 903), config = ident("Config", 904), item = ident("Item", 905);
    const Ident level = ident("SecurityLevel", 906), file = ident("File", 907), fileVersion = ident("FileVersion", 908);
    const Ident group = ident("CorporateGroup", 909), groupVersion = ident("CorporateGroupVersion", 910);
    const Ident configVersion = ident("ConfigVersion", 911);
    // The chained StateBytes calls return a reference to the temporary, so std::move is what lets
    // a row take over the bytes instead of copying them. A sequence reply is a count followed by
    // that many references, each with its noState() mark: Role.users() gets 2 and two users. An
    // empty sequence is the count alone, which is why intResult(0) decodes as "[]" for
    // Versionable.
    std::vector<Sample> all = {
        {"RepositoryObject", 1, [] { return describe(handleOf<RepositoryObject>("RepositoryObject", 1)->lockForWrite("edit it")); },
         std::move(StateBytes().text("edit it")), intResult(3), "3"},
        {"PropertyObject", 6, [] { return describe(handleOf<PropertyObject>("PropertyObject", 2)->setProperty("colour", "red")); },
         std::move(StateBytes().text("colour").text("red")), intResult(1), "1"},
        {"PropertyValue", 2, [] { return describe(handleOf<PropertyValue>("PropertyValue", 3)->change("blue")); },
         std::move(StateBytes().text("blue")), intResult(0), "0"},
        {"PropertyItemRef", 1, [] { return describe(handleOf<PropertyItemRef>("PropertyItemRef", 4)->qualItem()); },
         StateBytes(), refResult(ident("Item", 40)), "Item 40"},
        {"Controlled", 5,
         [] {
             // The masks are combined on the client and travel as three separate words. readAction
             // is 8, as the RoleRight row shows by sending it alone, so 24 is 8 | 16 with
             // modifyAction adding the 16; destroyAction is 4 and the last mask is 0. The expected
             // bytes are literals, so changing an action's value fails this row.
             return describe(handleOf<Controlled>("Controlled", 5)->modifyPermission(
                 "designer", Controlled::readAction | Controlled::modifyAction, Controlled::destroyAction, 0));
         },
         std::move(StateBytes().text("designer").word(24).word(4).word(0)), intResult(1), "1"},
        {"ControlledClass", 0, [] { return std::string(handleOf<ControlledClass>("ControlledClass", 6)->classId().text()); },
         StateBytes(), packedResult([](StateBytes &s) { s.section("ControlledClass").text("C42").text("classes"); }),
         "C42"},
        {"ControlledObject", 1, [] { return describe(handleOf<ControlledObject>("ControlledObject", 7)->controlledClass()); },
         StateBytes(), refResult(ident("ControlledClass", 70)), "ControlledClass 70"},
        {"ControlledList", 3, [] { return describe(handleOf<ControlledList>("ControlledList", 8)->findNewChildRight("r")); },
         std::move(StateBytes().text("r")), nilResult(), "null"},
        {"Role", 1, [=] { return describe(handleOf<Role>("Role", 9)->users(SecurityLevel(idOf(level)))); },
         std::move(StateBytes().ref(level)), std::move(StateBytes().integer(2).ref(user).noState().ref(ident("User", 91)).noState()),
         "[User 900, User 91]"},
        {"RoleRight", 1,
         [] { return describe(handleOf<RoleRight>("RoleRight", 10)->access(Controlled::readAction)); },
         std::move(StateBytes().integer(8)), intResult(RoleRight::allowed), "2"},
        {"LinkObject", 1,
         [] { return describe(handleOf<LinkObject>("LinkObject", 11)->status(LinkObject::dynamicFrozen)); },
         std::move(StateBytes().integer(2)), intResult(0), "0"},
        {"LinkList", 0, [] { return describe(handleOf<LinkList>("LinkList", 12)->hasNewChildRights()); }, StateBytes(),
         packedResult([](StateBytes &s) { s.section("ControlledList").integer(1).ref({}).refs({}).section("LinkList"); }),
         "1"},
        {"MergeLink", 1, [] { return describe(handleOf<MergeLink>("MergeLink", 13)->from()); }, StateBytes(),
         refResult(version), "Version 902"},
        {"MergeLinkList", 3, [=] { return describe(handleOf<MergeLinkList>("MergeLinkList", 14)->find(Version(idOf(version)))); },
         std::move(StateBytes().ref(version)), refResult(ident("MergeLink", 140)), "MergeLink 140"},
        {"Corporate", 16, [] { return describe(handleOf<Corporate>("Corporate", 15)->findModel("design", "uml")); },
         std::move(StateBytes().text("design").text("uml")), refResult(ident("Model", 150)), "Model 150"},
        {"CorporateGroup", 2,
         [=] {
             // A handle passed as an argument goes out as its bare identifier, hence ref() alone
             // in the expected bytes. Handles in replies differ: refResult() adds noState() after
             // the identifier.
             return describe(handleOf<CorporateGroup>("CorporateGroup", 16)->removeVersion(CorporateGroupVersion(idOf(groupVersion))));
         },
         std::move(StateBytes().ref(groupVersion)), intResult(0), "0"},
        {"CorporateGroupVersion", 3, [] { return describe(handleOf<CorporateGroupVersion>("CorporateGroupVersion", 17)->isOperable()); },
         StateBytes(), intResult(1), "1"},
        {"CustomLevel", 2,
         [] { return describe(handleOf<CustomLevel>("CustomLevel", 18)->findCustomFile("copyspecs", "text")); },
         std::move(StateBytes().text("copyspecs").text("text")), refResult(ident("CustomFile", 180)), "CustomFile 180"},
        {"CustomLevelVersion", 9,
         [] {
             // Null in both directions: the default ConfigVersion is sent as the nil identifier,
             // ref({}), and the nil reply comes back as a null handle, which describe() prints as
             // "null".
             return describe(handleOf<CustomLevelVersion>("CustomLevelVersion", 19)->searchCustomFileVersion("copyspecs", "text",
                                                                                                          ConfigVersion()));
         },
         std::move(StateBytes().text("copyspecs").text("text").ref({})), nilResult(), "null"},
        {"Config", 1, [] { return describe(handleOf<Config>("Config", 20)->configVersions()); }, StateBytes(),
         std::move(StateBytes().integer(1).ref(configVersion).noState()), "[ConfigVersion 911]"},
        {"ConfigList", 1, [] { return describe(handleOf<ConfigList>("ConfigList", 21)->find("main")); },
         std::move(StateBytes().text("main")), refResult(config), "Config 904"},
        {"ConfigVersion", 18,
         [=] {
             // The enumerator travels as a plain integer after the reference; fixed is 1.
             return describe(handleOf<ConfigVersion>("ConfigVersion", 22)->selectStub(PhaseVersion(idOf(phaseVersion)), LinkObject::fixed));
         },
         std::move(StateBytes().ref(phaseVersion).integer(1)), intResult(0), "0"},
        {"ConfigVersionList", 1,
         [] {
             // A version number is sent as its text, not as separate numeric parts, so the
             // expected argument is text("1.2").
             VersionNumber number;
             number.set("1.2");
             return describe(handleOf<ConfigVersionList>("ConfigVersionList", 23)->find(number));
         },
         std::move(StateBytes().text("1.2")), refResult(configVersion), "ConfigVersion 911"},
        {"ConfigPhaseLink", 0, [] { return describe(handleOf<ConfigPhaseLink>("ConfigPhaseLink", 24)->phaseVersion()); },
         StateBytes(),
         packedResult([=](StateBytes &s) {
             // The base section LinkObject must come before the link's own, and the references are
             // read by position. phaseVersion() has to yield the third one; taking the first by
             // mistake would give "ConfigVersion 911" and fail the comparison.
             s.section("LinkObject").integer(1).section("ConfigPhaseLink").ref(configVersion).ref({}).ref(phaseVersion).ref({});
         }),
         "PhaseVersion 903"},
        {"ConfigPhaseLinkList", 5, [] { return describe(handleOf<ConfigPhaseLinkList>("ConfigPhaseLinkList", 25)->find("p", "analysis")); },
         std::move(StateBytes().text("p").text("analysis")), nilResult(), "null"},
        {"Project", 16, [] { return describe(handleOf<Project>("Project", 26)->createPhaseBehind("p", "analysis", Phase())); },
         std::move(StateBytes().text("p").text("analysis").ref({})), refResult(ident("Phase", 260)), "Phase 260"},
        {"ProjectList", 1, [] { return describe(handleOf<ProjectList>("ProjectList", 27)->find("alpha")); },
         std::move(StateBytes().text("alpha")), refResult(ident("Project", 270)), "Project 270"},
        {"Phase", 8, [] { return describe(handleOf<Phase>("Phase", 28)->createSystem("billing", "module", "service", 1)); },
         std::move(StateBytes().text("billing").text("module").text("service").integer(1)), refResult(ident("System", 280)),
         "System 280"},
        {"PhaseList", 2, [] { return describe(handleOf<PhaseList>("PhaseList", 29)->first()); }, StateBytes(),
         refResult(ident("Phase", 290)), "Phase 290"},
        {"PhaseVersion", 7, [=] { return describe(handleOf<PhaseVersion>("PhaseVersion", 30)->next(ConfigVersion(idOf(configVersion)))); },
         std::move(StateBytes().ref(configVersion)), refResult(phaseVersion), "PhaseVersion 903"},
        {"PhaseVersionList", 1,
         [=] {
             // A number of a single part stays "2" on the wire, with nothing appended. The
             // configuration's reference goes before it, in the order of find()'s parameters.
             VersionNumber number;
             number.set("2");
             return describe(handleOf<PhaseVersionList>("PhaseVersionList", 31)->find(Config(idOf(config)), number));
         },
         std::move(StateBytes().ref(config).text("2")), refResult(phaseVersion), "PhaseVersion 903"},
        {"PhaseSystemLink", 0, [] { return describe(handleOf<PhaseSystemLink>("PhaseSystemLink", 32)->system()); }, StateBytes(),
         packedResult([](StateBytes &s) {
             // Only the second reference is set, so a getter reading any other slot would return
             // "null" instead of "System 320".
             s.section("LinkObject").integer(0).section("PhaseSystemLink").ref({}).ref(ident("System", 320)).ref({}).ref({});
         }),
         "System 320"},
        {"PhaseSystemLinkList", 5,
         [=] { return describe(handleOf<PhaseSystemLinkList>("PhaseSystemLinkList", 33)->find(Item(idOf(item)), "module")); },
         std::move(StateBytes().ref(item).text("module")), refResult(ident("PhaseSystemLink", 330)), "PhaseSystemLink 330"},
        {"Model", 6, [] { return std::string(handleOf<Model>("Model", 34)->repositoryDirectory().text()); }, StateBytes(),
         std::move(StateBytes().text("/srv/models/design")), "/srv/models/design"},
        {"ModelList", 1, [] { return describe(handleOf<ModelList>("ModelList", 35)->find("design", "uml")); },
         std::move(StateBytes().text("design").text("uml")), refResult(ident("Model", 350)), "Model 350"},
        {"Versionable", 1, [] { return describe(handleOf<Versionable>("Versionable", 36)->versions()); }, StateBytes(),
         intResult(0), "[]"},
        {"Version", 9, [=] { return describe(handleOf<Version>("Version", 37)->createMergeLink(Version(idOf(version)), "merged")); },
         std::move(StateBytes().ref(version).text("merged")), refResult(ident("MergeLink", 370)), "MergeLink 370"},
        {"VersionList", 1, [] { return describe(handleOf<VersionList>("VersionList", 38)->versions()); }, StateBytes(),
         std::move(StateBytes().integer(1).ref(version).noState()), "[Version 902]"},
        {"System", 8,
         [] { return describe(handleOf<System>("System", 39)->createFile("orders", "class", 2, "gdr", File::externalBinary)); },
         std::move(StateBytes().text("orders").text("class").integer(2).text("gdr").integer(4)), refResult(file), "File 907"},
        {"SystemList", 1, [] { return describe(handleOf<SystemList>("SystemList", 40)->find("billing", "service")); },
         std::move(StateBytes().text("billing").text("service")), nilResult(), "null"},
        {"SystemVersion", 64, [] { return describe(handleOf<SystemVersion>("SystemVersion", 41)->initialScope()); },
         StateBytes(), intResult(Item::scopeSystem), "3"},
        {"SystemVersionList", 1,
         [=] {
             // The trailing zero has to survive: the peer must log "1.0", not "1".
             VersionNumber number;
             number.set("1.0");
             return describe(handleOf<SystemVersionList>("SystemVersionList", 42)->find(Config(idOf(config)), number));
         },
         std::move(StateBytes().ref(config).text("1.0")), refResult(ident("SystemVersion", 420)), "SystemVersion 420"},
        {"SystemCorporateLink", 0,
         [] { return describe(handleOf<SystemCorporateLink>("SystemCorporateLink", 43)->corporateGroup()); }, StateBytes(),
         packedResult([=](StateBytes &s) { s.section("SystemCorporateLink").ref(group).ref({}).ref({}).ref({}).ref({}); }),
         "CorporateGroup 909"},
        {"SystemCorporateLinkList", 3,
         [=] {
             return describe(handleOf<SystemCorporateLinkList>("SystemCorporateLinkList", 44)->find(CorporateGroup(idOf(group))));
         },
         std::move(StateBytes().ref(group)), refResult(ident("SystemCorporateLink", 440)), "SystemCorporateLink 440"},
        {"SystemFileLink", 0, [] { return describe(handleOf<SystemFileLink>("SystemFileLink", 45)->fileVersion()); },
         StateBytes(),
         packedResult([=](StateBytes &s) {
             // The file and its version sit in neighbouring slots with serials 907 and 908, so a
             // getter that is off by one slot shows up as "File 907". The 2 in the base section is
             // the link status, the value the LinkObject row sends for dynamicFrozen.
             s.section("LinkObject").integer(2).section("SystemFileLink").ref(file).ref(fileVersion).ref({}).ref({}).ref({});
         }),
         "FileVersion 908"},
        {"SystemFileLinkList", 3, [=] { return describe(handleOf<SystemFileLinkList>("SystemFileLinkList", 46)->find(File(idOf(file)))); },
         std::move(StateBytes().ref(file)), refResult(ident("SystemFileLink", 460)), "SystemFileLink 460"},
        {"SystemFileReference", 3,
         [=] { return describe(handleOf<SystemFileReference>("SystemFileReference", 47)->makeFixed(FileVersion(idOf(fileVersion)))); },
         std::move(StateBytes().ref(fileVersion)), intResult(1), "1"},
        {"SystemFileReferenceList", 2,
         [] { return describe(handleOf<SystemFileReferenceList>("SystemFileReferenceList", 48)->find("spec", "gdr")); },
         std::move(StateBytes().text("spec").text("gdr")), refResult(ident("SystemFileReference", 480)),
         "SystemFileReference 480"},
        {"SystemGroupLink", 0, [] { return describe(handleOf<SystemGroupLink>("SystemGroupLink", 49)->status()); },
         StateBytes(),
         packedResult([](StateBytes &s) {
             // The status belongs to the base section LinkObject, so this row checks that a
             // derived link exposes what its base unpacked. The five references are nil because
             // the getter does not need them, but they still have to be there to complete the
             // section.
             s.section("LinkObject").integer(LinkObject::fixed).section("SystemGroupLink").ref({}).ref({}).ref({}).ref({}).ref({});
         }),
         "1"},
        {"SystemGroupLinkList", 4, [] { return describe(handleOf<SystemGroupLinkList>("SystemGroupLinkList", 50)->find("all")); },
         std::move(StateBytes().text("all")), nilResult(), "null"},
        {"User", 3, [=] { return describe(handleOf<User>("User", 51)->findRoleLink(SecurityLevel(idOf(level)), "designer")); },
         std::move(StateBytes().ref(level).text("designer")), refResult(ident("UserRoleLink", 510)), "UserRoleLink 510"},
        {"UserRoleLink", 2, [] { return describe(handleOf<UserRoleLink>("UserRoleLink", 52)->destroy()); }, StateBytes(),
         intResult(0), "0"},
        {"SecurityLevel", 5,
         [=] {
             // The arguments are written in parameter order: the name, the role's reference, then
             // alwaysOn as the integer 3.
             return describe(handleOf<SecurityLevel>("SecurityLevel", 53)->createUserRoleLink("ann", Role(idOf(role)),
                                                                                             UserRoleLink::alwaysOn));
         },
         std::move(StateBytes().text("ann").ref(role).integer(3)), refResult(ident("UserRoleLink", 530)), "UserRoleLink 530"},
        {"Corporate", 22,
         [] {
             // This method returns a bare identifier rather than a handle, so the reply is ref()
             // without noState(), and describe() cannot be used: the "Class serial" text is put
             // together by hand. It is the second row for Corporate, with a different method
             // number, so it adds a sample but no interface.
             const OBID factory = handleOf<Corporate>("Corporate", 54)->getSMFactoryId();
             return std::string(factory.className().text()) + " " + std::to_string(factory.serial());
         },
         StateBytes(), std::move(StateBytes().ref(ident("SMFactory", 540))), "SMFactory 540"},
    };
    return all;
}

// Common base of the tests, there to clean up the cached object states between them.
struct PeerTest : ::testing::Test {
    // Runs even when an assertion ends a test early. checkSamples() releases the states itself,
    // but only on its last line, which a failed ASSERT_EQ inside it skips; the other two tests do
    // not release them at all. By now the PeerFixture local to the test body is already gone.
    ~PeerTest() override { releaseCachedStates(); }
};

// The same table drives both sides: the peer answers from its results, and the calls are checked
// against its arguments and expected texts.
TEST_F(PeerTest, ASampleOfEveryInterfaceSendsItsArgumentsAndDecodesItsReply)
{
    const std::vector<Sample> cases = modelSamples();
    // The rules have to be given when the peer is created, so the table must exist before it, and
    // no sample may be called earlier than this.
    PeerFixture fixture(scenario(cases));
    // The count is of distinct interface names, not of rows: 54 rows with Corporate twice make 53.
    // Adding a row for a new interface means raising this number, while another method of a listed
    // interface leaves it unchanged.
    checkSamples(fixture, cases, 53);
}

// Contrasts two methods of one object: clientSecurityLevel() accepts a null handle and sends it,
// removeUser() rejects it on the client before anything is sent.
TEST_F(PeerTest, NullHandlesAreSentAsNilWhenOptionalAndRefusedByNameWhenRequired)
{
    // With no samples the extra text is the whole rule list; after samples it would need a leading
    // comma, since scenario() simply appends it. There is no rule for method 8, because
    // removeUser() must not reach the peer.
    PeerFixture fixture(scenario({}, R"({"iface": "Corporate", "method": 21, "answer": {"resultsBytes": ""}})"));
    const Corporate corporate = handleOf<Corporate>("Corporate", 1);
    // No result: empty result bytes are a success.
    corporate->clientSecurityLevel(SecurityLevel());
    // The method returns nothing, so the absence of raised exceptions is the only sign of success
    // on the client's side.
    EXPECT_TRUE(raisedNumbers().empty());
    const std::vector<LoggedRequest> levels = fixture.peer.requestsTo("Corporate", 21);
    // Stops the test here if the request is missing, as the next line indexes the first entry.
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].field("args"), StateBytes().ref({}).hexFields());

    // The failure value of an integer method is -1, which keeps it apart from 0, a valid result
    // elsewhere.
    EXPECT_EQ(corporate->removeUser(User()), -1);
    const std::vector<int> raised = raisedNumbers();
    // Must be an ASSERT: front() on an empty vector is undefined, and at(0) below needs an
    // exception as well.
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.front(), 120039);
    // Reads the exception's own text, which works because raisedNumbers() leaves the exceptions in
    // the handler. The message must name the offending parameter in quotes.
    EXPECT_NE(std::string(ExceptionHandler::current()->at(0).text().text()).find("'user'"), std::string::npos);
    // Shows that the refusal happened before sending: the peer logged no request for method 8.
    EXPECT_TRUE(fixture.peer.requestsTo("Corporate", 8).empty());
}

// Covers one method for each kind of result, since each has its own failure value: "." for this
// text, a null handle, an empty sequence and -1 for an integer.
TEST_F(PeerTest, ASilentPeerLeavesTheFailureValues)
{
    // The rule gives no method number, as the calls below go to several methods of Project and all
    // of them must stay unanswered.
    PeerFixture fixture(scenario({}, R"({"iface": "Project", "answer": {"silent": 1}})"));
    const Project project(OBID(1, 0x7F000001, 1000, "Project", datagrams, 0));
    EXPECT_STREQ(project->repositoryDirectory().text(), ".");
    // The "." alone could pass for a real directory; the raised exception is what tells the caller
    // that the call failed.
    EXPECT_FALSE(raisedNumbers().empty());
    // Drops the exceptions of the first call so that the following calls start with an empty
    // handler.
    ExceptionHandler::current()->clear();
    EXPECT_TRUE(project->createConfigVersion("main").isNull());
    EXPECT_EQ(project->configs().count(), 0);
    EXPECT_EQ(project->offline(), -1);
}

}  // namespace
}  // namespace pim
