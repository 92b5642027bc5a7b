// The semantic type database over the real knowledge base: every built-in type and default is
// accepted, and the diagram codes come from the facts.

#include "diagram/components/knowledge/semanticfacts.h"
#include "orb/tests/wirefixture.h"
#include "repository/context/semantic/smtypedb.h"

#include <gtest/gtest.h>

#include <string>

namespace pim {
namespace {

TEST(SemanticFactsTest, TheKnowledgeBaseAnswersTheTypeDatabase)
{
    wire::ClearMessages clean;
    ASSERT_EQ(&ComponentFacts::current(), &knowledgeBaseFacts());
    EXPECT_EQ(SMTypeDB::load(1), 0);
    EXPECT_TRUE(wire::raisedNumbers().empty());
    int all = 0, defaults = 0;
    for (SMTypeIter types(""); SMType *type = types.current(); types.next()) {
        ++all;
        defaults += type->isDefault();
    }
    EXPECT_EQ(all, 115);
    EXPECT_EQ(defaults, 65);
    EXPECT_TRUE(SMTypeDB::find("Class").occursIn("std"));
    EXPECT_FALSE(SMTypeDB::find("CAD Class").occursIn("std"));
    EXPECT_EQ(SMTypeDB::find("CAD Class").getFileType(0), "cad");
    EXPECT_EQ(SMTypeDB::find("DFD Node").getCompKind(), compNode);
    EXPECT_EQ(SMTypeDB::find("CAD GenConn").getCompKind(), compConn);
    EXPECT_TRUE(SMTypeDB::find("STD ActionActivity").isSubordinate());
    // "note" keeps the fact of the kind built last, so the note occurs in that one kind.
    int codes = 0;
    for (const char *code : {"cad", "ccd", "cod", "cdm", "dfd", "etd", "mgd", "std", "ucd"})
        codes += SMTypeDB::find("Note").occursIn(code);
    EXPECT_EQ(codes, 1);
}

}  // namespace
}  // namespace pim
