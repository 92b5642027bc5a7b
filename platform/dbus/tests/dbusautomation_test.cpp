/*
 * Drives automation objects over a real bus connection, from identifier to converted result. Most
 * tests follow one path: make creates the object, memberId turns a name into a number, and invoke
 * uses that number with a kind of call. The helpers call and failure wrap the last steps for calls
 * expected to succeed or to fail. The expected values come from the small test service, whose
 * methods echo, add or describe what reached them.
 */
#include "platform/automationdispatch.h"
#include "platform/automationtypelibrary.h"
#include "platform/dbus/dbusautomationprovider.h"
#include "platform/dbus/tests/testbus.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <fstream>

namespace pim {
namespace {

using Call = AutomationDispatch::Call;
using Kind = AutomationValue::Kind;

// The application and the bus are static and shared by all tests of the suite, so what one test
// changes in the service may still be there for the next.
class DBusAutomationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QCoreApplication keeps references to argc and argv, so they must outlive this function.
        static int argc = 1;
        static char name[] = "dbusautomation_test";
        static char *argv[] = {name, nullptr};
        // Only one application object may exist in a process. It is not deleted at tear-down, so a
        // repeated run of the suite finds it and makes no second one.
        if (!QCoreApplication::instance()) application = new QCoreApplication(argc, argv);
        installDBusAutomation();
        bus = new testing::TestBus;
    }
    static void TearDownTestSuite()
    {
        delete bus;
        bus = nullptr;
    }

    // A fatal failure in SetUp skips the test body, so without a bus no test goes on to make
    // calls.
    void SetUp() override { ASSERT_TRUE(bus->isRunning()); }

    // The check is not fatal, because a fatal assertion cannot be used in a function that returns
    // a value. Callers must therefore test the pointer before they dereference it.
    std::shared_ptr<AutomationDispatch> make(const char *identifier)
    {
        AutomationError error;
        auto object = AutomationDispatch::create(identifier, error);
        EXPECT_TRUE(object) << identifier << ": " << error.text;
        return object;
    }

    // The result of a call that must succeed.
    AutomationValue call(AutomationDispatch &object, const char *member, std::vector<AutomationValue> arguments = {},
                         Call kind = Call::method)
    {
        AutomationError error;
        long id = object.memberId(member, error);
        // An unknown name gives 0, which invoke would take for the default member, so the number
        // is checked before it is used.
        EXPECT_NE(id, 0) << member << ": " << error.text;
        AutomationValue result;
        EXPECT_TRUE(object.invoke(id, kind, arguments, result, error)) << member << ": " << error.text;
        return result;
    }
    // The error of a call that must fail.
    AutomationError failure(AutomationDispatch &object, long id, std::vector<AutomationValue> arguments,
                            Call kind = Call::method)
    {
        // Takes a number and not a name, so that a test can also try one that was never given out.
        AutomationError error;
        AutomationValue result;
        EXPECT_FALSE(object.invoke(id, kind, arguments, result, error));
        return error;
    }

    static AutomationValue text(const char *value) { return AutomationValue::ofText(value); }

    static QCoreApplication *application;
    static testing::TestBus *bus;
};

QCoreApplication *DBusAutomationTest::application = nullptr;
testing::TestBus *DBusAutomationTest::bus = nullptr;

TEST_F(DBusAutomationTest, TheBusAnswersItsOwnMethods)
{
    // This local object hides the fixture's static bus of the same name.
    auto bus = make("org.freedesktop.DBus");
    ASSERT_TRUE(bus);
    AutomationValue id = call(*bus, "GetId");
    EXPECT_EQ(id.kind, Kind::string);
    // A bus id is 128 bits written as 32 hexadecimal digits.
    EXPECT_EQ(id.text.size(), 32u);
    AutomationValue names = call(*bus, "ListNames");
    ASSERT_EQ(names.kind, Kind::array);
    bool found = false;
    for (const AutomationValue &name : names.elements) found = found || name.text == "org.freedesktop.DBus";
    EXPECT_TRUE(found);
    // Standard interfaces are reached too, after the object's own.
    EXPECT_EQ(call(*bus, "Introspect").kind, Kind::string);
}

TEST_F(DBusAutomationTest, ArgumentsConvertToTheMembersTypes)
{
    auto service = make("org.pim.AutomationTest");
    ASSERT_TRUE(service);
    // The text "2" and the real 3.0 both become the int arguments that Add declares, hence 5.
    EXPECT_EQ(call(*service, "Add", {text("2"), AutomationValue::ofReal(Kind::r8, 3.0)}).integer, 5);
    EXPECT_DOUBLE_EQ(call(*service, "Scale", {AutomationValue::ofReal(Kind::r8, 1.5)}).real, 3.0);
    // The service prints what it received: the omitted int arrives as 0, "true" as 1, 255 is the
    // largest byte, and -9000000000 needs more than 32 bits.
    EXPECT_EQ(call(*service, "Describe",
                   {text("c:\\a.txt"), AutomationValue::omitted(), text("true"), text("255"), text("-9000000000")})
                  .text,
              "s=c:\\a.txt i=0 b=1 y=255 x=-9000000000");

    // memberId takes its error by non-const reference, which a temporary cannot bind to. The
    // dereferenced pointer can, and lives until the statement ends.
    long add = service->memberId("Add", *std::make_unique<AutomationError>());
    long describe = service->memberId("Describe", *std::make_unique<AutomationError>());
    // Three ways to miss an int: "two" is no number, "1.5" is not a whole one, and 99999999999
    // parses as 64 bits but exceeds the int range.
    for (auto &arguments : std::vector<std::vector<AutomationValue>>{
             {text("two"), text("3")}, {text("1.5"), text("1")}, {text("99999999999"), text("1")}})
        EXPECT_EQ(failure(*service, add, arguments).text, "Type mismatch.");
    // Only "maybe" is at fault here; the other four arguments convert.
    EXPECT_EQ(failure(*service, describe, {text("x"), text("1"), text("maybe"), text("1"), text("1")}).text,
              "Type mismatch.");
    // A missing argument is not the same as an omitted value in its place, which Describe accepted
    // above.
    EXPECT_EQ(failure(*service, add, {text("1")}).text, "Invalid number of parameters.");
}

TEST_F(DBusAutomationTest, ResultsOfEveryKind)
{
    // The full form of an identifier: service, path and interface.
    auto service = make("org.pim.AutomationTest/org/pim/AutomationTest:org.pim.AutomationTest");
    ASSERT_TRUE(service);
    AutomationValue truth = call(*service, "Truth");
    EXPECT_EQ(truth.kind, Kind::boolean);
    EXPECT_EQ(truth.integer, -1);
    AutomationValue numbers = call(*service, "Numbers");
    ASSERT_EQ(numbers.elements.size(), 4u);
    EXPECT_EQ(numbers.elements[3].kind, Kind::i4);
    EXPECT_EQ(numbers.elements[3].integer, 4);
    AutomationValue bytes = call(*service, "Bytes");
    ASSERT_EQ(bytes.elements.size(), 2u);
    EXPECT_EQ(bytes.elements[1].kind, Kind::ui1);
    // The service sends the bytes 0x01 and 0xff; 255 shows that the second was not read as a
    // signed -1.
    EXPECT_EQ(bytes.elements[1].integer, 255);
    // Pair has two results, its return value and its reference parameter, and they come back
    // together as one list.
    AutomationValue pair = call(*service, "Pair");
    ASSERT_EQ(pair.elements.size(), 2u);
    EXPECT_EQ(pair.elements[0].text, "first");
    EXPECT_EQ(pair.elements[1].integer, 7);
    // The interface named in the identifier is the only one looked in.
    AutomationError error;
    // The same name was found on the bus object in the first test, where the identifier named no
    // interface.
    EXPECT_EQ(service->memberId("Introspect", error), 0);
    EXPECT_EQ(error.text, "Unknown name.");
}

TEST_F(DBusAutomationTest, PathsInResultsAreObjectsOfTheService)
{
    auto service = make("org.pim.AutomationTest");
    ASSERT_TRUE(service);
    AutomationValue child = call(*service, "Child");
    ASSERT_EQ(child.kind, Kind::dispatch);
    ASSERT_TRUE(child.object);
    EXPECT_EQ(child.object->objectPath(), "/org/pim/AutomationTest/Child");
    // Child's members belong to an interface of its own that the identifier never mentioned, so
    // they are found by introspecting the returned path.
    EXPECT_EQ(call(*child.object, "Hello", {text("you")}).text, "hello you from the child");
    EXPECT_EQ(call(*child.object, "Name", {}, Call::propertyGet).text, "child");
}

TEST_F(DBusAutomationTest, PropertiesAndTheDefaultMember)
{
    auto service = make("org.pim.AutomationTest");
    ASSERT_TRUE(service);
    EXPECT_EQ(call(*service, "Title", {}, Call::propertyGet).text, "untitled");
    // The text is converted to the property's declared type before it is set, which is why it
    // reads back as an i4.
    call(*service, "Count", {text("12")}, Call::propertyPut);
    AutomationValue count = call(*service, "Count", {}, Call::propertyGet);
    EXPECT_EQ(count.kind, Kind::i4);
    EXPECT_EQ(count.integer, 12);
    // Item is the default member, reached as an indexed property.
    AutomationValue result;
    AutomationError error;
    // Number 0 needs no lookup by name. The text "2" is converted to the int that Item takes.
    ASSERT_TRUE(service->invoke(0, Call::propertyGet, {text("2")}, result, error)) << error.text;
    EXPECT_EQ(result.text, "item 2");

    long fixed = service->memberId("Fixed", error);
    long count_ = service->memberId("Count", error);
    // Fixed has no setter, so a put is refused, and since it is a property a plain method call is
    // refused as well.
    EXPECT_EQ(failure(*service, fixed, {text("x")}, Call::propertyPut).text, "Member not found.");
    EXPECT_EQ(failure(*service, fixed, {}, Call::method).text, "Member not found.");
    // Count is writable, so here it is the conversion of "many" to int that fails.
    EXPECT_EQ(failure(*service, count_, {text("many")}, Call::propertyPut).text, "Type mismatch.");
    EXPECT_EQ(failure(*service, 999, {}).text, "Member not found.");
}

TEST_F(DBusAutomationTest, FailuresCarryTheServersWords)
{
    auto service = make("org.pim.AutomationTest");
    ASSERT_TRUE(service);
    long fail = service->memberId("Fail", *std::make_unique<AutomationError>());
    AutomationError error = failure(*service, fail, {});
    // An error raised by the service keeps a general text; the D-Bus error name goes to source and
    // its message to description.
    EXPECT_TRUE(error.serverException);
    EXPECT_EQ(error.text, "Exception occurred.");
    EXPECT_EQ(error.source, "org.pim.AutomationTest.Error.Failed");
    EXPECT_EQ(error.description, "failed on purpose");

    // In turn: a service nobody offers, an empty identifier, a path with an empty element, and a
    // colon with no interface after it.
    for (const char *identifier :
         {"org.pim.Nowhere", "", "org.pim.AutomationTest/bad//path", "org.pim.AutomationTest/x:"}) {
        // A fresh error for each identifier, so that text left by an earlier one cannot satisfy
        // the check.
        AutomationError created;
        EXPECT_FALSE(AutomationDispatch::create(identifier, created)) << identifier;
        EXPECT_FALSE(created.text.empty()) << identifier;
    }
}

TEST_F(DBusAutomationTest, ATypeLibraryNamesMembersWithoutAsking)
{
    std::string file = ::testing::TempDir() + "automation-library.xml";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(file)
        << "<node><interface name=\"org.pim.AutomationTest\">"
           "<method name=\"Echo\"><arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"out\"/></method>"
           "<method name=\"Twice\"/></interface><interface name=\"other\"><method name=\"Twice\"/>"
           "</interface></node>";
    std::string errorText;
    auto library = AutomationTypeLibrary::load(file, errorText);
    ASSERT_TRUE(library) << errorText;
    auto service = make("org.pim.AutomationTest");
    ASSERT_TRUE(service);
    long echo = service->memberIdFrom(*library, "Echo");
    EXPECT_NE(echo, 0);
    // Twice stands in two interfaces of the library, and it gets 0 just as a name the library
    // lacks.
    EXPECT_EQ(service->memberIdFrom(*library, "Twice"), 0);
    EXPECT_EQ(service->memberIdFrom(*library, "Missing"), 0);
    AutomationValue result;
    AutomationError error;
    // A number obtained through the library is used with invoke like one from memberId.
    ASSERT_TRUE(service->invoke(echo, Call::method, {text("back")}, result, error)) << error.text;
    EXPECT_EQ(result.text, "back");

    EXPECT_FALSE(AutomationTypeLibrary::load(file + ".missing", errorText));
    // Overwrites the library, so this load fails on the content and not, as the one before, on a
    // missing file.
    std::ofstream(file) << "not xml";
    EXPECT_FALSE(AutomationTypeLibrary::load(file, errorText));
    std::remove(file.c_str());
}

}  // namespace
}  // namespace pim
