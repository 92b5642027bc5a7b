// Packed states of content objects, written byte by byte, read into their proxies: file
// versions beside the broker's remote file, float fields before references, an enumeration
// that cannot be read; and what the client answers from those states alone: qualified names,
// file classes, the snapshot of a group version and what it freezes first.

#include "repository/interfaces.h"

#include "orb/calls/packedobject.h"
#include "orb/services/remotefileproxy.h"
#include "repository/model/tests/proxystates.h"
#include "repository/model/tests/repositoryfixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::Bytes;
using testing::corporateId;
using testing::fileVersionState;
using testing::Ident;
using testing::idOf;
using testing::loadFrom;
using testing::nilIdent;
using testing::packedReply;
using testing::StateBytes;
using testing::versionSection;
using wire::raisedNumbers;

// A reference in a results record, without a nested state.
void putReference(MemRecStream &record, const Ident &ident)
{
    // The id is followed by an empty PackedObject, so a reply that carries several references
    // alternates ids and packed states.
    record << idOf(ident) << PackedObject(ORB_streamBase::encode);
}

// Builds the packed state of a File. The fields of its own section follow in reading order: name,
// type, file class, project, system, item and one more reference, which stays nil. The item is the
// reference from which the file takes its qualified name, so a caller passes nilIdent for a file
// without one.
StateBytes fileState(File::FileClass fileClass, const Ident &item)
{
    // The appending calls return a reference to this local, so the return needs std::move; without
    // it the whole state would be copied.
    StateBytes state;
    state.controlled("orders", corporateId, nilIdent).section("Versionable").ref(nilIdent);
    state.section("File").text("orders").text("txt").integer(fileClass).ref({"Project", 2}).ref({"System", 3});
    return std::move(state.ref(item).ref(nilIdent));
}

// Builds the packed state of an Item. The name is written twice, once in the RepositoryObject
// section and once in the Item section. The qualifier is the last reference and carries only an
// id, so a chain of items is made by loading one state for each link; nilIdent marks the outermost
// item.
StateBytes itemState(const std::string &name, const Ident &qualifier)
{
    StateBytes state;
    state.section("RepositoryObject").text(name).ref(corporateId);
    return std::move(state.section("Item").text(name).text("class").ref({"Project", 2}).ref(qualifier));
}

class ContentStateTest : public ::testing::Test, public testing::RepositoryFixture {};

// Loads a complete state and checks that both bases of the proxy are filled and lead to the same
// object, then lets a second proxy fetch a state that lacks only the last section.
TEST_F(ContentStateTest, AnExternalFileVersionReadsItsRemoteFilePartBeforeItsOwnSection)
{
    const Ident self{"ExternalFileVersion", 10};
    StateBytes state = fileVersionState(Version::working, {"File", 11}, true);
    // This copy must be taken before the next section is appended; it is the reply for the
    // incomplete load further down.
    const Bytes withoutOwn = state.bytes();
    state.section("ExternalFileVersion");
    ExternalFileVersion version(idOf(self));
    ASSERT_EQ(loadFrom(*version.proxy(), state.bytes()), 0);
    EXPECT_EQ(version->status(), Version::working);
    EXPECT_EQ(version->file().proxy()->id().serial(), 11u);
    EXPECT_EQ(version->phase().proxy()->id().serial(), 5u);
    EXPECT_STREQ(version->text().text(), "orders 1.1");
    EXPECT_TRUE(raisedNumbers().empty());
    // Reached through either base, it is one object.
    ORB_proxy *shared = version.proxy();
    // The result of castTo is first given its real type, RemoteFile_proxy, and only then converted
    // up to ORB_proxy. The addresses can only be equal if the two bases share a single ORB_proxy;
    // with one in each base, id and load state would exist twice.
    EXPECT_EQ(static_cast<ORB_proxy *>(static_cast<RemoteFile_proxy *>(shared->castTo(typeid(RemoteFile_proxy)))),
              shared);
    EXPECT_NE(shared->castTo(typeid(FileVersion_proxy)), nullptr);
    // A type that is not among the bases of the object gives null, even though CustomFileVersion
    // also has a remote file part.
    EXPECT_EQ(shared->castTo(typeid(CustomFileVersion_proxy)), nullptr);

    // Without its last section the load fails and leaves the proxy not loaded; what was read
    // before the gap stays.
    ExternalFileVersion missing(idOf({"ExternalFileVersion", 12}));
    // Row 0 of an interface is the request for its packed state, so this reply is used when the
    // proxy is first accessed through its arrow.
    services.answer("ExternalFileVersion.0", packedReply(withoutOwn));
    // This access triggers the load. It still answers working, because the Version section came
    // before the missing one and its fields had already been stored.
    EXPECT_EQ(missing->status(), Version::working);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120026});
    // A stale proxy does not count as loaded, so a later access may ask the server again.
    EXPECT_EQ(missing.proxy()->storedState(), ORB_proxy::stale);
}

// Here the RemoteFile section stands before the controlled part, at the very start of the state.
// The second half leaves it out and shows that the reader does not look for later sections once
// the first is missing.
TEST_F(ContentStateTest, ACustomFileVersionBeginsWithItsRemoteFilePart)
{
    StateBytes state;
    state.section("RemoteFile");
    state.controlled("colours 2", corporateId, nilIdent);
    // versionSection appends to the state it is given and returns it, so the type's own section
    // can be chained on. Its two references are the custom file and the base version, in that
    // order.
    versionSection(state, Version::frozen)
        .section("CustomFileVersion")
        .ref({"CustomFile", 21})
        .ref({"CustomFileVersion", 22});
    CustomFileVersion version(idOf({"CustomFileVersion", 20}));
    ASSERT_EQ(loadFrom(*version.proxy(), state.bytes()), 0);
    EXPECT_EQ(version->status(), Version::frozen);
    EXPECT_EQ(version->customFile().proxy()->id().serial(), 21u);
    EXPECT_EQ(version->baseCustomFileVersion().proxy()->id().serial(), 22u);
    for (const std::type_info *part :
         {&typeid(RemoteFile_proxy), &typeid(Version_proxy), &typeid(ControlledObject_proxy)})
        EXPECT_NE(version.proxy()->castTo(*part), nullptr) << part->name();

    // Without the remote-file section nothing after it is read.
    StateBytes bare;
    // This state goes into the proxy loaded above, with CustomFile 23 in place of 21. If any later
    // section were read despite the gap, the serial checked at the end would be 23.
    bare.controlled("colours 3", corporateId, nilIdent);
    versionSection(bare, Version::working).section("CustomFileVersion").ref({"CustomFile", 23}).ref(nilIdent);
    EXPECT_NE(loadFrom(*version.proxy(), bare.bytes()), 0);
    // Only the first message is compared, so further ones raised by the same failed load do not
    // matter here.
    EXPECT_EQ(raisedNumbers().front(), 120026);
    EXPECT_EQ(version->customFile().proxy()->id().serial(), 21u);
}

// Builds what the diagram parts here have in common, up to and including the type text of the
// Component section. The three references of DiagramPart are told apart by their serials; the
// last, Graph 4, is the one that diagram() returns. The caller appends the section of the concrete
// part.
StateBytes partState(const std::string &type)
{
    StateBytes state;
    state.section("RepositoryObject").text("part").ref(corporateId).section("PropertyObject");
    state.section("DiagramPart").ref({"Project", 2}).ref({"System", 3}).ref({"Graph", 4});
    return std::move(state.section("Component").text(type));
}

// The end node stands before the start node in the state. Values 1, 2 and 3 and serials 31 and 32
// all differ, so two fields read in exchanged order would show up at once.
TEST_F(ContentStateTest, AConnectorReadsItsFloatsThenItsEndThenItsStart)
{
    StateBytes state = partState("flow");
    state.section("Connector").real(1).real(2).real(3).ref({"Node", 31}).ref({"ConnectedNode", 32});
    Connector connector(idOf({"Connector", 30}));
    ASSERT_EQ(loadFrom(*connector.proxy(), state.bytes()), 0);
    EXPECT_FLOAT_EQ(connector->width(), 1);
    EXPECT_FLOAT_EQ(connector->endX(), 2);
    EXPECT_FLOAT_EQ(connector->endY(), 3);
    EXPECT_EQ(connector->to().proxy()->id().serial(), 31u);
    EXPECT_EQ(connector->from().proxy()->id().serial(), 32u);
    EXPECT_STREQ(connector->type().text(), "flow");
    EXPECT_EQ(connector->diagram().proxy()->id().serial(), 4u);
    // Everything above came from the loaded state; a single request to the server would appear in
    // this list.
    EXPECT_TRUE(services.sent.empty());
}

// Builds a CompItemRef state that stops right after the scope. The length of the name is written
// before the name itself, taken from the string so that the two agree. Because the scope is the
// last value, a caller can cut into it by leaving off trailing bytes, or append the remaining
// fields to get a whole state.
StateBytes itemRefState(int begin, const std::string &name, Item::Scope scope)
{
    StateBytes state;
    state.section("RepositoryObject").text("ref").ref(corporateId).section("PropertyObject");
    state.section("DiagramPart").ref(nilIdent).ref(nilIdent).ref(nilIdent);
    state.section("CompItemRef").integer(begin).integer(static_cast<std::int32_t>(name.size())).text(name);
    return std::move(state.integer(scope));
}

// Fields are stored one by one as they are read, so a broken state leaves a mixture of new and old
// values in the proxy. The test loads a whole state first, so that every old value is known.
TEST_F(ContentStateTest, AScopeThatCannotBeReadKeepsItsValueWhileTheFieldsBeforeItChange)
{
    CompItemRef reference(idOf({"CompItemRef", 40}));
    StateBytes whole = itemRefState(2, "Order", Item::scopeSystem);
    // The fields that follow the scope: the initial type, a nil reference, the label, the item and
    // two more nil references.
    whole.text("class").ref(nilIdent).ref({"CompLabel", 41}).ref({"Item", 42}).ref(nilIdent).ref(nilIdent);
    ASSERT_EQ(loadFrom(*reference.proxy(), whole.bytes()), 0);
    EXPECT_EQ(reference->initialScope(), Item::scopeSystem);
    EXPECT_EQ(reference->item().proxy()->id().serial(), 42u);

    // Broken off inside the scope: the name before it is new, the scope and the rest are old.
    EXPECT_NE(loadFrom(*reference.proxy(), itemRefState(7, "Line", Item::scopeFile).bytes(2)), 0);
    EXPECT_EQ(reference->nameBegin(), 7);
    EXPECT_STREQ(reference->spacedName().text(), "Line");
    // The cut state carried scopeFile, but two bytes of it were missing. The enumeration is
    // assigned only after its number has been read completely, so scopeSystem from the first load
    // remains.
    EXPECT_EQ(reference->initialScope(), Item::scopeSystem);
    EXPECT_STREQ(reference->initialType().text(), "class");
    EXPECT_EQ(reference->label().proxy()->id().serial(), 41u);
}

// The name is put together by following the qualifiers from proxy to proxy. The states hold only
// ids, so the qualifiers must already be loaded under those ids; the checks at the end show that
// no request was sent for them.
TEST_F(ContentStateTest, QualifiedNamesComeFromTheCachedQualifiers)
{
    const Ident a{"Item", 50}, b{"Item", 51}, c{"Item", 52}, d{"Item", 53};
    Item outer(idOf(a)), inner(idOf(b)), first(idOf(c)), second(idOf(d));
    ASSERT_EQ(loadFrom(*outer.proxy(), itemState("A", nilIdent).bytes()), 0);
    ASSERT_EQ(loadFrom(*inner.proxy(), itemState("B", a).bytes()), 0);
    EXPECT_STREQ(outer->qualifiedName('/').text(), "A");
    EXPECT_STREQ(inner->qualifiedName('/').text(), "A/B");
    EXPECT_STREQ(inner->qualifiedName(':').text(), "A:B");

    // A cycle in the server's data ends where a qualifier comes round again.
    ASSERT_EQ(loadFrom(*first.proxy(), itemState("C", d).bytes()), 0);
    ASSERT_EQ(loadFrom(*second.proxy(), itemState("D", c).bytes()), 0);
    // Starting at C the walk goes to its qualifier D, whose qualifier is C again, and stops there.
    // Each item therefore appears once and the starting item stays last: D/C from the one side,
    // C/D from the other.
    EXPECT_STREQ(first->qualifiedName('/').text(), "D/C");
    EXPECT_STREQ(second->qualifiedName('/').text(), "C/D");

    // A file answers with the qualified name of its item, not with its own name: the text "orders"
    // in its state does not appear. With item B the result is A/B, and with a nil item it is
    // empty.
    File named(idOf({"File", 54})), unnamed(idOf({"File", 55}));
    ASSERT_EQ(loadFrom(*named.proxy(), fileState(File::graph, b).bytes()), 0);
    ASSERT_EQ(loadFrom(*unnamed.proxy(), fileState(File::externalText, nilIdent).bytes()), 0);
    EXPECT_STREQ(named->qualifiedName('/').text(), "A/B");
    EXPECT_STREQ(unnamed->qualifiedName('/').text(), "");

    // A WorkItem state. Its own section holds name, type, scope, status and two integers, then the
    // references to the project, the item and the owning system version.
    StateBytes work;
    work.section("RepositoryObject").text("w").ref(corporateId).section("PropertyObject");
    work.section("WorkItem").text("B").text("class").integer(Item::scopeSystem).integer(Version::working);
    work.integer(1).integer(2).ref({"Project", 2}).ref(b).ref({"SystemVersion", 56});
    WorkItem declaration(idOf({"WorkItem", 57})), undeclared(idOf({"WorkItem", 58}));
    ASSERT_EQ(loadFrom(*declaration.proxy(), work.bytes()), 0);
    // The name comes from the referenced item B and its qualifier A. Were the reference taken as a
    // qualifier for the declaration's own name, the result would be A.B.B.
    EXPECT_STREQ(declaration->qualifiedName('.').text(), "A.B");
    EXPECT_EQ(declaration->owner().proxy()->id().serial(), 56u);
    // Marked as loaded without ever having read a state, so its references are nil. Without this
    // line the access below would request the state and break the check that nothing was sent.
    undeclared.proxy()->setState(ORB_proxy::loaded);
    EXPECT_STREQ(undeclared->qualifiedName('/').text(), "");
    EXPECT_TRUE(services.sent.empty());
    EXPECT_TRUE(raisedNumbers().empty());
}

// Both questions are answered from the file class in the state. They are not opposites: none, and
// a number outside the enumeration such as 9, is neither a diagram nor an external file.
TEST_F(ContentStateTest, TheFileClassTellsDiagramsFromExternalFiles)
{
    const struct {
        File::FileClass fileClass;
        int diagram;
        int external;
    } cases[] = {{File::none, 0, 0},         {File::matrix, 1, 0},         {File::graph, 1, 0},
                 {File::externalText, 0, 1}, {File::externalBinary, 0, 1}, {static_cast<File::FileClass>(9), 0, 0}};
    // Each case gets an object of its own, so no case can pass on the state left by the one
    // before.
    std::uint32_t serial = 60;
    for (const auto &one : cases) {
        SCOPED_TRACE(one.fileClass);
        File file(idOf({"File", serial++}));
        ASSERT_EQ(loadFrom(*file.proxy(), fileState(one.fileClass, nilIdent).bytes()), 0);
        EXPECT_EQ(file->isDiagram(), one.diagram);
        EXPECT_EQ(file->isExternal(), one.external);
    }
    EXPECT_TRUE(services.sent.empty());
}

// Sets up one working version, 71, of an external binary file, 70, and the replies that the
// snapshot tests share. The handles use the same ids as the replies, so a reference in a reply
// leads to a proxy that is already loaded and its status and file class need no further request.
struct SnapshotTest : ContentStateTest {
    SnapshotTest()
    {
        // The members are declared below but are constructed before this body runs. EXPECT is used
        // because the ASSERT macros return from the function, which a constructor does not allow.
        EXPECT_EQ(loadFrom(*externalFile.proxy(), fileState(File::externalBinary, nilIdent).bytes()), 0);
        EXPECT_EQ(loadFrom(*working.proxy(), fileVersionState(Version::working, {"File", 70}, false).bytes()), 0);
        // A list in a reply is its count followed by that many references; here it is the single
        // version 71.
        services.answer("SystemVersion.3", [](MemRecStream &record) {
            record << std::int32_t(1);
            putReference(record, {"FileVersion", 71});
        });
        services.answer("Version.1", [](MemRecStream &record) { putReference(record, {"ConfigVersion", 73}); });
    }

    File externalFile{idOf({"File", 70})};
    FileVersion working{idOf({"FileVersion", 71})};
    SystemVersion systemVersion{idOf({"SystemVersion", 72})};
    ConfigVersion context{idOf({"ConfigVersion", 73})};
    GroupVersion group{idOf({"GroupVersion", 74})};
};

// Follows a whole snapshot through the order of its calls. Version 71 is both in the list of the
// system version and in the group's selection, and it is working and external, so it is frozen
// before the group version is saved.
TEST_F(SnapshotTest, WorkingExternalFilesTheGroupChoosesAreFrozenFirst)
{
    // This message is already waiting when the snapshot starts. The client must tell it from
    // messages raised during the selection; otherwise the snapshot would end here with a null
    // result.
    ExceptionHandler::current()->raise(WARNING, 120060);  // older news, not the selection's
    // Spares the request for the packed state of the group version, which is why no GroupVersion.0
    // appears among the calls below.
    group.proxy()->setState(ORB_proxy::loaded);
    // The selection names two objects, but only the file version leads to a freeze: Version.4
    // occurs once in the calls, and Item 75 causes none.
    services.answer("GroupVersion.45", [](MemRecStream &record) {
        record << std::int32_t(2);
        putReference(record, {"FileVersion", 71});
        putReference(record, {"Item", 75});
    });
    // A result of 0 lets the snapshot go on to the saving call.
    services.answer("Version.4", [](MemRecStream &record) { record << std::int32_t(0); });
    services.answer("GroupVersion.47", [](MemRecStream &record) { putReference(record, {"SavedGroupVersion", 76}); });
    const SavedGroupVersion saved = group->snapshot(systemVersion, context, "weekly");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.proxy()->ORB_proxy::id().serial(), 76u);
    // The order is part of the check: Version.4 must come before GroupVersion.47, or the saved
    // group would be made while its file version is still working.
    EXPECT_EQ(services.calls(), (std::vector<std::string>{"SystemVersion.3", "Version.1", "GroupVersion.45",
                                                          "Version.4", "GroupVersion.47"}));
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120060});
}

// The selection comes back as done with a count of 0, which alone would look like an empty choice.
// The message raised with it is what marks the failure.
TEST_F(SnapshotTest, ASelectionThatRaisesStopsTheSnapshot)
{
    services.answer(
        "GroupVersion.45",
        testing::Answer{RequestQueue::done, [](MemRecStream &record) { record << std::int32_t(0); }, 120061});
    // The group version is not marked as loaded in this test, so the client asks for its state
    // after the failed selection. The reply is a complete state with six nil references, which
    // keeps a load error out of the messages compared below.
    services.answer(
        "GroupVersion.0", packedReply([] {
            StateBytes state;
            state.controlled("core 1", corporateId, nilIdent);
            versionSection(state, Version::working).section("GroupVersion");
            return state.ref(nilIdent).ref(nilIdent).ref(nilIdent).ref(nilIdent).ref(nilIdent).ref(nilIdent).bytes();
        }()));
    EXPECT_TRUE(group->snapshot(systemVersion, context, "weekly").isNull());
    // The server's message stays in front, and the client adds its own after it.
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120061, 112254}));
    // Neither Version.4 nor GroupVersion.47 was called, so nothing has been frozen or saved.
    EXPECT_EQ(services.calls(),
              (std::vector<std::string>{"SystemVersion.3", "Version.1", "GroupVersion.45", "GroupVersion.0"}));
}

}  // namespace
}  // namespace pim
