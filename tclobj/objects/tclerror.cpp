/*
 * Carries errors between the message handler and the interpreter in both directions. Outward,
 * returnTclError has messagesToTclResult write the pending messages into the result and errorCode,
 * then empties the handler. Inward, tclErrorToMessages inspects the return options and raises
 * either the listed messages or a single one made from the failure text. Both directions work on
 * the shared ZlTclGlobs::interp and the current ExceptionHandler, and the inward one reverses the
 * list so that order survives a round trip. The remaining functions set results, convert NUL bytes
 * and raise common member errors.
 */
#include "tclobj/objects/tclerror.h"

#include "tclobj/objects/backgrounderrordisplay.h"
#include "tclobj/tclmessages.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace pim {

namespace {

std::string numberText(int number)
{
    // A 32-bit number has at most ten digits, so 16 bytes hold it with its terminator; 42 becomes
    // "000042".
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06u", static_cast<unsigned>(number));
    return buffer;
}

// Builds the fields in the order in which raiseErrorStack reads them back. The new list has no
// reference yet; the list it is appended to takes it over.
Tcl_Obj *errorStackEntry(const Message &message)
{
    Tcl_Obj *fields[3] = {Tcl_NewStringObj(severityName(message.severity()), -1),
                          Tcl_NewStringObj(numberText(message.number()).c_str(), -1),
                          Tcl_NewStringObj(message.text().text(), -1)};
    return Tcl_NewListObj(3, fields);
}

void raiseMalformedErrorStack()
{
    ExceptionHandler::current()->raise(ERROR, tclmessages::malformedErrorStack);
}

// Raises the entries of an ErrorStack list, oldest (last) first, so that the handler ends in
// the order the messages had when they were written.
void raiseErrorStack(Tcl_Obj *errorCode)
{
    int count = 0;
    Tcl_Obj **parts = nullptr;
    int entryCount = 0;
    Tcl_Obj **entries = nullptr;
    // The null interpreter keeps Tcl from writing its own complaint into the result. An empty
    // entry list is well formed and raises nothing.
    if (Tcl_ListObjGetElements(nullptr, errorCode, &count, &parts) != TCL_OK || count != 2 ||
        Tcl_ListObjGetElements(nullptr, parts[1], &entryCount, &entries) != TCL_OK) {
        raiseMalformedErrorStack();
        return;
    }
    // Hold the list while raising: raising may run code that changes errorCode.
    Tcl_IncrRefCount(errorCode);
    for (int index = entryCount - 1; index >= 0; --index) {
        int fieldCount = 0;
        Tcl_Obj **fields = nullptr;
        if (Tcl_ListObjGetElements(nullptr, entries[index], &fieldCount, &fields) != TCL_OK || fieldCount != 3) {
            raiseMalformedErrorStack();
            // Leaves the loop, not the function, so that the reference taken above is still
            // released. Entries raised before this one stay in the handler.
            break;
        }
        int severity = severityFromName(Tcl_GetString(fields[0]));
        // Decimal with leading zeros ("000042"); beyond the range of int it is malformed.
        char *end = nullptr;
        // A successful strtol leaves errno alone, so an old ERANGE would otherwise make a good
        // number look out of range.
        errno = 0;
        // The base must be given as 10: with base 0 the leading zeros would mean octal, and
        // "000042" would read as 34.
        long number = std::strtol(Tcl_GetString(fields[1]), &end, 10);
        // Where long is wider than int the two comparisons catch the excess; where both have the
        // same width only ERANGE does.
        if (errno == ERANGE || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            raiseMalformedErrorStack();
            break;
        }
        MessageTemplate text(Tcl_GetString(fields[2]));
        ExceptionHandler::current()->raise(Message(severity, static_cast<int>(number), text));
    }
    Tcl_DecrRefCount(errorCode);
}

// The error information of an error without a text, its lines joined: where it was raised.
std::string whereTheErrorCameFrom(Tcl_Interp *interp)
{
    const char *info = Tcl_GetVar2(interp, "errorInfo", nullptr, TCL_GLOBAL_ONLY);
    std::string text;
    // Drops each line's indentation and skips blank lines. For `error ""` the empty first line
    // vanishes, and "    while executing" followed by the command's line becomes "while executing"
    // and the command, with one space between them.
    for (const char *at = info ? info : ""; *at;) {
        const char *end = std::strchr(at, '\n');
        std::string line(at, end ? end - at : std::strlen(at));
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos) text += (text.empty() ? "" : " ") + line.substr(first);
        if (!end) break;
        at = end + 1;
    }
    return text;
}

// A non-empty result wins whatever the code is; the code matters only when there is no text.
// TCL_RETURN, for instance, falls to the default and gives "command returned bad code: 2".
std::string failureText(Tcl_Interp *interp, int code)
{
    const char *result = Tcl_GetStringResult(interp);
    if (*result) return result;
    switch (code) {
        case TCL_ERROR: return whereTheErrorCameFrom(interp);
        case TCL_BREAK: return "invoked \"break\" outside of a loop";
        case TCL_CONTINUE: return "invoked \"continue\" outside of a loop";
        default: return "command returned bad code: " + std::to_string(code);
    }
}

}  // namespace

int severityFromName(const char *name)
{
    // Relies on the severities being consecutive integers from MESSAGE to FATAL; the comparison is
    // case-sensitive.
    for (int severity = MESSAGE; severity <= FATAL; ++severity)
        if (std::strcmp(severityName(severity), name) == 0) return severity;
    return ERROR;
}

// Leaves message_ null, so a later operator<< does nothing and raise() merely returns TCL_ERROR
// without raising the error twice.
TclError::TclError()
{
    tclErrorToMessages();
}

TclError::TclError(int number) : message_(std::make_unique<Message>(ERROR, number)) {}

TclError::TclError(const String &text) : message_(std::make_unique<Message>(ERROR, text.text())) {}

TclError::~TclError() = default;

int TclError::raise()
{
    if (message_) ExceptionHandler::current()->raise(*message_);
    return TCL_ERROR;
}

// Leaves the handler untouched; clearing is up to the caller. With no pending messages the result
// is empty and errorCode is {ErrorStack {}}, which tclErrorToMessages turns back into no messages.
void messagesToTclResult(const ExceptionHandler &handler)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    if (!interp) return;
    std::string text;
    Tcl_Obj *entries = Tcl_NewListObj(0, nullptr);
    for (int index = handler.count() - 1; index >= 0; --index) {
        const Message &message = handler.at(index);
        if (!text.empty()) text += '\n';
        text += severityName(message.severity());
        text += " [";
        text += numberText(message.number());
        text += "]: ";
        text += message.text().text();
        Tcl_ListObjAppendElement(nullptr, entries, errorStackEntry(message));
    }
    Tcl_Obj *code[2] = {Tcl_NewStringObj("ErrorStack", -1), entries};
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.data(), static_cast<int>(text.size())));
    Tcl_SetObjErrorCode(interp, Tcl_NewListObj(2, code));
}

int returnTclError()
{
    ExceptionHandler *handler = ExceptionHandler::current();
    // Must come before the clear, since it reads the messages out of the handler.
    messagesToTclResult(*handler);
    handler->clear();
    return TCL_ERROR;
}

void tclErrorToMessages()
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    if (!interp) return;
    // The return options hold the errorCode of the current error only: "NONE" unless the
    // failing code set one, so a stale global errorCode is never taken for this error.
    Tcl_Obj *options = Tcl_GetReturnOptions(interp, TCL_ERROR);
    // The dictionary arrives without a reference. The errorCode found in it is only borrowed, so
    // the dictionary is held until the end of the function.
    Tcl_IncrRefCount(options);
    Tcl_Obj *key = Tcl_NewStringObj("-errorcode", -1);
    Tcl_IncrRefCount(key);
    Tcl_Obj *errorCode = nullptr;
    Tcl_DictObjGet(nullptr, options, key, &errorCode);
    Tcl_DecrRefCount(key);
    // Compares ten characters, the length of "ErrorStack", because the entry list follows the word
    // in the same string.
    if (errorCode && std::strncmp(Tcl_GetString(errorCode), "ErrorStack", 10) == 0) {
        raiseErrorStack(errorCode);
    } else {
        raiseInterpreterFailure(TCL_ERROR);
        // Only after raising, because the failure text is taken from the result that this erases.
        Tcl_ResetResult(interp);
    }
    Tcl_DecrRefCount(options);
}

// Needs an interpreter; tclErrorToMessages returns before this call when there is none. The
// temporary string lives until the whole statement ends, so its c_str() is valid for the
// insertion.
void raiseInterpreterFailure(int code)
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    ExceptionHandler::current()->raise(ERROR, tclmessages::tclError) << failureText(interp, code).c_str();
}

void reportBackgroundError()
{
    Tcl_Interp *interp = ZlTclGlobs::interp;
    if (!interp) return;
    // Adding an empty text makes Tcl start errorInfo from the current result if nothing has been
    // recorded yet.
    Tcl_AddErrorInfo(interp, "");
    // The message and errorInfo are copied first, because evaluating zelkerror overwrites both.
    std::string message = Tcl_GetStringResult(interp);
    const char *info = Tcl_GetVar2(interp, "errorInfo", nullptr, TCL_GLOBAL_ONLY);
    std::string errorInfo = info ? info : message;

    // Built as a list, so that a message with spaces, brackets or dollar signs reaches zelkerror
    // as one word without substitution.
    Tcl_Obj *words[2] = {Tcl_NewStringObj("zelkerror", -1),
                         Tcl_NewStringObj(message.data(), static_cast<int>(message.size()))};
    Tcl_Obj *command = Tcl_NewListObj(2, words);
    Tcl_IncrRefCount(command);
    int code = Tcl_EvalObjEx(interp, command, TCL_EVAL_GLOBAL);
    Tcl_DecrRefCount(command);
    if (code == TCL_ERROR) {
        std::string failure = Tcl_GetStringResult(interp);
        // Tells a missing zelkerror, where the original error is displayed, from one that failed
        // itself, where both errors are displayed.
        if (failure == "invalid command name \"zelkerror\"") {
            BackgroundErrorDisplay::current()->show(errorInfo.c_str());
        } else {
            std::string text = "zelkerror failed to handle background error.\n    Original error: " + message +
                               "\n    Error in zelkerror: " + failure;
            BackgroundErrorDisplay::current()->show(text.c_str());
        }
    }
    Tcl_ResetResult(interp);
}

void setTclResult(const String &text)
{
    setTclResult(text.view());
}

void setTclResult(std::string_view text)
{
    // Tcl keeps its own copy, so one result text never outlives the next call.
    if (text.find('\0') != std::string_view::npos) {
        const std::string word = wordOfText(text);
        Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewStringObj(word.data(), static_cast<int>(word.size())));
        return;
    }
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewStringObj(text.data(), static_cast<int>(text.size())));
}

namespace {

// Standard UTF-8 has no byte C0, so this pair cannot be confused with part of another character.
constexpr std::string_view interpreterNul("\xC0\x80", 2);

}  // namespace

std::string wordOfText(std::string_view text)
{
    std::string word;
    // Only a starting size: each NUL adds one byte, so three bytes "a", NUL, "b" become four.
    word.reserve(text.size());
    for (char c : text) {
        if (c == '\0')
            word += interpreterNul;
        else
            word += c;
    }
    return word;
}

String textOfWord(const char *word)
{
    std::string_view rest(word ? word : "");
    if (rest.find(interpreterNul) == std::string_view::npos) return String(rest);
    std::string text;
    text.reserve(rest.size());
    // For the bytes a, C0, 80, b the pair is found at 1: "a" and a NUL are appended, three bytes
    // are removed, and the remaining "b" is added after the loop.
    for (std::size_t at; (at = rest.find(interpreterNul)) != std::string_view::npos; rest.remove_prefix(at + 2)) {
        text += rest.substr(0, at);
        text += '\0';
    }
    text += rest;
    return String(std::string_view(text));
}

// The text must not be null, as its length is measured up to the terminator.
void setTclResult(const char *text)
{
    setTclResult(std::string_view(text));
}

void setTclIntResult(int value)
{
    Tcl_SetObjResult(ZlTclGlobs::interp, Tcl_NewIntObj(value));
}

int wrongArgsError(const char *name, const char *member)
{
    ExceptionHandler::current()->raise(ERROR, tclmessages::wrongWordCount) << name << member;
    return TCL_ERROR;
}

int wrongClassError(const char *name, const char *className)
{
    ExceptionHandler::current()->raise(ERROR, tclmessages::wrongClass) << name << className;
    return TCL_ERROR;
}

int notOneCharError(const char *value)
{
    ExceptionHandler::current()->raise(ERROR, tclmessages::notOneCharacter) << value;
    return TCL_ERROR;
}

}  // namespace pim
