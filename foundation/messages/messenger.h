#pragma once

// The process-wide printer of single messages meant for the user. The default writes them on
// the standard streams; the script layer installs a messenger that hands them to script
// procedures.

#include "foundation/messages/message.h"

namespace pim {

class Messenger {
public:
    // Makes this the current messenger.
    Messenger();
    // Uninstalls this messenger when it is the current one.
    virtual ~Messenger();
    Messenger(const Messenger &) = delete;
    Messenger &operator=(const Messenger &) = delete;

    // The current messenger, or null.
    static Messenger *current();

    // Routes the message by its severity to the current messenger, making a default one first
    // when none is current: MESSAGE to putMessage, WARNING to putWarning, FATAL to putFatal and
    // every other severity to putError.
    static void report(const Message &message);

    // The text and a newline on standard output.
    virtual void putMessage(const Message &message);
    // "WARNING [", "ERROR [" or "FATAL [", the number, "]: " and the text on standard error.
    virtual void putWarning(const Message &message);
    virtual void putError(const Message &message);
    virtual void putFatal(const Message &message);

    // Each overwrites one shared message with that severity and the catalogue text of the
    // number and returns it: insert the arguments, then report it. Any of the four overwrites
    // what the previous call returned.
    static Message &message(int number);
    static Message &warning(int number);
    static Message &error(int number);
    static Message &fatal(int number);
};

}  // namespace pim
