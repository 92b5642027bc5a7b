/*
 * Builds the text of a message by copying a template from the catalogue and filling its
 * placeholders, one argument per insertion. Making a template from text parses it into fields
 * sorted so that the next to fill is last. The operator<< overloads convert their value to a
 * String and end in substitute, so arguments match placeholders by call order. Looking up a number
 * can read a message file and raise further messages before the message being built exists.
 */
#include "foundation/messages/message.h"

#include "foundation/messages/messagemodule.h"
#include "foundation/messages/messenger.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pim {

const char *severityName(int severity)
{
    static const char *const names[] = {"MESSAGE", "WARNING", "ERROR", "SYSERR", "INTERNAL", "FATAL"};
    if (severity < MESSAGE || severity > FATAL) return "UNKNOWN";
    return names[severity];
}

// --- MessageTemplate ---

MessageTemplate::MessageTemplate(const char *text) : text_(text ? text : "")
{
    parse();
}

MessageTemplate::MessageTemplate(const String &text) : text_(text)
{
    parse();
}

MessageTemplate::MessageTemplate(const MessageTemplate &other) : text_(other.text_)
{
    copyFieldsFrom(other);
}

MessageTemplate &MessageTemplate::operator=(const MessageTemplate &other)
{
    // Assigning to itself would otherwise delete the very fields that are then copied.
    if (this != &other) {
        text_ = other.text_;
        fields_.deleteAll();
        copyFieldsFrom(other);
    }
    return *this;
}

MessageTemplate::~MessageTemplate()
{
    fields_.deleteAll();
}

void MessageTemplate::copyFieldsFrom(const MessageTemplate &other)
{
    // Each template needs fields of its own, since substitute shifts and deletes them. Appending
    // in list order keeps the sorting.
    for (const MessageField *field : other.fields_) fields_.append(new MessageField(*field));
}

namespace {

// Highest argument first, so that the lowest, filled next, is at the end of the list.
int byArgumentDescending(MessageField **a, MessageField **b)
{
    if ((*a)->argument != (*b)->argument) return (*a)->argument > (*b)->argument ? -1 : 1;
    return (*a)->start > (*b)->start ? -1 : ((*a)->start < (*b)->start ? 1 : 0);
}

// The argument number written after a '%', read as strtol reads it with base 0. Argument
// numbers are ints; one beyond their range saturates, as strtol does at the bounds of long.
bool readArgumentNumber(const char *digits, int &argument, int &length)
{
    char *end = nullptr;
    // strtol sets errno to ERANGE on overflow; building a message must not disturb an errno still
    // to be reported.
    int savedErrno = errno;
    long value = std::strtol(digits, &end, 0);
    errno = savedErrno;
    if (end == digits) return false;
    argument = int(value < INT_MIN ? INT_MIN : (value > INT_MAX ? INT_MAX : value));
    length = int(end - digits);
    return true;
}

}  // namespace

void MessageTemplate::parse()
{
    int nextUnnumbered = 1;
    int position = 0;
    while ((position = text_.index('%', unsigned(position))) >= 0) {
        // Read through text(): the writing operator[] would unshare the buffer for nothing.
        if (text_.text()[position + 1] == '%') {
            // The pair shrinks to one '%' and the scan goes on behind it, or that '%' would be
            // taken for a placeholder: "100%% of %" becomes "100% of %" with one field, at 8.
            SubString(text_, Range(position, 2)) = "%";
            position += 1;
            continue;
        }
        int argument = 0;
        int digits = 0;
        // Only bare placeholders advance the count: in "%2 %" the bare one is argument 1, and in
        // "% %1" the first argument fills both.
        if (!readArgumentNumber(text_.text() + position + 1, argument, digits)) argument = nextUnnumbered++;
        fields_.append(new MessageField(position, 1 + digits, argument));
        position += 1 + digits;
    }
    fields_.sort(byArgumentDescending);
}

void MessageTemplate::substitute(const String &argument)
{
    if (fields_.isEmpty()) return;
    const int number = fields_.last()->argument;
    while (!fields_.isEmpty() && fields_.last()->argument == number) {
        const MessageField *filled = fields_.last();
        const int shift = int(argument.length()) - filled->length;
        SubString(text_, *filled) = argument;
        // Fields further right move with the text. With "Message % not found in module %." and the
        // argument "42", the shift is 1 and the field at 30 moves to 31. A '%' inside the argument
        // is not parsed again.
        for (MessageField *field : fields_)
            if (field->start > filled->start) field->start += shift;
        fields_.deleteLast();
    }
}

// --- messageStream ---

MessageStream &messageStream()
{
    static MessageStream stream;
    return stream;
}

// --- Message ---

Message::Message() : template_("-- NONE --") {}

Message::Message(int severity, const char *text) : severity_(severity), template_(text) {}

Message::Message(int severity, int number)
    : severity_(severity), number_(number), template_(lookupText(number / 1000, number % 1000))
{}

Message::Message(int severity, int number, const MessageTemplate &messageTemplate)
    : severity_(severity), number_(number), template_(messageTemplate)
{}

Message::Message(const Message &other) : severity_(other.severity_), number_(other.number_), template_(other.template_)
{}

Message &Message::operator=(const Message &other)
{
    // references_ stays as it is: it counts the handlers holding this object, whatever its text.
    severity_ = other.severity_;
    number_ = other.number_;
    template_ = other.template_;
    return *this;
}

Message::~Message() = default;

Message *Message::clone() const
{
    return new Message(*this);
}

Message &Message::operator<<(const String &argument)
{
    template_.substitute(argument);
    return *this;
}

Message &Message::operator<<(const char *argument)
{
    return *this << String(argument ? argument : "");
}

Message &Message::operator<<(char argument)
{
    return *this << String(argument, 1);
}

namespace {

template <class T> String formatted(const char *format, T value)
{
    char text[64];
    // Output beyond 63 characters would be cut; a 64-bit long needs at most 20, and %g keeps six
    // significant digits (1234567.0 gives 1.23457e+06).
    std::snprintf(text, sizeof text, format, value);
    return String(text);
}

}  // namespace

Message &Message::operator<<(short argument)
{
    return *this << formatted("%d", int(argument));
}

Message &Message::operator<<(int argument)
{
    return *this << formatted("%d", argument);
}

Message &Message::operator<<(unsigned short argument)
{
    return *this << formatted("%u", unsigned(argument));
}

Message &Message::operator<<(unsigned int argument)
{
    return *this << formatted("%u", argument);
}

Message &Message::operator<<(long argument)
{
    return *this << formatted("%ld", argument);
}

Message &Message::operator<<(unsigned long argument)
{
    return *this << formatted("%lu", argument);
}

Message &Message::operator<<(float argument)
{
    return *this << formatted("%g", double(argument));
}

Message &Message::operator<<(double argument)
{
    return *this << formatted("%g", argument);
}

Message &Message::operator<<(MessageStream &stream)
{
    *this << String(stream.str());
    stream.str("");
    // Without this a failed stream would swallow later text. It resets only the error state;
    // manipulators such as std::hex outlast it.
    stream.clear();
    stream.seekp(0);
    return *this;
}

void Message::report() const
{
    Messenger::report(*this);
}

// Raising 1004 or 1005 for a missing text comes back here for module 1, which is built in, so the
// recursion ends there. The returned template is shared; messages fill their own copy.
const MessageTemplate &Message::lookupText(int module, int entry)
{
    static const MessageTemplate notAvailable("(Message not available)");
    MessageModule *found = MessageModule::find(module);
    const MessageTemplate *text = found ? found->text(entry) : nullptr;
    return text ? *text : notAvailable;
}

Message &Message::systemError()
{
    // Read first, because the calls below may change errno.
    const int code = errno;
    static Message shared;
    const char *text = code != 0 ? std::strerror(code) : "Undocumented system error";
    shared = Message(SYSERR, code, MessageTemplate(text));
    return shared;
}

}  // namespace pim
