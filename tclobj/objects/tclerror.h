#pragma once

// The script boundary: pending numbered messages become one Tcl error ("ErrorStack" format),
// and a Tcl error coming back from a script becomes messages again.
//
// Result: one line per message, newest first: "<SEVERITY> [<number as %06u>]: <text>".
// errorCode: {ErrorStack {{<SEVERITY> <number as %06u> <text>} ...}}, newest first.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/message.h"
#include "foundation/text/string.h"
#include "tclobj/objects/zltclglobs.h"

#include <memory>
#include <string>
#include <string_view>

namespace pim {

// Holds one message for a member handler to raise; the handler returns what raise returns and
// the object command turns every pending message into the Tcl error.
class TclError : public ZlTclGlobs {
public:
    // Converts the interpreter's current error into raised messages; holds none itself.
    TclError();
    explicit TclError(int number);
    explicit TclError(const String &text);
    ~TclError() override;

    template <class T> TclError &operator<<(const T &argument)
    {
        if (message_) *message_ << argument;
        return *this;
    }

    // Raises the held message (if any) in the current handler; returns TCL_ERROR.
    int raise();

private:
    std::unique_ptr<Message> message_;
};

// Writes every pending message into the result and errorCode, clears the handler, TCL_ERROR.
int returnTclError();
void messagesToTclResult(const ExceptionHandler &handler);
// The reverse: raises the messages of an ErrorStack error, or 210048 with the result text.
void tclErrorToMessages();
// Raises 210048 with the words of the interpreter's failure with `code` (not TCL_OK), so that no
// failure goes without a text: the result; for an error raised with an empty one (`error ""`),
// where its error information says it came from; for a code no loop or procedure took (a
// `return -code break`), Tcl's own words for it.
void raiseInterpreterFailure(int code);
// An error that no caller can receive: to the procedure zelkerror, else to the error display.
void reportBackgroundError();
// Makes a copy of the text (or the number) the interpreter result. A NUL of the text (a
// repository's text may hold one) becomes the interpreter's own form of it, the two bytes C0 80,
// so that it equals the same text a script wrote.
void setTclResult(const String &text);
void setTclResult(std::string_view text);
void setTclResult(const char *text);
void setTclIntResult(int value);
// The text of a NUL in the interpreter's form (C0 80) as a plain NUL, and back: the text an
// argument word stands for, and the word a text (of a result or list element) becomes.
String textOfWord(const char *word);
std::string wordOfText(std::string_view text);

// Helpers for member handlers: each raises its message and returns TCL_ERROR.
int wrongArgsError(const char *name, const char *member);
int wrongClassError(const char *name, const char *className);
int notOneCharError(const char *value);

// The severity of a name of severityName, ERROR for a name outside the table.
int severityFromName(const char *name);

}  // namespace pim
