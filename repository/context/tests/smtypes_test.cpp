// The semantic types and their database over the table of component kinds, with a few diagram
// codes a test stand-in of the knowledge base adds.

#include "foundation/messages/exceptionhandler.h"
#include "orb/tests/wirefixture.h"
#include "repository/context/semantic/componentfacts.h"
#include "repository/context/semantic/smtypedb.h"

#include <gtest/gtest.h>

#include <map>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace pim {
namespace {

using wire::raisedNumbers;

// The kinds of the table, and the diagram codes of three component types.
class TestFacts : public ComponentFacts {
public:
    explicit TestFacts(ComponentFacts &kinds) : kinds_(kinds) {}
    // Only counts the call and does not pass it on to the wrapped facts.
    void prepare() override { ++prepared; }
    int kindOf(const String &type) const override { return kinds_.kindOf(type); }
    // Just three component types have a diagram code here; any other gets an empty string. The
    // tests of where a type occurs depend on these three entries.
    String fileTypeOf(const String &type) const override
    {
        static const std::map<std::string, const char *> codes = {
            {"cad_class", "cad"}, {"std_class", "std"}, {"note", "ucd"}};
        const auto found = codes.find(std::string(type.view()));
        return found == codes.end() ? String() : String(found->second);
    }
    int prepared = 0;

private:
    // Held by reference, not owned: the wrapped facts must outlive this object.
    ComponentFacts &kinds_;
};

struct SMTypeTest : ::testing::Test, wire::ClearMessages {
    // The order matters. The current facts are fetched while the member is initialised, before
    // this object is installed in their place; fetched afterwards, they would be this object
    // itself, and asking for a kind would recurse without end.
    SMTypeTest() : facts(ComponentFacts::current()) { ComponentFacts::install(&facts); }
    // Runs before the member is destroyed, so the installed pointer does not outlive the facts it
    // points to.
    ~SMTypeTest() override { ComponentFacts::install(nullptr); }
    TestFacts facts;
};

TEST_F(SMTypeTest, TheDatabaseHoldsEveryBuiltInTypeAndItsDefaultsWithoutAWarning)
{
    EXPECT_EQ(SMTypeDB::load(1), 0);
    EXPECT_TRUE(raisedNumbers().empty());
    int all = 0, defaults = 0;
    // An empty filter walks all the types, and the walk ends when the value is nil.
    for (SMTypeIter types(""); !types.value().isNil(); types.advance()) {
        ++all;
        defaults += types.value().isDefault();
    }
    // Exact totals: adding or removing a built-in type, or changing which ones are defaults, means
    // updating these two numbers.
    EXPECT_EQ(all, 115);
    EXPECT_EQ(defaults, 65);
    // The counter belongs to this test's own facts, so a value above zero shows that the installed
    // object was really used.
    EXPECT_GT(facts.prepared, 0);
    // Once loaded, later loads do nothing.
    EXPECT_EQ(SMTypeDB::load(1), 0);
}

TEST_F(SMTypeTest, LookUpsByNameAndByComponentType)
{
    struct Case {
        const char *question;
        std::string asked;
        std::string answer;
    };
    // A failed look-up answers the NIL type, not a null pointer, so a caller can use the result at
    // once. A component type may be known and still have no default, as state_action shows, and an
    // empty name behaves differently in the two look-ups: NIL from one, CAD Aggregation from the
    // other.
    const std::vector<Case> cases = {
        {"find", "CAD Class", "CAD Class"},
        {"find", "NIL", "NIL"},
        {"find", "no such type", "NIL"},
        {"find", "ANY", "ANY"},
        {"find", "", "NIL"},
        {"findDefault", "cad_class", "Class"},
        {"findDefault", "state_action", "NIL"},
        {"findDefault", "association", "CAD Association"},
        {"findDefault", "aggregation", "CAD Aggregation"},
        {"findDefault", "transition", "STD Transition"},
        {"findDefault", "nothing", "NIL"},
        {"findDefault", "", "CAD Aggregation"},
    };
    for (const Case &c : cases) {
        const SMType &type = c.question == std::string("find") ? SMTypeDB::find(c.asked.c_str())
                                                               : SMTypeDB::findDefault(c.asked.c_str());
        EXPECT_EQ(std::string(type.name().view()), c.answer) << c.question << " " << c.asked;
    }
    const SMType &cadClass = SMTypeDB::find("CAD Class");
    EXPECT_EQ(cadClass.scope(), SMType::itemScope);
    EXPECT_EQ(cadClass.itemType(), "cl");
    EXPECT_EQ(cadClass.getCompCount(), 1);
    EXPECT_EQ(cadClass.getCompType(0), "cad_class");
    EXPECT_EQ(cadClass.getLabelType(0), "name");
    // CAD Class holds cad_class but is not its default; the table above gives that place to Class.
    EXPECT_FALSE(cadClass.isDefault());
    // Indexes outside the range, below or above, give an empty string. With one component the only
    // valid index is 0.
    EXPECT_EQ(cadClass.getCompType(-1), "");
    EXPECT_EQ(cadClass.getCompType(1), "");
    EXPECT_EQ(cadClass.getLabelType(1), "");
    // A component type that is not held is reported as -1, since 0 is a valid position.
    EXPECT_EQ(cadClass.findCompType("state"), -1);
    // The other way to walk the types: the pointer becomes null at the end. Neither NIL nor ANY
    // turns up in the walk, although both can be found by name.
    for (SMTypeIter types(""); SMType *type = types.current(); types.next())
        EXPECT_FALSE(type->isNil() || type->isAny());
}

TEST_F(SMTypeTest, KindsComeFromTheFirstComponentType)
{
    struct Case {
        const char *type;
        int componentKind;
        int objectKind;
        int subordinate;
    };
    // A type whose first component is a compCono counts as a node object and is also subordinate;
    // only a compConn makes a connector object. The type's name is no guide: CAD GenConn is a
    // connector, CAD Generalization a node.
    const Case cases[] = {
        {"DFD Node", compNode, SMType::nodeObject, 0},
        {"STD ActionActivity", compCono, SMType::nodeObject, 1},
        {"COD Message", compCono, SMType::nodeObject, 1},
        {"CAD GenConn", compConn, SMType::connectorObject, 0},
        {"CAD Generalization", compNode, SMType::nodeObject, 0},
        {"DFD DataFlow", compConn, SMType::connectorObject, 0},
        {"NIL", compNone, SMType::noObject, 0},
        {"ANY", compNone, SMType::noObject, 0},
    };
    for (const Case &c : cases) {
        const SMType &type = SMTypeDB::find(c.type);
        EXPECT_EQ(type.getCompKind(), c.componentKind) << c.type;
        EXPECT_EQ(type.getObjectKind(), c.objectKind) << c.type;
        EXPECT_EQ(type.isSubordinate(), c.subordinate) << c.type;
    }
    EXPECT_EQ(SMTypeDB::nil().scope(), SMType::compScope);
    EXPECT_EQ(SMTypeDB::any().itemType(), "");
    EXPECT_TRUE(SMTypeDB::find("Class").occursIn("std"));
    // CAD Class holds only cad_class, for which the test facts give the code "cad", so it does not
    // occur in "std".
    EXPECT_FALSE(SMTypeDB::find("CAD Class").occursIn("std"));
    EXPECT_TRUE(SMTypeDB::find("Note").occursIn("ucd"));
    // ANY occurs in every diagram, even under a code nobody defined, and NIL in none.
    EXPECT_TRUE(SMTypeDB::any().occursIn("whatever"));
    EXPECT_FALSE(SMTypeDB::nil().occursIn("cad"));
}

TEST_F(SMTypeTest, ComponentTypesThatDoNotFitAreRefusedWithAWarning)
{
    SMType type;
    type.setName("probe");
    EXPECT_EQ(type.addComp("state", "name"), 0);
    // The first pair settles what may follow. Repeating it is refused, and so are transition and
    // state_action, whose kinds do not fit beside state. A component type the facts do not know is
    // let in without a warning, which leaves two pairs: state and unknown_type.
    EXPECT_EQ(type.addComp("state", "name"), -1);
    EXPECT_EQ(type.addComp("transition", "event"), -1);
    EXPECT_EQ(type.addComp("state_action", "action"), -1);
    EXPECT_EQ(type.addComp("unknown_type", "name"), 0);
    EXPECT_EQ(type.getCompCount(), 2);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{181010, 181011, 181012}));
    EXPECT_TRUE(ExceptionHandler::current()->hasSeverity(WARNING));
    EXPECT_FALSE(ExceptionHandler::current()->hasSeverity(ERROR));

    // A copy adds its pairs again under the same tests.
    const SMType copy(type);
    // Both pairs pass again, the unknown type included, so the copy comes out equal and loses
    // nothing.
    EXPECT_EQ(copy.getCompCount(), 2);
    EXPECT_EQ(copy, type);
}

TEST_F(SMTypeTest, ADefaultClaimedByOthersStaysClear)
{
    // A reference to the database's own entry, not a copy. A change that succeeded would stay for
    // later tests in the same process; this one is refused and the flag stays clear.
    SMType &both = SMTypeDB::find("CAD AssocAggr");
    EXPECT_EQ(both.setDefault(1), -1);
    EXPECT_FALSE(both.isDefault());
    // One call raises the same number twice, so the check does not stop at the first conflict.
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{181020, 181020}));
    EXPECT_EQ(both.setDefault(0), 0);
}

TEST_F(SMTypeTest, TypeRecordsAreReadFromText)
{
    SMType type;
    // A record gives the name, a component type, the scope, the label type and the item type,
    // separated by blanks.
    std::istringstream good("Thing state item name st\n");
    EXPECT_EQ(type.read(good), 0);
    EXPECT_EQ(type.name(), "Thing");
    EXPECT_EQ(type.scope(), SMType::itemScope);
    EXPECT_EQ(type.itemType(), "st");
    // The last text contains a null character. Its length, 26, is given explicitly because a
    // string built from the bare literal would end at that character.
    const std::vector<std::string> bad = {"", "Thing state", "Thing state both name st\n", "Thing state comp name st",
                                          std::string("Thing state comp \0name st\n", 26)};
    for (const std::string &text : bad) {
        // A fresh type for each text. It starts as nil and must still be nil afterwards: a record
        // that fails part of the way leaves nothing behind.
        SMType unchanged;
        std::istringstream in(text);
        EXPECT_EQ(unchanged.read(in), -1) << text;
        EXPECT_TRUE(unchanged.isNil()) << text;
    }
}

// A build that fails is not tried again: run in a process of its own, whose database is new.
TEST(SMTypeLoadDeathTest, ALoadAfterAFailedOneDoesNothing)
{
    // In this style the child process starts the test program anew and runs only this test, so it
    // does not inherit a database that earlier tests have loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child can report only through its exit status: 0 means that the first load failed with
    // -1 and the second returned 0 without trying again.
    EXPECT_EXIT(
        {
            // Every component type a connector: the types that mix kinds refuse a pair.
            struct AllConnectors : ComponentFacts {
                void prepare() override {}
                // state_action keeps its own kind, so a type that pairs it with a connector is
                // refused and the build fails.
                int kindOf(const String &type) const override { return type == "state_action" ? compCono : compConn; }
                String fileTypeOf(const String &) const override { return String(); }
            } facts;
            ComponentFacts::install(&facts);
            const int first = SMTypeDB::load(0);
            ExceptionHandler::current()->clear();
            std::exit(first == -1 && SMTypeDB::load(0) == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pim
