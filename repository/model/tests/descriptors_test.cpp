// The descriptors of the organisation's interfaces against the method counts of their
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
    {"RepositoryObject", 5},    {"PropertyObject", 9},       {"PropertyValue", 2},
    {"PropertyItemRef", 1},     {"Controlled", 6},           {"ControlledClass", 0},
    {"ControlledObject", 1},    {"ControlledList", 3},       {"Role", 3},
    {"RoleRight", 4},           {"LinkObject", 1},           {"LinkList", 0},
    {"MergeLink", 2},           {"MergeLinkList", 3},        {"Corporate", 22},
    {"CorporateGroup", 3},      {"CorporateGroupVersion", 4}, {"CustomLevel", 3},
    {"CustomLevelVersion", 17}, {"Config", 2},               {"ConfigList", 1},
    {"ConfigVersion", 26},      {"ConfigVersionList", 1},    {"ConfigPhaseLink", 0},
    {"ConfigPhaseLinkList", 5}, {"Project", 28},             {"ProjectList", 1},
    {"Phase", 10},              {"PhaseList", 3},            {"PhaseVersion", 29},
    {"PhaseVersionList", 1},    {"PhaseSystemLink", 0},      {"PhaseSystemLinkList", 5},
    {"Model", 7},               {"ModelList", 1},            {"Versionable", 1},
    {"Version", 12},            {"VersionList", 1},          {"System", 14},
    {"SystemList", 2},          {"SystemVersion", 70},       {"SystemVersionList", 1},
    {"SystemCorporateLink", 0}, {"SystemCorporateLinkList", 4}, {"SystemFileLink", 0},
    {"SystemFileLinkList", 5},  {"SystemFileReference", 4},  {"SystemFileReferenceList", 2},
    {"SystemGroupLink", 0},     {"SystemGroupLinkList", 4},  {"User", 3},
    {"UserRoleLink", 2},        {"SecurityLevel", 9},
};

TEST(Descriptors, EveryInterfaceOfTheObjectModelHasTheMethodsOfItsDefinition)
{
    int interfaces = 0;
    int methods = 0;
    std::map<std::string, int> seen;
    for (const InterfaceDescriptor *const *at = modelInterfaces; *at; ++at) {
        const InterfaceDescriptor &descriptor = **at;
        SCOPED_TRACE(descriptor.className);
        EXPECT_STREQ(descriptor.displayName, descriptor.className);
        ASSERT_EQ(methodCounts.count(descriptor.className), 1u);
        EXPECT_EQ(descriptor.rowCount - 1, methodCounts.at(descriptor.className));
        EXPECT_STREQ(descriptor.rows[0].signature, "_packObject()");
        for (int row = 0; row < descriptor.rowCount; ++row)
            EXPECT_EQ(descriptor.rows[row].index, row);
        ++seen[descriptor.className];
        ++interfaces;
        methods += descriptor.rowCount - 1;
    }
    EXPECT_EQ(interfaces, 53);
    EXPECT_EQ(methods, 343);
    for (const auto &[name, times] : seen)
        EXPECT_EQ(times, 1) << name;
}

TEST(Descriptors, SignaturesAreStoredAsDeclared)
{
    EXPECT_STREQ(Controlled_descriptor.rows[5].signature,
                 "modifyPermission(String const & roleName, Controlled::ActionMap allowed, "
                 "Controlled::ActionMap prohibited, Controlled::ActionMap undefined)");
    EXPECT_STREQ(Corporate_descriptor.rows[21].signature, "clientSecurityLevel(SecurityLevel const & newLevel)");
    EXPECT_STREQ(SystemVersion_descriptor.rows[70].signature,
                 "copyStub(ORB_Sequence<FileVersion> const & fileVers, ORB_Sequence<String> const & confSpecs, "
                 "SystemVersion::Conflict atConflict, ORB_Sequence<FileVersion> & copied, "
                 "ConfigVersion const & configVersion)");
}

TEST(Descriptors, EnumerationsKnowTheirNames)
{
    int value = -1;
    EXPECT_EQ(Controlled::ActionNames.valueOf("modifyAction", value), 0);
    EXPECT_EQ(value, Controlled::modifyAction);
    EXPECT_STREQ(Controlled::ActionNames.nameOf(1), "firstAction");
    EXPECT_STREQ(SystemFileReference::ReferenceStatusNames.nameOf(2), "fixed");
    EXPECT_STREQ(LinkObject::LinkStatusNames.nameOf(LinkObject::dynamicFrozen), "dynamicFrozen");
    EXPECT_EQ(UserRoleLink::UseNames.valueOf("alwaysOn", value), 0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(Version::StatusNames.valueOf("unknown", value), -1);
    EXPECT_EQ(Version::StatusNames.nameOf(7), nullptr);
}

} // namespace
} // namespace pim
