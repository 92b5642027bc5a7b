/*
 * Prints single messages by handing each to the current messenger, whose put functions are chosen
 * by severity. Constructing a messenger makes it current; destroying the current one leaves none,
 * and the next report makes a default rather than bringing back an earlier one. The functions
 * taking a number fill one shared message that the caller completes and then reports.
 */
#include "foundation/messages/messenger.h"

#include <iostream>
#include <memory>

namespace pim {

namespace {

Messenger *currentMessenger = nullptr;

// The messenger that report makes when none is current; it lives until the process ends.
std::unique_ptr<Messenger> &defaultMessenger()
{
    static std::unique_ptr<Messenger> messenger;
    return messenger;
}

Message &sharedMessage()
{
    static Message shared;
    return shared;
}

Message &overwriteShared(int severity, int number)
{
    Message &shared = sharedMessage();
    // Assignment replaces the open placeholders too, so arguments a previous caller left out
    // cannot shift the next ones.
    shared = Message(severity, number);
    return shared;
}

void putNumbered(const char *severity, const Message &message)
{
    std::cerr << severity << " [" << message.number() << "]: " << message.text() << '\n';
}

}  // namespace

Messenger::Messenger()
{
    currentMessenger = this;
}

Messenger::~Messenger()
{
    // A messenger replaced meanwhile must not uninstall its successor.
    if (currentMessenger == this) currentMessenger = nullptr;
}

Messenger *Messenger::current()
{
    return currentMessenger;
}

void Messenger::report(const Message &message)
{
    // The new default becomes current in its constructor, before the assignment deletes an older
    // default, whose destructor then leaves it installed.
    if (!currentMessenger) defaultMessenger() = std::make_unique<Messenger>();
    switch (message.severity()) {
        case MESSAGE: currentMessenger->putMessage(message); break;
        case WARNING: currentMessenger->putWarning(message); break;
        case FATAL: currentMessenger->putFatal(message); break;
        // SYSERR and INTERNAL land here too: a system error with code 2 prints as "ERROR [2]: "
        // and its text.
        default: currentMessenger->putError(message); break;
    }
}

// An empty message clears a window's message line; a console has no such line to clear.
void Messenger::putMessage(const Message &message)
{
    if (!message.text().isEmpty()) std::cout << message.text() << '\n';
}

void Messenger::putWarning(const Message &message)
{
    putNumbered("WARNING", message);
}

void Messenger::putError(const Message &message)
{
    putNumbered("ERROR", message);
}

void Messenger::putFatal(const Message &message)
{
    // Only prints; control returns to the caller.
    putNumbered("FATAL", message);
}

Message &Messenger::message(int number)
{
    return overwriteShared(MESSAGE, number);
}

Message &Messenger::warning(int number)
{
    return overwriteShared(WARNING, number);
}

Message &Messenger::error(int number)
{
    return overwriteShared(ERROR, number);
}

Message &Messenger::fatal(int number)
{
    return overwriteShared(FATAL, number);
}

}  // namespace pim
