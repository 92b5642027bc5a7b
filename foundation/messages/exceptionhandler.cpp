#include "foundation/messages/exceptionhandler.h"

#include "foundation/messages/dumponexception.h"

#include <cstdlib>
#include <iomanip>
#include <iostream>

namespace pim {

namespace {

ExceptionHandler *currentHandler = nullptr;

}  // namespace

ExceptionHandler::ExceptionHandler(const ExceptionHandler &other) : mark_(other.mark_)
{
    append(other.messages_);
}

ExceptionHandler &ExceptionHandler::operator=(const ExceptionHandler &other)
{
    // Clearing first would release the very messages about to be shared.
    if (this == &other) return *this;
    clear();
    append(other.messages_);
    mark_ = other.mark_;
    return *this;
}

ExceptionHandler::~ExceptionHandler()
{
    ExceptionHandler::clear();
    // A handler that goes away while installed would leave every later raise writing into
    // freed memory; the next caller gets a fresh plain handler instead.
    if (currentHandler == this) currentHandler = nullptr;
}

ExceptionHandler *ExceptionHandler::current()
{
    // The plain handler lives until the process ends: messages may be raised from anywhere,
    // including other objects' destructors at exit.
    if (!currentHandler) currentHandler = new ExceptionHandler;
    return currentHandler;
}

ExceptionHandler *ExceptionHandler::setCurrent(ExceptionHandler *handler)
{
    ExceptionHandler *previous = currentHandler;
    currentHandler = handler;
    return previous;
}

void ExceptionHandler::print()
{
    printOn(std::clog);
}

void ExceptionHandler::printOn(std::ostream &out) const
{
    for (int i = count() - 1; i >= 0; --i) {
        const Message &message = at(i);
        if (message.severity() != MESSAGE) {
            const char fill = out.fill('0');
            out << severityName(message.severity()) << " [" << std::setw(6) << message.number() << "]: ";
            out.fill(fill);
        }
        out << message.text() << '\n';
    }
    out.flush();
}

Message &ExceptionHandler::raise(int severity, int number)
{
    return add(Message(severity, number));
}

Message &ExceptionHandler::raise(int severity, const char *text)
{
    return add(Message(severity, text));
}

Message &ExceptionHandler::raise(const Message &message)
{
    return add(message);
}

Message &ExceptionHandler::add(const Message &message)
{
    loadDumpOnEntriesOnce();
    DumpOnException::check(message);
    Message *stored = message.clone();
    stored->addReference();
    messages_.append(stored);
    return *stored;
}

void ExceptionHandler::loadDumpOnEntriesOnce()
{
    // Set before loading: reading the file may raise, and those raises come back here.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    const int before = count();
    mark_ = before;
    DumpOnException::loadFile();
    truncate(before);
}

void ExceptionHandler::release(Message *message)
{
    if (message->dropReference() <= 0) delete message;
}

void ExceptionHandler::remove(Message *message)
{
    for (int i = 0; i < count(); ++i) {
        if (messages_[i] == message) {
            messages_.removeAt(i);
            release(message);
            return;
        }
    }
}

void ExceptionHandler::removeAt(int index)
{
    Message *message = messages_[index];
    messages_.removeAt(index);
    release(message);
}

void ExceptionHandler::clear()
{
    for (int i = count() - 1; i >= 0; --i) removeAt(i);
    mark_ = 0;
}

void ExceptionHandler::truncate(int index)
{
    if (index == -1) index = mark_;
    for (int i = count() - 1; i >= index && i >= 0; --i) removeAt(i);
}

bool ExceptionHandler::hasSeverity(int severity, int index) const
{
    for (int i = index < 0 ? 0 : index; i < count(); ++i)
        if (at(i).severity() == severity) return true;
    return false;
}

void ExceptionHandler::append(const VtList<Message> &messages)
{
    // By index and up to the count at the start: the list may be this handler's own.
    const int n = messages.count();
    for (int i = 0; i < n; ++i) {
        Message *message = messages[i];
        message->addReference();
        messages_.append(message);
    }
}

void ExceptionHandler::printAndAbort()
{
    // The log format, not the virtual print: a script layer's print would only build a script
    // result that nobody reads once the process is gone.
    printOn(std::clog);
    std::abort();
}

Message &raiseSystemError()
{
    return ExceptionHandler::current()->raise(Message::systemError());
}

MessageMark::MessageMark() : count_(ExceptionHandler::current()->count()) {}

bool MessageMark::raised() const
{
    return ExceptionHandler::current()->count() > count_;
}

void MessageMark::drop() const
{
    ExceptionHandler::current()->truncate(count_);
}

}  // namespace pim
