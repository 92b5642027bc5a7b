#pragma once

// The broker's small process-wide log: printf-like lines, prefixed with the program's name,
// written with the time, a host marker, the process id and a priority to the standard error
// stream, or handed to the messenger. The broker writes the messages of a reply it cannot
// decode here before it drops them, so that they are not lost without trace.

#include <cstdio>

namespace pim {

class ExceptionHandler;

// State bits.
enum LogState { logToStream = 1, logToStreamRequested = 2, logVerbose = 4, logToMessenger = 8 };

// Lines are cut to this many characters (the line end kept).
constexpr int logLineLimit = 2047;

// Keeps the name (the program's file name) and the process id, then logSetFlags. 0.
int logOpen(const char *name, int flags, const char *key);
// Flag 8: lines go to the messenger only. Otherwise flag 2 writes them to the stream and
// flag 4 (or its absence) sets (or clears) the verbose format. 0.
int logSetFlags(int flags);
int logState();
// Where stream lines go: the standard error stream unless replaced (tests).
void logSetStream(std::FILE *stream);

// Directives as printf's, and: %P the process id, %S an int as "signal %d", %n the program
// name, %p a string, ": " and the text of errno, %t the thread ("1"), %a an int exit status
// (the process ends after the line), %r a function to call. 0, or -1 without a format.
int logWrite(int priority, const char *format, ...);

// One line per message, newest first: a MESSAGE as its text, any other severity as
// "SEVERITY [nnnnnn]: text"; the priority follows the severity.
void logRaisedMessages(const ExceptionHandler &handler);
void logRaised();

// The priority of a message severity: 4, 5, 8 or 9.
int logPriority(int severity);

}  // namespace pim
