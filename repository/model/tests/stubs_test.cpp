// The stubs and slots of the organisation's proxies: which interface and method a call goes
// to through which handle, what the stubs send and return, the slots answered without a
// request, and the failure values.

#include "repository/interfaces.h"

#include "orb/calls/objectcache.h"
#include "orb/calls/orb_core.h"
#include "orb/calls/packedobject.h"
#include "repository/model/tests/proxystates.h"
#include "repository/model/tests/repositoryfixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

using testing::Bytes;
using testing::StateBytes;
using wire::raisedNumbers;

// Calls proxies through their handles against a stub request queue and checks the logged calls,
// the argument bytes, the decoded results and the raised message numbers. A test makes handles
// from identifiers, queues an answer under an "Interface.index" key where it needs one, calls a
// method and compares the log with the expected keys. The log grows until services.sent is
// cleared, so a test that looks at one step clears it just before that step.
OBID idOf(const char *className, std::uint32_t serial, std::int32_t userData = 0)
{
    return testing::idOf({className, serial, userData});
}

class StubTest : public ::testing::Test, public testing::RepositoryFixture {
protected:
    // Entries have the form "Interface.index" in sending order, taken from services.sent.
    std::vector<std::string> calls() const { return services.calls(); }
};

// The handle type stays CustomLevelVersion while the class named in the identifier changes. The
// interface in the log must therefore come from the object: the same method is index 26 for a
// ConfigVersion and 20 for a Corporate.
TEST_F(StubTest, RedeclaredMethodsGoOutAsTheObjectsOwnInterfaceThroughABaseHandle)
{
    const struct {
        const char *className;
        std::string expected;
    } cases[] = {
        {"ConfigVersion", "ConfigVersion.26"}, {"Corporate", "Corporate.20"},         {"Project", "Project.19"},
        {"PhaseVersion", "PhaseVersion.29"},   {"SystemVersion", "SystemVersion.45"},
    };
    std::uint32_t serial = 1;
    for (const auto &one : cases) {
        SCOPED_TRACE(one.className);
        const CustomLevelVersion level(idOf(one.className, serial++));
        ASSERT_FALSE(level.isNull());
        // Cleared after the handle is made and tested, so that the log holds just what the call
        // below sends.
        services.sent.clear();
        level->createCustomFileVersion("copyspecs", "text");
        EXPECT_EQ(calls(), std::vector<std::string>{one.expected});
    }
    const CustomFileVersion file(idOf("CustomFileVersion", 90));
    const CustomLevelVersion corporate(idOf("Corporate", 1));
    services.sent.clear();
    corporate->derive(file);
    corporate->copy(file);
    const CustomLevelVersion configVersion(idOf("ConfigVersion", 2));
    configVersion->derive(file);
    configVersion->copy(file);
    configVersion->copyCustomFileVersions(corporate);
    // A Corporate leaves derive and copy to CustomLevelVersion (14 and 13), a ConfigVersion sends
    // its own (21 and 22). copyCustomFileVersions goes out under the base interface even for the
    // ConfigVersion.
    EXPECT_EQ(calls(), (std::vector<std::string>{"CustomLevelVersion.14", "CustomLevelVersion.13", "ConfigVersion.21",
                                                 "ConfigVersion.22", "CustomLevelVersion.12"}));
}

TEST_F(StubTest, FreezingThroughAVersionHandleRunsTheVersionsOwnSlot)
{
    const Version config(idOf("ConfigVersion", 1));
    const Version phase(idOf("PhaseVersion", 2));
    const Version system(idOf("SystemVersion", 3));
    const Version plain(idOf("Version", 4));
    for (const Version *version : {&config, &phase, &system, &plain}) (*version)->freeze("done");
    // This accounts for the last entry, Version.5: unlike its freeze, the phase version's unfreeze
    // goes out under the base interface.
    phase->unfreeze();
    // Each version's own freeze reads its status first (here no state: not working, so the
    // stub alone).
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"ConfigVersion.0", "ConfigVersion.6", "PhaseVersion.0", "PhaseVersion.9",
                                        "SystemVersion.0", "SystemVersion.13", "Version.4", "Version.5"}));
    // The string travels as it is.
    EXPECT_EQ(services.sent[1].arguments, wire::hex("00000004 646f6e65"));
}

TEST_F(StubTest, SlotsOfTheSecurityLevelsAndLinksCallTheirStubs)
{
    const SecurityLevel project(idOf("Project", 1));
    project->activate("designer");
    project->deactivate("designer");
    const UserRoleLink link(idOf("UserRoleLink", 2));
    link->use(UserRoleLink::alwaysOn);
    EXPECT_EQ(calls(), (std::vector<std::string>{"SecurityLevel.8", "SecurityLevel.9", "UserRoleLink.1"}));
    // The third request is the link's use; the enumerator travels as one word of value 3.
    EXPECT_EQ(services.sent[2].arguments, wire::hex("00000003"));
}

// A Role answers from the third part of its identifier, 7, without a request. Model and
// CorporateGroupVersion ask the server instead: 42 replaces the 7, and with no answer queued the
// result is the failure value -1, not the 7.
TEST_F(StubTest, OwnerIdIsTheUserDataWordUnlessTheServerKnowsBetter)
{
    const PropertyObject role(idOf("Role", 1, 7));
    EXPECT_EQ(role->ownerId(), 7);
    EXPECT_TRUE(services.sent.empty());
    // Still stale: reading the owner must not load the object.
    EXPECT_EQ(role.proxy()->storedState(), ORB_proxy::stale);

    services.answer("Model.7", [](MemRecStream &record) { record << std::int32_t(42); });
    const ControlledObject model(idOf("Model", 2, 7));
    EXPECT_EQ(model->ownerId(), 42);
    const PropertyObject groupVersion(idOf("CorporateGroupVersion", 3, 7));
    EXPECT_EQ(groupVersion->ownerId(), -1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Model.7", "CorporateGroupVersion.4"}));
}

TEST_F(StubTest, HandlesShareOneProxyAndTheFirstReadLoadsIt)
{
    // The answer to the load request, with one section per class from the base down;
    // PropertyObject has no fields, but its record is still written.
    services.answer("Role.0", [](MemRecStream &record) {
        StateBytes state;
        state.section("RepositoryObject").text("the designer").ref({});
        state.section("PropertyObject");
        state.section("Role").text("designer");
        PackedObject packed(ORB_streamBase::decode);
        wire::load(packed, state.bytes());
        record << packed;
    });
    // The table belongs to the broker, so the test compares with the count found here rather than
    // with zero.
    const int before = ORB_core::instance()->objectTable().count();
    {
        Role first(idOf("Role", 5));
        const Role second(idOf("Role", 5));
        EXPECT_EQ(first.proxy(), second.proxy());
        EXPECT_EQ(static_cast<ORB_proxy *>(first.proxy())->count(), 2);
        // Self-assignment must neither drop the shared proxy nor count it twice.
        first = first;
        EXPECT_EQ(static_cast<ORB_proxy *>(first.proxy())->count(), 2);
        EXPECT_STREQ(second->name().text(), "designer");
        EXPECT_STREQ(first->text().text(), "the designer");
        EXPECT_TRUE(first->corporate().isNull());
        // Three reads through two handles cost one load, since both see the same cached state.
        EXPECT_EQ(calls(), std::vector<std::string>{"Role.0"});
        // One handle lets go while the other still holds the proxy, so the table keeps its entry
        // until the block ends.
        first = Role();
        EXPECT_EQ(ORB_core::instance()->objectTable().count(), before + 1);
    }
    EXPECT_EQ(ORB_core::instance()->objectTable().count(), before);
    EXPECT_EQ(Role(OBID::nil).proxy(), nullptr);
}

TEST_F(StubTest, ACorporateCastsToItsOneControlledObjectPart)
{
    const Corporate corporate(idOf("Corporate", 1));
    const ORB_object object(corporate);
    auto *part = static_cast<ControlledObject_proxy *>(object.narrow(typeid(ControlledObject_proxy)));
    ASSERT_NE(part, nullptr);
    // Corporate reaches ControlledObject through both CustomLevel and SecurityLevel. Equal
    // addresses on both ways show that the two share one base part, so state read through either
    // is the same.
    EXPECT_EQ(part, static_cast<ControlledObject_proxy *>(static_cast<CustomLevel_proxy *>(corporate.proxy())));
    EXPECT_EQ(part, static_cast<ControlledObject_proxy *>(static_cast<SecurityLevel_proxy *>(corporate.proxy())));
    EXPECT_FALSE(SecurityLevel(object).isNull());
    EXPECT_FALSE(CustomLevelVersion(object).isNull());
    EXPECT_TRUE(Version(object).isNull());
    EXPECT_TRUE(RepositoryObject(ORB_object(MergeLinkList(idOf("MergeLinkList", 2)))).isNull());
    // A cast to a class the object does not have gives a null handle and raises no message.
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(StubTest, FailedCallsReturnTheFailureValueOfTheirResult)
{
    services.defaultCode = RequestQueue::noConnection;
    const Corporate corporate(idOf("Corporate", 1));
    const Project project(idOf("Project", 2));
    const RoleRight right(idOf("RoleRight", 3));
    EXPECT_EQ(corporate->destroy(), -1);
    EXPECT_TRUE(corporate->findUser("ann").isNull());
    EXPECT_EQ(corporate->projects().count(), 0);
    EXPECT_TRUE(corporate->getSMFactoryId() == OBID::nil);
    EXPECT_STREQ(project->repositoryDirectory().text(), ".");
    EXPECT_EQ(project->customLevel().isNull(), true);
    EXPECT_STREQ(corporate->getPropertyValue("fileSystemPath").text(), "");
    EXPECT_EQ(right->access(Controlled::readAction), RoleRight::noAccess);
    EXPECT_EQ(project->findCustomFileNames("text").count(), 0);
    corporate->clientSecurityLevel(project);
    // Ten calls, ten requests: a failed one is not sent again.
    EXPECT_EQ(services.sent.size(), 10u);
}

TEST_F(StubTest, OutputsThatDoNotAllArriveGiveTheFailureValue)
{
    // The int came, the two sequences after it did not.
    services.answer("PropertyObject.2", [](MemRecStream &record) { record << std::int32_t(5); });
    const PropertyObject object(idOf("PropertyObject", 1));
    ORB_Sequence<PropertyValue> properties;
    ORB_Sequence<PropertyItemRef> references;
    EXPECT_EQ(object->loadProperties(properties, references), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120018});

    // Messages stay in the handler until cleared, so the one from the short reply would show up in
    // the check below.
    ExceptionHandler::current()->clear();
    services.answer("PropertyObject.2", [](MemRecStream &record) {
        // The complete reply: result 5, a count of 1 with one reference and its nested state, then
        // a count of 0 for the second sequence.
        record << std::int32_t(5) << std::int32_t(1) << OBID(9, 0x7F000001, 1000, "PropertyValue", 0x00020001, 0);
        record << PackedObject(ORB_streamBase::encode) << std::int32_t(0);
    });
    EXPECT_EQ(object->loadProperties(properties, references), 5);
    ASSERT_EQ(properties.count(), 1);
    EXPECT_EQ(properties.elementAt(0).proxy()->id().serial(), 9u);
    EXPECT_TRUE(raisedNumbers().empty());
}

}  // namespace
}  // namespace pim
