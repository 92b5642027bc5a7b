// The Tcl side of the broker in one interpreter per test, over a request queue that records
// what the handlers send: wrappers and their names, the binding helpers, and the service
// classes' conversions.

#include "orb/calls/interfacedescriptor.h"
#include "orb/calls/orb_proxy.h"
#include "orb/nameserver.h"
#include "orb/scripting/brokerimplemserver_tcl.h"
#include "orb/scripting/orbenumerations.h"
#include "orb/scripting/orbtclregistration.h"
#include "orb/scripting/tclorb_object.h"
#include "orb/scripting/tclrepbind.h"
#include "orb/tests/servicequeue.h"
#include "orb/wire/wellknownobid.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/tests/interpreter_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

using testing::Answer;
using testing::obidBytes;
using testing::ServiceQueue;
using wire::hex;
using wire::raisedNumbers;

// Apart from class name and serial the fields are fixed, so a second call with the same arguments
// gives an equal identifier. The tests rely on this when they build an expected wrapper name.
OBID idOf(const char *className, std::uint32_t serial)
{
    return OBID(serial, 0x7F000001, 1000, className, 0x00020001, 0);
}

class OrbScriptingTest : public InterpreterTest, public testing::BrokerFixture {
protected:
    // The order matters: the interpreter must exist before Tcl classes are registered in it, and
    // the recording queue is in place before a test command can send a request.
    void SetUp() override
    {
        InterpreterTest::SetUp();
        core->bindBroker();
        core->setRequestQueue(&services);
        registerOrbTclClasses();
    }

    // Copies the texts in the order raised and leaves the messages pending, so a test must clear
    // the handler before it checks the next batch.
    std::vector<std::string> pendingTexts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < ExceptionHandler::current()->count(); ++i)
            texts.emplace_back(ExceptionHandler::current()->at(i).text().text());
        return texts;
    }

    // Answers are keyed by interface name and method number, as in "NameServer.7"; several answers
    // queued under one key serve successive requests in order.
    ServiceQueue services;
};

// The three find rows must stand in the order of findVariants, because the k-th overload is
// matched with the k-th variant. The other rows show that only rows of the requested name reach
// the usage.
const MethodRow listRows[] = {{"_packObject()", 0, 0},
                              {"count()", 1, 0},
                              {"insert(Phase const & phase)", 2, 0},
                              {"find(PhaseVersion const & version)", 3, 0},
                              {"find(Phase const & phase)", 4, 0},
                              {"find(String const & name, PhaseType const & type)", 5, 0},
                              {"removeStub(ORB_Sequence<Phase> & phases)", 6, 0}};
// The 7 is the number of rows in listRows and has to change with it.
const InterfaceDescriptor listDescriptor{"ConfigPhaseLinkList", "ConfigPhaseLinkList", 7, listRows, {0, 0}};
const TclVariant findVariants[] = {{"byPhaseVersion", 1, 1}, {"byPhase", 1, 1}, {"byName", 2, 2}, {nullptr, 0, 0}};

// Plays a handler's call: words[0] stands for the object and words[1] for the method. The receiver
// is the nil object, so messages name the class TclORB_Object. The adjusted argc and argv are
// locals and are dropped; the caller sees just the variant number.
int selectVariant(std::vector<const char *> words, int defaultVariant)
{
    int argc = static_cast<int>(words.size());
    const char **argv = words.data();
    return tclRepSelectVariant(TclORB_Object::nilObject(), &argc, &argv, findVariants, defaultVariant, &listDescriptor);
}

TEST_F(OrbScriptingTest, AWrongCountShowsEveryOverloadAsUsersReadIt)
{
    // Without a variant word the default, index 2, applies. It takes exactly two words and gets a,
    // b and c, so the usage is raised first and the count error second.
    EXPECT_EQ(selectVariant({"o", "find", "a", "b", "c"}, 2), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{113006, 210023}));
    EXPECT_EQ(ExceptionHandler::current()->at(0).severity(), MESSAGE);
    // The brackets mark the default variant, whose word may be left out. Its second parameter is
    // indented by 18 columns, the length of "  find [-byName] (", which puts it under the first.
    EXPECT_EQ(pendingTexts()[0], "  find -byPhaseVersion (PhaseVersion version)\n"
                                 "  find -byPhase (Phase phase)\n"
                                 "  find [-byName] (String name,\n" +
                                     std::string(18, ' ') + "PhaseType type)\n");
    ExceptionHandler::current()->clear();

    // A stub's name shows without "Stub"; sequences as "Sequence".
    tclRepRaiseUsage(listDescriptor, "remove", nullptr, -1);
    EXPECT_EQ(pendingTexts(), std::vector<std::string>{"  remove(Sequence<Phase> phases)\n"});
    ExceptionHandler::current()->clear();
    // A method name missing from the descriptor raises no message at all, rather than an empty
    // usage.
    tclRepRaiseUsage(listDescriptor, "nothing", nullptr, -1);
    EXPECT_EQ(ExceptionHandler::current()->count(), 0);
}

TEST_F(OrbScriptingTest, VariantWordsAreChosenExactly)
{
    // With the two names and "-byPhase" skipped, one argument is left, which fits that variant's
    // range of 1 to 1.
    EXPECT_EQ(selectVariant({"o", "find", "-byPhase", "p"}, 2), 1);
    EXPECT_EQ(selectVariant({"o", "find", "n", "t"}, 2), 2);
    // A first word beginning with "-" is always a variant word.
    EXPECT_EQ(selectVariant({"o", "find", "-1", "t"}, 2), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{113005});
    EXPECT_EQ(pendingTexts()[0], "TclORB_Object: the method 'find' has no variant '-1'; the variants are "
                                 "-byPhaseVersion, -byPhase, -byName.");
    ExceptionHandler::current()->clear();
    // A default of -1 means the method has no default variant, so leaving out the variant word is
    // an error of its own, 113004, even though two words would suit byName.
    EXPECT_EQ(selectVariant({"o", "find", "n", "t"}, -1), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{113004});
}

TEST_F(OrbScriptingTest, EnumerationValuesByNameOrList)
{
    struct Case {
        const char *text;
        int result;
        int value;
    };
    // The values of a list are or-ed: binary is 1 and text is 0, so "binary text" gives 1. A blank
    // is a list of no names and gives 0, while the empty string is refused. Names are
    // case-sensitive, and "{binary" is not a well-formed list.
    for (const Case &c : std::vector<Case>{{"text", 0, 0},
                                           {"binary text", 0, 1},
                                           {" ", 0, 0},
                                           {"", -1, 7},
                                           {"Binary", -1, 7},
                                           {"binary bogus", -1, 7},
                                           {"{binary", -1, 7}}) {
        // The start value 7 is no result of a successful case, so it shows that a failure leaves
        // the output alone, even in "binary bogus", where the first name is valid.
        int value = 7;
        EXPECT_EQ(tclRepEnumValue(c.text, value, fileTransferModeAlternatives, "FileTransferMode"), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    const std::vector<std::string> texts = pendingTexts();
    // Index 0 belongs to the empty string, the first failing case; "Binary" and "binary bogus"
    // follow. For the list, the message quotes just the element that failed.
    EXPECT_EQ(texts[1], "'Binary' is not a value of FileTransferMode; the values are: binary, text.");
    EXPECT_EQ(texts[2], "'bogus' is not a value of FileTransferMode; the values are: binary, text.");
    ExceptionHandler::current()->clear();
    EXPECT_STREQ(FileTransferModeName(1), "binary");
    // A value without a name gives null and leaves 113003 pending, which is what makes a handler
    // returning such a name fail.
    EXPECT_EQ(FileTransferModeName(5), nullptr);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{113003});
}

TEST_F(OrbScriptingTest, ResultsAreRefusedWhileMessagesArePending)
{
    // The command leaves "before" as the interpreter's result, the marker that the refused setters
    // must not overwrite.
    eval("set x before");
    ExceptionHandler::current()->raise(ERROR, 120020);
    EXPECT_EQ(tclRepReturnString("after"), 1);
    EXPECT_EQ(tclRepReturnLong(5), 1);
    EXPECT_EQ(tclRepReturnObject(ORB_object(), nullptr), 1);
    EXPECT_STREQ(Tcl_GetStringResult(ZlTclGlobs::interp), "before");
    ExceptionHandler::current()->clear();
    // A nonzero second argument asks for a single character, so just the "s" of "single" becomes
    // the result.
    EXPECT_EQ(tclRepReturnChars("single", 1), 0);
    EXPECT_STREQ(Tcl_GetStringResult(ZlTclGlobs::interp), "s");
}

TEST_F(OrbScriptingTest, WrappersTakeTheClassTheIdentifierNames)
{
    // A real Tcl class that does not derive from the wrapper base. Finding a class by the
    // identifier's class name is therefore not enough; it must also be a wrapper class.
    eval("Class Evil : {Object} {}");
    const ORB_object named(idOf("NameServer", 1));
    // Handles of the default class's interface, whatever class their identifiers name.
    const ORB_object unknown = BrokerImplemServer(idOf("Unknown", 2));
    const ORB_object evil = BrokerImplemServer(idOf("Evil", 3));
    // The identifier names a registered wrapper class, NameServer, which takes precedence over the
    // default passed here.
    const String first = TclORB_Object::tclName(named, BrokerImplemServer_tcl::tclClass);
    EXPECT_EQ(first, String("@") + idOf("NameServer", 1).asString() + "&");
    // An object has one wrapper, so asking again with a different default returns the existing
    // name instead of making a second wrapper.
    EXPECT_EQ(TclORB_Object::tclName(named, TclORB_Object::tclClass), first);
    EXPECT_EQ(TclObject::find(first.text(), 0)->getClass()->className(), "NameServer");
    const String other = TclORB_Object::tclName(unknown, BrokerImplemServer_tcl::tclClass);
    // No Tcl class is called Unknown, so the wrapper falls back to the default class.
    EXPECT_EQ(TclObject::find(other.text(), 0)->getClass()->className(), "BrokerImplemServer");
    // Server data never picks a class outside the wrappers.
    const String notEvil = TclORB_Object::tclName(evil, BrokerImplemServer_tcl::tclClass);
    EXPECT_EQ(TclObject::find(notEvil.text(), 0)->getClass()->className(), "BrokerImplemServer");
    EXPECT_EQ(eval((std::string(first.text()) + " isSame " + first.text()).c_str()), "1");
    EXPECT_EQ(eval((std::string(first.text()) + " isSame [ORB::nil]").c_str()), "0");
    EXPECT_EQ(eval((std::string(first.text()) + " ORB_class").c_str()), "NameServer");
    // Neither fallback to the default class counts as an error, so no message may be left behind.
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(OrbScriptingTest, ACollectedWrapperLetsItsProxyGo)
{
    const OBID id = idOf("NameServer", 4);
    {
        const String name = TclORB_Object::tclName(ORB_object(id), nullptr);
        // The variable holds nothing but the wrapper's name as text, and that reference is enough
        // to keep the wrapper through the first collection.
        eval(("set kept " + std::string(name.text())).c_str());
    }
    GarbageCollector::instance().collect();
    EXPECT_NE(cachedProxy(id), nullptr);
    eval("unset kept");
    GarbageCollector::instance().collect();
    // With the variable gone the wrapper is collected and its handle released; as no other handle
    // is left, the proxy drops out of the cache too.
    EXPECT_EQ(cachedProxy(id), nullptr);
}

TEST_F(OrbScriptingTest, TheNilWrapperComesBackAfterADeletion)
{
    const std::string nil = eval("ORB::nil");
    EXPECT_EQ(eval("[ORB::nil] isNil"), "1");
    // The nil object has no class name, so the answer is empty rather than an error.
    EXPECT_EQ(eval("[ORB::nil] ORB_class"), "");
    eval("[ORB::nil] delete");
    // Deleting the nil wrapper must not disable the command: a new wrapper is made on demand under
    // the same name, so names kept by scripts stay valid.
    EXPECT_EQ(eval("ORB::nil"), nil);
    EXPECT_EQ(eval("[ORB::nil] identity"), OBID::nil.asString().text());
}

TEST_F(OrbScriptingTest, ServiceClassesConvertTheirWords)
{
    const std::string nameServer = eval("ORB::nameServer");
    EXPECT_EQ(eval("ORB::nameServer"), nameServer);
    // Only pid gets a prepared answer. The commands after it are judged by the requests they send,
    // not by their results.
    services.answer("ORBProcess.2", [](MemRecStream &record) { record << std::int32_t(321); });
    EXPECT_EQ(eval("[ORB::nameServer] pid"), "321");  // inherited from ORBProcess
    eval("[ORB::nameServer] beatInterval");
    eval("[ORB::nameServer] changeServerDefinition 65537 1 srv shared tcp exe {} host");
    eval("[ORB::nameServer] logRegistrations");
    eval("[ORB::nameServer] disconnect");
    // The refused change (no answer: -1) tells no broker.
    const std::vector<std::string> expected = {"ORBProcess.2", "HeartBeatReceiver.1", "NameServer.11", "NameServer.21",
                                               "BrokerImplemServer.11"};
    // The prefix is the interface a request is addressed through, not the wrapper's class, so one
    // NameServer wrapper produces four different prefixes.
    EXPECT_EQ(services.calls(), expected);
    EXPECT_EQ(services.sent[0].target.asString(), String(WellKnownOBID::nameServer));
    const testing::Bytes &change = services.sent[2].arguments;
    // 65537 is 0x00010001, yet the arguments open with two separate words of value 1 instead of
    // that single word.
    EXPECT_EQ(testing::Bytes(change.begin(), change.begin() + 8), hex("00000001 00000001"));
    // The command was given no word, so 000000ff is what goes out for the omitted argument;
    // disconnect likewise sends the nil identifier.
    EXPECT_EQ(services.sent[3].arguments, hex("000000ff"));
    EXPECT_EQ(services.sent[4].arguments, obidBytes(OBID::nil));
    EXPECT_NE(evalError("[ORB::nameServer] getParameter"), "");
    // The failed getParameter has had its messages turned into the Tcl error, so the handler must
    // be empty again.
    EXPECT_EQ(raisedNumbers(), std::vector<int>{});
}

TEST_F(OrbScriptingTest, ServerRecordsBecomeLists)
{
    // 6553601 is 100 * 65536 + 1, the halves sent before it. The reply carries the halves first,
    // but the list shows the full number ahead of them. The 9 has no policy name and becomes "<bad
    // policy>", braced because it contains a space.
    services.answer("NameServer.7", [](MemRecStream &record) {
        record << String("locks") << std::uint16_t(100) << std::uint16_t(1) << std::uint32_t(6553601) << std::int32_t(9)
               << String("tcp") << String("lockd") << String("-v x") << String("host") << std::int32_t(1);
    });
    EXPECT_EQ(eval("[ORB::nameServer] findServerDefinition 6553601"),
              "locks 6553601 100 1 {<bad policy>} tcp lockd {-v x} host 1");
    // Unknown: an empty result, and no error while nothing is pending.
    EXPECT_EQ(eval("[ORB::nameServer] findServerDefinition 5"), "");
    // The same empty-looking lookup must fail when messages are pending, here because the
    // connection is refused.
    services.answer("NameServer.7", Answer{RequestQueue::noConnection, nullptr, 0});
    evalError("[ORB::nameServer] findServerDefinition 5");
    services.answer("NameServer.6", [](MemRecStream &record) {
        // A sequence starts with its count, then the records follow. Here 65538 is 1 * 65536 + 2,
        // and the empty strings must survive as {} so that later fields keep their positions in
        // the list.
        record << std::int32_t(2);
        for (const char *name : {"a", "b"})
            record << String(name) << std::uint16_t(1) << std::uint16_t(2) << std::uint32_t(65538) << std::int32_t(0)
                   << String("udp") << String("") << String("") << String("h") << std::int32_t(0);
    });
    EXPECT_EQ(eval("[ORB::nameServer] serverDefinitions"),
              "{a 65538 1 2 shared udp {} {} h 0} {b 65538 1 2 shared udp {} {} h 0}");
    EXPECT_EQ(services.sent.back().arguments, hex("00000000"));
}

// The reply of a definition lookup for the lock server: id 6553601 when defined, 0 when not.
void answerLockDefinition(ServiceQueue &services, std::uint32_t fullId)
{
    // The halves are derived from the full number: 6553601 gives 100 and 1, and 0 gives 0 and 0.
    services.answer("NameServer.7", [fullId](MemRecStream &record) {
        record << String("lockserver") << std::uint16_t(fullId >> 16) << std::uint16_t(fullId & 0xFFFF) << fullId
               << std::int32_t(0) << String("tcp") << String("lockd") << String("") << String("host")
               << std::int32_t(0);
    });
}

void answerIds(ServiceQueue &services, const char *key, std::vector<OBID> ids)
{
    // The identifiers are captured by value because the answer is written when the request
    // arrives, after this helper has returned.
    services.answer(key, [ids](MemRecStream &record) {
        record << static_cast<std::int32_t>(ids.size());
        for (const OBID &id : ids) record << id;
    });
}

TEST_F(OrbScriptingTest, TheLockManagerIsTheFirstServerOfItsImplementation)
{
    answerLockDefinition(services, 0);
    EXPECT_EQ(evalError("ORB::lockManager"),
              "Lockserver implementation (100.1) is not defined in objects servers file.");

    // Defined, but no broker has a running server of it: the nil object.
    answerLockDefinition(services, 6553601);
    answerIds(services, "NameServer.2", {idOf("BrokerProxy", 40), idOf("BrokerProxy", 41)});
    // The first broker answers with the nil object and is passed over; the second has an
    // implementation, but its server list is empty. Both brokers are thus tried before the result
    // is nil.
    services.answer("BrokerProxy.2", [](MemRecStream &record) { record << OBID::nil; });
    services.answer("BrokerProxy.2",
                    [](MemRecStream &record) { record << idOf("BrokerImplem", 50) << std::int32_t(0); });
    answerIds(services, "BrokerImplem.2", {});
    EXPECT_EQ(eval("ORB::lockManager"), eval("ORB::nil"));
    // Requests 0 and 1 are the two definition lookups and 2 fetches the brokers, so 3 is the
    // question to the first broker. 00640001 is 100 and 1 packed in one word.
    EXPECT_EQ(services.sent[3].arguments, hex("00640001"));

    answerLockDefinition(services, 6553601);
    answerIds(services, "NameServer.2", {idOf("BrokerProxy", 40)});
    services.answer("BrokerProxy.2",
                    [](MemRecStream &record) { record << idOf("BrokerImplem", 50) << std::int32_t(0); });
    // Two servers are running, and the expected name shows that the one listed first, serial 60,
    // is taken.
    answerIds(services, "BrokerImplem.2", {idOf("LockManager", 60), idOf("LockManager", 61)});
    EXPECT_EQ(eval("ORB::lockManager"), "@" + std::string(idOf("LockManager", 60).asString().text()) + "&");

    // A failing name server fails the command with its messages.
    services.defaultCode = RequestQueue::noConnection;
    evalError("ORB::lockManager");
    EXPECT_NE(errorCode().find("120020"), std::string::npos);
}

TEST_F(OrbScriptingTest, TheBrokerCommandGivesTheLocalBrokersProxy)
{
    services.answer("Broker.1", [](MemRecStream &record) { record << idOf("BrokerProxy", 40) << std::int32_t(0); });
    const std::string proxy = eval("ORB::broker");
    EXPECT_EQ(proxy, "@" + std::string(idOf("BrokerProxy", 40).asString().text()) + "&");
    EXPECT_EQ(TclObject::find(proxy.c_str(), 0)->getClass()->className(), "BrokerProxy");
    EXPECT_EQ(services.sent[0].target.asString(), String(WellKnownOBID::broker));
    // A nil proxy from the broker makes the command fail, unlike ORB::lockManager, which returns
    // the nil object when no server runs.
    services.answer("Broker.1", [](MemRecStream &record) { record << OBID::nil; });
    evalError("ORB::broker");
}

TEST_F(OrbScriptingTest, CreatorsAndMethodsCheckTheirWords)
{
    evalError("TclORB_Object new bad");
    EXPECT_NE(errorCode().find("113001"), std::string::npos);
    EXPECT_NE(errorCode().find("120015"), std::string::npos);
    evalError("TclORB_Object new");
    EXPECT_NE(errorCode().find("210023"), std::string::npos);
    const std::string id = idOf("BrokerProxy", 7).asString().text();
    // The identifier is well formed but names a BrokerProxy, which is not of the NameServer
    // interface, so the creator refuses it with 210037.
    evalError(("NameServer new " + id).c_str());
    EXPECT_NE(errorCode().find("210037"), std::string::npos);
    // The same identifier is accepted by BrokerImplemServer, whose interface the object does have.
    // The wrapper stays reachable by its name, which the findClient calls below use.
    EXPECT_EQ(eval(("BrokerImplemServer new " + id).c_str()), "@" + id + "&");
    evalError("[ORB::nil] identity extra");
    EXPECT_NE(errorCode().find("210023"), std::string::npos);
    evalError(("@" + id + "& findClient host notANumber").c_str());
    // One word too few: the usage, 113006, must reach the script's error code along with the
    // failure.
    evalError(("@" + id + "& findClient host").c_str());
    EXPECT_NE(errorCode().find("113006"), std::string::npos);
}

}  // namespace
}  // namespace pim
