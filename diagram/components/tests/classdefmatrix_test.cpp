// The class definition matrix: the grammar of attribute and operation texts as one table of
// texts against the rows, labels, references, properties and texts given back; the reuse of
// rows and cells across passes (kept, swapped, deleted); and a failing text that leaves the
// matrix as it was.

#include "diagram/components/class/definition/classdefmatrix.h"
#include "diagram/components/nodes/reusecell.h"
#include "diagram/components/nodes/reuserow.h"
#include "diagram/components/tests/classfixture.h"
#include "orb/tests/wirefixture.h"
#include "repository/content/fixedlevelcontext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

using testing::ComponentFixture;
using testing::rowsOf;
using testing::ScopedSetting;
using wire::raisedNumbers;

struct ClassDefMatrixTest : ComponentFixture {
    // Clears what the base fixture raised while it was made, and what the test left.
    wire::ClearMessages clearsMessages;

    std::vector<std::string> contents()
    {
        String attributes, operations;
        matrix.getContents(attributes, operations);
        return {std::string(attributes.view()), std::string(operations.view())};
    }
    std::vector<FIRow *> rowRecords() const
    {
        std::vector<FIRow *> rows;
        for (FIRow *row = matrix.firstRow(); row; row = row->next()) rows.push_back(row);
        return rows;
    }

    FixedLevelContext context;
    ClassDefMatrix matrix;
};

template <class Record> int deletions(const VtList<Record> &changes)
{
    int deleted = 0;
    for (const Record *record : changes)
        if (record->state() == FIObject::Deleted) ++deleted;
    return deleted;
}

struct GrammarCase {
    const char *attributes;
    const char *operations;
    const char *visibility;
    int result;
    std::vector<std::string> rows;
    // The texts getContents gives back (only when the texts were taken).
    const char *attributesBack;
    const char *operationsBack;
};

const GrammarCase grammarCases[] = {
    {"/$*count : int = 0\n",
     "",
     "0",
     0,
     {"attribute '/$*count : int = 0\n' de count 3+6, cl int 11+4 "
      "{initial_value=0 is_class_feature=1 is_derived=1 key=1}"},
     "/$*count : int = 0\n",
     ""},
    {"",
     "#get(a : int, b) : int {abstract}",
     "1",
     0,
     {"method 'get() : int {abstract}' pe get 0+3, cl int 8+4 {has_parmlist=1 is_abstract=1 method_access=Protected}"
      " | parameter 'a : int, ' de a 0+2, cl int 4+3 | parameter 'b' de b 0+1"},
     "",
     "#get(a : int, b) : int {abstract}"},
    // With the visibility off a leading "+" is part of the name.
    {"", "+get()", "0", 0, {"method '+get()' pe +get 0+4 {has_parmlist=1}"}, "", "+get()"},
    // Without a parameter list there is no return type: the ":" is left over.
    {"", "op : int", "0", -1, {}, nullptr, nullptr},
    {"", ")", "0", -1, {}, nullptr, nullptr},
    {"", "(", "1", -1, {}, nullptr, nullptr},
    // A ":" at the very end needs no type; before more text it does.
    {"a:", "", "0", 0, {"attribute 'a:' de a 0+1"}, "a:", ""},
    {"a:,", "", "0", -1, {}, nullptr, nullptr},
    // A parameter without type refers to its name only.
    {"", "f(x)", "0", 0, {"method 'f()' pe f 0+1 {has_parmlist=1} | parameter 'x' de x 0+1"}, "", "f(x)"},
    // Blanks before a mark stay out of the row's text; the mark comes back from the access.
    {"",
     " -get()\nset()",
     "1",
     0,
     {"method 'get()\n' pe get 0+3 {has_parmlist=1 method_access=Private}",
      "method 'set()' pe set 0+3 {has_parmlist=1}"},
     "",
     "-get()\n+set()"},
    // An open list keeps what follows its parameters.
    {"", "get(:x", "0", 0, {"method 'get(:x' pe get 0+3, cl x 5+1 {has_parmlist=1}"}, "", "get(:x"},
    {"", "$total(a,b):int", "0", 0, {}, "", "$total(a,b):int"},
    // A mark glued to the type before it would join that type: it is left out there.
    {"", "g(e : t(v)", "1", 0, {}, "", "+g(e : t(v)"},
    {"", "g(e : t (v)\n(w)", "1", 0, {}, "", "+g(e : t (v)\n+(w)"},
    // Marks that nothing follows make no operation.
    {"", "r$$", "0", 0, {"method 'r' pe r 0+1"}, "", "r"},
    // A last character is one before the stray marks after it: "(" alone fails, and so do these.
    {"", "($", "0", -1, {}, nullptr, nullptr},
    {"", "f()\n( -", "1", -1, {}, nullptr, nullptr},
    // After a braced word a mark starts the next operation, also when the word is not spelt out.
    {"", "{--t", "1", 0, {"method '{'", "method '-t' pe -t 0+2 {method_access=Private}"}, "", "+{--t"},
    {"", "f(){abs-t", "1", 0, {}, "", "+f(){abs-t"},
    // An open list waiting for a type or a name would read a mark on the next line as one.
    {"", "(o:\n()", "1", 0, {}, "", "+(o:\n()"},
    {"", "f(o,\n\n()", "1", 0, {}, "", "+f(o,\n\n()"},
    {"", "f(){ abstract#t", "1", 0, {}, "", "+f(){ abstract#t"},
    {"", "($x", "0", 0, {"method '(' {has_parmlist=1}", "method '$x' pe x 1+1 {is_class_feature=1}"}, "", "($x"},
};

TEST_F(ClassDefMatrixTest, TheGrammarBuildsRowsLabelsReferencesAndPropertiesAndGivesTheTextsBack)
{
    for (const GrammarCase &c : grammarCases) {
        SCOPED_TRACE(std::string(c.attributes) + " / " + c.operations + " visibility " + c.visibility);
        ScopedSetting visibility("Q5_show_visibility", c.visibility);
        ClassDefMatrix built;
        const bool checked =
            ClassDefMatrix::checkAttributes(c.attributes) == 0 && ClassDefMatrix::checkOperations(c.operations) == 0;
        EXPECT_EQ(checked, c.result == 0);
        EXPECT_EQ(built.setContents(c.attributes, c.operations), c.result);
        if (c.result != 0) {
            EXPECT_EQ(raisedNumbers(), (std::vector<int>{251007, 251007}));
            EXPECT_TRUE(built.rows().isEmpty());
        } else {
            EXPECT_TRUE(raisedNumbers().empty());
            if (!c.rows.empty()) {
                EXPECT_EQ(rowsOf(built), c.rows);
            }
            String attributes, operations;
            built.getContents(attributes, operations);
            EXPECT_EQ(attributes, c.attributesBack);
            EXPECT_EQ(operations, c.operationsBack);
        }
        ExceptionHandler::current()->clear();
    }
}

TEST_F(ClassDefMatrixTest, ParsingTheSameTextsAgainKeepsEveryRowAndCellAndChangesNothing)
{
    const String attributes("a : int\nb\n");
    const String operations("get(x : int, y) : int\nset(v)");
    ASSERT_EQ(matrix.setContents(attributes, operations), 0);
    const std::vector<FIRow *> rows = rowRecords();
    ASSERT_EQ(rows.size(), 4u);
    FICell *firstParameter = rows[2]->firstCell();
    matrix.commitChanges();
    ASSERT_EQ(matrix.setContents(attributes, operations), 0);
    EXPECT_EQ(rowRecords(), rows);
    EXPECT_EQ(rows[2]->firstCell(), firstParameter);
    EXPECT_EQ(rows[2]->cells().count(), 2);
    EXPECT_TRUE(matrix.rowChanges().isEmpty());
    EXPECT_TRUE(matrix.cellChanges().isEmpty());
    EXPECT_TRUE(matrix.propertyChanges().isEmpty());
    EXPECT_TRUE(matrix.labelChanges().isEmpty());
    EXPECT_TRUE(matrix.itemRefChanges().isEmpty());
    EXPECT_EQ(contents(), (std::vector<std::string>{"a : int\nb\n", "get(x : int, y) : int\nset(v)"}));
}

TEST_F(ClassDefMatrixTest, SwappedLinesSwapTheirRowsAndADeletedLineDeletesItsRow)
{
    ASSERT_EQ(matrix.setContents("a\nb\nc\n", "f(p, q)"), 0);
    const std::vector<FIRow *> rows = rowRecords();
    FICell *p = rows[3]->firstCell();
    FICell *q = p->next();
    matrix.commitChanges();

    ASSERT_EQ(matrix.setContents("c\nb\na\n", "f(q, p)"), 0);
    EXPECT_EQ(rowRecords(), (std::vector<FIRow *>{rows[2], rows[1], rows[0], rows[3]}));
    EXPECT_EQ(rows[3]->firstCell(), q);
    EXPECT_EQ(q->next(), p);
    matrix.commitChanges();

    ASSERT_EQ(matrix.setContents("c\na\n", "f(p)"), 0);
    EXPECT_EQ(rowRecords(), (std::vector<FIRow *>{rows[2], rows[0], rows[3]}));
    EXPECT_EQ(rows[3]->firstCell(), p);
    EXPECT_EQ(rows[3]->cells().count(), 1);
    EXPECT_EQ(deletions(matrix.rowChanges()), 1);
    EXPECT_EQ(deletions(matrix.cellChanges()), 1);
}

TEST_F(ClassDefMatrixTest, AFailingTextLeavesEveryRowWithItsTextAndProperties)
{
    ASSERT_EQ(matrix.setContents("a = 1\nb\nc\n", "get()"), 0);
    const std::vector<FIRow *> rows = rowRecords();
    matrix.commitChanges();
    for (const auto &[attributes, operations] :
         std::vector<std::pair<const char *, const char *>>{{"a\nb:,\n", "get()"}, {"a\n", "op : int"}}) {
        SCOPED_TRACE(std::string(attributes) + " / " + operations);
        EXPECT_EQ(matrix.setContents(attributes, operations), -1);
        EXPECT_EQ(raisedNumbers(), std::vector<int>{251007});
        ExceptionHandler::current()->clear();
        EXPECT_EQ(rowRecords(), rows);
        EXPECT_EQ(rows[0]->getProperty("initial_value"), "1");
        EXPECT_EQ(contents(), (std::vector<std::string>{"a = 1\nb\nc\n", "get()"}));
        EXPECT_TRUE(matrix.rowChanges().isEmpty() && matrix.labelChanges().isEmpty() &&
                    matrix.itemRefChanges().isEmpty() && matrix.propertyChanges().isEmpty());
    }
}

TEST_F(ClassDefMatrixTest, HostileTextsAreTakenOrRefusedWhole)
{
    std::string manyLines;
    for (int i = 0; i < 10000; ++i) manyLines += "a" + std::to_string(i) + " : int\n";
    ASSERT_EQ(matrix.setContents(String(manyLines), ""), 0);
    FIRow *first = matrix.firstRow();
    ASSERT_EQ(matrix.setContents(String(manyLines), ""), 0);
    EXPECT_EQ(matrix.firstRow(), first);
    EXPECT_EQ(matrix.rows().count(), 10000);
    EXPECT_EQ(contents()[0], manyLines);

    const struct {
        std::string attributes;
        std::string operations;
        int result;
    } cases[] = {
        {"", std::string(100000, '('), -1},
        {"", std::string(100000, '{'), -1},
        {"", std::string(5000, '(') + "x", 0},
        {"\xff\xfe:\x80", "\xc3(\xa9", 0},
        {std::string("a\0b", 3), "", -1},
        {"", std::string("f(\0)", 4), -1},
        {std::string(1 << 20, 'q') + ":'\"[$", "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.attributes.substr(0, 8) + " / " + c.operations.substr(0, 8));
        ClassDefMatrix built;
        EXPECT_EQ(built.setContents(String(c.attributes), String(c.operations)), c.result);
        EXPECT_EQ(raisedNumbers().size(), c.result == 0 ? 0u : 1u);
        ExceptionHandler::current()->clear();
        if (c.result != 0) continue;
        String attributes, operations;
        built.getContents(attributes, operations);
        EXPECT_EQ(std::string(attributes.view()), c.attributes);
        EXPECT_EQ(std::string(operations.view()), c.operations);
    }
}

}  // namespace
}  // namespace pim
