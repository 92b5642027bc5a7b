/*
 * Keeps the open broker's arguments, program name and log key in one process-wide record, and
 * makes opening a fixed sequence over it. orb_open copies the arguments, lets the configuration
 * take its own out of the caller's vector, opens the log, and then binds the administration or
 * leaves word how to bind it later. The open flag is set last, so a failed binding leaves the
 * broker closed and a later call goes through all steps again. The accessors read the kept copy,
 * not the caller's vector.
 */
#include "orb/admin/orb_open.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/pathname.h"
#include "foundation/configuration/q5_host.h"
#include "foundation/configuration/q5environment.h"
#include "orb/admin/orb_admin.h"
#include "orb/orbmessages.h"
#include "orb/transport/orblog.h"

#include <netdb.h>
#include <netinet/in.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace pim {

namespace {

const char *const brokerService = "vt_broker";

// What the broker keeps while it is open.
struct Kept {
    bool open = false;
    std::vector<std::unique_ptr<char[]>> strings;
    std::vector<char *> argv{nullptr};
    String programName;
    std::optional<String> loggerKey;  // empty optional: not looked up yet
    bool loggerKeyFound = false;
};

Kept &kept()
{
    static Kept state;
    return state;
}

// Clears the previous copy first, so a repeated open does not append to it. Each string has its
// own heap block, so the pointers in argv stay valid while the vector of owners grows.
void keepArguments(int argc, char **argv)
{
    Kept &state = kept();
    state.strings.clear();
    state.argv.clear();
    for (int i = 0; i < argc; ++i) {
        const std::size_t length = std::strlen(argv[i]);
        auto copy = std::make_unique<char[]>(length + 1);
        std::memcpy(copy.get(), argv[i], length + 1);
        state.argv.push_back(copy.get());
        state.strings.push_back(std::move(copy));
    }
    state.argv.push_back(nullptr);
}

// The key is looked up once per process: orb_close leaves it in place, so a reopened broker logs
// with the key found the first time. Without the variable the key is empty and the plain stream
// flag is used.
void openLog()
{
    Kept &state = kept();
    if (!state.loggerKey) {
        const Q5Var *key = Q5Environment::current()->find("Q5_logger_key");
        state.loggerKeyFound = key != nullptr;
        state.loggerKey = key ? key->value() : String();
    }
    const int flags = logVerbose | (state.loggerKeyFound ? logToStreamRequested : logToStream);
    logOpen(state.programName.text(), flags, state.loggerKey->text());
}

// Most scripts never call the broker: its administration (the table of proxy classes, the
// broker's implementation) is made when something first asks for it, bound as it would be
// here. A core installed already is bound at once, with the classes registered since.
int bindAdministration()
{
    // Parsed before anything is bound, so a text that does not parse changes neither the installed
    // core nor the deferred binding.
    OBID brokerId;
    if (ORB_admin::brokerIdFrom(WellKnownOBID::broker, brokerId) != 0) return -1;
    if (!ORB_core::existing()) {
        ORB_admin::bindBrokerWhenMade(&brokerId);
        return 0;
    }
    ORB_admin *admin = ORB_admin::instance();
    admin->bindClasses();
    admin->bindBroker(brokerId);
    return 0;
}

}  // namespace

int filterConfigArguments(int &argc, char **argv)
{
    Q5Environment::applyArguments(argc, argv);
    return 0;
}

// The copy must be taken before the filter runs: with "prog +Q5_x file" the caller is left with
// two arguments while orb_argc() still gives 3. The log comes after the filter, so a logger key
// given as an argument can be found.
int orb_open(int &argc, char **argv)
{
    Kept &state = kept();
    // An open broker returns before the filter, so the arguments of a second call keep their
    // configuration arguments.
    if (state.open) return 0;
    keepArguments(argc, argv);
    filterConfigArguments(argc, argv);
    state.programName = argc > 0 ? PathName(argv[0]).fileName() : String();
    openLog();
    if (bindAdministration() != 0) return -1;
    state.open = true;
    return 0;
}

void orb_close()
{
    // The deferred binding is dropped before the core, so a core made after closing is not bound
    // to the old broker identifier.
    ORB_admin::bindBrokerWhenMade(nullptr);
    ORB_core::install(nullptr);
    Kept &state = kept();
    state.strings.clear();
    // The lone null pointer keeps orb_argv() a valid empty vector and makes orb_argc() 1 - 1 = 0.
    state.argv.assign(1, nullptr);
    state.open = false;
}

bool orb_isOpen()
{
    return kept().open;
}

int orb_argc()
{
    return static_cast<int>(kept().argv.size()) - 1;
}

// The pointers last until orb_close or the next keepArguments frees the strings.
char **orb_argv()
{
    return kept().argv.data();
}

const String &orb_programName()
{
    return kept().programName;
}

int brokerPort(const String &host, const String &protocol)
{
    if (const Q5Var *port = Q5Environment::current()->find("Q5_brokerport", host))
        return static_cast<int>(port->intValue());
    // The service entry holds the port in network byte order. Port 5000 is 0x1388; a little-endian
    // machine would read 0x8813, or 34835, without ntohs.
    if (const servent *service = ::getservbyname(brokerService, protocol.text()))
        return ntohs(static_cast<std::uint16_t>(service->s_port));
    Q5_Host local;
    ExceptionHandler::current()->raise(FATAL, orbmessages::noBrokerPort)
        << brokerService << (local.name() ? local.name() : "");
    return -1;
}

}  // namespace pim
