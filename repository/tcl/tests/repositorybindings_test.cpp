// The repository's Tcl classes in one interpreter per test, over a request queue that records
// what the members send: the class tree and its registration, the creator, usage texts, and the
// conversions of words and results.

#include "orb/scripting/tclhandleconversion.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/scripting/tclrepbind.h"
#include "orb/tests/servicequeue.h"
#include "repository/content/itempropertydiff.h"
#include "repository/content/rowdata.h"
#include "orb/calls/orb_proxy.h"
#include "repository/content/levelcontext.h"
#include "repository/model/cachedstate.h"
#include "repository/model/tests/fakecontext.h"
#include "repository/model/tests/proxystates.h"
#include "repository/tcl/controlled_tcl.h"
#include "repository/tcl/linkobject_tcl.h"
#include "repository/tcl/register.h"
#include "repository/tcl/user_tcl.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclerror.h"
#include "tclobj/tests/interpreter_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace pim {
namespace {

using testing::corporateId;
using testing::fileVersionState;
using testing::Ident;
using testing::nilIdent;
using testing::packedReply;
using testing::ServiceQueue;
using testing::StateBytes;
using testing::versionSection;
using wire::hex;
using wire::raisedNumbers;

// Only the serial and the class name vary, so equal arguments give the same identifier and thus
// the same object. Tests that need a state loaded afresh must therefore use a serial of their own.
OBID idOf(const char *className, std::uint32_t serial)
{
    return OBID(serial, 0x7F000001, 1000, className, 0x00020001, 0);
}

// Splits at any run of white space, so the tables below may break a long list over several
// literals as long as a blank stands at the seam. An empty text gives no words.
std::vector<std::string> wordsOf(const std::string &text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// The classes in the order of their registration: name, slot, superclasses.
struct ClassRow {
    // The name scripts use for the class, and also the class name put into identifiers by idOf.
    const char *name;
    // The index in repositoryTclClasses, which is not the position in this table: RepositoryObject
    // comes first here but has slot 77, and Cell has slot 0.
    int slot;
    // Separated by blanks and compared in order. The order matters beyond this check, because a
    // member found in two superclasses is taken from the first.
    const char *supers;
};

// A new class goes behind its superclasses, with a slot of its own, or the registration test
// fails. RemoteFile and TclORB_Object appear as superclasses but have no rows, since they are
// registered elsewhere.
const ClassRow classRows[] = {
    {"RepositoryObject", 77, "TclORB_Object"},
    {"RoleRight", 79, "RepositoryObject"},
    {"PropertyValue", 76, "RepositoryObject"},
    {"PropertyItemRef", 72, "RepositoryObject"},
    {"ItemFinder", 48, "TclORB_Object"},
    {"ItemKeeper", 49, "ItemFinder"},
    {"Item", 47, "RepositoryObject"},
    {"PropertyObject", 73, "RepositoryObject"},
    {"Role", 78, "PropertyObject"},
    {"User", 98, "PropertyObject"},
    {"UserRoleLink", 99, "PropertyObject"},
    {"WorkItem", 103, "PropertyObject"},
    {"ItemProperties", 50, "TclORB_Object"},
    {"DiagramPart", 25, "PropertyObject"},
    {"CompItemRef", 3, "DiagramPart"},
    {"CompLabel", 4, "DiagramPart"},
    {"Component", 5, "DiagramPart"},
    {"Connector", 10, "Component"},
    {"MatrixComponent", 58, "Component"},
    {"Row", 80, "MatrixComponent"},
    {"Cell", 0, "MatrixComponent"},
    {"GraphComponent", 37, "Component"},
    {"Segment", 82, "GraphComponent"},
    {"ConnectedNode", 11, "GraphComponent"},
    {"Node", 63, "GraphComponent"},
    {"Controlled", 12, "PropertyObject"},
    {"ControlledClass", 13, "Controlled"},
    {"ControlledObject", 15, "Controlled"},
    {"SecurityLevel", 81, "ControlledObject"},
    {"CustomLevel", 23, "ControlledObject"},
    {"Versionable", 100, "ControlledObject"},
    {"Version", 101, "ControlledObject"},
    {"CustomLevelVersion", 24, "ControlledObject"},
    {"Corporate", 16, "CustomLevel CustomLevelVersion SecurityLevel"},
    {"Project", 70, "CustomLevel CustomLevelVersion SecurityLevel"},
    {"Model", 61, "ControlledObject"},
    {"Config", 6, "CustomLevel Versionable"},
    {"ConfigVersion", 8, "CustomLevelVersion Version"},
    {"Phase", 64, "CustomLevel Versionable"},
    {"PhaseVersion", 66, "CustomLevelVersion ItemFinder Version"},
    {"System", 94, "CustomLevel Versionable"},
    {"SystemVersion", 96, "CustomLevelVersion ItemKeeper Version"},
    {"File", 30, "Versionable"},
    {"FileVersion", 33, "Version"},
    {"ExternalFileVersion", 27, "FileVersion"},
    {"Diagram", 26, "FileVersion ItemKeeper"},
    {"Graph", 36, "Diagram"},
    {"Matrix", 57, "Diagram"},
    {"CustomFile", 19, "Versionable"},
    {"CustomFileVersion", 21, "RemoteFile Version"},
    {"SystemCorporateLink", 86, "ControlledObject"},
    {"LinkObject", 54, "ControlledObject"},
    {"ConfigPhaseLink", 1, "LinkObject"},
    {"PhaseSystemLink", 68, "LinkObject"},
    {"SystemFileLink", 88, "LinkObject"},
    {"LevelCustomFileLink", 55, "ControlledObject"},
    {"SystemFileReference", 90, "ControlledObject"},
    {"PropertyReference", 74, "ControlledObject"},
    {"ItemPropertyReference", 52, "PropertyReference"},
    {"FilePropertyReference", 35, "PropertyReference"},
    {"ExternalLink", 28, "ControlledObject"},
    {"ControlledList", 14, "ControlledObject"},
    {"ProjectList", 71, "ControlledList"},
    {"ModelList", 62, "ControlledList"},
    {"ConfigList", 7, "ControlledList"},
    {"PhaseList", 65, "ControlledList"},
    {"SystemList", 95, "ControlledList"},
    {"FileList", 31, "ControlledList"},
    {"CustomFileList", 20, "ControlledList"},
    {"SystemCorporateLinkList", 87, "ControlledList"},
    {"LinkList", 53, "ControlledList"},
    {"ConfigPhaseLinkList", 2, "LinkList"},
    {"PhaseSystemLinkList", 69, "LinkList"},
    {"SystemFileLinkList", 89, "LinkList"},
    {"LevelCustomFileLinkList", 56, "ControlledList"},
    {"SystemFileReferenceList", 91, "ControlledList"},
    {"PropertyReferenceList", 75, "ControlledList"},
    {"ExternalLinkList", 29, "ControlledList"},
    {"VersionList", 102, "ControlledList"},
    {"ConfigVersionList", 9, "VersionList"},
    {"PhaseVersionList", 67, "VersionList"},
    {"SystemVersionList", 97, "VersionList"},
    {"FileVersionList", 34, "VersionList"},
    {"CustomFileVersionList", 22, "VersionList"},
    {"Group", 38, "Versionable"},
    {"GroupList", 39, "ControlledList"},
    {"GroupVersion", 40, "Version"},
    {"GroupVersionList", 41, "VersionList"},
    {"GroupGroupLink", 45, "RepositoryObject"},
    {"GroupFileLink", 42, "RepositoryObject"},
    {"GroupFilter", 43, "RepositoryObject"},
    {"FileSelector", 32, "TclORB_Object"},
    {"ItemSelector", 51, "TclORB_Object"},
    {"GroupFileSelector", 44, "FileSelector RepositoryObject"},
    {"GroupItemSelector", 46, "ItemSelector RepositoryObject"},
    {"CorporateGroup", 17, "ControlledObject"},
    {"CorporateGroupVersion", 18, "ControlledObject"},
    {"SavedGroup", 84, "ControlledObject"},
    {"SavedGroupVersion", 85, "ControlledObject ItemKeeper"},
    {"SavedGroupFileLink", 83, "RepositoryObject"},
    {"SystemGroupLink", 92, "LinkObject"},
    {"SystemGroupLinkList", 93, "LinkList"},
    {"MergeLink", 59, "PropertyObject"},
    {"MergeLinkList", 60, "TclORB_Object"},
};

// The own members of every class that has any, as the tables of the classes' members give
// them: 779 members in 102 classes.
struct MemberRow {
    // The class whose own members are listed; inherited ones are left out, even where a subclass
    // could be expected to show them.
    const char *klass;
    // Member names in the order in which ownMembers yields them. The comparison is of whole
    // sequences, so a name at the wrong place fails just as a missing one does.
    const char *members;
};

// A class without members of its own has no row here, as with LinkList and MatrixComponent; the
// test then expects its member table to be empty. A member that a class redefines is listed again,
// as copy is for ConfigVersion and for CustomLevelVersion.
const MemberRow memberRows[] = {
    {"Cell", "next previous row width"},
    {"CompItemRef", "component initialScope initialType item label nameBegin nameLength qualItem qualifyingRef "
                    "spacedName"},
    {"CompLabel", "component itemRefs type value"},
    {"Component", "labels type"},
    {"Config", "configVersionList configVersions name project"},
    {"ConfigList", "configs find project"},
    {"ConfigPhaseLink", "configVersion phase phaseVersion project"},
    {"ConfigPhaseLinkList", "configVersion find phaseVersionLinks phaseVersions project"},
    {"ConfigVersion", "baseConfigVersion config copy createCustomFileVersion createPhaseVersion "
                      "createPhaseVersionBefore createPhaseVersionBehind derive derivedConfigVersions deselect "
                      "findPhaseVersion findPhaseVersionLink firstPhaseVersion freeze lastPhaseVersion path "
                      "phaseVersionLinkList phaseVersionLinks phaseVersions project remove select"},
    {"ConfigVersionList", "config configVersions find project"},
    {"ConnectedNode", "from sizeX sizeY x y"},
    {"Connector", "endX endY from segments to width"},
    {"Controlled", "checkPermission controlledActions findRight hasPermission hasRights modifyPermission rights "
                   "securityLevel supports"},
    {"ControlledClass", "classId name"},
    {"ControlledList", "findNewChildRight hasNewChildRights modifyNewChildRights newChildRights objects owner"},
    {"ControlledObject", "controlledClass"},
    {"Corporate", "corporateGroups createCustomFileVersion createModel createProject createRole createUser "
                  "currentUser databaseDirectory databaseHost databaseName databasePassword databaseServer "
                  "databaseUser databaseVendor destroy findCorporateGroup findModel findProject findRole findUser "
                  "location modelList models name path productRelease projectList projects removeCorporateGroup "
                  "removeRole removeUser roles users"},
    {"CorporateGroup", "corporate corporateGroupVersions name project removeVersion savedGroup"},
    {"CorporateGroupVersion", "comments corporate corporateGroup createTime fileVersions isOperable project reusedIn "
                              "savedGroupVersion versionNumber"},
    {"CustomFile", "customFileVersionList customFileVersions customLevel name type"},
    {"CustomFileList", "customFiles customLevel find"},
    {"CustomFileVersion", "baseCustomFileVersion copy customFile customLevelVersionLinks customLevelVersions "
                          "derivedCustomFileVersions"},
    {"CustomFileVersionList", "customFile customFileVersions find"},
    {"CustomLevel", "createCustomFile customFileList customFiles findCustomFile"},
    {"CustomLevelVersion", "copy copyCustomFileVersions createCustomFileVersion customFileVersionLinkList "
                           "customFileVersionLinks customFileVersions customLevel derive deselect findCustomFileNames "
                           "findCustomFileVersion findCustomFileVersionLink remove searchCustomFileNames "
                           "searchCustomFileVersion select"},
    {"Diagram", "components definedItemRefs project"},
    {"DiagramPart", "diagram project system"},
    {"ExternalFileVersion",
     "copy downLoadFrozenContents freeze path synchWithFileSystem unfreeze upLoadWorkingContents"},
    {"ExternalLink", "name path project system systemVersion type"},
    {"ExternalLinkList", "externalLinks find project system systemVersion"},
    {"File", "fileClass fileVersionList fileVersions isDiagram isExternal item name project qualifiedName "
             "selectedVersion system type"},
    {"FileList", "files find project system"},
    {"FilePropertyReference", "fixate referredFile referredFileVersion status"},
    {"FileSelector", "decompFlags fileTypes itemType process"},
    {"FileVersion", "baseFileVersion config copy derivedFileVersions file inCorporate initialScope phase project "
                    "system systemVersionLinks systemVersions"},
    {"FileVersionList", "file fileVersions find project system"},
    {"Graph", "connectedNodes connectors nodes"},
    {"GraphComponent", "connectedNodes connectorsIn connectorsOut"},
    {"Group", "createVersion groupVersionList groupVersions name project savedGroup selectedVersion system"},
    {"GroupFileLink", "file groupVersion project system"},
    {"GroupFileSelector", "groupVersion project"},
    {"GroupFilter", "filterType groupVersion match namePattern project propName propPattern typePattern"},
    {"GroupGroupLink", "groupVersion project subgroup system"},
    {"GroupItemSelector", "groupVersion project"},
    {"GroupList", "find groups project system"},
    {"GroupVersion", "addExplicitFile addExplicitSubgroup addFileSelector addFilter addItemSelector baseGroupVersion "
                     "config copy derivedGroupVersions explicitFileVersions explicitFiles explicitSubgroupVersions "
                     "explicitSubgroups fileFilters fileLinks fileSelectors fileVersions filterFileVersions "
                     "filterItems filterSubgroupVersions filters findExplicitFileVersion findExplicitSubgroupVersion "
                     "findFileSelector findFilter findItemSelector findItemSelectors group itemFilters itemSelectors "
                     "items localSelectorEngine phase project removeExplicitFile removeExplicitSubgroup "
                     "removeFileSelector removeFilter removeItemSelector selectorEngine snapshot subgroupFileVersions "
                     "subgroupFilters subgroupItems subgroupLinks subgroupVersions system systemVersionLinks "
                     "systemVersions"},
    {"GroupVersionList", "group groupVersions project system"},
    {"Item", "findCreateItem findItem generations getDecompositions name project qualifiedName qualifier type"},
    {"ItemFinder", "enclosingScope findDefinition getDecompositions keepers renameRefs"},
    {"ItemKeeper", "declareItem definedItems export findDeclaration findDeclareItem import itemPropertyDiffs "
                   "project refer removeUnusedDeclarations"},
    {"ItemProperties", "corporate edit findProperty getPropertyValue itemKeeper lockForRead lockForWrite properties "
                       "quit removeProperty setProperty text unlock workItem"},
    {"ItemPropertyReference", "referredItem referredItemKeeper referredObject snapshot status"},
    {"ItemSelector", "fileType itemType process qualified"},
    {"LevelCustomFileLink", "customFile customFileVersion customLevelVersion"},
    {"LevelCustomFileLinkList", "customFileVersionLinks customFileVersions customLevelVersion find"},
    {"LinkObject", "status"},
    {"Matrix", "loadRowData rows"},
    {"MergeLink", "comments createTime creator from to"},
    {"MergeLinkList", "corporate find mergeLinks text version"},
    {"Model", "createTime creator currentUsers destroy name repositoryDirectory reserve reserveComments "
              "reserveTime reserveUser reserved type unreserve"},
    {"ModelList", "find models"},
    {"Node", "sizeX sizeY x y"},
    {"Phase", "createSystem findSystem moveBefore moveBehind name next phaseVersionList phaseVersions previous "
              "project selectedVersion systemList systems type"},
    {"PhaseList", "find first last phases project"},
    {"PhaseSystemLink", "phaseVersion project system systemVersion"},
    {"PhaseSystemLinkList", "find phaseVersion project systemVersionLinks systemVersions"},
    {"PhaseVersion", "basePhaseVersion config configVersionLinks configVersions copy createCustomFileVersion "
                     "createSystemVersion derive derivedPhaseVersions deselect findSystemVersion "
                     "findSystemVersionLink freeze next path phase previous project remove select "
                     "systemVersionLinkList systemVersionLinks systemVersions"},
    {"PhaseVersionList", "find phase phaseVersions project"},
    {"Project", "configList configVersions configs createConfig createConfigVersion createCustomFileVersion "
                "createFirstPhase createPhaseBefore createPhaseBehind definedCorporateGroupVersions destroy "
                "findConfig findConfigVersion findCreateItem findItem findPhase firstPhase isOperable lastPhase "
                "name offline online path phaseList phases remove repositoryDirectory "
                "reusedCorporateGroupVersions"},
    {"ProjectList", "find projects"},
    {"PropertyItemRef", "initialScope initialType item nameBegin nameLength object property qualItem spacedName"},
    {"PropertyObject", "findProperty getPropertyValue itemKeeper properties propertyDiffs removeProperty setProperty"},
    {"PropertyReference", "name project referredProperties referredUpdateTime system systemVersion type"},
    {"PropertyReferenceList", "find project propertyReferences system systemVersion"},
    {"PropertyValue", "change itemRefs name object value"},
    {"RepositoryObject", "corporate edit lockForRead lockForWrite quit text unlock"},
    {"Role", "findUserLink name userLinks users"},
    {"RoleRight", "access allowedActions allows object prohibitedActions prohibits role type undefines"},
    {"Row", "cells height next previous"},
    {"SavedGroup", "corporateGroup group name project removeVersion savedGroupVersions system"},
    {"SavedGroupFileLink", "fileVersion project savedGroupVersion system"},
    {"SavedGroupVersion", "comments corporateGroupVersion createTime creator fileLinks fileVersions project savedGroup "
                          "system toCorporate versionNumber"},
    {"SecurityLevel", "activate controlledClasses createUserRoleLink deactivate effectiveRoles findControlledClass "
                      "findUserRoleLink roleLinks subLevels upperLevel"},
    {"Segment", "connector next previous startX startY"},
    {"System", "createFile createGroup fileList files findFile findGroup findSavedGroup groupList groups item "
               "name phase project removeSavedGroup savedGroups selectedVersion systemVersionList "
               "systemVersions type"},
    {"SystemCorporateLink", "corporateGroup corporateGroupVersion project system systemVersion"},
    {"SystemCorporateLinkList", "corporateGroupVersionLinks corporateGroupVersions find project system systemVersion"},
    {"SystemFileLink", "file fileVersion project system systemVersion"},
    {"SystemFileLinkList", "fileVersionLinks fileVersions find project system systemVersion"},
    {"SystemFileReference",
     "makeFixed makeSelected name project referredConfigVersion referredFile referredFileVersion "
     "referredSystem status system systemVersion type"},
    {"SystemFileReferenceList", "fileReferences fileVersions find project system systemVersion"},
    {"SystemGroupLink", "group groupVersion project system systemVersion"},
    {"SystemGroupLinkList", "find groupVersionLinks groupVersions project system systemVersion"},
    {"SystemList", "find phase systems"},
    {"SystemVersion", "allFileVersions baseSystemVersion config copy corporateGroupVersionLinkList "
                      "corporateGroupVersionLinks createCustomFileVersion createExternalLink createFilePropRef "
                      "createFileVersion createFixedFileReference createGroupVersion createItemPropRef "
                      "createSelectedFileReference derive derivedSystemVersions deselect externalLinkList "
                      "externalLinks fileVersionLinkList fileVersionLinks fileVersionReferenceList "
                      "fileVersionReferences filterResult findExternalLink findFileReference findFileVersion "
                      "findFileVersionLink findGroupVersion findGroupVersionLink findPropertyReference freeze "
                      "groupVersionLinkList groupVersionLinks groupVersions initialScope localFileVersions "
                      "moveDefinition path phase phaseVersionLinks phaseVersions project propertyReferenceList "
                      "propertyReferences referredFileVersions remove restore reuse reused reusedIn select system "
                      "unuse"},
    {"SystemVersionList", "find project system systemVersions"},
    {"User", "defaultRole findRoleLink name roleLinks roles"},
    {"UserRoleLink", "destroy level role use user"},
    {"Version", "activate baseVersion comments commonBaseVersion createMergeLink createTime creator "
                "currentContext deactivate derivedVersions freeze freezeTime isLeaf mergeLinkList mergeLinks "
                "mergedVersions object removeMergeLink status unfreeze updateTime updator versionName "
                "versionNumber"},
    {"VersionList", "object versions"},
    {"Versionable", "versionList versions"},
    {"WorkItem", "createTime item name owner project properties qualifiedDeclarations qualifiedName scope status "
                 "type updateTime"},
};

// Joins a fresh interpreter with a broker whose requests end in the services queue instead of a
// server. A test prepares answers in the queue, runs a script with eval or failureOf, and then
// compares the script's result with the calls and argument bytes the queue recorded. Keys such as
// "Matrix.4" name the class that declares an operation and the operation's number; number 0 is the
// loading of an object's state.
class RepositoryBindingsTest : public InterpreterTest, public testing::BrokerFixture {
protected:
    void SetUp() override
    {
        // The interpreter comes first because the classes are registered into it. The queue is set
        // before any script can run, so no request of a test goes elsewhere.
        InterpreterTest::SetUp();
        core->bindBroker();
        core->setRequestQueue(&services);
        registerRepositoryClasses();
    }
    void TearDown() override
    {
        // The interpreter's fixture is torn down before the cached states are released. Several
        // tests compare the exact list of state loads, so a state left over from another test
        // would make an expected "X.0" call disappear.
        InterpreterTest::TearDown();
        releaseCachedStates();
    }

    // The wrapper of a new object of the class, made by "X new identifier".
    std::string wrapper(const char *klass, std::uint32_t serial)
    {
        // The identifier's text must be a single word, since "new" takes exactly one. The result
        // is the wrapper's name, which is also its command, so tests put a member's name and words
        // behind it to form a script.
        return eval((std::string(klass) + " new " + idOf(klass, serial).asString().text()).c_str());
    }

    std::vector<std::string> pendingTexts() const
    {
        // Copies the texts in the order they were raised and leaves the messages pending, so the
        // caller still has to clear them.
        std::vector<std::string> texts;
        for (int i = 0; i < ExceptionHandler::current()->count(); ++i)
            texts.emplace_back(ExceptionHandler::current()->at(i).text().text());
        return texts;
    }

    // The numbers of the messages a failing script ended with; their texts stay in `texts`.
    std::vector<int> failureOf(const std::string &script)
    {
        // Runs a script that is expected to fail. The Tcl error is turned into messages first, so
        // that errors raised by Tcl and errors raised by the bindings end in one list. For
        // example, "Cell new" gives {210023}.
        evalError(script.c_str());
        tclErrorToMessages();
        std::vector<int> numbers = raisedNumbers();
        // The texts are copied before the clear below, which would otherwise take them away.
        texts = pendingTexts();
        // Without this, the messages would count as pending for the next member:
        // propertyDiffsResult, for one, returns failure at once when it finds any.
        ExceptionHandler::current()->clear();
        return numbers;
    }

    // Overwritten by each call of failureOf, so it describes the last failure alone; texts[0]
    // belongs to the first number returned.
    std::vector<std::string> texts;

    // Stands in for the connection to the repository. It keeps the requests in `sent`, with their
    // argument bytes, and hands out the prepared answers by key. A member of the fixture, it
    // outlives SetUp and TearDown, as the broker core holds its address.
    ServiceQueue services;
};

// Walks the class table in order and checks each row against the interpreter: the class exists,
// its slot points to the same class object, and its superclasses match in number and order.
TEST_F(RepositoryBindingsTest, EveryClassIsRegisteredAfterItsSuperclassesInItsSlot)
{
    std::vector<std::string> registered;
    for (const ClassRow &row : classRows) {
        TclClass *cls = TclClass::find(row.name, 0);
        // An assertion that ends the test, because the pointer is followed a few lines below.
        ASSERT_NE(cls, nullptr) << row.name;
        EXPECT_EQ(*repositoryTclClasses[row.slot], cls) << row.name;
        std::vector<std::string> supers;
        for (TclClass *super : cls->supers()) supers.push_back(super->className());
        EXPECT_EQ(supers, wordsOf(row.supers)) << row.name;
        for (const std::string &super : supers) {
            // These two have no rows in the table and so could not be found among the rows passed
            // so far.
            const bool broker = super == "TclORB_Object" || super == "RemoteFile";
            // `registered` holds the rows before this one. ItemKeeper passes because ItemFinder
            // stands directly above it; with the two swapped, ItemKeeper would be reported.
            EXPECT_TRUE(broker || std::find(registered.begin(), registered.end(), super) != registered.end())
                << row.name << " before " << super;
        }
        registered.push_back(row.name);
    }
    // The loop can only notice a class missing from the interpreter. This comparison finds the
    // opposite case, a class with a slot but without a row in the table.
    EXPECT_EQ(registered.size(), std::size_t(repositoryTclClassesCount));
}

// Compares the members of the listed classes exactly, then requires the remaining classes to have
// none, and last looks at how a member is found through several superclasses.
TEST_F(RepositoryBindingsTest, ClassesHaveTheirOwnMembersAndInheritTheRest)
{
    std::vector<std::string> withMembers;
    for (const MemberRow &row : memberRows) {
        std::vector<std::string> own;
        // Only the names are compared here; the callbacks behind them are reached by the later
        // tests, which run members.
        for (const auto &[name, callback] : TclClass::find(row.klass, 0)->ownMembers()) own.push_back(name);
        EXPECT_EQ(own, wordsOf(row.members)) << row.klass;
        withMembers.push_back(row.klass);
    }
    for (const ClassRow &row : classRows)
        if (std::find(withMembers.begin(), withMembers.end(), row.name) == withMembers.end()) {
            // Catches a class that gained its first member while memberRows was left as it was.
            EXPECT_TRUE(TclClass::find(row.name, 0)->ownMembers().empty()) << row.name;
        }
    // ConfigVersion suits the lookup checks because it has two superclasses, CustomLevelVersion
    // and Version, and defines a copy of its own although the first superclass has one too.
    TclClass *configVersion = TclClass::find("ConfigVersion", 0);
    // Its own members come first, then the first superclass's before the second's.
    EXPECT_EQ(configVersion->effectiveMember("copy"), configVersion->ownMember("copy"));
    // The name is not among ConfigVersion's own members, so the lookup has to go on to
    // CustomLevelVersion and return the very same member.
    EXPECT_EQ(configVersion->effectiveMember("customFileVersions"),
              TclClass::find("CustomLevelVersion", 0)->ownMember("customFileVersions"));
    // The first two come from Controlled and ControlledObject, several steps up. The other two are
    // in no row of memberRows, so they must come from a class outside the table.
    for (const char *inherited : {"rights", "controlledClass", "isNil", "identity"})
        EXPECT_NE(configVersion->effectiveMember(inherited), nullptr) << inherited;
    // No row lists upLoad either; CustomFileVersion can only have it from outside the table, where
    // its superclass RemoteFile stands.
    EXPECT_NE(TclClass::find("CustomFileVersion", 0)->effectiveMember("upLoad"), nullptr);
}

// SetUp has already registered the classes, so the call below is the second. The class pointer has
// to stay the same because code elsewhere keeps it: the slots, and the static tclClass members
// that the result builders pass on.
TEST_F(RepositoryBindingsTest, ASecondRegistrationChangesNothing)
{
    TclClass *before = TclClass::find("Cell", 0);
    registerRepositoryClasses();
    EXPECT_EQ(TclClass::find("Cell", 0), before);
    EXPECT_EQ(*repositoryTclClasses[0], before);
}

// Each bad argument must be refused with its own numbers, and failureOf clears them between the
// cases so that one case cannot colour the next.
TEST_F(RepositoryBindingsTest, TheCreatorWrapsOnlyObjectsOfItsClass)
{
    const std::string item = idOf("Item", 1).asString().text();
    const std::string cell = idOf("Cell", 2).asString().text();
    // A script that must fail, with the message numbers it must leave, in the order they are
    // raised.
    struct Case {
        std::string script;
        std::vector<int> numbers;
    };
    // In turn: no identifier, a word too many, an identifier of another class, the nil identifier,
    // and a text that is no identifier. The first two give the count error 210023. The last gives
    // two messages, one for the text and then the 113001 that nil gives as well.
    for (const Case &c : std::vector<Case>{{"Cell new", {210023}},
                                           {"Cell new " + cell + " more", {210023}},
                                           {"Cell new " + item, {210037}},
                                           {"Cell new " + std::string(OBID::nil.asString().text()), {113001}},
                                           {"Cell new abc", {120015, 113001}}}) {
        EXPECT_EQ(failureOf(c.script), c.numbers) << c.script;
    }
}

// A second "new" for the same identifier must hand back the existing wrapper, so that scripts can
// compare objects by comparing names.
TEST_F(RepositoryBindingsTest, AnObjectHasOneWrapperOfTheClassThatMadeIt)
{
    const std::string first = wrapper("Cell", 3);
    EXPECT_EQ(wrapper("Cell", 3), first);
    // The base class accepts a Cell's identifier, and the wrapper made earlier by Cell is returned
    // rather than a second one.
    EXPECT_EQ(eval(("RepositoryObject new " + std::string(idOf("Cell", 3).asString().text())).c_str()), first);
    // Asked of a base class, the wrapper is made in the class that received "new"; the object
    // stays of its own class.
    const std::string id = idOf("Cell", 4).asString().text();
    // Serial 4 has no wrapper yet, unlike serial 3 above, so this call really makes one.
    const std::string made = eval(("RepositoryObject new " + id).c_str());
    EXPECT_EQ(TclObject::find(made.c_str(), 0)->getClass()->className(), "RepositoryObject");
    // ORB_class goes by the identifier's class name and not by the class of the wrapper, which the
    // line above found to be RepositoryObject.
    EXPECT_EQ(eval((made + " ORB_class").c_str()), "Cell");
}

// A repository may return an object whose class name has no Tcl class here. The member's declared
// result class then serves for the wrapper, so that the script can still use the object.
TEST_F(RepositoryBindingsTest, AResultOfAnUnregisteredClassWrapsInTheDeclaredOne)
{
    const OBID stranger = idOf("Stranger", 6);
    // Slot 98 is User in the class table. The slot is read at run time because it is filled by the
    // registration in SetUp.
    TclClass *declared = *repositoryTclClasses[98];
    // The handle is a User, but its identifier says "Stranger"; the two have to differ for the
    // fallback to be needed. An assertion guards the call, as the result read next is meaningless
    // after a failure.
    ASSERT_EQ(tclRepReturnObject(ORB_object(User(stranger)), declared), 0);
    const std::string user = Tcl_GetStringResult(ZlTclGlobs::interp);
    // The name is built from the identifier alone, so it shows nothing of the class chosen for the
    // wrapper; that is checked on the wrapper itself.
    EXPECT_EQ(user, std::string("@") + stranger.asString().text() + "&");
    EXPECT_EQ(TclObject::find(user.c_str(), 0)->getClass()->className(), "User");
    // Outside the bindings the declared class is found by the interface's name.
    ASSERT_EQ(tclRepReturnHandle(User(idOf("Stranger", 7))), 0);
    EXPECT_EQ(TclObject::find(Tcl_GetStringResult(ZlTclGlobs::interp), 0)->getClass()->className(), "User");
}

// A member with several forms answers a wrong number of words with two messages: 113006 carrying
// the usage text, then the count error 210023. The texts are compared literally, so a change to an
// operation's signature shows up here.
TEST_F(RepositoryBindingsTest, AWrongCountRaisesTheUsageOfThatMember)
{
    const std::string version = wrapper("ConfigVersion", 7);
    // copy needs at least an object to copy from, so the bare call has too few words for both of
    // its forms.
    EXPECT_EQ(failureOf(version + " copy"), (std::vector<int>{113006, 210023}));
    // A flag in brackets may be left out; one without brackets has to be written. The usage covers
    // ConfigVersion's own copy and not the one it hides in CustomLevelVersion.
    EXPECT_EQ(texts[0], "  copy -configVersion (ConfigVersion other)\n"
                        "  copy [-customFileVersion] (CustomFileVersion version)\n");
    // The numbers are dropped because only the text matters here. Even the form without parameters
    // wants its flag -self, so a bare derive matches none of the three.
    failureOf(version + " derive");
    EXPECT_EQ(texts[0], "  derive -self ()\n"
                        "  derive -phaseVersion (PhaseVersion version)\n"
                        "  derive [-customFileVersion] (CustomFileVersion version)\n");
    // The count fits here, but the flag is unknown. That is a different failure with a single
    // message and no count error.
    EXPECT_EQ(failureOf(version + " copy -other x"), std::vector<int>{113005});
    // The single-object copies of a system version show their signatures, each set copy its
    // own words.
    EXPECT_EQ(failureOf(wrapper("SystemVersion", 18) + " copy a b"), (std::vector<int>{113006, 210023}));
    std::vector<std::string> lines;
    // Cuts the text at its newlines and keeps the lines that start a form. The compared prefix is
    // seven characters long: two blanks, the word copy and one blank. Continuation lines are
    // indented further and drop out, so `lines` has one entry per form.
    for (std::size_t at = 0, end; (end = texts[0].find('\n', at)) != std::string::npos; at = end + 1)
        if (texts[0].compare(at, 7, "  copy ") == 0) lines.push_back(texts[0].substr(at, end - at));
    // Ends the test on a wrong count, since the indices used below reach up to 11.
    ASSERT_EQ(lines.size(), 12u) << texts[0];
    EXPECT_EQ(lines[4], "  copy [-customFileVersion] (CustomFileVersion version)");
    EXPECT_EQ(lines[8], "  copy -fileVersionSet (Sequence<FileVersion> fileVers,");
    // A continuation line, which the loop above left out; it is therefore searched for in the
    // whole text.
    EXPECT_NE(texts[0].find("                             variable copied,\n"), std::string::npos) << texts[0];
    EXPECT_EQ(lines[11], "  copy -specifiedByContents (Sequence<FileVersion> fileVers,");
    // Cell has no operation named width: the count error alone.
    EXPECT_EQ(failureOf(wrapper("Cell", 8) + " width 1"), std::vector<int>{210023});
    // A count between a member's forms.
    EXPECT_EQ(failureOf(wrapper("FilePropertyReference", 9) + " status fixed"), (std::vector<int>{113006, 210023}));
    // Count and flag errors are found before a request is made, so the whole test must leave the
    // queue untouched.
    EXPECT_TRUE(services.sent.empty());
}

// Checks both directions, from names to numbers and back. Some enumerations are sets of bits and
// take several names; a value that has no name is refused with a message.
TEST_F(RepositoryBindingsTest, EnumerationsTakeNamesAndListsOfNames)
{
    int value = 0;
    // The names are or-ed: readAction is 8 and modifyAction 16, which gives 24.
    EXPECT_EQ(getControlledAction("readAction modifyAction", value), 0);
    EXPECT_EQ(value, 24);
    EXPECT_EQ(getControlledAction("readAction", value), 0);
    EXPECT_EQ(value, 8);
    // One letter is missing from the name. The message repeats the word as written and then lists
    // the accepted names, so a script's author can see the right spelling.
    EXPECT_EQ(getControlledAction("readActon", value), 1);
    EXPECT_EQ(pendingTexts().back(),
              "'readActon' is not a value of Controlled::Action; the values are: noAction, firstAction, "
              "controlAction, createAction, destroyAction, readAction, modifyAction, insertAction, removeAction, "
              "freezeAction, unfreezeAction, modifyStatusAction, lastAction.");
    ExceptionHandler::current()->clear();
    // Names of a plain enumeration whose or has no name of its own.
    EXPECT_EQ(getLinkStatus("fixed dynamicFrozen", value), 1);
    // Succeeds although the message of the line above is still pending: the conversion reports its
    // own outcome and not the state of the message list.
    EXPECT_EQ(getLinkStatus("fixed", value), 0);
    EXPECT_EQ(value, 1);
    // 3 is no single action, so there is no name to return and a message is raised along with the
    // null pointer.
    EXPECT_EQ(controlledActionName(3), nullptr);
    EXPECT_STREQ(controlledActionName(512), "modifyStatusAction");
    // 113002 comes from the or without a name and 113003 from the number without one. The
    // successful conversions in between added nothing.
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{113002, 113003}));
}

// Each converter is called directly, without a script, with texts at the edge of what it accepts.
// The messages are counted after each group, so an accepted text that raised one would be noticed
// too.
TEST_F(RepositoryBindingsTest, NumbersCharactersAndVersionsAreCheckedBeforeUse)
{
    // The text, the expected return code, and the value the variable must hold afterwards.
    struct Case {
        const char *text;
        int result;
        unsigned long value;
    };
    // Hexadecimal is accepted, so 0x18 gives 24, and 4294967295 is the largest number that passes.
    // The three others are refused: a negative number is not wrapped round, trailing characters
    // are not dropped, and 4294967296 does not fit into 32 bits even where unsigned long is wider.
    for (const Case &c : std::vector<Case>{
             {"0x18", 0, 24}, {"4294967295", 0, 4294967295ul}, {"-1", -1, 7}, {"1x", -1, 7}, {"4294967296", -1, 7}}) {
        // Set anew for each case. The refused texts expect this same 7 back, which proves that a
        // failed conversion leaves the variable alone.
        unsigned long value = 7;
        EXPECT_EQ(tclRepUnsignedArg(c.text, value), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{210048, 210048, 210048}));
    ExceptionHandler::current()->clear();
    char separator = '/';
    // Exactly one character is wanted. The empty word and the double colon fail alike, with 210038
    // each.
    EXPECT_EQ(tclRepCharArg(":", separator), 0);
    EXPECT_EQ(separator, ':');
    EXPECT_EQ(tclRepCharArg("", separator), -1);
    EXPECT_EQ(tclRepCharArg("::", separator), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{210038, 210038}));
    ExceptionHandler::current()->clear();
    VersionNumber version;
    // Blanks around the numbers are ignored, so the text comes out as "1.2".
    EXPECT_EQ(tclRepVersionArg(" 1. 2 ", version), 0);
    EXPECT_EQ(version.text(), "1.2");
    // Ten numbers are accepted, and a blank inside the last one does no harm. The next line adds a
    // dot behind the tenth and is refused.
    EXPECT_EQ(tclRepVersionArg("1.2.3.4.5.6.7.8.9.1 0", version), 0);
    EXPECT_EQ(tclRepVersionArg("1.2.3.4.5.6.7.8.9.10.", version), -1);
    // One message for three calls: the two accepted texts raised none.
    EXPECT_EQ(raisedNumbers(), std::vector<int>{210048});
}

// Runs members with words of several kinds and compares the bytes that reach the queue, which is
// where a wrong conversion or a wrong order of arguments would show.
TEST_F(RepositoryBindingsTest, WordsTravelAsTheOperationsTakeThem)
{
    const std::string reference = wrapper("FilePropertyReference", 10);
    const std::string context = wrapper("ConfigVersion", 11);
    // Two answers under the same key, one for each of the two status calls below; each answers
    // with a zero result, which the member takes as success.
    for (int answer = 0; answer < 2; ++answer)
        services.answer("FilePropertyReference.2", [](MemRecStream &record) { record << std::int32_t(0); });
    eval((reference + " status noStatus " + context).c_str());
    // The names of a plain enumeration or-ed: "selected" is 0.
    eval((reference + " status {selected fixed} " + context).c_str());
    ASSERT_EQ(services.calls(), (std::vector<std::string>{"FilePropertyReference.2", "FilePropertyReference.2"}));
    // Both calls pass the same context object, so its bytes are prepared once and set behind each
    // status.
    const testing::Bytes contextBytes = testing::obidBytes(idOf("ConfigVersion", 11));
    // Integers are four bytes with the highest first. The second call sends selected or-ed with
    // fixed, that is 0 | 1 = 1, the same as fixed alone.
    testing::Bytes noStatus = hex("00000002"), fixed = hex("00000001");
    noStatus.insert(noStatus.end(), contextBytes.begin(), contextBytes.end());
    fixed.insert(fixed.end(), contextBytes.begin(), contextBytes.end());
    EXPECT_EQ(services.sent[0].arguments, noStatus);
    EXPECT_EQ(services.sent[1].arguments, fixed);
    // Forgets the two calls, so that the comparison of calls below sees the new one alone.
    services.sent.clear();

    const std::string groupVersion = wrapper("GroupVersion", 12);
    // The first word is a text, the second a set of names sent as one or-ed number, and the third
    // is empty. No answer is prepared for this call, since only its arguments matter.
    eval((groupVersion + " addFileSelector t {decompFiles decompLeafs} {}").c_str());
    ASSERT_EQ(services.calls(), std::vector<std::string>{"GroupVersion.36"});
    // A text travels as its length followed by its characters, filled up with zero bytes to a
    // multiple of four: the single "t" takes eight bytes in all.
    EXPECT_EQ(services.sent[0].arguments, hex("00000001"
                                              "74000000"
                                              "00000012"
                                              "00000000"));
}

// A word for an object is resolved and its class compared on the client, so a wrong one costs no
// request.
TEST_F(RepositoryBindingsTest, ObjectWordsOfAnotherClassFailBeforeAnyCall)
{
    const std::string corporate = wrapper("Corporate", 13);
    const std::string cell = wrapper("Cell", 14);
    // The wrapper exists, but a Cell is no User: the same 210037 that "new" gives for an
    // identifier of another class.
    EXPECT_EQ(failureOf(corporate + " removeUser " + cell), std::vector<int>{210037});
    // A name without a wrapper gives 210036, and so does the empty word in the next line. It is
    // not taken as nil here, whereas propertyDiffs accepts an empty word for its base.
    EXPECT_EQ(failureOf(corporate + " removeUser nobody"), std::vector<int>{210036});
    EXPECT_EQ(failureOf(corporate + " removeUser \"\""), std::vector<int>{210036});
    // The misspelt name gives 113002, as in the direct conversion, which shows that the member
    // passes its word through the same check.
    EXPECT_EQ(failureOf(wrapper("Config", 15) + " hasPermission readActon"), std::vector<int>{113002});
    EXPECT_TRUE(services.sent.empty());
}

// Predicts a wrapper's name from the identifier. Tests can thus compare results with objects they
// never wrapped themselves, and do not make a wrapper by asking.
std::string nameOf(const char *klass, std::uint32_t serial)
{
    return std::string("@") + idOf(klass, serial).asString().text() + "&";
}

// The same member name has two sources: a link finds its project among the references in its own
// state, while a list has no such state and sends an operation.
TEST_F(RepositoryBindingsTest, ALinkReadsItsProjectFromItsStateAListAsksTheRepository)
{
    // The state is written section by section, from the base class down, in the order in which it
    // will be read; a field left out or moved would shift what follows it. The integer in the
    // LinkObject section is the status, and 1 is read back as "fixed" below.
    StateBytes state;
    state.controlled("main 1.0 analysis", {"Corporate", 1}, nilIdent).section("LinkObject").integer(1);
    state.section("ConfigPhaseLink").ref({"ConfigVersion", 8}).ref({"Phase", 9}).ref({"PhaseVersion", 12});
    // The last reference of the link's own section is its project, the object expected from both
    // calls of "project" below.
    state.ref({"Project", 3});
    // Prepared once only, so a second load would not find this answer again.
    services.answer("ConfigPhaseLink.0", packedReply(state.bytes()));
    // A returned object is an identifier followed by a PackedObject, which is written empty here,
    // so the client gets the reference without a state.
    services.answer("ConfigPhaseLinkList.2",
                    [](MemRecStream &record) { record << idOf("Project", 3) << PackedObject(ORB_streamBase::encode); });
    const std::string link = wrapper("ConfigPhaseLink", 16);
    EXPECT_EQ(eval((link + " project").c_str()), nameOf("Project", 3));
    // Asked a second time to show that the state is kept; the list of calls at the end has a
    // single load.
    EXPECT_EQ(eval((link + " project").c_str()), nameOf("Project", 3));
    EXPECT_EQ(eval((link + " status").c_str()), "fixed");
    EXPECT_EQ(eval((wrapper("ConfigPhaseLinkList", 17) + " project").c_str()), nameOf("Project", 3));
    // The link's state loads once; only the list's project is a call of its own.
    EXPECT_EQ(services.calls(), (std::vector<std::string>{"ConfigPhaseLink.0", "ConfigPhaseLinkList.2"}));
}

// Without a client context installed the context stands at level 0: no current configuration
// version, and nothing to follow after a rename.
TEST_F(RepositoryBindingsTest, AtLevelZeroTheContextGivesNoConfigurationVersion)
{
    // The rest of the test depends on this, so it stops here if some other test has left a context
    // installed.
    ASSERT_EQ(LevelContext::global(), nullptr);
    // A frozen version of File 21. The text of the class's own section is empty, but the section
    // still has to be there behind those of its base classes.
    StateBytes state = fileVersionState(Version::frozen, {"File", 21}, true);
    state.section("ExternalFileVersion");
    // One load serves the four failing calls that follow, as the last comparison of this part
    // confirms.
    services.answer("ExternalFileVersion.0", packedReply(state.bytes()));
    const std::string version = wrapper("ExternalFileVersion", 20);
    // A frozen version holds no configuration version of its own to place its file in.
    EXPECT_EQ(failureOf(version + " path"), (std::vector<int>{112200, 112201}));
    // An empty word for the configuration version counts as no word at all, so the numbers match
    // those of the line above.
    EXPECT_EQ(failureOf(version + " path {}"), (std::vector<int>{112200, 112201}));
    // Finding the path is the first step of this member and of unfreeze, so both report its two
    // messages first and add one of their own behind them.
    EXPECT_EQ(failureOf(version + " synchWithFileSystem"), (std::vector<int>{112200, 112201, 112142}));
    EXPECT_EQ(failureOf(version + " unfreeze"), (std::vector<int>{112200, 112201, 112166}));
    // The members gave up before sending an operation; the load of the state is the one request.
    EXPECT_EQ(services.calls(), std::vector<std::string>{"ExternalFileVersion.0"});

    services.sent.clear();
    // The reply holds the result and two zero counts, so the rename succeeds and brings nothing
    // further for the client to deal with.
    services.answer("ItemFinder.7",
                    [](MemRecStream &record) { record << std::int32_t(0) << std::uint32_t(0) << std::uint32_t(0); });
    // renameRefs is declared by ItemFinder and inherited by PhaseVersion. The request therefore
    // goes out as operation 7 of ItemFinder, whatever the class of the object that receives it.
    const std::string rename = wrapper("PhaseVersion", 22) + " renameRefs " + wrapper("Item", 23) + " ledger 0 " +
                               wrapper("ConfigVersion", 24);
    EXPECT_EQ(eval(rename.c_str()), "0");
    EXPECT_EQ(services.calls(), std::vector<std::string>{"ItemFinder.7"});
}

// Both objects are loaded once and then answer from the loaded state, including the cases where a
// field holds nil or a value without a name.
TEST_F(RepositoryBindingsTest, VersionsAndWorkItemsAnswerFromTheirStates)
{
    // A status that Version::Status does not name; no base version.
    services.answer("FileVersion.0", packedReply(fileVersionState(7, {"File", 31}, false).bytes()));
    const std::string version = wrapper("FileVersion", 30);
    // 7 has no name among the statuses, so reading it raises 113003, as controlledActionName does
    // for 3. The state itself loads without complaint.
    EXPECT_EQ(failureOf(version + " status"), std::vector<int>{113003});
    // Nil comes back as an object that scripts can compare, so the expected text is taken from the
    // interpreter instead of being written out.
    EXPECT_EQ(eval((version + " baseVersion").c_str()), eval("ORB::nil"));
    EXPECT_EQ(eval((version + " createTime").c_str()), "1");
    EXPECT_EQ(eval((version + " versionNumber").c_str()), "1.1");

    StateBytes item;
    // Each section belongs to a class in the chain from RepositoryObject through PropertyObject to
    // WorkItem. PropertyObject adds no fields, yet its section has to be present.
    item.section("RepositoryObject").text("ledger").ref(corporateId).section("PropertyObject");
    item.section("WorkItem").text("ledger").text("class").integer(1).integer(1).integer(5).integer(6);
    // The nil reference in the middle is the item, which the qualified name would be built from.
    // The last one is the owner, read back below as SystemVersion 33.
    item.ref({"Project", 2}).ref(nilIdent).ref({"SystemVersion", 33});
    services.answer("WorkItem.0", packedReply(item.bytes()));
    const std::string work = wrapper("WorkItem", 32);
    // Without an item the work item has no qualified name.
    EXPECT_EQ(eval((work + " qualifiedName").c_str()), "");
    // The separator has to be a single character, and this is checked even though there is no
    // qualified name to build with it.
    EXPECT_EQ(failureOf(work + " qualifiedName ::"), std::vector<int>{210038});
    EXPECT_EQ(eval((work + " status").c_str()), "working");
    EXPECT_EQ(eval((work + " owner").c_str()), nameOf("SystemVersion", 33));
    // One load for each of the two objects; none of the eight member calls above sent an
    // operation.
    EXPECT_EQ(services.calls(), (std::vector<std::string>{"FileVersion.0", "WorkItem.0"}));
}

// A saved group version of the saved group `group` (nil: none).
testing::Bytes savedGroupVersionState(const Ident &group)
{
    StateBytes state;
    // A SavedGroupVersion is an ItemKeeper, which in turn is an ItemFinder. Their sections carry
    // no fields but have to stand in this order before its own.
    state.controlled("shared 1", corporateId, nilIdent).section("ItemFinder").section("ItemKeeper");
    // The group goes in last of this section's leading fields; a nil one is how the tests describe
    // a version without a saved group.
    state.section("SavedGroupVersion").integer(1).text("first").integer(0).text("ann").ref(group);
    return state.ref({"System", 3}).ref({"Project", 2}).bytes();
}

// Prepares a reply that is a sequence of objects: the count, then an identifier and an empty
// PackedObject for each. No objects gives a lone zero count.
void answerReferences(ServiceQueue &services, const std::string &key, const std::vector<Ident> &objects)
{
    // The answer is written later, when the request arrives, so the objects are captured by copy;
    // the caller's temporary list is gone by then.
    services.answer(key, [objects](MemRecStream &record) {
        record << std::uint32_t(objects.size());
        // The qualified idOf takes an Ident, while the one defined above takes a class name and a
        // serial.
        for (const Ident &object : objects) record << testing::idOf(object) << PackedObject(ORB_streamBase::encode);
    });
}

// toCorporate with only a comment has to find the name itself: from the version's state to its
// saved group, and from the group's state to "shared". It then asks for the file versions and at
// last sends the operation that makes the corporate version.
TEST_F(RepositoryBindingsTest, ASavedGroupVersionBecomesACorporateOneUnderItsGroupsName)
{
    services.answer("SavedGroupVersion.0", packedReply(savedGroupVersionState({"SavedGroup", 41})));
    StateBytes group;
    group.controlled("shared", corporateId, nilIdent).section("SavedGroup").text("shared").ref(nilIdent);
    group.ref(nilIdent).ref({"System", 3}).ref({"Project", 2});
    services.answer("SavedGroup.0", packedReply(group.bytes()));
    // No file versions, so there is nothing to freeze before the corporate version is made; the
    // test of the failing freeze covers the other case.
    answerReferences(services, "SavedGroupVersion.3", {});
    services.answer("SavedGroupVersion.5", [](MemRecStream &record) {
        record << idOf("CorporateGroupVersion", 42) << PackedObject(ORB_streamBase::encode);
    });
    EXPECT_EQ(eval((wrapper("SavedGroupVersion", 40) + " toCorporate c").c_str()), nameOf("CorporateGroupVersion", 42));
    // The steps before are not compared, only that the making of the corporate version comes last.
    ASSERT_EQ(services.calls().back(), "SavedGroupVersion.5");
    // The comment "c" from the script, followed by the six letters of "shared", which the script
    // never gave; two zero bytes fill the last group of four.
    EXPECT_EQ(services.sent.back().arguments, hex("00000001"
                                                  "63000000"
                                                  "00000006"
                                                  "73686172"
                                                  "65640000"));
    // Without a saved group there is no name, and nothing is sent.
    services.sent.clear();
    // A second version with a serial of its own, since the state of the first is already loaded
    // and would be used again.
    services.answer("SavedGroupVersion.0", packedReply(savedGroupVersionState(nilIdent)));
    EXPECT_EQ(failureOf(wrapper("SavedGroupVersion", 43) + " toCorporate c"), std::vector<int>{112273});
    EXPECT_EQ(services.calls(), std::vector<std::string>{"SavedGroupVersion.0"});
}

// Making a corporate version first freezes the file versions that are still working, one after
// another, and stops at the first failure. What was frozen by then stays frozen, as nothing is
// undone.
TEST_F(RepositoryBindingsTest, AFailedFreezeLeavesTheVersionsFrozenBeforeIt)
{
    services.answer("SavedGroupVersion.0", packedReply(savedGroupVersionState({"SavedGroup", 51})));
    // Three versions, so that there is one before the failure and one behind it.
    answerReferences(services, "SavedGroupVersion.3", {{"FileVersion", 52}, {"FileVersion", 53}, {"FileVersion", 54}});
    // A state for each of the three, though the expected calls contain two loads: the third
    // version is not reached.
    for (int load = 0; load < 3; ++load)
        services.answer("FileVersion.0", packedReply(fileVersionState(Version::working, {"File", 55}, false).bytes()));
    // The state of File 55, to which the versions belong. They share the file, so it is loaded
    // once, during the first freeze, and not again for the second.
    StateBytes file;
    file.controlled("orders", corporateId, nilIdent).section("Versionable").ref(nilIdent);
    file.section("File").text("orders").text("txt").integer(File::externalText).ref({"Project", 2});
    file.ref({"System", 3}).ref(nilIdent).ref(nilIdent);
    services.answer("File.0", packedReply(file.bytes()));
    // The first freeze succeeds. Answers under one key are used in the order they were added, so
    // the next one belongs to the second version.
    services.answer("Version.4", [](MemRecStream &record) { record << std::int32_t(0); });
    // The request itself is carried out, hence `done`, but the operation returns -1 and brings the
    // message 112145.
    services.answer("Version.4", testing::Answer{RequestQueue::done,
                                                 [](MemRecStream &record) { record << std::int32_t(-1); }, 112145});
    // The script gives a name as its second word, so the saved group is not needed and no load of
    // it appears below. 112145 is the cause from the repository, and 112273 is added by
    // toCorporate behind it.
    EXPECT_EQ(failureOf(wrapper("SavedGroupVersion", 50) + " toCorporate c n"), (std::vector<int>{112145, 112273}));
    // The first froze, the second failed, the third was never asked, no corporate version was
    // made; the version's own state loads for the message's text.
    EXPECT_EQ(services.calls(), (std::vector<std::string>{"SavedGroupVersion.3", "FileVersion.0", "File.0", "Version.4",
                                                          "FileVersion.0", "Version.4", "SavedGroupVersion.0"}));
}

// With a client context installed, the roles that scripts activate and use are the context's
// to record too.
TEST_F(RepositoryBindingsTest, TheCurrentContextRecordsTheRolesScriptsChange)
{
    // Being there is enough for the bindings to find it as the current context. It is local, so it
    // ends with the test; the test at level zero asserts that no context remains.
    testing::FakeContext context;
    context.level = LevelContext::configVersion;
    // The three operations succeed in the repository, each with a zero result.
    for (const char *key : {"SecurityLevel.8", "SecurityLevel.9", "UserRoleLink.1"})
        services.answer(key, [](MemRecStream &record) { record << std::int32_t(0); });
    // Project inherits activate and deactivate from SecurityLevel, which is why the calls carry
    // that class's name.
    const std::string level = wrapper("Project", 90);
    EXPECT_EQ(eval((level + " activate admin").c_str()), "0");
    EXPECT_EQ(eval((level + " deactivate admin").c_str()), "0");
    EXPECT_EQ(eval((wrapper("UserRoleLink", 91) + " use defaultOn").c_str()), "0");
    // Each successful script call left one entry in the context, in the same order. The use of a
    // link is recorded as an update and not under a role's name.
    EXPECT_EQ(context.roleCalls, (std::vector<std::string>{"activate admin", "deactivate admin", "update "}));
    // The context is told in addition to the repository and not in its place: all three requests
    // were sent as well.
    EXPECT_EQ(services.calls(), (std::vector<std::string>{"SecurityLevel.8", "SecurityLevel.9", "UserRoleLink.1"}));
}

// Makes a difference from two serials and a property's name. The values are bare references, since
// the tests look at their names and never at their contents.
PropertyDiff diffOf(std::uint32_t first, std::uint32_t second, const char *name)
{
    return {PropertyValue(idOf("PropertyValue", first)), PropertyValue(idOf("PropertyValue", second)), String(name)};
}

// Follows both kinds of differences from the reply to the text a script sees, including the depth
// of the braces, which is easy to get wrong by one level.
TEST_F(RepositoryBindingsTest, DifferencesOfPropertiesAreNestedListsOfTheValuesNames)
{
    services.answer("PropertyObject.9", [](MemRecStream &record) {
        // Switched off before anything is written, so that it holds for all the handles in this
        // record.
        record.setPackedStates(false);
        record << std::uint32_t(2) << diffOf(61, 62, "colour") << diffOf(63, 64, "size");
    });
    const std::string object = wrapper("Project", 60);
    const std::string other = wrapper("Project", 65);
    // The variable keeps the list, and with it the only mention of the four values' wrappers in
    // the interpreter. The empty last word is the base.
    eval(("set diffs [" + object + " propertyDiffs " + other + " {}]").c_str());
    // The names stay valid: a collection keeps what the variable names.
    eval("GCControl collect");
    EXPECT_EQ(eval("set diffs"), "{" + nameOf("PropertyValue", 61) + " " + nameOf("PropertyValue", 62) + " colour} {" +
                                     nameOf("PropertyValue", 63) + " " + nameOf("PropertyValue", 64) + " size}");
    // info commands gives the name back only while such a command exists, so an empty result would
    // mean that the wrapper was collected.
    EXPECT_EQ(eval(("info commands " + nameOf("PropertyValue", 64)).c_str()), nameOf("PropertyValue", 64));
    // Without a base the nil identifier is sent.
    testing::Bytes expected = testing::obidBytes(idOf("Project", 65));
    const testing::Bytes nil = testing::obidBytes(OBID::nil);
    expected.insert(expected.end(), nil.begin(), nil.end());
    EXPECT_EQ(services.sent.back().arguments, expected);
    // The collection took the two projects' wrappers: their names make them again.
    EXPECT_EQ(failureOf(wrapper("Project", 60) + " propertyDiffs " + wrapper("Project", 65)),
              (std::vector<int>{113006, 210023}));

    // Two work items, the first with two differences and the second with none, so that the reply
    // covers both shapes of the inner list.
    services.answer("ItemKeeper.15", [](MemRecStream &record) {
        record.setPackedStates(false);
        ItemPropertyDiff first{WorkItem(idOf("WorkItem", 71)), ORB_Sequence<PropertyDiff>()};
        // The second argument of elementAt lets the sequence grow to hold the position; the
        // elements are added in order from 0.
        first.diffs.elementAt(0, 1) = diffOf(72, 73, "t");
        first.diffs.elementAt(1, 1) = diffOf(74, 75, "t");
        record << std::uint32_t(2) << first
               << ItemPropertyDiff{WorkItem(idOf("WorkItem", 76)), ORB_Sequence<PropertyDiff>()};
    });
    const std::string keeper = wrapper("SystemVersion", 70);
    // The first work item's differences close with three braces: one for the last difference, one
    // for the list of differences and one for the work item. The second item keeps its place with
    // an empty list.
    EXPECT_EQ(eval((keeper + " itemPropertyDiffs " + keeper + " {}").c_str()),
              "{" + nameOf("WorkItem", 71) + " {{" + nameOf("PropertyValue", 72) + " " + nameOf("PropertyValue", 73) +
                  " t} {" + nameOf("PropertyValue", 74) + " " + nameOf("PropertyValue", 75) + " t}}} {" +
                  nameOf("WorkItem", 76) + " {}}");
    // An unknown name for the other keeper fails with 210036, the number that removeUser gives for
    // one.
    EXPECT_EQ(failureOf(keeper + " itemPropertyDiffs nowhere {}"), std::vector<int>{210036});
}

// Goes through loadRowData in both directions: the nested list that selects rows becomes the
// request's arguments, and the rows in the reply become a nested list in the script's variable.
// The member's own result is the number returned by the operation.
TEST_F(RepositoryBindingsTest, RowDataSelectsByNestedListsAndFillsTheVariable)
{
    services.answer("Matrix.4", [](MemRecStream &record) {
        record.setPackedStates(false);
        // The initialisers give the row's properties before its items, the other way round from
        // the text that scripts get.
        RowData row{Row(idOf("Row", 81)), ORB_Sequence<PropertyValue>(), ORB_Sequence<Item>(),
                    ORB_Sequence<CellData>()};
        // The row gets an item and no property, its cell a property and no item. An exchange of
        // the two in the result could not go unnoticed this way.
        row.items.elementAt(0, 1) = Item(idOf("Item", 82));
        CellData cell{Cell(idOf("Cell", 83)), ORB_Sequence<PropertyValue>(), ORB_Sequence<Item>()};
        cell.properties.elementAt(0, 1) = PropertyValue(idOf("PropertyValue", 84));
        row.cells.elementAt(0, 1) = cell;
        // The result 5 comes first, then a sequence of one row; the script sees the 5 as the
        // member's result and the row in the variable.
        record << std::int32_t(5) << std::uint32_t(1) << row;
    });
    const std::string matrix = wrapper("Matrix", 80);
    // Four elements give three selections, because the empty one is skipped. {a} lacks a second
    // text and a number, {a b 12x} gives the number 12, and {a b x y} gives 0 for "x" and ignores
    // "y".
    EXPECT_EQ(eval((matrix + " loadRowData {{a} {a b 12x} {} {a b x y}} rows").c_str()), "5");
    // The count 3, then two texts and a number for each selection. The missing text of the first
    // is sent as length 0, and the 12 of the second appears as 0000000c.
    EXPECT_EQ(services.sent.back().arguments, hex("00000003"
                                                  "00000001"
                                                  "61000000"
                                                  "00000000"
                                                  "00000000"
                                                  "00000001"
                                                  "61000000"
                                                  "00000001"
                                                  "62000000"
                                                  "0000000c"
                                                  "00000001"
                                                  "61000000"
                                                  "00000001"
                                                  "62000000"
                                                  "00000000"));
    // In the row the item list is filled and the property list empty; in the cell it is the
    // reverse. The cells have a list of their own around them, even for a single cell.
    EXPECT_EQ(eval("set rows"), "{" + nameOf("Row", 81) + " {" + nameOf("Item", 82) + "} {} {{" + nameOf("Cell", 83) +
                                    " {} {" + nameOf("PropertyValue", 84) + "}}}}");
    // A failed call, a list that does not split and an array leave the variable as it was.
    services.defaultCode = RequestQueue::notSent;
    // Which message arises is left open; that there is one is enough, as the variable is looked at
    // below.
    EXPECT_FALSE(failureOf(matrix + " loadRowData {} rows").empty());
    // Put back at once, so that the failures that follow cannot be due to requests that are not
    // sent.
    services.defaultCode = RequestQueue::done;
    EXPECT_EQ(failureOf(matrix + " loadRowData {{a} rows"), std::vector<int>{210048});
    eval("array set table {}");
    // An array cannot take a plain value. The variable is checked while the words are read, so the
    // failure comes before the request and not after its reply.
    EXPECT_EQ(failureOf(matrix + " loadRowData {} table"), std::vector<int>{210048});
    // Still the single row of the first call, after three failures.
    EXPECT_EQ(eval("llength $rows"), "1");
    // The first call and the one that was not sent are both recorded; the last two scripts failed
    // before a request was made.
    EXPECT_EQ(services.sent.size(), 2u);
}

}  // namespace
}  // namespace pim
