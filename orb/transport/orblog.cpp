/*
 * Formats a printf-like line piece by piece and hands it to a stream, to the messenger or to both,
 * as the state bits say. logWrite drives the path: formatLine expands the directives, cutToLimit
 * shortens the result, then each enabled target gets the same text. Name, process id, state and
 * stream sit in one process-wide record, which logOpen fills and formatting reads. An exit asked
 * for inside the format is only noted while formatting and carried out after the line is written.
 */
#include "orb/transport/orblog.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/message.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace pim {

namespace {

struct Log {
    std::string name = "<unknown>";
    int state = logToStream;
    int processId = 0;
    std::FILE *stream = nullptr;  // standard error
};

// A local static is built at its first use, so lines logged while other static objects are being
// constructed find a complete record.
Log &log()
{
    static Log state;
    return state;
}

// One printf conversion of a single value into text of any length.
template <class... Values> void appendFormatted(std::string &line, const std::string &directive, Values... values)
{
    // The first snprintf only measures; the second writes into a buffer with one more character
    // for the terminating null, which pop_back then takes off. An empty result or a format error
    // adds nothing.
    const int length = std::snprintf(nullptr, 0, directive.c_str(), values...);
    if (length <= 0) return;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), directive.c_str(), values...);
    text.pop_back();
    line += text;
}

const char *errorText(int number)
{
    const char *text = number >= 0 ? strerrordesc_np(number) : nullptr;
    return text;
}

// The C library's ctime without the weekday and the line end: "Jun 30 21:49:08 1993".
std::string timeText(std::time_t now)
{
    // ctime_r writes "Wed Jun 30 21:49:08 1993" and a line end; skipping 4 characters and taking
    // 20 leaves out the weekday and the line end.
    char buffer[32] = {};
    ctime_r(&now, buffer);
    return std::string(buffer).substr(4, 20);
}

bool isConversion(char c)
{
    return std::strchr("diouxXceEfFgGsPSnptar", c) != nullptr;
}

// Formats the whole line; the exit status asked for by %a, or -1.
int formatLine(std::string &line, const char *format, va_list arguments)
{
    // The argument list is walked once, in step with the format: each directive must take exactly
    // the arguments it stands for, or all later ones are read wrongly.
    int exitStatus = -1;
    for (const char *p = format; *p; ++p) {
        if (*p != '%') {
            line += *p;
            continue;
        }
        if (p[1] == '%') {
            line += '%';
            ++p;
            continue;
        }
        const char *start = p++;
        while (*p && !isConversion(*p)) ++p;
        // The format ended before a conversion letter came: the rest is written as it stands, so
        // "at 50%" keeps its percent sign.
        if (!*p) {
            line += start;
            break;
        }
        std::string directive(start, static_cast<std::size_t>(p - start + 1));
        // Each "*" takes an int, as width or precision; they are written into the directive.
        std::string resolved;
        // With "%*d" and the arguments 5 and 42, the star takes the 5 and the directive becomes
        // "%5d"; only then is 42 read. The widths must be taken first, because they precede the
        // value in the argument list.
        for (char c : directive) {
            if (c == '*')
                resolved += std::to_string(va_arg(arguments, int));
            else
                resolved += c;
        }
        const bool longArgument = resolved.find('l') != std::string::npos;
        const bool longLongArgument = resolved.find("ll") != std::string::npos;
        const bool sizeArgument = resolved.find('z') != std::string::npos;
        switch (*p) {
            case 'd':
            case 'i':
            case 'o':
            case 'u':
            case 'x':
            case 'X':
                // "ll" also contains an 'l', so the longer type has to be tested first. Shorter
                // integers arrive promoted to int and need no case of their own.
                if (longLongArgument)
                    appendFormatted(line, resolved, va_arg(arguments, long long));
                else if (longArgument || sizeArgument)
                    appendFormatted(line, resolved, va_arg(arguments, long));
                else
                    appendFormatted(line, resolved, va_arg(arguments, int));
                break;
            case 'c': appendFormatted(line, resolved, va_arg(arguments, int)); break;
            case 'e':
            case 'E':
            case 'f':
            case 'F':
            case 'g':
            case 'G': appendFormatted(line, resolved, va_arg(arguments, double)); break;
            case 's': {
                const char *text = va_arg(arguments, const char *);
                appendFormatted(line, resolved, text ? text : "(null)");
                break;
            }
            case 'P': line += std::to_string(log().processId); break;
            case 'S': line += "signal " + std::to_string(va_arg(arguments, int)); break;
            case 'n': line += log().name.empty() ? "<unknown>" : log().name; break;
            case 'p': {
                // errno is taken before the text is appended, since appending may allocate memory
                // and change it.
                const int number = errno;
                const char *text = va_arg(arguments, const char *);
                line += text ? text : "(null)";
                line += ": ";
                if (const char *description = errorText(number))
                    line += description;
                else
                    line += "<unknown error> " + std::to_string(number);
                break;
            }
            case 't': line += "1"; break;
            case 'a': exitStatus = va_arg(arguments, int); break;
            case 'r': {
                using Function = void (*)();
                // The function runs during formatting, so what it writes itself appears ahead of
                // this line.
                if (Function function = va_arg(arguments, Function)) function();
                break;
            }
        }
    }
    return exitStatus;
}

// Long texts are cut, never written whole; a line end survives the cut.
void cutToLimit(std::string &line)
{
    if (static_cast<int>(line.size()) <= logLineLimit) return;
    const bool endsLine = line.back() == '\n';
    // A line of 3000 characters ending in a line end is cut to 2046 and gets the line end back,
    // 2047 in all; without one it keeps 2047.
    line.resize(logLineLimit - (endsLine ? 1 : 0));
    if (endsLine) line += '\n';
}

}  // namespace

int logOpen(const char *name, int flags, const char *)
{
    log().name = name ? name : "<unknown>";
    log().processId = static_cast<int>(getpid());
    return logSetFlags(flags);
}

int logSetFlags(int flags)
{
    int &state = log().state;
    // Flag 8 is looked at first and wins over flag 2. Flag 2 alone does not clear the messenger
    // bit: after 8 and then 2 the state holds 8 and 1, and lines go to both. With neither flag the
    // targets stay as they are.
    if (flags & logToMessenger) {
        state = (state | logToMessenger) & ~(logToStream | logToStreamRequested);
    } else if (flags & logToStreamRequested) {
        state |= logToStream;
    }
    if (flags & logVerbose)
        state |= logVerbose;
    else
        state &= ~logVerbose;
    return 0;
}

int logState()
{
    return log().state;
}

void logSetStream(std::FILE *stream)
{
    log().stream = stream;
}

int logWrite(int priority, const char *format, ...)
{
    if (!format) return -1;
    const std::time_t now = std::time(nullptr);
    const Log &state = log();
    const bool verbose = state.state & logVerbose;
    std::string line;
    // The name is part of the line before the cut, so it counts towards the limit; the time and
    // process id are added afterwards and do not.
    if (verbose) line = state.name + "|";
    va_list arguments;
    va_start(arguments, format);
    const int exitStatus = formatLine(line, format, arguments);
    va_end(arguments);
    cutToLimit(line);

    if (state.state & logToStream) {
        std::FILE *out = state.stream ? state.stream : stderr;
        if (verbose)
            std::fprintf(out, "%s@%s@%d@%d@%s", timeText(now).c_str(), "<localhost>", state.processId, priority,
                         line.c_str());
        else
            std::fputs(line.c_str(), out);
        std::fflush(out);
    }
    if (state.state & logToMessenger) {
        std::string text = line;
        // The messenger gets the text without its line end; the stream gets it with it.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (verbose) {
            Message message(MESSAGE, "%1@%2@%3@%4@%5");
            message << timeText(now).c_str() << "<localhost>" << state.processId << priority << text.c_str();
            message.report();
        } else {
            Message message(MESSAGE, "Info from ORB: %1");
            message << text.c_str();
            message.report();
        }
    }
    if (exitStatus != -1) std::exit(exitStatus);
    return 0;
}

int logPriority(int severity)
{
    switch (severity) {
        case WARNING: return 5;
        case ERROR:
        case SYSERR: return 8;
        case INTERNAL:
        case FATAL: return 9;
        default: return 4;
    }
}

void logRaisedMessages(const ExceptionHandler &handler)
{
    // The highest index is the latest message, so counting down gives newest first, and an empty
    // handler writes nothing.
    for (int i = handler.count() - 1; i >= 0; --i) {
        const Message &message = handler.at(i);
        const int priority = logPriority(message.severity());
        // The message text is passed as an argument, never as the format, so a percent sign in it
        // is not taken for a directive. Number 42 is shown as 000042.
        if (message.severity() == MESSAGE)
            logWrite(priority, "%s\n", message.text().text());
        else
            logWrite(priority, "%s [%06d]: %s\n", severityName(message.severity()), message.number(),
                     message.text().text());
    }
}

void logRaised()
{
    logRaisedMessages(*ExceptionHandler::current());
}

}  // namespace pim
