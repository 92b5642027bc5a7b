// The reader of report query conditions, its errors and limits, and the table merge that an
// or relies on.

#include "interpreter_fixture.h"

#include "tclobj/reports/querycommands.h"
#include "tclobj/reports/rwparse.h"
#include "tclobj/reports/rwtable.h"
#include "tclobj/objects/tclobject.h"

#include <string>
#include <utility>
#include <vector>

namespace pim {
namespace {

// Adds the query commands and a script class Item with one attribute, kind, to the fresh
// interpreter, so that conditions have objects to work on.
class QueryConditionTest : public InterpreterTest {
protected:
    void SetUp() override
    {
        // The base class creates the interpreter that the next two calls need, so it has to come
        // first.
        InterpreterTest::SetUp();
        registerQueryCommands();
        eval("Class Item : {Object} {attribute kind}");
    }

    // Each pending message as its number, and for syntax errors the token it names.
    static std::vector<std::pair<int, std::string>> pending()
    {
        std::vector<std::pair<int, std::string>> messages;
        ExceptionHandler *handler = ExceptionHandler::current();
        for (int index = 0; index < handler->count(); ++index) {
            const Message &message = handler->at(index);
            std::string text = message.text().text();
            std::string token;
            // The token stands between "(at '" and the three characters that close the message.
            // The 8 taken off the length is those five and three, so a tail of nine characters
            // leaves a token of one. Messages without this part get an empty token.
            if (std::size_t at = text.rfind("(at '"); at != std::string::npos)
                token = text.substr(at + 5, text.size() - at - 8);
            messages.emplace_back(message.number(), token);
        }
        // Empties the handler, so that each case in a loop sees only its own messages.
        handler->clear();
        return messages;
    }

    // Both arguments go into the script unquoted and must be single Tcl words.
    TclObject *item(const char *name, const char *kind)
    {
        eval(("Item new " + std::string(name) + "; " + name + " kind " + kind).c_str());
        return TclObject::find(name, 0);
    }

    static std::string names(const RWTable *table)
    {
        std::string text;
        // A null table and one without objects both read as empty text.
        if (!table || !table->objects()) return text;
        SListIter<TclObject> next(*table->objects());
        while (TclObject *object = next()) text += std::string(text.empty() ? "" : " ") + object->getName();
        return text;
    }
};

TEST_F(QueryConditionTest, MalformedConditionsRaiseTheirMessagesInOrder)
{
    using Messages = std::vector<std::pair<int, std::string>>;
    struct Case {
        const char *condition;
        // 150004 is the syntax error that names a token, "empty" at the end of the condition;
        // 150011 comes first where an operator character stands alone.
        Messages messages;  // oldest first
    } cases[] = {
        {"size<10", {{150004, "empty"}, {150004, "empty"}}},  // one word: no operator, no value
        {"a == b c == d", {{150004, "c"}}},  // text after the condition
        {"(a == b", {{150004, "empty"}}},  // ")" missing
        {"a == b && )", {{150004, ")"}}},  // no primary
        {"a b c", {{150004, "b"}}},  // no operator
        {"a ==", {{150004, "empty"}}},  // no value
        {"a == (", {{150004, "("}}},
        {"a == \"abc", {{150004, "abc"}, {150004, "abc"}}},  // unterminated, then no value
        {"a == {abc", {{150004, "abc"}, {150004, "abc"}}},
        {"a & b", {{150011, ""}, {150004, "&"}}},  // lone "&", then no operator
        {"a | b == c", {{150011, ""}, {150004, "|"}}},
        {"= a", {{150011, ""}, {150004, "="}}},
        {"a in {}", {{150004, "empty"}}},  // an "in" list without elements
        {"a in {x {y}", {{150004, "x {y"}}},  // not a list: the braced word ends early
        {"a In b", {{150004, "In"}}},  // only "in" and "IN" are operators
        {"   ", {{150004, "empty"}}},
        {"! && a == b", {{150004, "&&"}}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RWParse::parse(c.condition), nullptr) << c.condition;
        Messages messages = pending();
        // Comparing whole lists also catches extra messages and a wrong order.
        EXPECT_EQ(messages, c.messages) << c.condition;
    }
}

TEST_F(QueryConditionTest, AndAndOrGroupToTheRightAndInBecomesAChainOfEqualities)
{
    // && does not bind tighter than ||: this reads as a == 1 && (b == 2 || c == 3). An object with
    // a of 2 and c of 3 therefore fails, though the usual precedence would let it pass.
    auto tree = RWParse::parse("a == 1 && b == 2 || c == 3");
    ASSERT_NE(tree, nullptr);
    auto *root = dynamic_cast<RWConstraintTreeList *>(tree.get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->kind(), RW_AND);
    EXPECT_EQ(root->right()->kind(), RW_OR);

    // The value of IN is split as a Tcl list, so "a {b c}" has two elements, and the chain is kind
    // == a || kind == "b c".
    tree = RWParse::parse("kind IN \"a {b c}\" && name LIKE x*");
    root = dynamic_cast<RWConstraintTreeList *>(tree.get());
    ASSERT_NE(root, nullptr);
    auto *chain = dynamic_cast<const RWConstraintTreeList *>(root->left());
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->kind(), RW_OR);
    auto *first = dynamic_cast<const RWConstraintTreeCompare *>(chain->left());
    // The last element hangs directly on the right of the last or, without a node for an empty
    // rest.
    auto *second = dynamic_cast<const RWConstraintTreeCompare *>(chain->right());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->kind(), RW_EQUAL);
    EXPECT_STREQ(first->value().text(), "a");
    EXPECT_STREQ(second->value().text(), "b c");
    EXPECT_EQ(root->right()->kind(), RW_LIKE);
    // An empty condition gives null without a message, whereas one of blanks, among the cases
    // above, gives null and raises 150004. Callers need the message count to tell them apart.
    EXPECT_EQ(RWParse::parse(""), nullptr);
    EXPECT_EQ(ExceptionHandler::current()->count(), 0);
}

TEST_F(QueryConditionTest, NestingIsLimitedButLongChainsAreNot)
{
    std::string deep(600, '(');
    // The parentheses balance, so the depth is the only thing wrong with this condition.
    deep += "a == b" + std::string(600, ')');
    EXPECT_EQ(RWParse::parse(deep.c_str()), nullptr);
    auto messages = pending();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().first, 150020);
    // Negations count towards the limit just as parentheses do.
    EXPECT_EQ(RWParse::parse((std::string(600, '!') + "a == b").c_str()), nullptr);
    EXPECT_EQ(pending().back().first, 150020);

    // Chains of thousands of comparisons are read and evaluated without deep recursion.
    std::string chain = "kind == x";
    std::string values;
    for (int index = 0; index < 50000; ++index) {
        chain += index % 2 ? " && kind != v" : " || kind == v";
        chain += std::to_string(index);
        // The same names as a list, v0 to v49999, for the "in" condition below.
        values += " v" + std::to_string(index);
    }
    EXPECT_NE(RWParse::parse(chain.c_str()), nullptr);
    RWTable table;
    // The two objects match the last and the first element, so the evaluation has to go through
    // the whole chain.
    table.prependObject(item("late", "v49999"));
    table.prependObject(item("early", "v0"));
    std::unique_ptr<RWTable> result;
    // False comes with a filled result here, so it does not signal a failure.
    EXPECT_FALSE(evaluateCondition(("kind in {" + values + "}").c_str(), table, result));
    EXPECT_EQ(names(result.get()), "early late");
}

TEST_F(QueryConditionTest, MergingPutsTheMissingObjectsInReverseBeforeTheOwnOnes)
{
    TclObject *a = item("a", "k"), *b = item("b", "k"), *c = item("c", "k"), *d = item("d", "k");
    RWTable left, right;
    // Prepending b and then a gives the order a b; the other table becomes b c in the same way.
    for (TclObject *object : {b, a}) left.prependObject(object);
    for (TclObject *object : {c, b}) right.prependObject(object);
    // The index exists before the merge, so the merge has to enter the added object there as well.
    right.addIndex("kind");
    right.mergeFrom(left);
    // b is in both tables and appears once; only a is missing and goes to the front.
    EXPECT_EQ(names(&right), "a b c");
    EXPECT_EQ(right.findIndex("kind")->bag().find("k")->items.find(a), a);

    RWTable otherLeft, otherRight;
    for (TclObject *object : {d, a}) otherLeft.prependObject(object);
    otherRight.prependObject(c);
    otherRight.mergeFrom(otherLeft);
    // The left table is a d. Its objects are put in front one after the other, a first and then d,
    // which turns them round.
    EXPECT_EQ(names(&otherRight), "d a c");
}

// RWConstraintTreeCompare relies on an index being complete: an object missing from it would never
// match == and would always match !=. So one failing object must cost the whole index.
TEST_F(QueryConditionTest, AnIndexThatFailsForOneObjectIsRemovedWithTheFailurePending)
{
    eval("Class Odd : {Object} {attribute kind method odd}");
    // Answers for every object except those of kind bad, so one object in the table can be indexed
    // and the other cannot.
    eval("method Odd::odd {this} { if {[$this kind] eq {bad}} {error bang}; return fine }");
    eval("Odd new fine; fine kind good; Odd new bad; bad kind bad");
    RWTable table;
    table.prependObject(TclObject::find("bad", 0));
    table.prependObject(TclObject::find("fine", 0));
    table.addIndex("odd");
    // addIndex reports nothing by its return here; the missing index and the pending message show
    // the failure.
    EXPECT_EQ(table.findIndex("odd"), nullptr);
    EXPECT_EQ(table.indexNames().view(), "");
    // One failing object leaves exactly one message.
    EXPECT_EQ(ExceptionHandler::current()->count(), 1);
}

}  // namespace
}  // namespace pim
