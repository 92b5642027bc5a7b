// The broker administration without servers: opening, implementations made from descriptors
// and the configuration, their parameters, and the port of a host's broker.

#include "orb/admin/implementationdef.h"
#include "orb/admin/orb_admin.h"
#include "orb/admin/orb_open.h"
#include "orb/admin/sharedimplementation.h"
#include "orb/calls/interfacedescriptor.h"
#include "orb/tests/peerfixture.h"
#include "orb/transport/timevalue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

using testing::setVariable;
using testing::unsetVariable;
using wire::raisedNumbers;

// Looks in the current environment. A variable that does not exist gives "<unset>", which keeps it
// apart from one that is set to an empty text.
std::string valueOf(const char *name)
{
    const Q5Var *variable = Q5Environment::current()->find(name);
    return variable ? variable->value().text() : "<unset>";
}

// Closes the broker on both sides of each test, because opening one that is already open changes
// nothing and would leave a test with its predecessor's arguments.
struct AdminTest : ::testing::Test, wire::ClearMessages {
    AdminTest() { orb_close(); }
    ~AdminTest() override { orb_close(); }
};

TEST_F(AdminTest, OpeningKeepsTheArgumentsAndTakesTheConfigurationOnesOut)
{
    std::vector<const char *> given = {"program", "+Q5_debug", "-Q5_orb_timeout=5000", "-Q5_verbose", "script",
                                       "--",      "+Q5_x"};
    std::vector<char *> argv;
    for (const char *argument : given) argv.push_back(const_cast<char *>(argument));
    // As in main, the vector ends with a null pointer that argc does not count.
    argv.push_back(nullptr);
    int argc = int(given.size());
    ASSERT_EQ(orb_open(argc, argv.data()), 0);
    // Three of the 7 arguments are taken out: "+Q5_debug" sets 1, "-Q5_verbose" sets 0 and
    // "-Q5_orb_timeout=5000" sets the text after the equals sign. The other 4 move up in their
    // order. "--" ends the search and stays, so "+Q5_x" behind it is an ordinary argument.
    ASSERT_EQ(argc, 4);
    EXPECT_STREQ(argv[0], "program");
    EXPECT_STREQ(argv[1], "script");
    EXPECT_STREQ(argv[2], "--");
    EXPECT_STREQ(argv[3], "+Q5_x");
    EXPECT_EQ(valueOf("Q5_debug"), "1");
    EXPECT_EQ(valueOf("Q5_orb_timeout"), "5000");
    EXPECT_EQ(valueOf("Q5_verbose"), "0");
    EXPECT_EQ(valueOf("Q5_x"), "<unset>");
    // orb_argc() and orb_argv() give the arguments as they were before any were taken out, again
    // with a null pointer at the end.
    ASSERT_EQ(orb_argc(), 7);
    EXPECT_STREQ(orb_argv()[1], "+Q5_debug");
    EXPECT_EQ(orb_argv()[7], nullptr);
    EXPECT_EQ(orb_programName(), "program");
    EXPECT_TRUE(orb_isOpen());

    // A second opening changes nothing, whatever it is given.
    int otherCount = 2;
    char *other[] = {const_cast<char *>("other"), const_cast<char *>("+Q5_second"), nullptr};
    EXPECT_EQ(orb_open(otherCount, other), 0);
    EXPECT_EQ(otherCount, 2);
    EXPECT_EQ(orb_argc(), 7);
    EXPECT_EQ(valueOf("Q5_second"), "<unset>");
}

OBID wellKnownBroker()
{
    OBID broker;
    broker.fromString(WellKnownOBID::broker);
    return broker;
}

// Bound as opening promises: the proxy classes known and the broker's implementation there.
void expectBound(ORB_admin *admin)
{
    ASSERT_NE(admin, nullptr);
    EXPECT_EQ(admin->brokerId(), wellKnownBroker());
    EXPECT_NE(admin->knownImplementation(wellKnownBroker().implementationId()), nullptr);
    EXPECT_NE(admin->findClass(BindingDef::first()->descriptor->className), nullptr);
}

TEST_F(AdminTest, AnOpenBrokersAdministrationIsMadeBoundWhenFirstAskedFor)
{
    int argc = 1;
    char *argv[] = {const_cast<char *>("program"), nullptr};
    ASSERT_EQ(orb_open(argc, argv), 0);
    // existing() reports the core without making one. This has to be checked before the instance()
    // call below, which does make it.
    EXPECT_EQ(ORB_core::existing(), nullptr);
    expectBound(dynamic_cast<ORB_admin *>(ORB_core::instance()));
    // Closed, the broker makes none again: a plain core is what the proxies find.
    orb_close();
    EXPECT_EQ(dynamic_cast<ORB_admin *>(ORB_core::instance()), nullptr);
}

TEST_F(AdminTest, AnAdministrationMadeBeforeOpeningIsBoundByIt)
{
    // Here the core exists before the broker is opened. The null result first shows that it is not
    // bound yet, so what expectBound() finds later must come from orb_open(), working on this same
    // object.
    ORB_admin *before = ORB_admin::instance();
    EXPECT_EQ(before->knownImplementation(wellKnownBroker().implementationId()), nullptr);
    int argc = 1;
    char *argv[] = {const_cast<char *>("program"), nullptr};
    ASSERT_EQ(orb_open(argc, argv), 0);
    EXPECT_EQ(ORB_core::existing(), before);
    expectBound(before);
}

TEST_F(AdminTest, ABrokerConstantThatDoesNotParseIsFatal)
{
    EXPECT_EQ(ORB_admin::instance()->bindBroker("Broker-without-colon"), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120019}));
    // FATAL is the severity recorded with the message. The call still returns -1 and the process
    // runs on.
    EXPECT_EQ(ExceptionHandler::current()->at(0).severity(), FATAL);
}

TEST_F(AdminTest, TheBrokerPortComesFromTheConfigurationOrTheServiceEntry)
{
    // The part after the double underscore is the host, so this port counts for alpha alone. For
    // beta there is no variable of its own and the general one is unset, which leaves the service
    // entry; the expected -1 needs a machine without one.
    setVariable("Q5_brokerport__alpha", "4711");
    unsetVariable("Q5_brokerport");
    EXPECT_EQ(brokerPort("alpha", "udp"), 4711);
    EXPECT_TRUE(raisedNumbers().empty());
    EXPECT_EQ(brokerPort("beta", "udp"), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120041}));
    EXPECT_EQ(ExceptionHandler::current()->at(0).severity(), FATAL);
}

// Describes implementation 0x00030001 over TCP with the probe control "1 2", the pair that the
// override cases fall back on when the configured text is no number.
ImpDescriptor descriptor(const char *name, const char *host, int flags = 0)
{
    ImpDescriptor d;
    d.implementationId = 0x00030001;
    d.name = name;
    d.host = host;
    d.protocol = "tcp";
    d.probeControlFirst = 1;
    d.probeControlSecond = 2;
    d.flags = static_cast<std::uint16_t>(flags);
    return d;
}

// One row: with the variable set to the value, an implementation made with these flags must give
// the expected text for the parameter. "host" is read through host(), the others through
// getParameter().
struct OverrideCase {
    const char *variable;
    const char *value;  // null: unset
    int flags;
    const char *parameter;
    const char *expected;
};

// With flags 1 the host stays alpha although the variable says beta. A lone probe control of 7
// becomes the pair "3 6", while "7 9" is taken as it is. A time-out of 0 gives 60000. A variable
// may end in the host, as in orb_timeout__alpha, or in the implementation's name, as in
// orb_linger__repository.
TEST_F(AdminTest, TheConfigurationOverridesADescriptor)
{
    const OverrideCase cases[] = {
        {"Q5_imphost__repository", nullptr, 0, "host", "localhost"},
        {"Q5_imphost__repository", "beta", 0, "host", "beta"},
        {"Q5_imphost__repository", "beta", 1, "host", "alpha"},
        {"Q5_probe_control", "7", 0, "probe_control", "3 6"},
        {"Q5_probe_control", "7 9", 0, "probe_control", "7 9"},
        {"Q5_probe_control", "none", 0, "probe_control", "1 2"},
        {"Q5_orb_timeout", "0", 1, "orb_timeout", "60000"},
        {"Q5_orb_timeout", "2500", 1, "orb_timeout", "2500"},
        {"Q5_orb_timeout__alpha", "5000", 1, "orb_timeout", "5000"},
        {"Q5_orb_linger__repository", "7", 0, "orb_linger", "7"},
    };
    for (const OverrideCase &c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + (c.value ? c.value : "<unset>"));
        // Has to come before the row's own variable is set, because one row sets this very name.
        // The implementations here are on alpha, so a value left from elsewhere could decide the
        // rows for the general Q5_orb_timeout.
        unsetVariable("Q5_orb_timeout__alpha");
        if (c.value)
            setVariable(c.variable, c.value);
        else
            unsetVariable(c.variable);
        SharedImplementation implementation(descriptor("repository", "alpha", c.flags));
        const String value =
            std::string(c.parameter) == "host" ? implementation.host() : implementation.getParameter(c.parameter);
        EXPECT_STREQ(value.text(), c.expected);
        // Rows share one environment, so each takes its variable away again before the next is
        // tried.
        unsetVariable(c.variable);
    }
    setVariable("Q5_orb_timeout", "2500");
    SharedImplementation implementation(descriptor("repository", "alpha"));
    // The time-out is configured in milliseconds: 2500 splits into 2 seconds and 500000
    // microseconds.
    EXPECT_EQ(implementation.timeout().tv_sec, 2);
    EXPECT_EQ(implementation.timeout().tv_usec, 500000);
    EXPECT_TRUE(raisedNumbers().empty());
}

TEST_F(AdminTest, ParametersAreSetByNameAndSaved)
{
    SharedImplementation implementation(descriptor("repository", "alpha"));
    EXPECT_EQ(implementation.setParameter("probe_control", "7"), 0);
    EXPECT_STREQ(implementation.getParameter("probe_control").text(), "3 6");
    // Setting a parameter also writes the variable that ends in the implementation's name, and it
    // saves the expanded pair, not the "7" that was given.
    EXPECT_EQ(valueOf("Q5_probe_control__repository"), "3 6");
    EXPECT_EQ(implementation.setParameter("probe_control", "7 9"), 0);
    EXPECT_STREQ(implementation.getParameter("probe_control").text(), "7 9");
    EXPECT_EQ(implementation.setParameter("orb_maxclients", "12"), 0);
    EXPECT_STREQ(implementation.getParameter("orb_maxclients").text(), "12");
    EXPECT_TRUE(raisedNumbers().empty());

    // Each of the three calls raises 120066: a value that is no number, an unknown name when
    // setting, and an unknown name when reading, which returns an empty text.
    EXPECT_EQ(implementation.setParameter("probe_control", "many"), -1);
    EXPECT_EQ(implementation.setParameter("no_such", "1"), -1);
    EXPECT_STREQ(implementation.getParameter("no_such").text(), "");
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120066, 120066, 120066}));
}

TEST_F(AdminTest, AFixedHostRefusesAChange)
{
    SharedImplementation movable(descriptor("repository", "alpha"));
    EXPECT_EQ(movable.setHost("gamma"), 0);
    EXPECT_STREQ(movable.host().text(), "gamma");
    EXPECT_EQ(valueOf("Q5_imphost__repository"), "gamma");

    // The change above left "gamma" in Q5_imphost__repository. That this host is still alpha after
    // the refused call shows that the flag holds against the saved variable as well as against
    // setHost().
    SharedImplementation fixed(descriptor("repository", "alpha", ImpDescriptor::fixedHost));
    EXPECT_EQ(fixed.setHost("gamma"), -1);
    EXPECT_STREQ(fixed.host().text(), "alpha");
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120077}));
    EXPECT_EQ(ExceptionHandler::current()->at(0).severity(), WARNING);

    ExceptionHandler::current()->clear();
    ORB_admin *admin = ORB_admin::instance();
    admin->createImplementation(descriptor("repository", "alpha", ImpDescriptor::fixedHost));
    // Made from the id alone, this works on the implementation that the administration has just
    // created: its fixed host refuses the change, while its linger can be set.
    ImplementationDef named(0x00030001);
    EXPECT_EQ(named.setHost("gamma"), -1);
    EXPECT_STREQ(named.host().text(), "alpha");
    EXPECT_EQ(named.setLinger(3), 0);
    EXPECT_EQ(named.linger(), 3);
}

TEST_F(AdminTest, PoliciesMakeTheirImplementations)
{
    ORB_admin *admin = ORB_admin::instance();
    ImpDescriptor d = descriptor("repository", "alpha");
    d.policy = permethodPolicy;
    EXPECT_EQ(admin->createImplementation(d), nullptr);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120012}));
    // Policy 5 makes no implementation either, but raises nothing. The list gathers messages until
    // it is cleared, so the single 120012 is still the one from the policy before.
    d.policy = 5;
    EXPECT_EQ(admin->createImplementation(d), nullptr);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120012}));

    d.policy = externalPolicy;
    EXPECT_NE(dynamic_cast<SharedImplementation *>(admin->createImplementation(d)), nullptr);
    EXPECT_NE(admin->knownImplementation(0x00030001), nullptr);
    EXPECT_EQ(admin->removeImplementation(0x00030001), 0);
    EXPECT_EQ(admin->knownImplementation(0x00030001), nullptr);

    ExceptionHandler::current()->clear();
    EXPECT_EQ(admin->removeImplementation(0x00020001), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{120070, 120033}));
    // The id is shown as its two 16-bit halves: 0x00020001 reads 2.1. This message comes first,
    // and 120033 follows it.
    EXPECT_STREQ(ExceptionHandler::current()->at(0).text().text(), "Implementation 2.1 is not known.");
}

}  // namespace
}  // namespace pim
