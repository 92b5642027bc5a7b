/*
 * Checks how dotted path names split into parent and base name and how children are appended.
 */
#include "tclobj/objects/dotpathname.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

TEST(DotPathName, ParentsAndBaseNames)
{
    struct Case {
        const char *path, *parent, *baseName;
    } cases[] = {{".a.b", ".a", "b"}, {".a", ".", "a"}, {".", ".", ""}, {"a", "", ""}};
    for (const Case &c : cases) {
        DotPathName path(c.path);
        EXPECT_STREQ(path.parent().path().text(), c.parent) << c.path;
        EXPECT_STREQ(path.baseName().text(), c.baseName) << c.path;
    }
}

TEST(DotPathName, AppendingChildren)
{
    DotPathName root;
    EXPECT_TRUE(root.isRoot());
    EXPECT_STREQ(root.append("a").path().text(), ".a");
    // append changes the path itself, so the second call continues from ".a".
    EXPECT_STREQ(root.append("b").path().text(), ".a.b");
    EXPECT_STREQ(DotPathName("").append("a").path().text(), ".a");
}

}  // namespace
}  // namespace pim
