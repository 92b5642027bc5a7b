#pragma once

// Opening the broker: the program's main hands it the arguments once, before any script runs.
// The broker keeps a copy of them (servers get them as the client's command line), applies
// and removes the configuration arguments, opens its log and binds the proxy classes and the
// well-known broker.

#include "foundation/text/string.h"

namespace pim {

// 0, or -1 when the broker cannot be bound (the messages are pending). A second call changes
// nothing. The caller's count and vector lose the configuration arguments.
int orb_open(int &argc, char **argv);
// Deletes the administration and the kept arguments; the broker is closed.
void orb_close();
bool orb_isOpen();
// The arguments as they were given to orb_open, ended by a null pointer.
int orb_argc();
char **orb_argv();
// The file name of the program, from its first argument.
const String &orb_programName();

// Applies "+Q5_x", "-Q5_x" and "-Q5_x=value" before the first "--" and removes them; 0.
int filterConfigArguments(int &argc, char **argv);

// The port (host byte order) on which the broker of the host listens: "Q5_brokerport"
// qualified by the host, else the "vt_broker" service of the protocol; -1 after FATAL 120041.
int brokerPort(const String &host, const String &protocol);

}  // namespace pim
