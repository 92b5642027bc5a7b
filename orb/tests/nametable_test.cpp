#include "orb/wire/nametable.h"

#include "orb/tests/wirefixture.h"
#include "orb/wire/datagramstream.h"
#include "orb/wire/obid.h"
#include "orb/wire/orb_ostream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

// Two references of one class read from a reply share the class name's buffer; a change made
// through one of them leaves the other as it was read.
TEST(NameTableTest, ReferencesOfOneClassShareTheirClassName)
{
    wire::ClearMessages clean;
    char buffer[256];
    DatagramStream out(buffer, sizeof buffer, ORB_streamBase::encode);
    out << OBID(1, 2, 3, "SharedNameNode", 4, 5) << OBID(6, 7, 8, "SharedNameNode", 9, 10);
    ASSERT_EQ(out.error(), 0);

    DatagramStream in(buffer, out.position(), ORB_streamBase::decode);
    OBID first, second;
    in >> first >> second;
    ASSERT_EQ(in.error(), 0);
    EXPECT_EQ(first, OBID(1, 2, 3, "SharedNameNode", 4, 5));
    EXPECT_EQ(second, OBID(6, 7, 8, "SharedNameNode", 9, 10));
    EXPECT_EQ(&first.className().buffer(), &second.className().buffer());

    String changed = first.className();
    changed += "X";
    EXPECT_EQ(second.className(), "SharedNameNode");
}

// The table keeps a bounded number of short names; everything else still reads correctly, as a
// String of its own. Names that differ only after an embedded zero byte stay apart.
TEST(NameTableTest, KeepsFewShortNamesAndAnswersEveryText)
{
    NameTable table;
    const std::string_view withZero("A\0B", 3), otherWithZero("A\0C", 3);
    EXPECT_EQ(table.intern(otherWithZero).view(), otherWithZero);
    EXPECT_EQ(table.intern(withZero).view(), withZero);

    const std::string longName(NameTable::longestKept + 1, 'n');
    EXPECT_EQ(table.intern(longName).view(), longName);
    EXPECT_NE(&table.intern(longName).buffer(), &table.intern(longName).buffer());

    std::vector<String> kept;
    for (unsigned i = 0; i < NameTable::capacity + 8; ++i) kept.push_back(table.intern("Class" + std::to_string(i)));
    EXPECT_EQ(&table.intern("Class0").buffer(), &kept[0].buffer());
    // The search starts after the name found last and wraps round to the names before it.
    EXPECT_EQ(&table.intern("Class5").buffer(), &kept[5].buffer());
    EXPECT_EQ(&table.intern("Class2").buffer(), &kept[2].buffer());
    EXPECT_EQ(table.intern(withZero).view(), withZero);
    const String beyond = table.intern("Class" + std::to_string(NameTable::capacity + 7));
    EXPECT_EQ(beyond.view(), kept.back().view());
    EXPECT_NE(&beyond.buffer(), &kept.back().buffer());
}

}  // namespace
}  // namespace pim
