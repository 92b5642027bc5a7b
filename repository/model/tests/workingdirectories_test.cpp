// The working directories kept in step, in a temporary HOME with a fake client context: the
// places of the levels and of external file versions, a configuration rename with one
// directory in the way, freezing and unfreezing around transfers played by the test peer's
// data connections, the order of freezes and stubs, the copy specs, and failures
// that must leave the user's file with its bytes and its mode.

#include "repository/interfaces.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/calls/packedobject.h"
#include "orb/services/filerequest.h"
#include "orb/tests/datapeer.h"
#include "repository/model/tests/fakecontext.h"
#include "repository/model/tests/proxystates.h"
#include "repository/model/tests/repositoryfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace pim {
namespace {

using testing::corporateId;
using testing::DataPeer;
using testing::FakeContext;
using testing::Ident;
using testing::idOf;
using testing::StateBytes;
using wire::raisedNumbers;
using Results = testing::ScriptedQueue::Results;

// Sets up a small project whose proxies get their packed states directly, points HOME at a
// temporary directory, and checks what operations do to local files, to the request log and to the
// raised messages. RepositoryQueue plays the repository: a test queues answers by method and
// object and grants transfers with the addresses of data peers. Files, answers and grants must be
// in place before the operation runs. Afterwards the test compares results, log, file bytes and
// modes, and clears the messages before the next step that counts them.
Results refAnswer(const OBID &id)
{
    return [id](MemRecStream &record) { record << id << std::int32_t(0); };
}
// A reference answer with a default identifier, which the caller reads back as a null handle:
// nothing found, or a stub that failed to deliver its object.
Results nullAnswer()
{
    return refAnswer(OBID());
}
Results intAnswer(int value)
{
    // The value is captured by copy, because the answer is played after this function has
    // returned.
    return [value](MemRecStream &record) { record << std::int32_t(value); };
}
Results textAnswer(const std::string &text)
{
    return [text](MemRecStream &record) { record << String(text.c_str()); };
}

// The request queue of these tests: answers queued for one target ("Iface.index@serial") come
// before those for any target ("Iface.index"), then the standing answers; a file request is
// granted by the next data peer's address. It logs what went out, in order.
class RepositoryQueue : public testing::ServiceQueue {
public:
    // Logs the request, arranges its answer and leaves the playing to the base queue. A file
    // request goes straight to ScriptedQueue::send with the code and results set here; a call
    // first gets its answer moved into answers[key] and then goes through ServiceQueue::send.
    int send(AbstractRequest *request, int flags) override
    {
        if (dynamic_cast<FileRequest *>(request)) {
            log.push_back(std::string("transfer"));
            // Both fields are set anew for each transfer, so without a grant the transfer fails
            // with noConnection, whatever the one before did. Tests use an empty grants queue on
            // purpose to make a transfer fail.
            code = grants.empty() ? RequestQueue::noConnection : RequestQueue::done;
            results = grants.empty() ? Results() : grants.front();
            if (!grants.empty()) grants.pop_front();
            return ScriptedQueue::send(request, flags);
        }
        if (auto *call = dynamic_cast<ORB_Request *>(request)) {
            // For a freeze of file version 50 the key is "ExternalFileVersion.1" and the targeted
            // form "ExternalFileVersion.1@50".
            const std::string key =
                std::string(call->descriptor().className) + "." + std::to_string(call->method().index);
            const std::string targeted = key + "@" + std::to_string(call->target().serial());
            log.push_back(targeted);
            if (!byTarget[targeted].empty()) {
                // Put at the front, the targeted answer is played for this very call, ahead of
                // answers already queued for the key.
                answers[key].push_front(byTarget[targeted].front());
                byTarget[targeted].pop_front();
            } else if (answers[key].empty() && standing.count(key)) {
                // Copied for one call, not moved: the standing answer stays for the next one. It
                // steps in when neither a targeted nor a general answer is waiting.
                answers[key].push_back(standing[key]);
            }
        }
        return ServiceQueue::send(request, flags);
    }

    // Queues the answer for a single call. An operation that sends the same method twice, such as
    // a rename that is taken back, needs two of them; they are played in the order they were
    // queued.
    void on(const std::string &key, std::uint32_t serial, Results results)
    {
        byTarget[key + "@" + std::to_string(serial)].push_back({RequestQueue::done, std::move(results), 0});
    }
    // The request itself succeeds; it is the method's result of -1 that reports the failure. A
    // refused transfer differs: there the request ends in noConnection.
    void fail(const std::string &key, std::uint32_t serial)
    {
        byTarget[key + "@" + std::to_string(serial)].push_back({RequestQueue::done, intAnswer(-1), 0});
    }
    // The calls sent to one method key, by target serial, in order.
    std::vector<std::string> sentTo(const std::string &prefix) const
    {
        std::vector<std::string> found;
        // A plain prefix match: "ExternalFileVersion." finds the calls of that interface, while
        // "Version.6@62" would also find a target 620. End the prefix with what must be told
        // apart.
        for (const std::string &entry : log)
            if (entry.rfind(prefix, 0) == 0) found.push_back(entry);
        return found;
    }

    // Answers left over here would reach a later call to the same object, so the tests that loop
    // over cases and may leave some clear this map after each case.
    std::map<std::string, std::deque<testing::Answer>> byTarget;
    std::map<std::string, testing::Answer> standing;
    // One entry is used up per transfer, in the order the operations ask for them, so grants must
    // be pushed in that order.
    std::deque<Results> grants;
    // "transfer" for a file request, "Iface.index@serial" for a call. It runs on through the whole
    // test, so a check of one step notes the size beforehand and looks at what was added.
    std::vector<std::string> log;
};

// The objects of a small project, each with its packed state laid in directly.
const Ident projectId{"Project", 2}, configId{"Config", 3}, configVersionId{"ConfigVersion", 4}, phaseId{"Phase", 5},
    phaseVersionId{"PhaseVersion", 6}, systemId{"System", 7}, systemVersionId{"SystemVersion", 8};
// Its empty class name makes StateBytes::ref write the nil identifier.
const Ident nil{};

// Lays a state into a proxy without a request. The proxy counts as loaded only if the stream
// reports no error; otherwise it stays stale, so that a half-read state is not taken for a good
// one. Returns the stream's error, 0 on success.
int unpackInto(ORB_proxy &proxy, const testing::Bytes &bytes)
{
    PackedObject state(ORB_streamBase::decode);
    wire::load(state, bytes);
    proxy.unpack(state);
    const int error = state.error();
    proxy.setState(error ? ORB_proxy::stale : ORB_proxy::loaded);
    return error;
}

// Appends the section shared by the version classes. The words must follow the order in which the
// client unpacks them, so a field cannot be moved or left out here alone. A test passes its own
// updated value when the age of the stored contents against the local file matters.
StateBytes &versionSection(StateBytes &state, const std::string &number, int status, int updated = 100)
{
    state.section("Version").text(number).text("").integer(status).text("").integer(0).integer(updated).integer(0);
    return state.text("").text("").ref(nil).ref(nil).ref(nil);
}

// One section per class, base classes first and the object's own last. The load helper asserts
// that the proxy unpacks the result without error, so a change in the layout shows up at once in
// the fixture.
StateBytes corporateState(const std::string &text)
{
    StateBytes state;
    state.controlled(text, corporateId, corporateId);
    state.section("CustomLevel").ref(nil);
    state.section("CustomLevelVersion").ref(corporateId).ref(nil);
    state.section("SecurityLevel").ref(nil);
    state.section("Corporate").text(text).text("").text("").text("").text("").text("").text("").text("").text("");
    state.text("").ref(nil).ref(nil);
    return state;
}

// The name goes in twice, as the object's text and in the Project section. The project is its own
// security level in the Controlled section, and its SecurityLevel section refers to the corporate.
StateBytes projectState(const std::string &name)
{
    StateBytes state;
    state.controlled(name, corporateId, projectId);
    state.section("CustomLevel").ref(nil);
    state.section("CustomLevelVersion").ref(projectId).ref(nil);
    state.section("SecurityLevel").ref(corporateId);
    state.section("Project").text(name).ref(nil).ref(nil);
    return state;
}

StateBytes configState(const std::string &name)
{
    StateBytes state;
    state.controlled(name, corporateId, projectId);
    state.section("CustomLevel").ref(nil);
    state.section("Versionable").ref(nil);
    state.section("Config").text(name).ref(projectId).ref(nil);
    return state;
}

// The state names the project and the configuration but not the version itself: its identity lies
// in the handle it is loaded into. The same layout thus serves version 4 and the extra version 40.
StateBytes configVersionState(const Ident &self, const std::string &number, int status)
{
    StateBytes state;
    state.controlled("cv " + number, corporateId, projectId);
    state.section("CustomLevelVersion").ref(configId).ref(nil);
    versionSection(state, number, status);
    state.section("ConfigVersion").ref(projectId).ref(configId).ref(nil).ref(nil);
    (void)self;
    return state;
}

// Builds a Phase or a System. Both share the sections up to Versionable; the last one differs,
// since a system also refers to its phase. A class name other than "Phase" gets the System layout.
StateBytes namedLevelState(const std::string &className, const std::string &name)
{
    StateBytes state;
    state.controlled(name, corporateId, projectId);
    state.section("CustomLevel").ref(nil);
    state.section("Versionable").ref(nil);
    if (className == "Phase")
        state.section("Phase").text(name).text("").ref(projectId).ref(nil).ref(nil).ref(nil).ref(nil);
    else
        state.section("System").text(name).text("").ref(projectId).ref(phaseId).ref(nil).ref(nil).ref(nil).ref(nil);
    return state;
}

StateBytes phaseVersionState(int status)
{
    StateBytes state;
    state.controlled("pv", corporateId, projectId);
    state.section("CustomLevelVersion").ref(phaseId).ref(nil);
    // ItemFinder has no fields, yet its empty record must stand in its place before the Version
    // section.
    state.section("ItemFinder");
    versionSection(state, "1", status);
    state.section("PhaseVersion").ref(projectId).ref(phaseId).ref(configId).ref(nil).ref(nil);
    return state;
}

StateBytes systemVersionState(int status)
{
    StateBytes state;
    state.controlled("sv", corporateId, projectId);
    state.section("CustomLevelVersion").ref(systemId).ref(nil);
    state.section("ItemFinder");
    state.section("ItemKeeper");
    versionSection(state, "1", status);
    state.section("SystemVersion").ref(projectId).ref(systemId).ref(configId).ref(phaseId);
    // The remaining references are nil; their number is part of the layout.
    for (int i = 0; i < 7; ++i) state.ref(nil);
    return state;
}

// The type gives the extension of the local file: with "txt" a file "draft" is stored as
// draft.txt.
StateBytes fileState(const std::string &name, const std::string &type, int fileClass)
{
    StateBytes state;
    state.controlled(name, corporateId, projectId);
    state.section("Versionable").ref(nil);
    state.section("File").text(name).text(type).integer(fileClass).ref(projectId).ref(systemId).ref(nil).ref(nil);
    return state;
}

// Ties the file version to its file, to the system, the configuration and the phase of the
// fixture, which together give its place in the working tree. The last two sections hold no
// fields.
StateBytes externalVersionState(const std::string &text, const Ident &file, int status, int updated = 100)
{
    StateBytes state;
    state.controlled(text, corporateId, projectId);
    versionSection(state, "1", status, updated);
    state.section("FileVersion").integer(0).ref(projectId).ref(systemId).ref(file).ref(configId).ref(phaseId).ref(nil);
    state.section("RemoteFile");
    state.section("ExternalFileVersion");
    return state;
}

// Gives each test a fresh HOME and the same tree: the corporate ACME, project Proj, configuration
// Release A in version 2.1, phase Analysis and system Billing Sys, with the versions in working
// status. Tests that need another status or name load a new state over the old one.
class WorkingDirectoriesTest : public ::testing::Test, public testing::RepositoryFixture {
protected:
    WorkingDirectoriesTest()
    {
        // Replaces the plain service queue that the base fixture installed, so that requests from
        // here on are logged and answered by repository.
        core->setRequestQueue(&repository);
        char pattern[] = "/tmp/pimhome-XXXXXX";
        // mkdtemp writes the unique name into the array, which must therefore be writable and not
        // a string literal. Parallel runs get separate directories.
        home = ::mkdtemp(pattern);
        // Copied into a string, because the setenv below may invalidate the pointer that getenv
        // returned.
        previousHome = std::getenv("HOME") ? std::getenv("HOME") : "";
        ::setenv("HOME", home.c_str(), 1);
        // The first two standing answers say that no object has a place of its own, neither as a
        // property nor as a text. The other three lead to the fixture's configuration, phase and
        // system versions. A test overrides them for one call with on().
        repository.standing["PropertyObject.4"] = {RequestQueue::done, nullAnswer(), 0};
        repository.standing["PropertyObject.5"] = {RequestQueue::done, textAnswer(""), 0};
        repository.standing["Version.1"] = {RequestQueue::done, refAnswer(idOf(configVersionId)), 0};
        repository.standing["Phase.10"] = {RequestQueue::done, refAnswer(idOf(phaseVersionId)), 0};
        repository.standing["System.10"] = {RequestQueue::done, refAnswer(idOf(systemVersionId)), 0};
        // With their states laid in, these objects need no load request. An object without one
        // would ask for it on first use and find no answer.
        load(corporate, corporateState("ACME"));
        load(project, projectState("Proj"));
        load(config, configState("Release A"));
        load(configVersion, configVersionState(configVersionId, "2.1", Version::working));
        load(phase, namedLevelState("Phase", "Analysis"));
        load(phaseVersion, phaseVersionState(Version::working));
        load(system, namedLevelState("System", "Billing Sys"));
        load(systemVersion, systemVersionState(Version::working));
    }
    ~WorkingDirectoriesTest() override
    {
        ::setenv("HOME", previousHome.c_str(), 1);
        std::error_code ignored;
        // Tests leave read-only files and links behind. The owner's rights are added to what is
        // there, without taking other bits away, before the tree is removed.
        for (auto &entry : std::filesystem::recursive_directory_iterator(home, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        // With the error code passed in, a removal that fails is reported there and not thrown out
        // of the destructor.
        std::filesystem::remove_all(home, ignored);
    }

    // A separate void function, because a fatal assertion cannot stand in the constructor that
    // calls it. A failing one leaves this function only, not the test.
    template <typename Handle> void load(Handle &handle, StateBytes state)
    {
        ASSERT_EQ(unpackInto(*handle.proxy(), state.bytes()), 0);
    }
    // An external file version of a new file of the system version, with its state laid in.
    ExternalFileVersion externalVersion(std::uint32_t serial, const std::string &name, int status, int updated = 100)
    {
        // The file gets its own serial, 1000 above that of its version: version 20 belongs to File
        // 1020. Tests that rebuild a version's state must use the same rule.
        const Ident fileId{"File", serial + 1000};
        File file(idOf(fileId));
        load(file, fileState(name, "txt", File::externalText));
        // The user data word repeats the serial. Answers that refer to this version build the
        // identifier from the same three values.
        ExternalFileVersion version(idOf({"ExternalFileVersion", serial, static_cast<std::int32_t>(serial)}));
        load(version, externalVersionState(name, fileId, status, updated));
        return version;
    }
    // Blanks and dots in names become underscores: configuration "Release A" with version "2.1"
    // gives Release_A_2_1, and "Billing Sys" gives Billing_Sys.
    std::string systemDirectory() const { return home + "/Proj/Release_A_2_1/Analysis/Billing_Sys"; }
    std::string localFile(const std::string &name) const { return systemDirectory() + "/" + name + ".txt"; }

    // Every operation on a working and a frozen version fails, the refusal first, then the
    // operation's own message.
    void everyOperationIsRefused(const ExternalFileVersion &working, const ExternalFileVersion &frozen, int refusal)
    {
        // The last field is the operation's own number, raised after the refusal. With 112278 as
        // the refusal, a freeze must leave exactly 112278 and then 112145.
        const struct {
            const char *name;
            std::function<int()> operation;
            int failure;
        } cases[] = {
            {"freeze", [&] { return working->freeze("done"); }, 112145},
            {"upload", [&] { return working->upLoadWorkingContents(); }, 112277},
            {"destroy", [&] { return working->destroy(); }, 112140},
            {"unfreeze", [&] { return frozen->unfreeze(configVersion); }, 112166},
            {"download", [&] { return frozen->downLoadFrozenContents(configVersion); }, 112142},
        };
        for (const auto &one : cases) {
            SCOPED_TRACE(one.name);
            EXPECT_EQ(one.operation(), -1);
            EXPECT_EQ(raisedNumbers(), (std::vector<int>{refusal, one.failure}));
            // Cleared in each round, as the next one compares the whole list of messages.
            dropMessages();
        }
    }

    static void write(const std::string &path, const std::string &contents, mode_t mode)
    {
        // Creates the working directories on the way, so a test need not have made them first.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream is closed at the end of this statement, so the contents are written
        // before the mode is set. The mode is then exact, as chmod does not apply the umask.
        std::ofstream(path, std::ios::binary) << contents;
        ::chmod(path.c_str(), mode);
    }
    static std::string contents(const std::string &path)
    {
        // A file that is missing or cannot be opened reads as an empty string, so a comparison
        // with a known text also proves that the file exists.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static mode_t modeOf(const std::string &path)
    {
        // Zeroed, so that a missing file gives mode 0. stat follows links, so for a link this is
        // the mode of its target.
        struct stat info {};
        ::stat(path.c_str(), &info);
        // Keeps the permission bits and drops the file type, so that the result compares with
        // plain octal modes.
        return info.st_mode & 07777;
    }
    // Lists hidden entries too, so a temporary file left beside the working files makes a
    // comparison fail. The directory must exist.
    static std::vector<std::string> entries(const std::string &directory)
    {
        std::vector<std::string> names;
        for (auto &entry : std::filesystem::directory_iterator(directory))
            names.push_back(entry.path().filename().string());
        // The directory iterator promises no order, and the tests compare with sorted lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    void dropMessages() { ExceptionHandler::current()->clear(); }

    // The queue and the context are declared before the handles and so are destroyed after them.
    RepositoryQueue repository;
    FakeContext context;
    std::string home, previousHome;
    Corporate corporate{idOf(corporateId)};
    Project project{idOf(projectId)};
    Config config{idOf(configId)};
    ConfigVersion configVersion{idOf(configVersionId)};
    Phase phase{idOf(phaseId)};
    PhaseVersion phaseVersion{idOf(phaseVersionId)};
    System system{idOf(systemId)};
    SystemVersion systemVersion{idOf(systemVersionId)};
};

Results propertyAnswer(const std::string &value)
{
    // The property's state is packed here once; the answer later writes the reference followed by
    // this nested state. refAnswer writes a zero word in that position, which means no state.
    StateBytes state;
    state.section("RepositoryObject").text("fileSystemPath").ref(nil);
    state.section("PropertyValue").text("fileSystemPath").text(value).ref(nil);
    const testing::Bytes bytes = state.bytes();
    return [bytes](MemRecStream &record) {
        record << OBID(900, 0x7F000001, 1000, "PropertyValue", 0x00020001, 0);
        PackedObject packed(ORB_streamBase::decode);
        wire::load(packed, bytes);
        record << packed;
    };
}

// The corporate is placed at HOME itself and adds no directory of its own; the levels below it
// each add one. The phase and system versions take the configuration version as an argument,
// because it forms part of their path.
TEST_F(WorkingDirectoriesTest, EachLevelHasItsPlace)
{
    EXPECT_STREQ(corporate->path().text(), home.c_str());
    EXPECT_STREQ(project->path().text(), (home + "/Proj").c_str());
    EXPECT_STREQ(configVersion->path().text(), (home + "/Proj/Release_A_2_1").c_str());
    EXPECT_STREQ(phaseVersion->path(configVersion).text(), (home + "/Proj/Release_A_2_1/Analysis").c_str());
    EXPECT_STREQ(systemVersion->path(configVersion).text(), systemDirectory().c_str());
    const ExternalFileVersion version = externalVersion(20, "My Class", Version::working);
    // No configuration version is passed, yet the working version still finds its place. "My
    // Class" of type txt becomes My_Class.txt.
    EXPECT_STREQ(version->path(ConfigVersion()).path(), (systemDirectory() + "/My_Class.txt").c_str());
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(WorkingDirectoriesTest, FileSystemPathAndNamesThatNameNoPlace)
{
    const struct {
        std::string value;
        std::string expected;
    } corporateCases[] = {{".", home}, {"/srv/work", "/srv/work"}, {"work", home + "/work"}};
    for (const auto &one : corporateCases) {
        SCOPED_TRACE(one.value);
        // Serves one path() call; the next case queues its own value.
        repository.on("PropertyObject.4", corporateId.serial, propertyAnswer(one.value));
        EXPECT_STREQ(corporate->path().text(), one.expected.c_str());
    }
    // A repository name is one path component.
    load(project, projectState("a/b"));
    // The slash turns into an underscore, so that a name cannot open a further directory level.
    EXPECT_STREQ(project->path().text(), (home + "/a_b").c_str());
    // Used as a path component these would mean the parent directory or the directory itself.
    // path() then answers "." and raises 112201, so a caller must not take "." for a place.
    for (const char *name : {"..", ".", ""}) {
        SCOPED_TRACE(name);
        load(project, projectState(name));
        EXPECT_STREQ(project->path().text(), ".");
        EXPECT_EQ(raisedNumbers(), std::vector<int>{112201});
        dropMessages();
    }
    // A usable name again, since the paths below run through the project's directory.
    load(project, projectState("Proj"));
    // A file's own place: a subdirectory of the system version's, or a name alone.
    const ExternalFileVersion version = externalVersion(21, "x", Version::working);
    repository.on("PropertyObject.5", 21, textAnswer("sub/x.txt"));
    EXPECT_STREQ(version->path(ConfigVersion()).path(), (systemDirectory() + "/sub/x.txt").c_str());
    // A text without a slash replaces the whole file name: README gets no .txt.
    repository.on("PropertyObject.5", 21, textAnswer("README"));
    EXPECT_STREQ(version->path(ConfigVersion()).path(), (systemDirectory() + "/README").c_str());
    // No version of the system selected in the configuration version.
    repository.on("System.10", systemId.serial, nullAnswer());
    EXPECT_STREQ(version->path(ConfigVersion()).path(), ".");
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{112264, 112201}));
    dropMessages();
    // A version that is not working takes the context's configuration version, none at level 0.
    const ExternalFileVersion frozen = externalVersion(22, "y", Version::frozen);
    EXPECT_STREQ(frozen->path(ConfigVersion()).path(), ".");
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{112200, 112201}));
    dropMessages();
    context.level = LevelContext::configVersion;
    context.config = configVersion;
    // The same call that failed above succeeds once the context supplies the configuration
    // version.
    EXPECT_STREQ(frozen->path(ConfigVersion()).path(), (systemDirectory() + "/y.txt").c_str());
}

TEST_F(WorkingDirectoriesTest, AConfigRenameWithOneDirectoryInTheWayUndoesTheOthers)
{
    // A second version of the same configuration, numbered 3, so the rename has two directories to
    // move: Release_A_2_1 and Release_A_3.
    ConfigVersion second(idOf({"ConfigVersion", 40}));
    load(second, configVersionState({"ConfigVersion", 40}, "3", Version::working));
    std::filesystem::create_directories(home + "/Proj/Release_A_2_1");
    std::filesystem::create_directories(home + "/Proj/Release_A_3");
    // The new names would be New_2_1 and New_3. The second is taken by a directory that is not
    // empty, so the rename as a whole must fail.
    std::filesystem::create_directories(home + "/Proj/New_3/kept");  // in the way: never replaced
    // Two answers for the name stub: one for the new name and one for setting the old name again.
    repository.on("Config.2", configId.serial, intAnswer(0));
    repository.on("Config.2", configId.serial, intAnswer(0));
    // The list of the configuration's versions: a count of 2, then each reference with an empty
    // nested state.
    repository.on("Config.1", configId.serial, [&](MemRecStream &record) {
        record << std::int32_t(2) << idOf(configVersionId) << std::int32_t(0)
               << OBID(40, 0x7F000001, 1000, "ConfigVersion", 0x00020001, 0) << std::int32_t(0);
    });
    // Places the context below the configuration, so that it depends on the name that changes.
    context.level = LevelContext::systemVersion;
    context.path = LevelPath(String("/c/p/cv/pv/sv"));
    EXPECT_EQ(config->name("New"), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{11025, 112276}));
    // No New_2_1 is left: either version's directory stands under its old name, and the one in the
    // way keeps its contents.
    EXPECT_EQ(entries(home + "/Proj"), (std::vector<std::string>{"New_3", "Release_A_2_1", "Release_A_3"}));
    EXPECT_EQ(entries(home + "/Proj/New_3"), std::vector<std::string>{"kept"});
    // The name went back, and the context was read again after each change of name.
    EXPECT_EQ(repository.sentTo("Config.2").size(), 2u);
    EXPECT_EQ(context.reestablished.size(), 2u);
}

TEST_F(WorkingDirectoriesTest, UnfreezingAVersionWithoutItsFileDownloadsIt)
{
    const ExternalFileVersion version = externalVersion(30, "notes", Version::frozen);
    // Plays the other end of the data connection and serves 700 bytes. Its grant carries the
    // address that the file request hands back.
    DataPeer peer({"download", "700"});
    repository.grants.push_back(peer.grant());
    repository.on("ExternalFileVersion.2", 30, intAnswer(0));
    // No local file was written before, so unfreezing has to fetch the stored contents into one.
    EXPECT_EQ(version->unfreeze(configVersion), 0);
    peer.report();
    EXPECT_EQ(contents(localFile("notes")).size(), 700u);
    EXPECT_EQ(repository.sentTo("transfer").size(), 1u);
    // notes.txt alone: the download leaves no temporary file beside it.
    EXPECT_EQ(entries(systemDirectory()), std::vector<std::string>{"notes.txt"});
    EXPECT_TRUE(raisedNumbers().empty());
}

// A download that fails mid-way leaves the older read-only file with its bytes and mode.
TEST_F(WorkingDirectoriesTest, AFailedDownloadLeavesTheLocalFileAsItWas)
{
    // The high updated value makes the stored contents newer than the local file, so the file on
    // disk is not taken as current and a download is tried.
    const ExternalFileVersion version = externalVersion(31, "plan", Version::frozen, 2000000000);
    write(localFile("plan"), "the user's copy", 0444);
    // Breaks off on the way, unlike the "download" peer. The local file may therefore be replaced
    // only after the transfer is complete.
    DataPeer peer({"partial", "1000"});
    repository.grants.push_back(peer.grant());
    EXPECT_EQ(version->downLoadFrozenContents(configVersion), -1);
    peer.report();
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120036, 112142}));
    EXPECT_EQ(contents(localFile("plan")), "the user's copy");
    EXPECT_EQ(modeOf(localFile("plan")), 0444u);
    // The part that did arrive must not remain in the directory either.
    EXPECT_EQ(entries(systemDirectory()), std::vector<std::string>{"plan.txt"});
}

TEST_F(WorkingDirectoriesTest, FreezingAWorkingVersionUploadsAndLeavesItReadOnly)
{
    const ExternalFileVersion version = externalVersion(32, "draft", Version::working);
    // Four bytes, writable by the owner; the peer reports the upload in hexadecimal, so "work"
    // comes back as 776f726b.
    write(localFile("draft"), "work", 0644);
    DataPeer peer({"upload"});
    repository.grants.push_back(peer.grant());
    // The two RepositoryObject answers serve the calls that go with the upload;
    // ExternalFileVersion.1 is the freeze stub itself.
    repository.on("RepositoryObject.1", 32, intAnswer(0));
    repository.on("RepositoryObject.3", 32, intAnswer(0));
    repository.on("ExternalFileVersion.1", 32, intAnswer(0));
    EXPECT_EQ(version->freeze("done"), 0);
    EXPECT_EQ(peer.report()["data"], "776f726b");
    // The local file stays in place but loses its write permission, 0644 becoming 0444.
    EXPECT_EQ(modeOf(localFile("draft")), 0444u);
    EXPECT_EQ(repository.sentTo("RepositoryObject.1").size(), 1u);
    // Not working any more as far as the cached state goes? A second freeze of a frozen
    // version sends nothing.
    const ExternalFileVersion frozen = externalVersion(33, "old", Version::frozen);
    const std::size_t before = repository.log.size();
    // The cached status decides before anything is sent: the freeze fails with its own message,
    // and the log keeps its size.
    EXPECT_EQ(frozen->freeze("again"), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{112175, 112145}));
    EXPECT_EQ(repository.log.size(), before);
}

// The third of five working external files fails to freeze: the two frozen before are
// unfrozen again, and the system version's own stub is never sent.
TEST_F(WorkingDirectoriesTest, AFailedFreezeUnfreezesTheOnesFrozenBefore)
{
    // Keeps the handles for the whole test, as the answers queued below change the states of these
    // versions later.
    std::vector<ExternalFileVersion> versions;
    std::vector<OBID> ids;
    for (std::uint32_t serial = 50; serial < 55; ++serial) {
        versions.push_back(externalVersion(serial, "f" + std::to_string(serial), Version::working));
        ids.push_back(idOf({"ExternalFileVersion", serial, static_cast<std::int32_t>(serial)}));
        // Versions 50 and 51 freeze successfully; 52 gets a failure below, and 53 and 54 must not
        // be reached.
        if (serial < 52) {
            // Frozen in the repository: the cached state follows.
            ExternalFileVersion frozen = versions.back();
            const Ident file{"File", serial + 1000};
            const std::string name = "f" + std::to_string(serial);
            // The answer first lays in a frozen state and then returns 0, as if the repository had
            // changed the version. Without this the cached status would still be working when the
            // unfreezing starts.
            repository.on("ExternalFileVersion.1", serial, [frozen, file, name](MemRecStream &record) {
                unpackInto(*frozen.proxy(), externalVersionState(name, file, Version::frozen).bytes());
                record << std::int32_t(0);
            });
            repository.on("ExternalFileVersion.2", serial, intAnswer(0));
        }
    }
    // The failure falls in the middle of the list, so there is something to undo before it and
    // something left untouched after it.
    repository.fail("ExternalFileVersion.1", 52);
    // Unfreezing restores the local files from the stored contents.
    DataPeer first({"download", "10"}), second({"download", "10"});
    // No local files exist, so the grants are for the two unfreezes, one each for 50 and 51.
    repository.grants.push_back(first.grant());
    repository.grants.push_back(second.grant());
    // The list of working external files that the freeze goes through, in this order; a reference
    // is followed by an empty nested state.
    repository.on("SystemVersion.3", systemVersionId.serial, [ids](MemRecStream &record) {
        record << std::int32_t(ids.size());
        for (const OBID &id : ids) record << id << std::int32_t(0);
    });
    EXPECT_EQ(systemVersion->freeze("release"), -1);
    // Three freezes, then the unfreezing of the two that succeeded, in the order they were frozen.
    // Version 52 is not unfrozen, as it never became frozen.
    EXPECT_EQ(
        repository.sentTo("ExternalFileVersion."),
        (std::vector<std::string>{"ExternalFileVersion.1@50", "ExternalFileVersion.1@51", "ExternalFileVersion.1@52",
                                  "ExternalFileVersion.2@50", "ExternalFileVersion.2@51"}));
    EXPECT_TRUE(repository.sentTo("SystemVersion.13").empty());
    first.report();
    second.report();
    EXPECT_EQ(entries(systemDirectory()), (std::vector<std::string>{"f50.txt", "f51.txt"}));
    const std::vector<int> raised = raisedNumbers();
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.back(), 112145);
}

TEST_F(WorkingDirectoriesTest, CopySpecsAreLookedUpPerType)
{
    // Records of type, spec and further fields that are ignored. "h2" must not match the type "h",
    // which therefore falls to the "*" records; of these the later one, std, counts.
    context.etcFiles["copyspecs.copyspecs"] = "cpp | cppspec | more fields\n* | first\nh2 | h2spec\n* | std\n";
    // No level has a file of its own, so the lookup goes on to the installation's.
    repository.standing["CustomLevelVersion.9"] = {RequestQueue::done, nullAnswer(), 0};
    PathName found;
    EXPECT_EQ(systemVersion->findCopySpec("cpp", found, systemVersion, configVersion), 0);
    EXPECT_STREQ(found.fileName().text(), "cppspec");
    EXPECT_EQ(systemVersion->findCopySpec("h", found, systemVersion, configVersion), 0);
    EXPECT_STREQ(found.fileName().text(), "std") << "of several \"*\" records the last counts";
    context.etcFiles["copyspecs.copyspecs"] = "cpp | cppspec\n";
    // Without a "*" record an unknown type has no spec, and the lookup fails with one message.
    EXPECT_EQ(systemVersion->findCopySpec("h", found, systemVersion, configVersion), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{112301});
    dropMessages();
    // A level's own "copyspecs" hides the installation's.
    const Ident levelFile{"CustomFileVersion", 70, 70};
    repository.on("CustomLevelVersion.9", systemVersionId.serial, refAnswer(idOf(levelFile)));
    // An empty level file. The installation's copyspecs does have a record for cpp at this point,
    // so the failure below shows that the search stops at the level's file.
    DataPeer peer({"download", "0"});
    repository.grants.push_back(peer.grant());
    EXPECT_EQ(systemVersion->findCopySpec("cpp", found, systemVersion, configVersion), -1);
    peer.report();
    EXPECT_EQ(repository.sentTo("transfer").size(), 1u);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{112301}) << "the level's empty file has no record for cpp";
    dropMessages();
}

// Copies into a working version: a frozen source's stored contents, a background source
// activated first and deactivated on every way out, its own place kept, and a copy onto the
// same local file that leaves it alone.
TEST_F(WorkingDirectoriesTest, CopyingIntoAWorkingVersion)
{
    const ExternalFileVersion target = externalVersion(60, "target", Version::working);
    // Read-only with contents of its own, so the copy has to change both the bytes and the mode.
    write(localFile("target"), "mine", 0444);
    const ExternalFileVersion frozen = externalVersion(61, "source", Version::frozen);
    // The repository's own copy is a separate step before the contents are moved, and needs a
    // fresh answer for each copy that follows.
    repository.on("ExternalFileVersion.4", 60, intAnswer(0));
    DataPeer peer({"download", "600"});
    repository.grants.push_back(peer.grant());
    EXPECT_EQ(target->copy(frozen), 0);
    peer.report();
    EXPECT_EQ(contents(localFile("target")).size(), 600u);
    EXPECT_EQ(modeOf(localFile("target")), 0644u) << "made writable before the replacement";

    // A background source whose download fails: deactivated all the same, the target kept.
    const ExternalFileVersion background = externalVersion(62, "old", Version::backGround);
    write(localFile("target"), "mine", 0444);
    // No grant is queued for this round, so the transfer fails with noConnection although the
    // repository copy succeeds.
    repository.on("ExternalFileVersion.4", 60, intAnswer(0));
    // Version.6 activates the background version and Version.7 deactivates it again. The log must
    // show one of each for object 62, even though the copy fails in between.
    repository.on("Version.6", 62, intAnswer(0));
    repository.on("Version.7", 62, intAnswer(0));
    EXPECT_EQ(target->copy(background), -1);
    EXPECT_EQ(raisedNumbers().back(), 112132);
    dropMessages();
    EXPECT_EQ(repository.sentTo("Version.6@62").size(), 1u);
    EXPECT_EQ(repository.sentTo("Version.7@62").size(), 1u);
    // Contents and mode are both as before: the file must not be made writable until the new
    // contents have arrived.
    EXPECT_EQ(contents(localFile("target")), "mine");
    EXPECT_EQ(modeOf(localFile("target")), 0444u);

    // The target's own "fileSystemPath" is set back after the repository copy.
    const ExternalFileVersion working = externalVersion(63, "other", Version::working);
    write(localFile("other"), "theirs", 0644);
    // The target has a place of its own, which is read before the repository copy;
    // PropertyObject.6 then sets it again.
    repository.on("PropertyObject.4", 60, propertyAnswer("target.txt"));
    repository.on("ExternalFileVersion.4", 60, intAnswer(0));
    repository.on("PropertyObject.6", 60, intAnswer(0));
    EXPECT_EQ(target->copy(working), 0);
    EXPECT_EQ(repository.sentTo("PropertyObject.6@60").size(), 1u);
    // A working source is read from its local file, other.txt; no grant is queued for a download.
    EXPECT_EQ(contents(localFile("target")), "theirs");

    // Both versions placed on the same local file: nothing to copy, nothing lost.
    repository.on("PropertyObject.5", 63, textAnswer("target.txt"));
    repository.on("ExternalFileVersion.4", 60, intAnswer(0));
    EXPECT_EQ(target->copy(working), 0);
    EXPECT_EQ(contents(localFile("target")), "theirs");
    EXPECT_EQ(entries(systemDirectory()), (std::vector<std::string>{"other.txt", "target.txt"}));
}

TEST_F(WorkingDirectoriesTest, SelectingDeselectingAndRemovingAFileVersion)
{
    // A frozen version's place is in the context's configuration version.
    context.level = LevelContext::configVersion;
    // The frozen version takes its path from here; without it select could not tell where to put
    // the file.
    context.config = configVersion;
    const ExternalFileVersion frozen = externalVersion(70, "chosen", Version::frozen);
    repository.on("SystemVersion.14", systemVersionId.serial, nullAnswer());
    repository.on("SystemVersion.25", systemVersionId.serial, intAnswer(0));
    DataPeer peer({"download", "100"});
    repository.grants.push_back(peer.grant());
    // The download needs the grant pushed above. The new local file is read-only, since the
    // version selected is frozen.
    EXPECT_EQ(systemVersion->select(frozen, LinkObject::fixed), 0);
    peer.report();
    EXPECT_EQ(contents(localFile("chosen")).size(), 100u);
    EXPECT_EQ(modeOf(localFile("chosen")), 0444u);

    // A stub that fails leaves the local file where it was.
    repository.fail("SystemVersion.27", systemVersionId.serial);
    EXPECT_EQ(systemVersion->remove(frozen), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{112155});
    dropMessages();
    EXPECT_EQ(contents(localFile("chosen")).size(), 100u);
    // Removed from a frozen system version too: the file goes after the stub.
    load(systemVersion, systemVersionState(Version::frozen));
    repository.on("SystemVersion.27", systemVersionId.serial, intAnswer(0));
    EXPECT_EQ(systemVersion->remove(frozen), 0);
    EXPECT_TRUE(entries(systemDirectory()).empty());

    // Deselecting a working version uploads its contents first, then deletes the file.
    load(systemVersion, systemVersionState(Version::working));
    const ExternalFileVersion working = externalVersion(71, "draft", Version::working);
    write(localFile("draft"), "work", 0644);
    // The working contents exist only locally, so they have to reach the repository before the
    // file is deleted.
    DataPeer upload({"upload"});
    repository.grants.push_back(upload.grant());
    repository.on("RepositoryObject.1", 71, intAnswer(0));
    repository.on("RepositoryObject.3", 71, intAnswer(0));
    repository.on("SystemVersion.26", systemVersionId.serial, intAnswer(0));
    EXPECT_EQ(systemVersion->deselect(working), 0);
    // The peer received "work", which together with the empty directory below shows that the
    // contents were not lost.
    EXPECT_EQ(upload.report()["data"], "776f726b");
    EXPECT_TRUE(entries(systemDirectory()).empty());
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(WorkingDirectoriesTest, SequenceCopiesCheckTheirCopySpecs)
{
    const ExternalFileVersion one = externalVersion(80, "a", Version::working);
    const ExternalFileVersion two = externalVersion(81, "b", Version::working);
    ORB_Sequence<FileVersion> files;
    files.elementAt(0, 1) = FileVersion(one);
    files.elementAt(1, 1) = FileVersion(two);
    // Three copy specs for two files: the counts must agree. The mismatch is found before the
    // first request, so a partial copy cannot come about.
    ORB_Sequence<PathName> three;
    for (int i = 0; i < 3; ++i) three.elementAt(i, 1) = PathName("spec");
    ORB_Sequence<FileVersion> copied;
    const std::size_t before = repository.log.size();
    EXPECT_EQ(systemVersion->copy(files, three, SystemVersion::abort, copied, configVersion), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{120011});
    EXPECT_EQ(repository.log.size(), before) << "nothing is sent";
    dropMessages();
    // The simplest form looks up the copy spec "default" of type "gdr".
    repository.standing["CustomLevelVersion.9"] = {RequestQueue::done, nullAnswer(), 0};
    // The spec's name and type form the file name: "default" and "gdr" give default.gdr.
    context.etcFiles["default.gdr"] = "copy everything";
    // The reply holds the result 7 and an empty list of copies. Any result other than 0 ends the
    // copy there, so no file contents are moved.
    repository.on("SystemVersion.70", systemVersionId.serial,
                  [](MemRecStream &record) { record << std::int32_t(7) << std::int32_t(0); });
    EXPECT_EQ(systemVersion->copy(files, copied, configVersion), 7) << "a result other than 0 comes back at once";
    const std::vector<std::string> sent = repository.sentTo("SystemVersion.70");
    // One request for the whole sequence, not one for each file.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(repository.sent.back().arguments.size(), 0u);
}

// The stub fails after every working external file was frozen: all are unfrozen again.
TEST_F(WorkingDirectoriesTest, AFailedStubUnfreezesEverythingFrozenForIt)
{
    std::vector<OBID> ids;
    std::vector<std::unique_ptr<DataPeer>> peers;
    for (std::uint32_t serial = 90; serial < 92; ++serial) {
        ExternalFileVersion version = externalVersion(serial, "g" + std::to_string(serial), Version::working);
        ids.push_back(idOf({"ExternalFileVersion", serial, static_cast<std::int32_t>(serial)}));
        const Ident file{"File", serial + 1000};
        const std::string name = "g" + std::to_string(serial);
        // As the repository would, the answer marks the cached version frozen before it reports
        // success, so that the later unfreeze finds it in the right status.
        repository.on("ExternalFileVersion.1", serial, [version, file, name](MemRecStream &record) {
            unpackInto(*version.proxy(), externalVersionState(name, file, Version::frozen).bytes());
            record << std::int32_t(0);
        });
        repository.on("ExternalFileVersion.2", serial, intAnswer(0));
        // Held by pointer, so that a peer keeps its address while the vector grows. The five bytes
        // are for the unfreeze, which restores the local file.
        peers.push_back(std::make_unique<DataPeer>(std::vector<std::string>{"download", "5"}));
        repository.grants.push_back(peers.back()->grant());
    }
    repository.on("SystemVersion.3", systemVersionId.serial, [ids](MemRecStream &record) {
        record << std::int32_t(ids.size());
        for (const OBID &id : ids) record << id << std::int32_t(0);
    });
    // Both files are frozen by the time the system version's own stub fails, so both have to be
    // undone.
    repository.fail("SystemVersion.13", systemVersionId.serial);
    EXPECT_EQ(systemVersion->freeze("release"), -1);
    EXPECT_EQ(repository.sentTo("ExternalFileVersion.2").size(), 2u);
    for (auto &peer : peers) peer->report();
    // A version that is not working sends its stub alone.
    load(configVersion, configVersionState(configVersionId, "2.1", Version::frozen));
    const std::size_t before = repository.log.size();
    repository.on("ConfigVersion.6", configVersionId.serial, intAnswer(0));
    EXPECT_EQ(configVersion->freeze("again"), 0);
    // One entry in the log: for a frozen configuration version the freeze neither lists nor
    // freezes anything beneath it.
    EXPECT_EQ(std::vector<std::string>(repository.log.begin() + before, repository.log.end()),
              std::vector<std::string>{"ConfigVersion.6@4"});
}

TEST_F(WorkingDirectoriesTest, ARenameInAScopeWithoutAPhaseVersionSendsNothing)
{
    // Neither the finder nor the item has a state laid in or an answer waiting, so no phase
    // version can be found for this scope.
    ItemFinder finder(idOf({"ItemFinder", 95}));
    const Item item(idOf({"Item", 96}));
    const std::size_t before = repository.log.size();
    EXPECT_EQ(finder->renameRefs(item, "New", 0, configVersion), -1);
    const std::vector<int> raised = raisedNumbers();
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.back(), 112275);
    // The message names the finder by the text form of its identifier.
    const std::string expected =
        "Could not find phase version of " + std::string(idOf({"ItemFinder", 95}).asString().text()) + ".";
    bool told = false;
    // Looks through the whole list, because other failures may be raised around this message and
    // its position is not fixed.
    for (int i = 0; i < ExceptionHandler::current()->count(); ++i)
        told = told || expected == ExceptionHandler::current()->at(i).text().text();
    EXPECT_TRUE(told);
    // Requests to other interfaces are allowed while the phase version is looked up; what must not
    // go out is a call on the finder, such as the rename itself.
    for (std::size_t i = before; i < repository.log.size(); ++i)
        EXPECT_EQ(repository.log[i].rfind("ItemFinder.", 0), std::string::npos) << repository.log[i];
}

// Deriving a file version of a working system version: a working source's contents go up
// first, and the new working version takes over the local file, made writable. A failing
// upload sends no stub; a failing stub leaves the file as it was.
TEST_F(WorkingDirectoriesTest, DerivingAFileVersionKeepsItsLocalFile)
{
    // The rows combine a working or frozen source with a transfer that is granted or not and a
    // stub that answers or not. A frozen source needs no upload, so its missing grant does no
    // harm.
    const struct {
        const char *name;
        int sourceStatus;
        mode_t mode;
        bool uploads;  // the transfer is granted
        bool stubAnswers;  // the stub returns the new working version
        mode_t expectedMode;
    } cases[] = {
        {"working source", Version::working, 0644, true, true, 0644},
        {"frozen source", Version::frozen, 0444, false, true, 0644},
        {"failing stub", Version::frozen, 0444, false, false, 0444},
        {"failing upload", Version::working, 0644, false, true, 0644},
    };
    std::uint32_t serial = 200;
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        // Each case takes two serials, one for the source and one for the version derived from it:
        // 202 and 203 in the first round.
        serial += 2;
        const std::string name = "d" + std::to_string(serial);
        const ExternalFileVersion source = externalVersion(serial, name, one.sourceStatus);
        // It has the same name as the source and so the same local path, d202.txt in the first
        // round. Its state is ready before the stub answers with a reference to it.
        const ExternalFileVersion next = externalVersion(serial + 1, name, Version::working);
        write(localFile(name), "work", one.mode);
        std::unique_ptr<DataPeer> peer;
        if (one.uploads) {
            peer = std::make_unique<DataPeer>(std::vector<std::string>{"upload"});
            repository.grants.push_back(peer->grant());
        }
        repository.on("RepositoryObject.1", serial, intAnswer(0));
        repository.on("RepositoryObject.3", serial, intAnswer(0));
        const std::uint32_t nextSerial = serial + 1;
        repository.on("SystemVersion.23", systemVersionId.serial,
                      one.stubAnswers
                          ? refAnswer(idOf({"ExternalFileVersion", nextSerial, static_cast<std::int32_t>(nextSerial)}))
                          : nullAnswer());
        // The log runs on over the cases, so the number of stubs is compared with the count from
        // before the call.
        const std::size_t stubs = repository.sentTo("SystemVersion.23").size();
        // Two ways to fail: the stub returns a null reference, or the contents of a working source
        // could not be uploaded.
        const bool failing = !one.stubAnswers || (one.sourceStatus == Version::working && !one.uploads);
        const FileVersion derived = systemVersion->derive(FileVersion(source), configVersion);
        EXPECT_EQ(derived.isNull(), failing);
        if (peer) {
            EXPECT_EQ(peer->report()["data"], "776f726b");
        }
        // False for the last row alone, where a working source has no grant. The new version must
        // not be made from contents the repository does not have.
        const bool stubSent = one.sourceStatus != Version::working || one.uploads;
        EXPECT_EQ(repository.sentTo("SystemVersion.23").size(), stubs + (stubSent ? 1 : 0));
        EXPECT_EQ(contents(localFile(name)), "work");
        // The file becomes writable after a successful derive: 0444 turns into 0644 for the frozen
        // source, but stays 0444 when the stub fails.
        EXPECT_EQ(modeOf(localFile(name)), one.expectedMode);
        if (failing && !stubSent) {
            ASSERT_FALSE(raisedNumbers().empty());
            EXPECT_EQ(raisedNumbers().back(), 112138);
        } else if (!failing) {
            EXPECT_TRUE(raisedNumbers().empty());
        }
        dropMessages();
        // Answers prepared for steps that were not reached must not serve the next case.
        repository.byTarget.clear();
    }
    // One file for each of the four cases.
    EXPECT_EQ(entries(systemDirectory()).size(), 4u) << "no stray temporary file";
}

// The client context follows a role taken at a security level only after the repository took
// it; when the context cannot follow, the operation fails with its message.
TEST_F(WorkingDirectoriesTest, RolesFollowedByAFailingContext)
{
    const UserRoleLink link(idOf({"UserRoleLink", 97}));
    // The list of context calls shows the order: it holds one entry where the stub succeeded and
    // is empty where the stub failed. The raised list gives the message of the operation that the
    // context could not follow.
    const struct {
        const char *name;
        std::string stub;
        std::function<int()> operation;
        bool stubFails;
        int contextResult;
        int expected;
        std::vector<std::string> calls;
        std::vector<int> raised;
    } cases[] = {
        {"activate",
         "SecurityLevel.8",
         [&] { return project->activate("designer"); },
         false,
         0,
         0,
         {"activate designer"},
         {}},
        {"activate, context fails",
         "SecurityLevel.8",
         [&] { return project->activate("designer"); },
         false,
         -1,
         -1,
         {"activate designer"},
         {112120}},
        {"activate, stub fails", "SecurityLevel.8", [&] { return project->activate("designer"); }, true, 0, -1, {}, {}},
        {"deactivate, context fails",
         "SecurityLevel.9",
         [&] { return project->deactivate("designer"); },
         false,
         -1,
         -1,
         {"deactivate designer"},
         {112135}},
        {"use, context fails",
         "UserRoleLink.1",
         [&] { return link->use(UserRoleLink::Use(0)); },
         false,
         -1,
         -1,
         {"update "},
         {112164}},
        {"use, stub fails", "UserRoleLink.1", [&] { return link->use(UserRoleLink::Use(0)); }, true, -1, -1, {}, {}},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        // The stub's name tells which object is called: the link with serial 97, or else the
        // project.
        const std::uint32_t target = one.stub.rfind("UserRoleLink", 0) == 0 ? 97 : projectId.serial;
        repository.on(one.stub, target, intAnswer(one.stubFails ? -1 : 0));
        // The result the fake context gives for the role change. In "use, stub fails" it is -1 as
        // well, but the empty call list shows that the context was not asked.
        context.roleResult = one.contextResult;
        context.roleCalls.clear();
        EXPECT_EQ(one.operation(), one.expected);
        EXPECT_EQ(context.roleCalls, one.calls);
        // Where a message is expected it may stand anywhere in this list. Where none is, the list
        // must be empty unless the stub itself failed.
        const std::vector<int> raised = raisedNumbers();
        if (one.raised.empty())
            EXPECT_TRUE(raised.empty() || one.stubFails);
        else
            // The link has no state laid in: naming it in the message raises a load failure too.
            EXPECT_NE(std::find(raised.begin(), raised.end(), one.raised.back()), raised.end())
                << ::testing::PrintToString(raised);
        dropMessages();
    }
}

// A project rename moves the project's directory unless its place is set explicitly; a
// directory in the way, or a context that cannot follow, gives the old name back.
TEST_F(WorkingDirectoriesTest, AProjectRenameMovesItsDirectory)
{
    // The last two numbers count the name stubs sent and the times the context was read again.
    // Both are 1 for a rename that holds and 2 for one that is taken back, once for the new name
    // and once for the old.
    const struct {
        const char *name;
        std::vector<std::string> before;
        const char *fileSystemPath;  // nullptr: none set
        int setLevelIdsResult;
        int expected;
        std::vector<std::string> after;
        std::size_t stubs, reestablished;
    } cases[] = {
        {"renamed", {"Proj/kept"}, nullptr, 0, 0, {"New_Name"}, 1, 1},
        {"no directory yet", {}, nullptr, 0, 0, {}, 1, 1},
        {"a directory in the way", {"Proj/kept", "New_Name/theirs"}, nullptr, 0, -1, {"New_Name", "Proj"}, 2, 2},
        {"placed explicitly", {"Proj/kept"}, "/srv/elsewhere", 0, 0, {"Proj"}, 1, 1},
        {"the context cannot follow", {"Proj/kept"}, nullptr, -1, -1, {"Proj"}, 2, 2},
    };
    context.level = LevelContext::systemVersion;
    context.path = LevelPath(String("/c/p/cv/pv/sv"));
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        // Starts from an empty HOME, so that the directories of one case cannot get in the way of
        // the next.
        for (const std::string &entry : entries(home)) std::filesystem::remove_all(home + "/" + entry);
        for (const std::string &directory : one.before) std::filesystem::create_directories(home + "/" + directory);
        // The case before may have changed the cached name, so the old one is laid in again.
        load(project, projectState("Proj"));
        // With an explicit place the path does not depend on the name, and Proj must stay where it
        // is.
        if (one.fileSystemPath) repository.on("PropertyObject.4", projectId.serial, propertyAnswer(one.fileSystemPath));
        context.setLevelIdsResult = one.setLevelIdsResult;
        context.reestablished.clear();
        const std::size_t stubs = repository.sentTo("Project.21").size();
        // Two answers, enough for a rename and its return; one that is not needed is dropped at
        // the end of the case.
        repository.on("Project.21", projectId.serial, intAnswer(0));
        repository.on("Project.21", projectId.serial, intAnswer(0));
        EXPECT_EQ(project->name("New Name"), one.expected);
        EXPECT_EQ(entries(home), one.after);
        // The directory was moved with its contents, not created empty under the new name.
        if (one.after == std::vector<std::string>{"New_Name"}) {
            EXPECT_EQ(entries(home + "/New_Name"), std::vector<std::string>{"kept"});
        }
        EXPECT_EQ(repository.sentTo("Project.21").size() - stubs, one.stubs);
        EXPECT_EQ(context.reestablished.size(), one.reestablished);
        const std::vector<int> raised = raisedNumbers();
        if (one.expected == 0)
            EXPECT_TRUE(raised.empty()) << ::testing::PrintToString(raised);
        else
            EXPECT_TRUE(!raised.empty() && raised.back() == 112276) << ::testing::PrintToString(raised);
        dropMessages();
        repository.byTarget.clear();
    }
}

// Selecting a system version in a phase version, or deselecting the one selected, freezes the
// working external files of the version replaced before the stub, and unfreezes them when the
// stub fails.
TEST_F(WorkingDirectoriesTest, SelectAndDeselectFreezeTheReplacedVersionFirst)
{
    // The version to be selected. The one it replaces is the fixture's systemVersion, and it is
    // that one's files that are frozen.
    SystemVersion other(idOf({"SystemVersion", 41}));
    load(other, systemVersionState(Version::frozen));
    const struct {
        const char *name;
        std::string stub;
        bool stubFails;
        std::vector<std::string> sent;  // with "@n" for the file version's serial
    } cases[] = {
        {"select", "PhaseVersion.21", false, {"ExternalFileVersion.1@n", "PhaseVersion.21@6"}},
        {"select, stub fails",
         "PhaseVersion.21",
         true,
         {"ExternalFileVersion.1@n", "PhaseVersion.21@6", "ExternalFileVersion.2@n"}},
        {"deselect", "PhaseVersion.22", false, {"ExternalFileVersion.1@n", "PhaseVersion.22@6"}},
        {"deselect, stub fails",
         "PhaseVersion.22",
         true,
         {"ExternalFileVersion.1@n", "PhaseVersion.22@6", "ExternalFileVersion.2@n"}},
    };
    std::uint32_t serial = 300;
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        ++serial;
        const std::string name = "s" + std::to_string(serial);
        ExternalFileVersion version = externalVersion(serial, name, Version::working);
        const OBID id = idOf({"ExternalFileVersion", serial, static_cast<std::int32_t>(serial)});
        const Ident file{"File", serial + 1000};
        // Names the system version selected at present, whose working external files are looked up
        // next.
        repository.on("PhaseVersion.10", phaseVersionId.serial, refAnswer(idOf(systemVersionId)));
        // A list with one file version; that is enough to show the order of freeze, stub and
        // unfreeze.
        repository.on("SystemVersion.3", systemVersionId.serial,
                      [id](MemRecStream &record) { record << std::int32_t(1) << id << std::int32_t(0); });
        // Lays in the frozen state with the answer, so that a failing stub finds a version that
        // can be unfrozen.
        repository.on("ExternalFileVersion.1", serial, [version, file, name](MemRecStream &record) {
            unpackInto(*version.proxy(), externalVersionState(name, file, Version::frozen).bytes());
            record << std::int32_t(0);
        });
        repository.on("ExternalFileVersion.2", serial, intAnswer(0));
        repository.on(one.stub, phaseVersionId.serial, intAnswer(one.stubFails ? -1 : 0));
        std::unique_ptr<DataPeer> peer;
        // A transfer happens only on the way back: the unfreeze fetches the three bytes of the
        // local file.
        if (one.stubFails) {
            peer = std::make_unique<DataPeer>(std::vector<std::string>{"download", "3"});
            repository.grants.push_back(peer->grant());
        }
        const std::size_t before = repository.log.size();
        // Both operations replace the same version, once by another one and once by none.
        const int result = one.stub == "PhaseVersion.21" ? phaseVersion->select(other, LinkObject::fixed)
                                                         : phaseVersion->deselect(systemVersion);
        EXPECT_EQ(result, one.stubFails ? -1 : 0);
        if (peer) peer->report();
        std::vector<std::string> sent;
        // Keeps the file versions' calls and the stub; the lookups in between are not part of the
        // order checked here.
        for (std::size_t i = before; i < repository.log.size(); ++i)
            if (repository.log[i].rfind("ExternalFileVersion.", 0) == 0 || repository.log[i].rfind(one.stub, 0) == 0)
                sent.push_back(repository.log[i]);
        std::vector<std::string> expected;
        for (std::string entry : one.sent) {
            // Puts the serial of this round in place of the mark: "ExternalFileVersion.1@n"
            // becomes "ExternalFileVersion.1@301" in the first case. Entries that end in a digit
            // stay as they are.
            if (entry.back() == 'n') entry = entry.substr(0, entry.size() - 1) + std::to_string(serial);
            expected.push_back(entry);
        }
        EXPECT_EQ(sent, expected);
        // The unfrozen file is back, writable; a frozen one has none.
        EXPECT_EQ(std::filesystem::exists(localFile(name)), one.stubFails);
        dropMessages();
        repository.byTarget.clear();
    }
}

// Copying a system version into a phase version: after the stub, the new version's external
// files take the local contents of the source's working ones; a file that cannot be copied
// fails the copy and keeps its own contents.
TEST_F(WorkingDirectoriesTest, CopyingASystemVersionCopiesTheWorkingContents)
{
    SystemVersion source(idOf({"SystemVersion", 42}));
    load(source, systemVersionState(Version::working));
    // The result of the copy stub. Like the source it belongs to the fixture's system, so the
    // files of both lie in one directory and need different names.
    SystemVersion copied(idOf({"SystemVersion", 43}));
    load(copied, systemVersionState(Version::working));
    for (const bool fileCopyFails : {false, true}) {
        SCOPED_TRACE(fileCopyFails ? "the file's copy fails" : "copied");
        // Separate serials for the two rounds, 310 with 311 and 312 with 313, give each round its
        // own pair of files.
        const std::uint32_t serial = fileCopyFails ? 312 : 310;
        const ExternalFileVersion from = externalVersion(serial, "from" + std::to_string(serial), Version::working);
        const ExternalFileVersion to = externalVersion(serial + 1, "to" + std::to_string(serial), Version::working);
        write(localFile("from" + std::to_string(serial)), "source text", 0644);
        write(localFile("to" + std::to_string(serial)), "mine", 0644);
        const OBID fromId = idOf({"ExternalFileVersion", serial, static_cast<std::int32_t>(serial)});
        // The version selected so far has no working external files, as its list is empty, so
        // nothing is frozen before the stub.
        repository.on("PhaseVersion.10", phaseVersionId.serial, refAnswer(idOf(systemVersionId)));
        repository.on("SystemVersion.3", systemVersionId.serial,
                      [](MemRecStream &record) { record << std::int32_t(0); });
        repository.on("PhaseVersion.20", phaseVersionId.serial, refAnswer(idOf({"SystemVersion", 43})));
        // The list of the source's working files, which decides what is copied. Each one's
        // counterpart in the new system version is then asked for through SystemVersion.15.
        repository.on("SystemVersion.3", 42,
                      [fromId](MemRecStream &record) { record << std::int32_t(1) << fromId << std::int32_t(0); });
        const std::uint32_t toSerial = serial + 1;
        repository.on("SystemVersion.15", 43,
                      refAnswer(idOf({"ExternalFileVersion", toSerial, static_cast<std::int32_t>(toSerial)})));
        // The copy stub of the single file. When it fails, the local contents must not be touched,
        // so "mine" stays.
        repository.on("ExternalFileVersion.4", serial + 1, intAnswer(fileCopyFails ? -1 : 0));
        const SystemVersion result = phaseVersion->copy(source, configVersion);
        // The caller gets a null version when a file fails, even though the repository did create
        // the new system version.
        EXPECT_EQ(result.isNull(), fileCopyFails);
        EXPECT_EQ(contents(localFile("to" + std::to_string(serial))), fileCopyFails ? "mine" : "source text");
        EXPECT_EQ(contents(localFile("from" + std::to_string(serial))), "source text");
        if (fileCopyFails) {
            const std::vector<int> raised = raisedNumbers();
            EXPECT_TRUE(!raised.empty() && raised.back() == 112132) << ::testing::PrintToString(raised);
        } else {
            EXPECT_TRUE(raisedNumbers().empty()) << ::testing::PrintToString(raisedNumbers());
        }
        dropMessages();
        repository.byTarget.clear();
    }
}

// A name with a zero byte would be cut short where it reaches the system: a project named
// ".bashrc" and a zero byte would be the user's ~/.bashrc. Such names, and names with other
// control characters, name no place, so nothing outside the working tree is read or changed.
TEST_F(WorkingDirectoriesTest, NamesWithAZeroByteOrControlCharacterReachNoFile)
{
    write(home + "/.bashrc", "the user's shell", 0644);
    // The length is given because a constructor without it would stop at the zero byte: seven
    // characters, the zero and an x make nine.
    const std::string bashrc(".bashrc\0x", 9);
    for (const std::string &name : {bashrc, std::string("a\x01z"), std::string("\x7f")}) {
        SCOPED_TRACE(::testing::PrintToString(name));
        // The state carries the length of the name, so the bytes after the zero reach the client.
        load(project, projectState(name));
        EXPECT_STREQ(project->path().text(), ".");
        EXPECT_EQ(raisedNumbers(), std::vector<int>{112201});
        dropMessages();
    }
    // A rename away from such a name moves nothing; one onto it is refused.
    load(project, projectState(bashrc));
    // One answer suffices here: the old name has no place, so there is no directory to move and
    // nothing to take back.
    repository.on("Project.21", projectId.serial, intAnswer(0));
    EXPECT_EQ(project->name("New Name"), 0);
    load(project, projectState("Proj"));
    std::filesystem::create_directories(home + "/Proj");
    repository.on("Project.21", projectId.serial, intAnswer(0));
    repository.on("Project.21", projectId.serial, intAnswer(0));
    // The string view keeps the full nine bytes; a C string would arrive as a plain ".bashrc".
    EXPECT_EQ(project->name(String(std::string_view(bashrc))), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{112201, 112276}));
    dropMessages();
    EXPECT_EQ(entries(home), (std::vector<std::string>{".bashrc", "Proj"}));

    // A file version named "notes" and a zero byte is neither uploaded, made read-only nor
    // deleted in place of the file "notes".
    write(systemDirectory() + "/notes", "the user's notes", 0644);
    // Five letters, the zero and an x make seven bytes.
    const ExternalFileVersion version = externalVersion(60, std::string("notes\0x", 7), Version::working);
    EXPECT_EQ(version->freeze("done"), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{112201, 112145}));
    dropMessages();
    EXPECT_EQ(version->destroy(), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{112201, 112140}));
    dropMessages();
    // The refusal comes before the upload, so no transfer is asked for.
    EXPECT_TRUE(repository.sentTo("transfer").empty());
    EXPECT_EQ(contents(systemDirectory() + "/notes"), "the user's notes");
    // A freeze carried out on the shortened name would have left 0444 here.
    EXPECT_EQ(modeOf(systemDirectory() + "/notes"), 0644u);
    EXPECT_EQ(contents(home + "/.bashrc"), "the user's shell");
    EXPECT_EQ(modeOf(home + "/.bashrc"), 0644u);
}

// A working file that is a symbolic link planted in the working tree is refused by every
// operation before anything behind it is read, uploaded, made read-only, replaced or deleted;
// a dangling link does not get its target created.
TEST_F(WorkingDirectoriesTest, AWorkingFileThatIsALinkIsNeverActedThrough)
{
    // Lies in HOME beside the project's directory, so it can be reached from the working files
    // only through the links below.
    const std::string secret = home + "/secret";
    write(secret, "private", 0644);
    std::filesystem::create_directories(systemDirectory());
    const ExternalFileVersion working = externalVersion(70, "draft", Version::working);
    const ExternalFileVersion frozen = externalVersion(71, "plan", Version::frozen);
    ASSERT_EQ(::symlink(secret.c_str(), localFile("draft").c_str()), 0);
    // One link for the working version and one for the frozen one, since the operations divide
    // between the two statuses.
    ASSERT_EQ(::symlink(secret.c_str(), localFile("plan").c_str()), 0);
    everyOperationIsRefused(working, frozen, 112278);
    EXPECT_TRUE(repository.sentTo("transfer").empty());
    // No stub is sent either, so the repository keeps its state when the local file is refused.
    EXPECT_TRUE(repository.sentTo("ExternalFileVersion").empty());
    EXPECT_EQ(contents(secret), "private");
    // chmod follows links, so a freeze acting through the link would show up in the mode of this
    // file.
    EXPECT_EQ(modeOf(secret), 0644u);
    // The links themselves are still there: destroy and the downloads neither deleted nor replaced
    // them.
    EXPECT_TRUE(std::filesystem::is_symlink(localFile("draft")));
    EXPECT_TRUE(std::filesystem::is_symlink(localFile("plan")));

    const ExternalFileVersion dangling = externalVersion(72, "gone", Version::frozen);
    // The target does not exist. Opening the path to create a file would make it there, and a
    // check that follows links would report the file simply as missing.
    ASSERT_EQ(::symlink((home + "/created").c_str(), localFile("gone").c_str()), 0);
    EXPECT_EQ(dangling->unfreeze(configVersion), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{112278, 112166}));
    EXPECT_FALSE(std::filesystem::exists(home + "/created"));
}

// A link planted at a folder above the working file (the system version's, or a level's further
// up) is refused as a link at the file itself is: nothing behind it is made read-only, replaced,
// touched or deleted.
TEST_F(WorkingDirectoriesTest, ALinkAtAFolderAboveTheWorkingFileIsNeverActedThrough)
{
    const std::string outside = home + "/outside";
    const std::string system = systemDirectory();
    const std::string phase = std::filesystem::path(system).parent_path().string();
    // Two depths: the folder that holds the files, and the one above it. Looking at the last
    // folder alone would miss the second.
    for (const std::string &linked : {system, phase}) {
        SCOPED_TRACE(linked);
        std::filesystem::remove_all(outside);
        // Removes the link of the round before together with the tree; remove_all deletes a link
        // itself and does not go through it.
        std::filesystem::remove_all(home + "/Proj");
        // The target holds what the linked folder would: the files and, for the phase, the
        // system version's folder.
        const std::string target = outside + (linked == phase ? "/Billing_Sys" : "");
        write(target + "/draft.txt", "private draft", 0644);
        write(target + "/plan.txt", "private plan", 0444);
        // The folders above the link are real ones, so the link is the single odd step on the
        // path.
        std::filesystem::create_directories(std::filesystem::path(linked).parent_path());
        ASSERT_EQ(::symlink(outside.c_str(), linked.c_str()), 0);
        const ExternalFileVersion working = externalVersion(80, "draft", Version::working);
        const ExternalFileVersion frozen = externalVersion(81, "plan", Version::frozen);
        // A link in a folder has its own refusal number, 112279, where a link at the file itself
        // gives 112278.
        everyOperationIsRefused(working, frozen, 112279);
        EXPECT_TRUE(repository.sentTo("transfer").empty());
        EXPECT_EQ(contents(target + "/draft.txt"), "private draft");
        EXPECT_EQ(modeOf(target + "/draft.txt"), 0644u);
        EXPECT_EQ(contents(target + "/plan.txt"), "private plan");
        // The mode is checked for both files, as a freeze would take write permission away and a
        // download would replace the read-only one.
        EXPECT_EQ(modeOf(target + "/plan.txt"), 0444u);
        EXPECT_TRUE(std::filesystem::is_symlink(linked));
    }
}

}  // namespace
}  // namespace pim
