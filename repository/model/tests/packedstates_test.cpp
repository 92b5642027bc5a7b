// Packed states of the organisation's objects, written byte by byte, read into their proxies:
// shared parts once, sections in their orders, extra sections and fields skipped, missing
// sections and broken sequences and enumerations left as the client expects.

#include "repository/interfaces.h"

#include "orb/calls/packedobject.h"
#include "repository/model/tests/proxystates.h"
#include "repository/model/tests/repositoryfixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::Bytes;
using testing::corporateId;
using testing::Ident;
using testing::idOf;
using testing::nilIdent;
using testing::StateBytes;
using testing::unpackInto;
using wire::raisedNumbers;

// Builds the full state of a Corporate, with a section for each of its base parts before its own.
// The password is a parameter because the same builder gives both the state that is read and the
// one expected after packing again. The nil reference in the SecurityLevel section makes the
// corporate the topmost level.
StateBytes corporateState(const std::string &password)
{
    StateBytes state;
    state.controlled("ACME", corporateId, corporateId);
    state.section("CustomLevel").ref({"CustomFileList", 2});
    state.section("CustomLevelVersion").ref(corporateId).ref({"LevelCustomFileLinkList", 3});
    state.section("SecurityLevel").ref(nilIdent);
    state.section("Corporate").text("ACME").text("dbhost").text("dbserver").text("/srv/db").text("acme");
    state.text("dbuser").text(password).text("vendor").text("/srv/acme").text("4.2");
    return state.ref({"ProjectList", 4}).ref({"ModelList", 5});
}

class PackedStateTest : public ::testing::Test, public testing::RepositoryFixture {};

// The corporate reaches the shared base part by several routes, but the state contains it only
// once. The test reads such a state, checks the fields on both sides of the password, and packs
// the proxy again to compare it byte for byte.
TEST_F(PackedStateTest, ACorporateReadsItsSharedPartOnceAndKeepsNoPassword)
{
    Corporate corporate(idOf(corporateId));
    ASSERT_FALSE(corporate.isNull());
    const Bytes bytes = corporateState("s3cret!").bytes();
    ASSERT_EQ(unpackInto(*corporate.proxy(), bytes), 0);
    // unpackInto only fills the fields. Until the proxy is marked as loaded, the first access
    // through the arrow would request the state from the server.
    corporate.proxy()->setState(ORB_proxy::loaded);

    EXPECT_STREQ(corporate->text().text(), "ACME");
    // The corporate is its own security level: the answer is the base part of this same proxy, not
    // a separate object. The same holds for customLevel below.
    EXPECT_EQ(corporate->securityLevel().proxy(), static_cast<SecurityLevel_proxy *>(corporate.proxy()));
    EXPECT_EQ(corporate->controlledActions(), 24u);
    EXPECT_EQ(corporate->customFileList().proxy()->id().serial(), 2u);
    EXPECT_EQ(corporate->customLevel().proxy(), static_cast<CustomLevel_proxy *>(corporate.proxy()));
    EXPECT_TRUE(corporate->upperLevel().isNull());
    EXPECT_STREQ(corporate->databaseUser().text(), "dbuser");
    EXPECT_STREQ(corporate->databasePassword().text(), "");
    // The fields after the password stay in place.
    EXPECT_STREQ(corporate->databaseVendor().text(), "vendor");
    EXPECT_STREQ(corporate->location().text(), "/srv/acme");
    EXPECT_STREQ(corporate->databaseDirectory().text(), "/srv/db");
    EXPECT_STREQ(corporate->productRelease().text(), "4.2");
    EXPECT_EQ(corporate->projectList().proxy()->id().serial(), 4u);
    EXPECT_EQ(corporate->modelList().proxy()->id().serial(), 5u);
    EXPECT_TRUE(raisedNumbers().empty());
    EXPECT_TRUE(services.sent.empty());

    // Packed again, the state is the same but for the password, which the client never sends.
    PackedObject packed(ORB_streamBase::encode);
    corporate.proxy()->pack(packed);
    // The comparison covers the order of sections and fields as well as their values, so reading
    // and packing have to be changed together.
    EXPECT_EQ(wire::content(packed), corporateState("").bytes());
}

// A system version combines the custom level version, the item keeper and the version, and their
// sections come in this order before its own. The last part converts the handle to ItemKeeper and
// asks for the project through that interface.
TEST_F(PackedStateTest, ASystemVersionReadsItsThreeBasesAndAnswersItsProjectAsItemKeeper)
{
    const Ident self{"SystemVersion", 10};
    StateBytes state;
    state.controlled("sv 1.2", corporateId, {"Project", 11});
    state.section("CustomLevelVersion").ref({"System", 12}).ref({"LevelCustomFileLinkList", 13});
    // These two sections have no fields but still have to be present, since a missing section
    // makes the load fail.
    state.section("ItemFinder");
    state.section("ItemKeeper");
    state.section("Version").text("1.2").text("second").integer(Version::frozen).text("fixed it");
    // Three times and two user names in a row. The freeze time is the third number, 300, and the
    // updator is the second name, bob; distinct values reveal a shift by one field.
    state.integer(100).integer(200).integer(300).text("ann").text("bob");
    state.ref({"System", 12}).ref({"MergeLinkList", 14}).ref({"SystemVersion", 15});
    state.section("SystemVersion").ref({"Project", 11}).ref({"System", 12}).ref({"Config", 16}).ref({"Phase", 17});
    state.ref({"SystemFileLinkList", 18}).ref({"SystemFileReferenceList", 19}).ref({"ExternalLinkList", 20});
    state.ref({"SystemGroupLinkList", 21}).ref({"SystemCorporateLinkList", 22}).ref({"PropertyReferenceList", 23});
    state.ref({"SystemVersion", 15});
    SystemVersion version(idOf(self));
    ASSERT_EQ(unpackInto(*version.proxy(), state.bytes()), 0);
    version.proxy()->setState(ORB_proxy::loaded);

    EXPECT_STREQ(version->versionNumber().text().text(), "1.2");
    EXPECT_EQ(version->status(), Version::frozen);
    EXPECT_EQ(version->freezeTime().seconds(), 300);
    EXPECT_STREQ(version->updator().text(), "bob");
    EXPECT_EQ(version->baseVersion().proxy()->id().serial(), 15u);
    EXPECT_EQ(version->propertyReferenceList().proxy()->id().serial(), 23u);
    EXPECT_EQ(version->baseSystemVersion().proxy(),
              version->baseVersion().proxy() ? static_cast<SystemVersion_proxy *>(version->baseSystemVersion().proxy())
                                             : nullptr);
    // The handle is converted through the general ORB_object, so the new one has to find the
    // ItemKeeper part in the proxy. It would be null if the object did not support that interface.
    const ItemKeeper keeper(static_cast<ORB_object>(version));
    ASSERT_FALSE(keeper.isNull());
    EXPECT_EQ(keeper->project().proxy()->id().serial(), 11u);
}

// The two link lists begin alike and differ in their own sections: one owner before the links in
// PhaseSystemLinkList, two in SystemFileLinkList, and the project after the links in both. A
// reader shared between them would go wrong at the second reference.
TEST_F(PackedStateTest, ListsReadTheirFieldsInTheirOwnOrders)
{
    StateBytes links;
    links.controlled("links", corporateId, nilIdent).section("ControlledList").integer(0).ref(nilIdent).refs({});
    links.section("LinkList");
    // The copy is taken while the state holds only the common sections, before the first list
    // appends its own.
    StateBytes fileLinks = links;
    links.section("PhaseSystemLinkList")
        .ref({"PhaseVersion", 30})
        .refs({{"PhaseSystemLink", 31}, {"PhaseSystemLink", 32}});
    links.ref({"Project", 33});
    PhaseSystemLinkList phaseLinks(idOf({"PhaseSystemLinkList", 34}));
    ASSERT_EQ(unpackInto(*phaseLinks.proxy(), links.bytes()), 0);
    phaseLinks.proxy()->setState(ORB_proxy::loaded);
    EXPECT_EQ(phaseLinks->phaseVersion().proxy()->id().serial(), 30u);
    ASSERT_EQ(phaseLinks->systemVersionLinks().count(), 2);
    EXPECT_EQ(phaseLinks->systemVersionLinks().elementAt(1).proxy()->id().serial(), 32u);
    EXPECT_EQ(phaseLinks->project().proxy()->id().serial(), 33u);

    fileLinks.section("SystemFileLinkList").ref({"System", 40}).ref({"SystemVersion", 41});
    fileLinks.refs({{"SystemFileLink", 42}}).ref({"Project", 43});
    SystemFileLinkList systemLinks(idOf({"SystemFileLinkList", 44}));
    ASSERT_EQ(unpackInto(*systemLinks.proxy(), fileLinks.bytes()), 0);
    systemLinks.proxy()->setState(ORB_proxy::loaded);
    EXPECT_EQ(systemLinks->system().proxy()->id().serial(), 40u);
    EXPECT_EQ(systemLinks->systemVersion().proxy()->id().serial(), 41u);
    ASSERT_EQ(systemLinks->fileVersionLinks().count(), 1);
    EXPECT_EQ(systemLinks->project().proxy()->id().serial(), 43u);
}

// A newer server may add fields at the end of a section or whole sections between the known ones.
// The reader takes the fields it knows, passes over the rest and goes on with the next section it
// expects, without reporting an error.
TEST_F(PackedStateTest, SectionsAndFieldsTheClientDoesNotKnowAreSkipped)
{
    StateBytes state;
    state.section("RepositoryObject").text("level").ref(corporateId).integer(77).text("newer field");
    state.section("Annotations").text("from a newer server");
    state.section("PropertyObject");
    // The word is the set of controlled actions, checked below as 8. If the surplus fields of the
    // sections before were not skipped correctly, this value would be read from the wrong place.
    state.section("Controlled").word(8).integer(0).ref(nilIdent);
    state.section("ControlledObject");
    state.section("SecurityLevel").ref(corporateId).text("more");
    SecurityLevel level(idOf({"SecurityLevel", 50}));
    ASSERT_EQ(unpackInto(*level.proxy(), state.bytes()), 0);
    level.proxy()->setState(ORB_proxy::loaded);
    EXPECT_STREQ(level->text().text(), "level");
    EXPECT_EQ(level->controlledActions(), 8u);
    EXPECT_EQ(level->upperLevel().proxy()->id().serial(), 1u);
}

// Answers the same request twice, first with a state that lacks the Model section and then with
// the whole one. Only a load that has succeeded ends the asking.
TEST_F(PackedStateTest, AMissingSectionLeavesTheProxyNotLoadedAndTheNextReadTriesAgain)
{
    StateBytes state;
    state.controlled("m", corporateId, nilIdent);
    const Bytes withoutModel = state.bytes();
    state.section("Model").text("design").text("uml").text("ann").integer(5).integer(1).integer(6).text("bob").text(
        "why");
    const Bytes whole = state.bytes();
    // Replies to the same request are used in the order in which they were added, so the
    // incomplete state must come first. The lambda keeps its own copy of the bytes.
    services.answer("Model.0", [withoutModel](MemRecStream &record) {
        PackedObject packed(ORB_streamBase::decode);
        wire::load(packed, withoutModel);
        record << packed;
    });
    services.answer("Model.0", [whole](MemRecStream &record) {
        PackedObject packed(ORB_streamBase::decode);
        wire::load(packed, whole);
        record << packed;
    });
    Model model(idOf({"Model", 60}));
    // This access sends the first request. The name belongs to the missing section, so it keeps
    // its initial empty value.
    EXPECT_STREQ(model->name().text(), "");
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120026});
    EXPECT_EQ(model.proxy()->storedState(), ORB_proxy::stale);
    ExceptionHandler::current()->clear();
    // The proxy is stale, so this access asks again and gets the second reply. The accesses that
    // follow use the loaded state, which is why two calls are expected and not four.
    EXPECT_STREQ(model->name().text(), "design");
    EXPECT_EQ(model->reserved(), 1);
    EXPECT_STREQ(model->reserveComments().text(), "why");
    EXPECT_EQ(model.proxy()->storedState(), ORB_proxy::loaded);
    EXPECT_EQ(services.calls(), (std::vector<std::string>{"Model.0", "Model.0"}));
    EXPECT_TRUE(raisedNumbers().empty());
}

// Builds a ProjectList state whose project references come last, so that leaving off trailing
// bytes damages just that sequence. The empty sequence before it belongs to the ControlledList
// section and must be written although it holds nothing.
StateBytes projectListState(const std::vector<Ident> &projects)
{
    StateBytes state;
    state.controlled("projects", corporateId, nilIdent).section("ControlledList").integer(1).ref(corporateId);
    state.refs({});
    return state.section("ProjectList").refs(projects);
}

// A sequence is read completely before it takes the place of the old one. Unlike single fields,
// which change one after another, a list never ends up half new and half old.
TEST_F(PackedStateTest, SequencesAreReplacedOnlyWhenReadWhole)
{
    ProjectList list(idOf({"ProjectList", 70}));
    ASSERT_EQ(unpackInto(*list.proxy(), projectListState({{"Project", 71}, {"Project", 72}}).bytes()), 0);
    list.proxy()->setState(ORB_proxy::loaded);
    ASSERT_EQ(list->projects().count(), 2);

    // Broken off inside the second reference: the list is as it was.
    EXPECT_NE(unpackInto(*list.proxy(), projectListState({{"Project", 73}, {"Project", 74}}).bytes(6)), 0);
    ASSERT_EQ(list->projects().count(), 2);
    // Project 73 could be read in full before the break, yet 71 is still the first element.
    EXPECT_EQ(list->projects().elementAt(0).proxy()->id().serial(), 71u);

    // A count beyond the bytes left is refused without reading.
    StateBytes huge = projectListState({});
    // With no references after it, the count of the sequence is the last value in the state.
    // Overwriting its last two bytes turns 0 into a number that the state cannot back with data.
    Bytes bytes = huge.bytes();
    bytes[bytes.size() - 1] = 0xFF;
    bytes[bytes.size() - 2] = 0xFF;
    ExceptionHandler::current()->clear();
    EXPECT_NE(unpackInto(*list.proxy(), bytes), 0);
    EXPECT_EQ(list->projects().count(), 2);

    ExceptionHandler::current()->clear();
    // An empty sequence that was read whole is a valid new value and clears the list; it is not
    // mistaken for one that is missing.
    ASSERT_EQ(unpackInto(*list.proxy(), projectListState({}).bytes()), 0);
    EXPECT_EQ(list->projects().count(), 0);
}

// The first load gives the status a value that differs from the one in the damaged state, so the
// last check can tell a kept value from a partly read one.
TEST_F(PackedStateTest, AnEnumerationThatCannotBeReadKeepsItsValue)
{
    StateBytes state;
    state.controlled("link", corporateId, nilIdent).section("LinkObject");
    // state stays as the common beginning, ending where the status has to follow. Both the whole
    // and the cut version start from a copy of it.
    StateBytes whole = state;
    whole.integer(LinkObject::dynamicFrozen);
    LinkObject link(idOf({"LinkObject", 80}));
    ASSERT_EQ(unpackInto(*link.proxy(), whole.bytes()), 0);
    link.proxy()->setState(ORB_proxy::loaded);
    EXPECT_EQ(link->status(), LinkObject::dynamicFrozen);
    whole = state;
    whole.integer(LinkObject::fixed);
    // Leaves off the last two bytes, which belong to the status. The load fails and fixed is not
    // stored.
    EXPECT_NE(unpackInto(*link.proxy(), whole.bytes(2)), 0);
    EXPECT_EQ(link->status(), LinkObject::dynamicFrozen);
}

}  // namespace
}  // namespace pim
