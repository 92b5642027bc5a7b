#pragma once

// The process-wide collector of raised messages. Code reports a failure by raising a numbered
// message here and returning a failure value; the messages stay until a caller prints them,
// drops them (truncate to a count taken before an attempt that may fail) or, at the script
// boundary, turns them into a script error (that layer installs its own handler).

#include "foundation/messages/message.h"
#include "foundation/containers/vtlist.h"

#include <iosfwd>

namespace pim {

class ExceptionHandler {
public:
    ExceptionHandler() = default;
    // Copies share the messages (each counts one more reference), they do not duplicate them.
    ExceptionHandler(const ExceptionHandler &other);
    ExceptionHandler &operator=(const ExceptionHandler &other);
    virtual ~ExceptionHandler();

    // The installed handler; a plain one is made and installed when none is.
    static ExceptionHandler *current();
    // Installs another handler and returns the previous one, which the caller keeps.
    static ExceptionHandler *setCurrent(ExceptionHandler *handler);

    // Writes every message to the log stream, newest first. The messages stay.
    virtual void print();

    // Each adds a message and returns the stored one, into which the caller inserts arguments.
    virtual Message &raise(int severity, int number);
    virtual Message &raise(int severity, const char *text);
    virtual Message &raise(const Message &message);

    // Takes the first occurrence of the message out and releases it.
    virtual void remove(Message *message);
    // Releases the message at index (0 .. count - 1) and takes it out.
    virtual void removeAt(int index);
    // Releases every message and resets the mark.
    virtual void clear();

    // The step every raise shares: the dump-on check, then a counted copy is appended.
    Message &add(const Message &message);
    // Drops every message from index on; -1 stands for the mark.
    void truncate(int index);
    // Whether a message of the severity is at or after index.
    bool hasSeverity(int severity, int index = 0) const;
    // Appends the messages, sharing them.
    void append(const VtList<Message> &messages);

    // For fatal programming errors: every pending message goes to the log stream, then the
    // process aborts.
    [[noreturn]] void printAndAbort();

    int count() const { return messages_.count(); }
    Message &at(int index) const { return *messages_[index]; }
    const VtList<Message> &messages() const { return messages_; }
    int mark() const { return mark_; }

protected:
    // The lines of print, newest first; for subclasses that print elsewhere but still want
    // the log format.
    void printOn(std::ostream &out) const;

private:
    static void release(Message *message);
    void loadDumpOnEntriesOnce();

    VtList<Message> messages_{0, -1};  // each counted once in its reference count
    int mark_ = 0;
};

// Raises ERROR `number` in the current handler with its arguments, into which the caller may
// insert more. The arguments are read before the message is raised, so that a load an argument
// needs cannot put its own messages after this one.
template <typename... Arguments> Message &raiseError(int number, const Arguments &...arguments)
{
    Message &message = ExceptionHandler::current()->raise(ERROR, number);
    ((message << arguments), ...);
    return message;
}

// Raises the system's own message for the current errno in the current handler.
Message &raiseSystemError();

// A place in the current handler's messages: whether any were raised since it was taken, and
// dropping those again. For script boundaries and for dropping what a step that may fail
// raised; a function that has a failure value is judged by that value instead.
class MessageMark {
public:
    MessageMark();
    bool raised() const;
    // Drops every message raised since the mark was taken.
    void drop() const;
    int index() const { return count_; }

private:
    int count_;
};

}  // namespace pim
