/*
 * Checks how the collector finds object names in texts and when it deletes objects. A name starts
 * with "@" and ends with "&"; an object named in a text that the collector scans survives. The
 * interpreter's result can hold a name as well, so the tests take care what they leave there.
 */
#include "interpreter_fixture.h"

#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclgcobject.h"

namespace pim {
namespace {

using GarbageCollectorTest = InterpreterTest;

TEST_F(GarbageCollectorTest, ACandidateNameRestartsAtEveryAt)
{
    std::string name = eval("set ::g [GCObject new]");
    TclObject *object = TclObject::find(name.c_str(), 0);
    ObjectMarks marked;
    // The "@y" before the real name is a false start: the search must begin again at the second
    // "@" instead of giving up.
    markObjectNames(marked, "x@y@" + name.substr(1) + "z");
    EXPECT_TRUE(marked.contains(object));
    marked.clear();
    markObjectNames(marked, "& " + name.substr(0, name.size() - 1) + " &");
    EXPECT_FALSE(marked.contains(object));  // a blank between "@..." and "&" names another text
}

TEST_F(GarbageCollectorTest, NamesAreFoundWhereverTheyStandInTheText)
{
    std::string name = eval("set ::g [GCObject new]");
    TclObject *object = TclObject::find(name.c_str(), 0);
    // The name without its "@" and "&", for building texts that lack one of them.
    std::string bare = name.substr(1, name.size() - 2);
    struct Case {
        std::string text;
        bool names;
    };
    const Case cases[] = {
        {name, true},
        {"&&" + name + "&&", true},
        {"@@" + name, true},
        {"@x&" + name + "@", true},
        {"a@" + bare + "\n&", false},
        {"@" + bare, false},
        {bare + "&", false},
        {"@", false},
        {"", false},
    };
    for (const Case &test : cases) {
        ObjectMarks marked;
        markObjectNames(marked, test.text);
        EXPECT_EQ(marked.contains(object), test.names) << test.text;
    }
}

TEST_F(GarbageCollectorTest, NoCollectionRunsWhileDisabledAtAll)
{
    GarbageCollector &collector = GarbageCollector::instance();
    // Cutting off the final "&" keeps the result from naming the object, which would protect it
    // from the collection below.
    std::string name = eval("string range [GCObject new] 0 end-1");
    collector.disable();
    collector.disable();
    // Disabling nests: after two calls of disable, one enable is not enough and collect does
    // nothing.
    collector.enable();
    int collections = collector.nrOfCollections;
    collector.collect();
    EXPECT_EQ(collector.nrOfCollections, collections);
    EXPECT_EQ(eval(("isCommand " + name + "&").c_str()), "1");
    collector.enable();
    collector.collect();
    EXPECT_EQ(collector.nrOfCollections, collections + 1);
    EXPECT_EQ(eval(("isCommand " + name + "&").c_str()), "0");
}

TEST_F(GarbageCollectorTest, RootScannersKeepWhatTheyName)
{
    GarbageCollector &collector = GarbageCollector::instance();
    std::string name = eval("GCObject new");
    // Clears the name that eval left in the result, so that only the scanner can keep the object
    // alive.
    Tcl_ResetResult(ZlTclGlobs::interp);
    // The scanner holds a reference to name, so it must be removed before name goes away.
    int id = collector.addRootScanner([&name](ObjectMarks &marked) { markObjectNames(marked, name); });
    collector.collect();
    EXPECT_EQ(eval(("isCommand " + name).c_str()), "1");
    collector.removeRootScanner(id);
    Tcl_ResetResult(ZlTclGlobs::interp);
    collector.collect();
    // With the scanner gone nothing names the object any more, and the collection deletes it.
    EXPECT_EQ(eval(("isCommand " + name).c_str()), "0");
}

}  // namespace
}  // namespace pim
