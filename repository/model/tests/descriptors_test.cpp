// The descriptors of the repository's interfaces against the method counts of their
// interface definitions: every interface present once, every row in index order, row 0 the
// request for the packed state.

#include "repository/handles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace pim {
namespace {

// Rows after "_packObject()" of each interface of the object model.
const std::map<std::string, int> methodCounts = {
    {"RepositoryObject", 5},
    {"PropertyObject", 9},
    {"PropertyValue", 2},
    {"PropertyItemRef", 1},
    {"Controlled", 6},
    {"ControlledClass", 0},
    {"ControlledObject", 1},
    {"ControlledList", 3},
    {"Role", 3},
    {"RoleRight", 4},
    {"LinkObject", 1},
    {"LinkList", 0},
    {"MergeLink", 2},
    {"MergeLinkList", 3},
    {"Corporate", 22},
    {"CorporateGroup", 3},
    {"CorporateGroupVersion", 4},
    {"CustomLevel", 3},
    {"CustomLevelVersion", 17},
    {"Config", 2},
    {"ConfigList", 1},
    {"ConfigVersion", 26},
    {"ConfigVersionList", 1},
    {"ConfigPhaseLink", 0},
    {"ConfigPhaseLinkList", 5},
    {"Project", 28},
    {"ProjectList", 1},
    {"Phase", 10},
    {"PhaseList", 3},
    {"PhaseVersion", 29},
    {"PhaseVersionList", 1},
    {"PhaseSystemLink", 0},
    {"PhaseSystemLinkList", 5},
    {"Model", 7},
    {"ModelList", 1},
    {"Versionable", 1},
    {"Version", 12},
    {"VersionList", 1},
    {"System", 14},
    {"SystemList", 2},
    {"SystemVersion", 70},
    {"SystemVersionList", 1},
    {"SystemCorporateLink", 0},
    {"SystemCorporateLinkList", 4},
    {"SystemFileLink", 0},
    {"SystemFileLinkList", 5},
    {"SystemFileReference", 4},
    {"SystemFileReferenceList", 2},
    {"SystemGroupLink", 0},
    {"SystemGroupLinkList", 4},
    {"User", 3},
    {"UserRoleLink", 2},
    {"SecurityLevel", 9},
};

// Rows after "_packObject()" of each interface of the content model.
const std::map<std::string, int> contentCounts = {
    {"File", 6},
    {"FileList", 2},
    {"FileSelector", 2},
    {"FileVersion", 5},
    {"FileVersionList", 1},
    {"ExternalFileVersion", 4},
    {"CustomFile", 1},
    {"CustomFileList", 1},
    {"CustomFileVersion", 4},
    {"CustomFileVersionList", 1},
    {"LevelCustomFileLink", 0},
    {"LevelCustomFileLinkList", 4},
    {"ExternalLink", 2},
    {"ExternalLinkList", 1},
    {"Group", 5},
    {"GroupList", 1},
    {"GroupVersion", 47},
    {"GroupVersionList", 0},
    {"GroupFileLink", 0},
    {"GroupGroupLink", 0},
    {"GroupFilter", 3},
    {"GroupFileSelector", 0},
    {"GroupItemSelector", 0},
    {"SavedGroup", 2},
    {"SavedGroupVersion", 5},
    {"SavedGroupFileLink", 0},
    {"Item", 5},
    {"ItemSelector", 1},
    {"ItemFinder", 8},
    {"ItemKeeper", 15},
    {"ItemProperties", 12},
    {"PropertyReference", 2},
    {"ItemPropertyReference", 3},
    {"FilePropertyReference", 3},
    {"PropertyReferenceList", 1},
    {"PropertyReferenceStore", 0},
    {"Diagram", 3},
    {"Graph", 5},
    {"Matrix", 4},
    {"DiagramPart", 0},
    {"Component", 1},
    {"GraphComponent", 3},
    {"Node", 0},
    {"ConnectedNode", 0},
    {"Segment", 0},
    {"Connector", 1},
    {"MatrixComponent", 0},
    {"Row", 1},
    {"Cell", 0},
    {"CompLabel", 1},
    {"CompItemRef", 0},
    {"WorkItem", 3},
};

// Running sums for one descriptor list. checkList adds to them, so each list starts with a fresh
// object, while the record of names seen is shared between the lists.
struct Totals {
    int interfaces = 0;
    int methods = 0;
};

// Checks every descriptor of a null-terminated list against its counts; adds to the totals.
void checkList(const InterfaceDescriptor *const *list, const std::map<std::string, int> &counts, Totals &totals,
               std::map<std::string, int> &seen)
{
    // The end of the list is a null pointer, not a count, so a list without that terminator would
    // be read past its end.
    for (const InterfaceDescriptor *const *at = list; *at; ++at) {
        const InterfaceDescriptor &descriptor = **at;
        SCOPED_TRACE(descriptor.className);
        EXPECT_STREQ(descriptor.displayName, descriptor.className);
        // An unknown name must stop here, because at() on the next line would throw for it. ASSERT
        // leaves only this function: the rest of the list goes unchecked and the totals in the
        // caller fall short as well.
        ASSERT_EQ(counts.count(descriptor.className), 1u);
        // Row 0 belongs to the packed state and is not a method. Corporate, with 22 methods, must
        // therefore have 23 rows, numbered 0 to 22.
        EXPECT_EQ(descriptor.rowCount - 1, counts.at(descriptor.className));
        EXPECT_STREQ(descriptor.rows[0].signature, "_packObject()");
        // The index stored in a row must equal its position. A row inserted or moved without
        // renumbering fails here, before a call could go out under the number of another method.
        for (int row = 0; row < descriptor.rowCount; ++row) EXPECT_EQ(descriptor.rows[row].index, row);
        // Counted, not just marked, so that a descriptor listed twice can be noticed at the end.
        ++seen[descriptor.className];
        ++totals.interfaces;
        totals.methods += descriptor.rowCount - 1;
    }
}

// checkList sees only what a list contains, so it cannot notice an interface that is absent. The
// fixed totals close that gap: 53 and 52 are the sizes of the two tables above, and a missing
// descriptor makes the number too small. When an interface gains a method, its table entry and the
// sums here must change together.
TEST(Descriptors, EveryRepositoryInterfaceHasTheMethodsOfItsDefinition)
{
    // Both lists write into the same map, so an interface that stands in the two of them reaches 2
    // and fails the last check.
    std::map<std::string, int> seen;
    Totals model;
    checkList(modelInterfaces, methodCounts, model, seen);
    EXPECT_EQ(model.interfaces, 53);
    EXPECT_EQ(model.methods, 343);
    Totals content;
    checkList(contentInterfaces, contentCounts, content, seen);
    EXPECT_EQ(content.interfaces, 52);
    EXPECT_EQ(content.methods, 169);
    // The sums over both lists: 53 and 52 interfaces make 105, 343 and 169 methods make 512.
    EXPECT_EQ(model.interfaces + content.interfaces, 105);
    EXPECT_EQ(model.methods + content.methods, 512);
    for (const auto &[name, times] : seen) EXPECT_EQ(times, 1) << name;
}

// Compares some signatures character for character, including the spaces around the ampersands and
// the parameter names. The samples include long ones, which the source splits into several
// literals, so a space lost at a joint would be found.
TEST(Descriptors, SignaturesAreStoredAsDeclared)
{
    EXPECT_STREQ(Controlled_descriptor.rows[5].signature,
                 "modifyPermission(String const & roleName, Controlled::ActionMap allowed, "
                 "Controlled::ActionMap prohibited, Controlled::ActionMap undefined)");
    EXPECT_STREQ(Corporate_descriptor.rows[21].signature, "clientSecurityLevel(SecurityLevel const & newLevel)");
    EXPECT_STREQ(ItemKeeper_descriptor.rows[12].signature, "export(Item const & item, int restricted)");
    EXPECT_STREQ(GroupVersion_descriptor.rows[22].signature,
                 "findExplicitFileVersion(SystemVersion const & systemVersion, String const & name, "
                 "FileType const & type)");
    // Row 70 is the last one of SystemVersion, which has 70 methods after row 0.
    EXPECT_STREQ(SystemVersion_descriptor.rows[70].signature,
                 "copyStub(ORB_Sequence<FileVersion> const & fileVers, ORB_Sequence<String> const & confSpecs, "
                 "SystemVersion::Conflict atConflict, ORB_Sequence<FileVersion> & copied, "
                 "ConfigVersion const & configVersion)");
}

// Checks both directions of the name tables: valueOf returns 0 and writes the value when the name
// is known, and returns -1 when it is not; nameOf returns the name, or null when no name has that
// value.
TEST(Descriptors, EnumerationsKnowTheirNames)
{
    // Starts as -1 so that the first comparison cannot succeed by chance if valueOf reports
    // success without writing.
    int value = -1;
    EXPECT_EQ(Controlled::ActionNames.valueOf("modifyAction", value), 0);
    EXPECT_EQ(value, Controlled::modifyAction);
    EXPECT_STREQ(Controlled::ActionNames.nameOf(1), "firstAction");
    EXPECT_STREQ(SystemFileReference::ReferenceStatusNames.nameOf(2), "fixed");
    EXPECT_STREQ(LinkObject::LinkStatusNames.nameOf(LinkObject::dynamicFrozen), "dynamicFrozen");
    EXPECT_EQ(UserRoleLink::UseNames.valueOf("alwaysOn", value), 0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(Version::StatusNames.valueOf("unknown", value), -1);
    // The null result means that a caller must test it before using it as text.
    EXPECT_EQ(Version::StatusNames.nameOf(7), nullptr);
    EXPECT_STREQ(GroupFilter::GroupFilterTypeNames.nameOf(GroupFilter::item), "item");
    // The lookup goes by value, not by position in the table: 16 is the value of a flag, so the
    // table has gaps between its numbers.
    EXPECT_STREQ(Item::DecompositionFlagsNames.nameOf(16), "decompLeafs");
    EXPECT_STREQ(File::FileClassNames.nameOf(3), "externalText");
    EXPECT_EQ(ItemPropertyReference::ItemPropRefStatusNames.valueOf("snapshot", value), 0);
    EXPECT_EQ(value, 1);
}

}  // namespace
}  // namespace pim
