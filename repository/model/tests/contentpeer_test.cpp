// Calls of the content interfaces against the test peer, which reads the requests with XDR code
// of its own: one sample method of every interface with the argument bytes the peer logged and
// the reply decoded; the argument orders that are easy to get wrong; a whole graph loaded with
// one request; a matrix load that fails; a corporate group version named after its saved group.

#include "repository/interfaces.h"

#include "orb/tests/peerfixture.h"
#include "repository/model/cachedstate.h"
#include "repository/model/tests/peersamples.h"
#include "repository/model/tests/statebytes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace pim {
namespace {

using namespace testing::samples;
using testing::Ident;
using testing::LoggedRequest;
using testing::nilIdent;
using testing::PeerFixture;
using testing::StateBytes;
using wire::raisedNumbers;

// A results record holding one packed state.
StateBytes stateResult(StateBytes state)
{
    // bytesOf nests the finished state inside a fresh record. The move hands that record's bytes
    // to the return value before the temporary is destroyed at the end of the statement.
    return std::move(StateBytes().bytesOf(state.bytes()));
}

// Appends to the state it is given and returns that same state, so a caller can either go on
// chaining sections or, as componentState does, ignore the result and continue with its own
// variable.
StateBytes &repositoryObject(StateBytes &state)
{
    return state.section("RepositoryObject").text("sample").ref(ident("Corporate", 1));
}

// The sections of a diagram part up to its Component section.
StateBytes componentState(const char *type)
{
    StateBytes state;
    repositoryObject(state).section("PropertyObject");
    // The order of the three references matters: the third is what diagram() answers. The
    // DiagramPart sample puts Graph 400 there, and the graph test below reads serial 4 back from
    // this line.
    state.section("DiagramPart").ref(ident("Project", 2)).ref(ident("System", 3)).ref(ident("Graph", 4));
    // The text becomes the type() of the component: the MatrixComponent sample expects "heading"
    // from here and the graph test expects "flow". Sections of derived interfaces must follow this
    // one, in the order the proxy unpacks them.
    state.section("Component").text(type);
    return state;
}

// Writes a count and then, for each element, its identifier followed by the mark that no packed
// state comes with it. Two rows give 2, Row 390, no state, Row 391, no state; an empty list gives
// just the count 0, which the Row sample expects to decode as "[]". A load reply uses the same
// layout with bytesOf in the place of noState.
StateBytes sequenceResult(const std::vector<Ident> &ids)
{
    StateBytes result;
    result.integer(static_cast<std::int32_t>(ids.size()));
    for (const Ident &id : ids) result.ref(id).noState();
    return result;
}

// Copies the characters into a std::string, so the text outlives the String, which may be a
// temporary that ends with the calling expression.
std::string text(const String &value)
{
    return value.text();
}

// Each row gives the interface, the method number, the call, the argument bytes expected, the
// reply, and the text that the result must come out as. Rows with method 0 call a getter of a
// cached field: the request fetches the packed state and so has no arguments, and the getter picks
// one field out of the reply. The serials given to handleOf run from 1 to 52, so no two rows call
// the same object and none finds its state already loaded by another row's call.
std::vector<Sample> contentSamples()
{
    // These identifiers serve both as arguments and as answers. The calls that need them capture
    // by value, because they run after this function has returned and a reference to a local would
    // dangle. The lambdas followed by "()" are different: they run at once, while the table is
    // built, and leave a finished reply in the row.
    const Ident config = ident("Config", 904), item = ident("Item", 905), fileVersion = ident("FileVersion", 908);
    const Ident configVersion = ident("ConfigVersion", 911), systemVersion = ident("SystemVersion", 912);
    const Ident workItem = ident("WorkItem", 913), customFile = ident("CustomFile", 914);
    const Ident customVersion = ident("CustomFileVersion", 915), group = ident("Group", 916);
    const Ident groupVersion = ident("GroupVersion", 917), node = ident("Node", 918),
                connector = ident("Connector", 919);
    // A version number travels as its text: both find calls that take it expect "1.2" among their
    // argument bytes.
    VersionNumber twelve;
    twelve.set("1.2");
    // The expected bytes are spelled out by hand instead of being derived from the call, so they
    // pin down conversions made by the stubs. The path "/srv/docs/guide.txt", for instance, must
    // go as three texts, "/srv/docs", "guide" and "txt", and the separator '/' of the WorkItem row
    // as the word 47. A chain of appends ends in a reference to a temporary; std::move lets the
    // row take over its content.
    return {
        {"File", 3, [=] { return describe(handleOf<File>("File", 1)->fileVersions(Config(idOf(config)))); },
         std::move(StateBytes().ref(config)), sequenceResult({fileVersion}), "[FileVersion 908]"},
        {"FileList", 2, [=] { return describe(handleOf<FileList>("FileList", 2)->find(Item(idOf(item)), "gdr")); },
         std::move(StateBytes().ref(item).text("gdr")), refResult(ident("File", 20)), "File 20"},
        {"FileSelector", 2,
         [=] {
             return describe(handleOf<FileSelector>("FileSelector", 3)
                                 ->process(WorkItem(idOf(workItem)), SystemVersion(idOf(systemVersion))));
         },
         std::move(StateBytes().ref(workItem).ref(systemVersion)), sequenceResult({fileVersion}), "[FileVersion 908]"},
        {"FileVersion", 5, [] { return describe(handleOf<FileVersion>("FileVersion", 4)->initialScope()); },
         StateBytes(), intResult(Item::scopeFile), "4"},
        {"FileVersionList", 1,
         [=] { return describe(handleOf<FileVersionList>("FileVersionList", 5)->find(Config(idOf(config)), twelve)); },
         std::move(StateBytes().ref(config).text("1.2")), refResult(fileVersion), "FileVersion 908"},
        {"ExternalFileVersion", 4,
         [=] {
             return describe(
                 handleOf<ExternalFileVersion>("ExternalFileVersion", 6)->copyStub(FileVersion(idOf(fileVersion))));
         },
         std::move(StateBytes().ref(fileVersion)), intResult(0), "0"},
        {"CustomFile", 1, [] { return describe(handleOf<CustomFile>("CustomFile", 7)->customFileVersions()); },
         StateBytes(), sequenceResult({customVersion}), "[CustomFileVersion 915]"},
        {"CustomFileList", 1,
         [] { return describe(handleOf<CustomFileList>("CustomFileList", 8)->find("colours", "tcl")); },
         std::move(StateBytes().text("colours").text("tcl")), nilResult(), "null"},
        {"CustomFileVersion", 4,
         [=] {
             return describe(
                 handleOf<CustomFileVersion>("CustomFileVersion", 9)->copy(CustomFileVersion(idOf(customVersion))));
         },
         std::move(StateBytes().ref(customVersion)), intResult(1), "1"},
        {"CustomFileVersionList", 1,
         [=] { return describe(handleOf<CustomFileVersionList>("CustomFileVersionList", 10)->find(twelve)); },
         std::move(StateBytes().text("1.2")), refResult(customVersion), "CustomFileVersion 915"},
        {"LevelCustomFileLink", 0,
         [] { return describe(handleOf<LevelCustomFileLink>("LevelCustomFileLink", 11)->customFile()); }, StateBytes(),
         packedResult([=](StateBytes &s) {
             // Three different identifiers stand side by side so that a field read from the wrong
             // place shows: customFile() has to answer the second, CustomFile 914, and not the
             // version 915 after it.
             s.section("LevelCustomFileLink").ref(ident("ConfigVersion", 110)).ref(customFile).ref(customVersion);
         }),
         "CustomFile 914"},
        {"LevelCustomFileLinkList", 3,
         [=] {
             return describe(
                 handleOf<LevelCustomFileLinkList>("LevelCustomFileLinkList", 12)->find(CustomFile(idOf(customFile))));
         },
         std::move(StateBytes().ref(customFile)), refResult(ident("LevelCustomFileLink", 120)),
         "LevelCustomFileLink 120"},
        {"ExternalLink", 1,
         [] { return describe(handleOf<ExternalLink>("ExternalLink", 13)->path(PathName("/srv/docs/guide.txt"))); },
         std::move(StateBytes().text("/srv/docs").text("guide").text("txt")), intResult(0), "0"},
        {"ExternalLinkList", 1,
         [] { return describe(handleOf<ExternalLinkList>("ExternalLinkList", 14)->find("docs", "url")); },
         std::move(StateBytes().text("docs").text("url")), refResult(ident("ExternalLink", 140)), "ExternalLink 140"},
        {"Group", 4, [=] { return describe(handleOf<Group>("Group", 15)->createVersion(Config(idOf(config)))); },
         std::move(StateBytes().ref(config)), refResult(groupVersion), "GroupVersion 917"},
        {"GroupList", 1, [] { return describe(handleOf<GroupList>("GroupList", 16)->find("core")); },
         std::move(StateBytes().text("core")), refResult(group), "Group 916"},
        {"GroupVersion", 30,
         [] {
             // The filter kind goes as the integer 2, followed by four texts in parameter order.
             // As the four have the same type, the compiler would accept them swapped; the
             // argument bytes are what catches it.
             return describe(handleOf<GroupVersion>("GroupVersion", 17)
                                 ->addFilter(GroupFilter::item, "Order*", "class", "owner", "ann"));
         },
         std::move(StateBytes().integer(2).text("Order*").text("class").text("owner").text("ann")),
         refResult(ident("GroupFilter", 170)), "GroupFilter 170"},
        {"GroupVersionList", 0,
         [] { return describe(handleOf<GroupVersionList>("GroupVersionList", 18)->groupVersions()); }, StateBytes(),
         packedResult([=](StateBytes &s) {
             // The sections of the base lists come first and have to be read to their exact end,
             // or the sequence in the GroupVersionList section would be decoded from the wrong
             // position.
             s.section("ControlledList").integer(0).ref(nilIdent).refs({}).section("VersionList").ref(group);
             s.section("GroupVersionList").refs({groupVersion}).ref(group).ref(nilIdent).ref(nilIdent);
         }),
         "[GroupVersion 917]"},
        {"GroupFileLink", 0, [] { return describe(handleOf<GroupFileLink>("GroupFileLink", 19)->file()); },
         StateBytes(),
         [=] {
             StateBytes state;
             // file() answers the second reference, File 190; the first is the group version the
             // link belongs to.
             repositoryObject(state).section("GroupFileLink").ref(groupVersion).ref(ident("File", 190));
             return stateResult(state.ref(nilIdent).ref(nilIdent));
         }(),
         "File 190"},
        {"GroupGroupLink", 0, [] { return describe(handleOf<GroupGroupLink>("GroupGroupLink", 20)->subgroup()); },
         StateBytes(),
         [=] {
             StateBytes state;
             // As with the file link, the owning version comes first and the linked object second,
             // so subgroup() must give Group 916.
             repositoryObject(state).section("GroupGroupLink").ref(groupVersion).ref(group);
             return stateResult(state.ref(nilIdent).ref(nilIdent));
         }(),
         "Group 916"},
        {"GroupFilter", 3,
         [=] { return describe(handleOf<GroupFilter>("GroupFilter", 21)->match(WorkItem(idOf(workItem)))); },
         std::move(StateBytes().ref(workItem)), intResult(1), "1"},
        {"GroupFileSelector", 0, [] { return text(handleOf<GroupFileSelector>("GroupFileSelector", 22)->fileTypes()); },
         StateBytes(),
         [=] {
             StateBytes state;
             // Here the FileSelector section comes before the RepositoryObject section, unlike the
             // states that begin with repositoryObject. The getter wants the second of its two
             // texts, "gdr txt", and not "class".
             state.section("FileSelector").text("class").text("gdr txt");
             repositoryObject(state).section("GroupFileSelector").ref(groupVersion).ref(nilIdent);
             return stateResult(state);
         }(),
         "gdr txt"},
        {"GroupItemSelector", 0,
         [] { return describe(handleOf<GroupItemSelector>("GroupItemSelector", 23)->qualified()); }, StateBytes(),
         [=] {
             StateBytes state;
             // qualified() answers the integer after the two texts. It is written as the
             // enumerator and expected as the literal 1, so the row also fixes the enumerator's
             // number.
             state.section("ItemSelector").text("gdr").text("class").integer(ItemSelector::dontCare);
             repositoryObject(state).section("GroupItemSelector").ref(groupVersion).ref(nilIdent);
             return stateResult(state);
         }(),
         "1"},
        {"SavedGroup", 2,
         [] {
             return describe(handleOf<SavedGroup>("SavedGroup", 24)
                                 ->removeVersion(SavedGroupVersion(idOf(ident("SavedGroupVersion", 240)))));
         },
         std::move(StateBytes().ref(ident("SavedGroupVersion", 240))), intResult(0), "0"},
        {"SavedGroupVersion", 1,
         [] { return describe(handleOf<SavedGroupVersion>("SavedGroupVersion", 25)->corporateGroupVersion()); },
         StateBytes(), refResult(ident("CorporateGroupVersion", 250)), "CorporateGroupVersion 250"},
        {"SavedGroupFileLink", 0,
         [] { return describe(handleOf<SavedGroupFileLink>("SavedGroupFileLink", 26)->fileVersion()); }, StateBytes(),
         [=] {
             StateBytes state;
             // The answer is the first reference this time, FileVersion 908, with the saved group
             // version after it.
             repositoryObject(state).section("SavedGroupFileLink").ref(fileVersion).ref(ident("SavedGroupVersion", 25));
             return stateResult(state.ref(nilIdent).ref(nilIdent));
         }(),
         "FileVersion 908"},
        {"Item", 4, [] { return describe(handleOf<Item>("Item", 27)->findItem("Order", "class")); },
         std::move(StateBytes().text("Order").text("class")), refResult(item), "Item 905"},
        {"ItemSelector", 1,
         [=] {
             return describe(handleOf<ItemSelector>("ItemSelector", 28)
                                 ->process(FileVersion(idOf(fileVersion)), ConfigVersion(idOf(configVersion))));
         },
         std::move(StateBytes().ref(fileVersion).ref(configVersion)), sequenceResult({workItem}), "[WorkItem 913]"},
        {"ItemFinder", 5,
         [=] {
             return describe(
                 handleOf<ItemFinder>("ItemFinder", 29)->enclosingScope(ConfigVersion(idOf(configVersion))));
         },
         std::move(StateBytes().ref(configVersion)), refResult(ident("PhaseVersion", 290)), "PhaseVersion 290"},
        {"ItemKeeper", 3,
         [=] {
             // The scope goes as the integer 3. With "4" expected for scopeFile in the FileVersion
             // row and "2" for scopePhaseRef in the CompItemRef row, the table fixes three of the
             // scope numbers that travel on the wire.
             return describe(handleOf<ItemKeeper>("ItemKeeper", 30)
                                 ->declareItem(Item(idOf(item)), "Line", "class", Item::scopeSystem));
         },
         std::move(StateBytes().ref(item).text("Line").text("class").integer(3)), refResult(workItem), "WorkItem 913"},
        {"ItemProperties", 10,
         [] { return describe(handleOf<ItemProperties>("ItemProperties", 31)->setProperty("colour", "red")); },
         std::move(StateBytes().text("colour").text("red")), intResult(1), "1"},
        {"PropertyReference", 2,
         [=] {
             // The reply is a plain integer that the stub turns into a time; seconds() turns it
             // back, so 86400 has to survive the round trip unchanged.
             return describe(handleOf<PropertyReference>("PropertyReference", 32)
                                 ->referredUpdateTime(ConfigVersion(idOf(configVersion)))
                                 .seconds());
         },
         std::move(StateBytes().ref(configVersion)), intResult(86400), "86400"},
        {"ItemPropertyReference", 2,
         [=] {
             return describe(handleOf<ItemPropertyReference>("ItemPropertyReference", 33)
                                 ->status(ItemPropertyReference::snapshot, ConfigVersion(idOf(configVersion))));
         },
         std::move(StateBytes().integer(1).ref(configVersion)), intResult(0), "0"},
        {"FilePropertyReference", 3,
         [=] {
             return describe(
                 handleOf<FilePropertyReference>("FilePropertyReference", 34)->fixate(FileVersion(idOf(fileVersion))));
         },
         std::move(StateBytes().ref(fileVersion)), intResult(0), "0"},
        {"PropertyReferenceList", 1,
         [] { return describe(handleOf<PropertyReferenceList>("PropertyReferenceList", 35)->find("spec", "item")); },
         std::move(StateBytes().text("spec").text("item")), refResult(ident("ItemPropertyReference", 350)),
         "ItemPropertyReference 350"},
        {"PropertyReferenceStore", 0,
         [] {
             return describe(handleOf<PropertyReferenceStore>("PropertyReferenceStore", 36)->itemPropertyReference());
         },
         StateBytes(),
         [=] {
             StateBytes state;
             repositoryObject(state).section("PropertyObject").section("PropertyReferenceStore");
             // The getter reads the first of the four references; the second, SystemVersion 912,
             // would show if the fields were shifted by one.
             state.ref(ident("ItemPropertyReference", 360)).ref(systemVersion).ref(nilIdent).ref(nilIdent);
             return stateResult(state);
         }(),
         "ItemPropertyReference 360"},
        {"Diagram", 2,
         [=] {
             return describe(handleOf<Diagram>("Diagram", 37)->definedItemRefs(ConfigVersion(idOf(configVersion))));
         },
         std::move(StateBytes().ref(configVersion)), sequenceResult({workItem}), "[WorkItem 913]"},
        {"Graph", 3, [] { return describe(handleOf<Graph>("Graph", 38)->connectors()); }, StateBytes(),
         sequenceResult({connector}), "[Connector 919]"},
        {"Matrix", 1, [] { return describe(handleOf<Matrix>("Matrix", 39)->rows()); }, StateBytes(),
         sequenceResult({ident("Row", 390), ident("Row", 391)}), "[Row 390, Row 391]"},
        {"DiagramPart", 0, [] { return describe(handleOf<DiagramPart>("DiagramPart", 40)->diagram()); }, StateBytes(),
         [] {
             // Built by hand because componentState would add a Component section, which a bare
             // diagram part does not have. The nil project and system leave the graph, in third
             // place, as the one reference that can be described as "Graph 400".
             StateBytes state;
             repositoryObject(state).section("PropertyObject");
             return stateResult(state.section("DiagramPart").ref(nilIdent).ref(nilIdent).ref(ident("Graph", 400)));
         }(),
         "Graph 400"},
        {"Component", 1, [] { return describe(handleOf<Component>("Component", 41)->labels()); }, StateBytes(),
         sequenceResult({ident("CompLabel", 410)}), "[CompLabel 410]"},
        {"GraphComponent", 2, [] { return describe(handleOf<GraphComponent>("GraphComponent", 42)->connectorsIn()); },
         StateBytes(), sequenceResult({connector}), "[Connector 919]"},
        {"Node", 0, [] { return std::to_string(handleOf<Node>("Node", 43)->sizeY()); }, StateBytes(),
         stateResult(std::move(componentState("class")
                                   .section("GraphComponent")
                                   .section("Node")
                                   .real(1)
                                   .real(2)
                                   .real(3.5f)
                                   .real(-4.25f))),
         "-4.250000"},
        {"ConnectedNode", 0, [] { return describe(handleOf<ConnectedNode>("ConnectedNode", 44)->from()); },
         StateBytes(),
         stateResult(std::move(componentState("note")
                                   .section("GraphComponent")
                                   .section("ConnectedNode")
                                   .real(0)
                                   .real(0)
                                   .real(1)
                                   .real(1)
                                   .ref(node))),
         "Node 918"},
        {"Segment", 0, [] { return describe(handleOf<Segment>("Segment", 45)->next()); }, StateBytes(),
         stateResult(std::move(componentState("")
                                   .section("GraphComponent")
                                   .section("Segment")
                                   .real(5)
                                   .real(6)
                                   .ref(connector)
                                   .ref(nilIdent)
                                   .ref(ident("Segment", 450)))),
         "Segment 450"},
        {"Connector", 1, [] { return describe(handleOf<Connector>("Connector", 46)->segments()); }, StateBytes(),
         sequenceResult({ident("Segment", 460)}), "[Segment 460]"},
        {"MatrixComponent", 0, [] { return text(handleOf<MatrixComponent>("MatrixComponent", 47)->type()); },
         StateBytes(), stateResult(std::move(componentState("heading").section("MatrixComponent"))), "heading"},
        {"Row", 1, [] { return describe(handleOf<Row>("Row", 48)->cells()); }, StateBytes(), sequenceResult({}), "[]"},
        {"Cell", 0, [] { return describe(handleOf<Cell>("Cell", 49)->row()); }, StateBytes(),
         stateResult(std::move(componentState("")
                                   .section("MatrixComponent")
                                   .section("Cell")
                                   .real(8)
                                   .ref(ident("Row", 490))
                                   .ref(nilIdent)
                                   .ref(nilIdent))),
         "Row 490"},
        {"CompLabel", 1, [] { return describe(handleOf<CompLabel>("CompLabel", 50)->itemRefs()); }, StateBytes(),
         sequenceResult({ident("CompItemRef", 500)}), "[CompItemRef 500]"},
        {"CompItemRef", 0, [] { return describe(handleOf<CompItemRef>("CompItemRef", 51)->initialScope()); },
         StateBytes(),
         [=] {
             StateBytes state;
             repositoryObject(state).section("PropertyObject");
             state.section("DiagramPart").ref(nilIdent).ref(nilIdent).ref(nilIdent);
             // The integers 3 and 5 before the name differ from the expected scope, so a getter
             // that read either of them would not give "2".
             state.section("CompItemRef")
                 .integer(3)
                 .integer(5)
                 .text("Order")
                 .integer(Item::scopePhaseRef)
                 .text("class");
             // The item is the third of the five closing references. The state is not used after
             // this, so its content may be moved into the by-value parameter of stateResult.
             return stateResult(std::move(state.ref(nilIdent).ref(nilIdent).ref(item).ref(nilIdent).ref(nilIdent)));
         }(),
         "2"},
        {"WorkItem", 2, [] { return text(handleOf<WorkItem>("WorkItem", 52)->qualifiedNameStub('/')); },
         std::move(StateBytes().word(47)), std::move(StateBytes().text("A/B")), "A/B"},
    };
}

// The destructor runs after the test body, also when a failed ASSERT has left the body early. The
// PeerFixture is a local of the body and is gone by then, so the call that runs while the peer
// still stands is the one that most tests make as their last line. Calling twice does no harm:
// without a core releaseCachedStates returns at once, and otherwise it clears fields that are
// already empty.
struct ContentPeerTest : ::testing::Test {
    ~ContentPeerTest() override { releaseCachedStates(); }
};

TEST_F(ContentPeerTest, ASampleOfEveryInterfaceSendsItsArgumentsAndDecodesItsReply)
{
    // The table comes before the fixture because the scenario is made from it. That is no danger
    // to the order of destruction: the rows store identifiers and calls, and the handles are
    // created inside the calls when they run.
    const std::vector<Sample> cases = contentSamples();
    PeerFixture fixture(scenario(cases));
    // The 52 equals the number of rows in contentSamples and is written out here, not taken from
    // the table, so the two have to be kept in step.
    checkSamples(fixture, cases, 52);
}

// One rule per interface and method, answering with the given results record.
std::string rule(const char *interface, int method, const StateBytes &results)
{
    // The text begins with a comma and a space so that rules can be strung together with +. A
    // scenario without samples has nothing before the first rule, so its callers cut those two
    // characters with substr(2); the rules after it keep them as separators. For Item and 3 the
    // text starts with: , {"iface": "Item", "method": 3, "answer":
    return std::string(R"(, {"iface": ")") + interface + R"(", "method": )" + std::to_string(method) +
           R"(, "answer": {"resultsBytes": ")" + resultsRecord(results) + "\"}}";
}

// Returns the logged argument bytes if the method was requested exactly once. Any other number
// gives a text such as "sent 0 times", which cannot equal a row of hex fields, so the caller's
// comparison fails and shows the reason. It therefore suits checks made before a second request of
// the same method.
std::string argumentsOf(PeerFixture &fixture, const char *interface, int method)
{
    const std::vector<LoggedRequest> sent = fixture.peer.requestsTo(interface, method);
    return sent.size() == 1 ? sent[0].field("args") : "sent " + std::to_string(sent.size()) + " times";
}

TEST_F(ContentPeerTest, ArgumentsTravelInTheOrderOfTheirSignatures)
{
    const Ident systemVersion = ident("SystemVersion", 60), phaseVersion = ident("PhaseVersion", 61);
    // The reply holds the return value 2, then the two output sequences in parameter order: no
    // systems, and one file version without its state.
    StateBytes decompositions = intResult(2);
    decompositions.refs({}).integer(1).ref(ident("FileVersion", 62)).noState();
    PeerFixture fixture(scenario({}, rule("GroupVersion", 22, refResult(ident("FileVersion", 63))).substr(2) +
                                         rule("Item", 3, decompositions)));

    // The two texts "orders" and "gdr" have the same type, so a stub that swapped them would still
    // compile and still get this answer from the peer. The comparison of the argument bytes below
    // is what proves their order.
    const GroupVersion group = handleOf<GroupVersion>("GroupVersion", 64);
    EXPECT_EQ(describe(group->findExplicitFileVersion(SystemVersion(idOf(systemVersion)), "orders", "gdr")),
              "FileVersion 63");
    EXPECT_EQ(argumentsOf(fixture, "GroupVersion", 22),
              StateBytes().ref(systemVersion).text("orders").text("gdr").hexFields());

    // A null system version goes as the nil identifier; the two outputs hold only the reply's.
    ORB_Sequence<SystemVersion> systems;
    // Given 1 as its second argument, elementAt leaves the empty sequence holding the assigned
    // element. The old content put here must be gone after the call, which the "[]" further down
    // checks.
    systems.elementAt(0, 1) = SystemVersion(idOf(systemVersion));
    ORB_Sequence<FileVersion> files;
    ORB_Sequence<String> types;
    types.elementAt(0, 1) = "gdr";
    const Item item = handleOf<Item>("Item", 65);
    EXPECT_EQ(item->getDecompositions(PhaseVersion(idOf(phaseVersion)), SystemVersion(),
                                      static_cast<Item::DecompositionFlags>(Item::decompSystems | Item::decompFiles),
                                      types, systems, files),
              2);
    // No message may have been raised, which shows that the null system version is accepted, while
    // the null phase version further down is not.
    EXPECT_TRUE(raisedNumbers().empty());
    // The flags of systems and files combine to the integer 3, and the types go as the count 1 and
    // the text "gdr". The sequences systems and files are pure outputs: SystemVersion 60, which
    // systems held before the call, does not appear among the bytes.
    EXPECT_EQ(argumentsOf(fixture, "Item", 3),
              StateBytes().ref(phaseVersion).ref(nilIdent).integer(3).integer(1).text("gdr").hexFields());
    EXPECT_EQ(describe(systems), "[]");
    EXPECT_EQ(describe(files), "[FileVersion 62]");

    // A required null handle is refused by name before anything is sent.
    EXPECT_EQ(item->getDecompositions(PhaseVersion(), SystemVersion(), Item::decompLeafs, types, systems, files), -1);
    // An ASSERT, because front() on an empty vector and at(0) on an empty handler would have
    // nothing to return.
    ASSERT_FALSE(raisedNumbers().empty());
    EXPECT_EQ(raisedNumbers().front(), 120039);
    EXPECT_NE(std::string(ExceptionHandler::current()->at(0).text().text()).find("'phaseV'"), std::string::npos);
    // Still the one request of the accepted call: the refused one added nothing to the peer's log.
    EXPECT_EQ(fixture.peer.requestsTo("Item", 3).size(), 1u);
    // Messages stay in the current handler until they are cleared, and raisedNumbers would go on
    // reporting them to whatever looks next.
    ExceptionHandler::current()->clear();
    releaseCachedStates();
}

// A node's whole packed state, as a load reply nests it.
StateBytes nodeState(float x)
{
    // The Node section is four reals: x, y and the two sizes. The y is derived from x, so nodes
    // made with different x differ in both: nodeState(3) has x 3 and y 6.
    return std::move(
        componentState("class").section("GraphComponent").section("Node").real(x).real(2 * x).real(10).real(20));
}

TEST_F(ContentPeerTest, ALoadedGraphsPartsAnswerWithoutFurtherRequests)
{
    // The reply is the return value 7 followed by seven sequences in the order of loadGraph's
    // parameters. Nodes and connectors carry their nested states, which is what lets the parts
    // answer later without a request.
    StateBytes reply = intResult(7);
    reply.integer(2)
        .ref(ident("Node", 70))
        .bytesOf(nodeState(1.5f).bytes())
        .ref(ident("Node", 71))
        .bytesOf(nodeState(3).bytes());
    StateBytes connector = componentState("flow");
    // The getters checked below fix the order of these fields: endY() is the third real, 3, and
    // from() is the second reference, Node 70. The state has no GraphComponent section, unlike
    // that of a node.
    connector.section("Connector").real(1).real(2).real(3).ref(ident("Node", 71)).ref(ident("Node", 70));
    reply.integer(1).ref(ident("Connector", 72)).bytesOf(connector.bytes());
    // Five empty sequences: connected nodes, segments, labels, item references and properties.
    // They cannot be left out, because a sequence that does not decode makes the whole load fail,
    // as the matrix test shows.
    reply.integer(0).integer(0).integer(0).integer(0).integer(0);
    PeerFixture fixture(scenario({}, rule("Graph", 4, reply).substr(2)));

    ORB_Sequence<Node> nodes;
    ORB_Sequence<Connector> connectors;
    ORB_Sequence<ConnectedNode> connected;
    ORB_Sequence<Segment> segments;
    // Filled beforehand, so that the count of 0 after the call proves that an empty sequence in
    // the reply replaces what the caller had.
    segments.elementAt(0, 1) = Segment(idOf(ident("Segment", 73)));
    ORB_Sequence<CompLabel> labels;
    ORB_Sequence<CompItemRef> itemRefs;
    ORB_Sequence<PropertyValue> properties;
    const Graph graph = handleOf<Graph>("Graph", 74);
    // An ASSERT, since the lines below follow handles in the sequences that a failed load would
    // not have filled.
    ASSERT_EQ(graph->loadGraph(nodes, connectors, connected, segments, labels, itemRefs, properties), 7);
    EXPECT_TRUE(raisedNumbers().empty());
    EXPECT_EQ(describe(nodes), "[Node 70, Node 71]");
    EXPECT_EQ(segments.count(), 0);
    EXPECT_FLOAT_EQ(nodes.elementAt(0)->x(), 1.5f);
    EXPECT_FLOAT_EQ(nodes.elementAt(1)->y(), 6);
    // Serial 4 comes from the packed state written by componentState. The graph that was asked is
    // 74, so the answer shows that the part uses its own decoded reference and not the object the
    // load was called on.
    EXPECT_EQ(nodes.elementAt(1)->diagram().proxy()->id().serial(), 4u);
    ASSERT_EQ(connectors.count(), 1);
    EXPECT_EQ(describe(connectors.elementAt(0)->from()), "Node 70");
    EXPECT_FLOAT_EQ(connectors.elementAt(0)->endY(), 3);
    EXPECT_STREQ(connectors.elementAt(0)->type().text(), "flow");
    // One request for the whole diagram: no part asked for its state.
    EXPECT_EQ(fixture.peer.requestsTo("Graph", 4).size(), 1u);
    // Method 0 is the request for an object's packed state, which a getter makes when its proxy
    // has not been loaded.
    EXPECT_TRUE(fixture.peer.requestsTo("Node", 0).empty());
    EXPECT_TRUE(fixture.peer.requestsTo("Connector", 0).empty());
    releaseCachedStates();
}

TEST_F(ContentPeerTest, AMatrixLoadThatFailsLeavesTheCallersSequences)
{
    // The int arrives, the first sequence does not.
    PeerFixture fixture(scenario({}, rule("Matrix", 2, intResult(1)).substr(2)));
    // Rows, cells and properties each hold one element before the call, covering the first and the
    // last output, while labels stays empty. After the failure each must be as it was.
    ORB_Sequence<Row> rows;
    rows.elementAt(0, 1) = Row(idOf(ident("Row", 80)));
    ORB_Sequence<Cell> cells;
    cells.elementAt(0, 1) = Cell(idOf(ident("Cell", 81)));
    ORB_Sequence<CompLabel> labels;
    ORB_Sequence<CompItemRef> itemRefs;
    ORB_Sequence<PropertyValue> properties;
    properties.elementAt(0, 1) = PropertyValue(idOf(ident("PropertyValue", 82)));
    // The integer 1 was decoded, yet the result is -1: invokeStub fails on the message for the
    // incomplete outputs, and the stub then gives its failure value in place of the part that
    // arrived.
    EXPECT_EQ(handleOf<Matrix>("Matrix", 83)->loadMatrix(rows, cells, labels, itemRefs, properties), -1);
    ASSERT_FALSE(raisedNumbers().empty());
    EXPECT_EQ(raisedNumbers().front(), 120018);
    EXPECT_EQ(describe(rows), "[Row 80]");
    EXPECT_EQ(describe(cells), "[Cell 81]");
    EXPECT_EQ(describe(labels), "[]");
    EXPECT_EQ(describe(properties), "[PropertyValue 82]");
    ExceptionHandler::current()->clear();
    releaseCachedStates();
}

StateBytes savedGroupVersionState(const Ident &savedGroup)
{
    StateBytes state;
    // The version is called "weekly 3" and its group "weekly", so the argument bytes in the next
    // test tell which of the two names was sent.
    state.controlled("weekly 3", ident("Corporate", 1), nilIdent);
    state.section("ItemFinder").section("ItemKeeper");
    state.section("SavedGroupVersion").integer(3).text("third").integer(500).text("ann").ref(savedGroup);
    // The chain returns a reference to the local state; moving from it avoids a copy, and as the
    // function returns by value nothing refers to the local afterwards.
    return std::move(state.ref(nilIdent).ref(nilIdent));
}

TEST_F(ContentPeerTest, ACorporateGroupVersionIsNamedAfterItsSavedGroup)
{
    StateBytes group;
    group.controlled("weekly", ident("Corporate", 1), nilIdent);
    group.section("SavedGroup").text("weekly").ref(nilIdent).ref(nilIdent).ref(nilIdent).ref(nilIdent);
    StateBytes loaded;
    loaded.ref(ident("SavedGroup", 90)).bytesOf(group.bytes());
    // The peer answers the packed states of the version and of its group, and methods 3 and 5 of
    // the version. The version's state leads to SavedGroup 90, whose own state is then needed for
    // its name.
    PeerFixture fixture(scenario(
        {}, rule("SavedGroupVersion", 0, stateResult(savedGroupVersionState(ident("SavedGroup", 90)))).substr(2) +
                rule("SavedGroup", 0, stateResult(group)) + rule("SavedGroupVersion", 3, sequenceResult({})) +
                rule("SavedGroupVersion", 5, refResult(ident("CorporateGroupVersion", 91)))));
    const SavedGroupVersion saved = handleOf<SavedGroupVersion>("SavedGroupVersion", 92);
    EXPECT_EQ(describe(saved->toCorporate("release")), "CorporateGroupVersion 91");
    EXPECT_TRUE(raisedNumbers().empty());
    // The caller passes just "release"; the second text, "weekly", has to come from the state of
    // the saved group.
    EXPECT_EQ(argumentsOf(fixture, "SavedGroupVersion", 5), StateBytes().text("release").text("weekly").hexFields());
    EXPECT_TRUE(fixture.peer.requestsTo("SavedGroupVersion", 4).empty());
    releaseCachedStates();
}

TEST_F(ContentPeerTest, ACorporateGroupVersionWithoutASavedGroupIsNotRequested)
{
    // The one rule gives a version state whose group reference is nil. The state must still be
    // answered, since that is how the proxy finds out that there is no group.
    PeerFixture fixture(
        scenario({}, rule("SavedGroupVersion", 0, stateResult(savedGroupVersionState(nilIdent))).substr(2)));
    const SavedGroupVersion saved = handleOf<SavedGroupVersion>("SavedGroupVersion", 93);
    EXPECT_TRUE(saved->toCorporate("release").isNull());
    // Compares the whole list, so the refusal must raise exactly one message; the other tests look
    // at the first number alone.
    EXPECT_EQ(raisedNumbers(), std::vector<int>{112273});
    // Neither creating method may be sent: the refusal happens in the proxy, after the state was
    // read and before any request to create.
    EXPECT_TRUE(fixture.peer.requestsTo("SavedGroupVersion", 5).empty());
    EXPECT_TRUE(fixture.peer.requestsTo("SavedGroupVersion", 4).empty());
    ExceptionHandler::current()->clear();
    releaseCachedStates();
}

}  // namespace
}  // namespace pim
