#pragma once

// Numbered messages: every failure, warning and notice of the program is a Message with a
// severity, a number and a text from the message catalogue whose "%" placeholders the raising
// code fills, argument by argument:
//
//     ExceptionHandler::current()->raise(ERROR, 11003) << range;
//
// Number n is entry n % 1000 of catalogue module n / 1000. Module 1 (the catalogue's own
// messages) is built in; every other module is read from its message file on first use.

#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"

#include <sstream>

namespace pim {

// The order is the order of the names printed by the error handler and the script layer.
enum Severity { MESSAGE, WARNING, ERROR, SYSERR, INTERNAL, FATAL };

// "MESSAGE" ... "FATAL"; "UNKNOWN" for a value outside the enumeration.
const char *severityName(int severity);

// One unfilled placeholder of a template: where its text lies in the template text and which
// argument fills it.
class MessageField : public Range {
public:
    MessageField(int start, int length, int argument) : Range(start, length), argument(argument) {}

    int argument;
};

// A message text with its unfilled placeholders. "%%" stands for a literal '%'; "%" followed by
// an integer (as strtol reads it with base 0) is filled by that argument; a bare "%" by the next
// of a running count that starts at 1.
class MessageTemplate {
public:
    MessageTemplate() = default;
    explicit MessageTemplate(const char *text);
    explicit MessageTemplate(const String &text);
    MessageTemplate(const MessageTemplate &other);
    MessageTemplate &operator=(const MessageTemplate &other);
    ~MessageTemplate();

    // Fills every placeholder of the lowest argument number still open; does nothing once all
    // are filled, so surplus arguments are ignored.
    void substitute(const String &argument);

    const String &text() const { return text_; }
    // The open placeholders, highest argument number first.
    int fieldCount() const { return fields_.count(); }
    const MessageField &field(int index) const { return *fields_[index]; }

private:
    void parse();
    void copyFieldsFrom(const MessageTemplate &other);

    String text_;
    VtList<MessageField> fields_{0, -1};  // owned
};

// The process-wide stream into which callers format an argument that needs stream formatting;
// inserting it into a message takes its text and empties it.
class MessageStream : public std::ostringstream {};
MessageStream &messageStream();

class Message {
public:
    Message();  // MESSAGE 0 "-- NONE --"
    Message(int severity, const char *text);
    Message(int severity, int number);  // the catalogue's text of the number
    Message(int severity, int number, const MessageTemplate &messageTemplate);
    Message(const Message &other);  // the copy holds no references
    Message &operator=(const Message &other);
    virtual ~Message();

    virtual Message *clone() const;

    int severity() const { return severity_; }
    int number() const { return number_; }
    const String &text() const { return template_.text(); }
    const MessageTemplate &messageTemplate() const { return template_; }

    // The handlers holding this message count themselves here; the last to let go deletes it.
    int references() const { return references_; }
    void addReference() { ++references_; }
    int dropReference() { return --references_; }

    // Each inserts the next argument and returns the message, so that insertions chain.
    Message &operator<<(const String &argument);
    Message &operator<<(const char *argument);
    Message &operator<<(char argument);
    Message &operator<<(short argument);
    Message &operator<<(int argument);
    Message &operator<<(unsigned short argument);
    Message &operator<<(unsigned int argument);
    Message &operator<<(long argument);
    Message &operator<<(unsigned long argument);
    Message &operator<<(float argument);
    Message &operator<<(double argument);
    Message &operator<<(MessageStream &stream);

    // Hands the message to the current Messenger.
    void report() const;

    // The catalogue text of an entry, or the template "(Message not available)" after the
    // failure to find it has been raised.
    static const MessageTemplate &lookupText(int module, int entry);

    // The last system error (errno) as a SYSERR message numbered by the error code. The message
    // is shared: the next call overwrites it.
    static Message &systemError();

private:
    int severity_ = MESSAGE;
    int number_ = 0;
    MessageTemplate template_;
    int references_ = 0;
};

}  // namespace pim
