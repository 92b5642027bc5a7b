/*
 * Lets a script run in an interpreter of another process, or in another interpreter of the same
 * one. Registration opens the process's one socket if needed, claims a unique name and creates the
 * commands, which share a record. A send looks for its target among the local records first and
 * evaluates there directly; otherwise it finds the process in the registry, writes a request to
 * its socket and, unless asynchronous, waits for the reply. The record's life hangs on the `send`
 * command: deleting that command withdraws the name, and the last record to go closes the socket.
 */
#include "gui/core/sendregistration.h"

#include "gui/core/guitexts.h"
#include "gui/core/interpregistry.h"
#include "gui/core/sendfields.h"
#include "gui/core/tcommwindow.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <list>
#include <memory>
#include <vector>

namespace pim {

namespace {

// The process's registrations, newest first, and the socket that serves them.
std::list<SendRegistration *> registrations;
std::unique_ptr<TCommWindow> commWindow;
unsigned long sendSerial = 0;

// A reply may be long; the peer gets this long for each part of it once it began.
constexpr int replyWaitMs = 10000;

unsigned long ownPid()
{
    return (unsigned long)getpid();
}

int textError(Tcl_Interp *interp, const String &text)
{
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.text(), -1));
    return TCL_ERROR;
}

int noApplication(Tcl_Interp *interp, const std::string &name)
{
    return textError(interp, GuiTexts::text(GuiTexts::SEND_NO_APPLICATION, {String(name)}));
}

int sendFailed(Tcl_Interp *interp, const std::string &name, int error)
{
    return textError(interp, GuiTexts::text(GuiTexts::SEND_FAILED, {String(name), std::strerror(error)}));
}

// A prefix of "-async" from "-a" on.
bool isAsyncOption(const char *word)
{
    std::size_t length = std::strlen(word);
    return length >= 2 && length <= 6 && std::strncmp(word, "-async", length) == 0;
}

// Waits for the reply while serving requests to this process, so that a peer that sends back
// while it works on this request is answered.
bool waitForReply(const UserSocket &connection)
{
    for (;;) {
        // Built anew for each round, since a served request may remove the last registration and
        // with it the socket; poll() skips the entry whose descriptor is then -1.
        pollfd wanted[2] = {{connection.fd(), POLLIN, 0}, {commWindow ? commWindow->fd() : -1, POLLIN, 0}};
        // No time limit: the remote script may run as long as it needs before the reply begins.
        int ready = poll(wanted, 2, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return false;
        if (wanted[0].revents) return true;
        if (wanted[1].revents) commWindow->receiveSendRequest();
    }
}

int applyReply(Tcl_Interp *interp, const SendReply &reply)
{
    // The order matters: with an empty result Tcl_AddErrorInfo starts errorInfo from the remote
    // trace alone, whereas a result already set would be put in front of it. So the result comes
    // last.
    if (reply.hasErrorInfo) {
        Tcl_ResetResult(interp);
        Tcl_AddErrorInfo(interp, reply.errorInfo.c_str());
    }
    if (reply.hasErrorCode) Tcl_SetObjErrorCode(interp, Tcl_NewStringObj(reply.errorCode.c_str(), -1));
    Tcl_SetObjResult(interp, Tcl_NewStringObj(reply.result.c_str(), int(reply.result.size())));
    return reply.code;
}

}  // namespace

String SendRegistration::registerCommName(Tcl_Interp *interp, const String &name)
{
    if (!commWindow) commWindow = TCommWindow::open(interp);
    if (!commWindow) {
        sendFailed(interp, name.text(), errno);
        return String();
    }
    std::string registered = name.text();
    InterpRegistry::AddResult added = InterpRegistry::instance().add(ownPid(), registered);
    // With "mail" taken, "mail #2" is tried, then "mail #3"; a result other than NAME_TAKEN ends
    // the search at once. Cutting the name to 100 bytes keeps the numbered one within the buffer.
    for (int number = 2; added == InterpRegistry::NAME_TAKEN && number <= 99; ++number) {
        char numbered[160];
        std::snprintf(numbered, sizeof numbered, "%.100s #%d", name.text(), number);
        registered = numbered;
        added = InterpRegistry::instance().add(ownPid(), registered);
    }
    if (added != InterpRegistry::ADDED) {
        if (registrations.empty()) commWindow.reset();
        textError(interp, GuiTexts::text(GuiTexts::SEND_NO_UNIQUE_NAME));
        return String();
    }
    auto *record = new SendRegistration(interp, registered);
    // Listed before `send` is created: if the interpreter already has a `send` of an earlier
    // registration, creating the new one deletes the old one's record, and an empty list at that
    // moment would close the socket.
    registrations.push_front(record);
    record->sendToken_ = Tcl_CreateObjCommand(interp, "send", sendCommand, record, unregisterCommName);
    record->interpsToken_ = Tcl_CreateObjCommand(interp, "interps", interpsCommand, record, nullptr);
    record->nameToken_ = Tcl_CreateObjCommand(interp, "get_comm_name", getCommNameCommand, record, nullptr);
    return String(registered);
}

void SendRegistration::withdrawAll()
{
    while (!registrations.empty()) {
        // Deleting the command runs unregisterCommName, which takes the record off the list and
        // frees it; this is what ends the loop.
        SendRegistration *record = registrations.front();
        Tcl_DeleteCommandFromToken(record->interp_, record->sendToken_);
    }
}

// The two other commands go with `send`: they hold the same record.
void SendRegistration::unregisterCommName(ClientData clientData)
{
    auto *record = static_cast<SendRegistration *>(clientData);
    registrations.remove(record);
    InterpRegistry::instance().remove(record->name_, ownPid());
    if (!Tcl_InterpDeleted(record->interp_)) {
        Tcl_DeleteCommandFromToken(record->interp_, record->interpsToken_);
        Tcl_DeleteCommandFromToken(record->interp_, record->nameToken_);
    }
    if (registrations.empty()) commWindow.reset();
    delete record;
}

int SendRegistration::sendCommand(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    bool async = false;
    int index = 1;
    // The last word is never taken as an option, so `send -async` ends in the usage error.
    for (; index < objc - 1; ++index) {
        const char *word = Tcl_GetString(objv[index]);
        if (word[0] != '-') break;
        if (std::strcmp(word, "--") == 0) {
            ++index;
            break;
        }
        if (!isAsyncOption(word)) return textError(interp, GuiTexts::text(GuiTexts::SEND_BAD_OPTION, {word}));
        async = true;
    }
    if (objc - index < 2) return textError(interp, GuiTexts::text(GuiTexts::SEND_USAGE, {Tcl_GetString(objv[0])}));
    std::string name = Tcl_GetString(objv[index]);
    std::string script;
    // `send app set x 1` yields the script "set x 1"; words are joined with single blanks, without
    // list quoting, and the target parses them anew.
    for (int word = index + 1; word < objc; ++word) {
        if (word > index + 1) script += ' ';
        int length = 0;
        const char *text = Tcl_GetStringFromObj(objv[word], &length);
        script.append(text, std::size_t(length));
    }
    // A target in this process is evaluated directly, and then -async has no effect: the caller
    // gets the result.
    for (SendRegistration *record : registrations)
        if (record->name_ == name) return sendLocal(interp, record, script);
    return sendRemote(interp, name, script, async);
}

int SendRegistration::sendLocal(Tcl_Interp *interp, SendRegistration *target, const std::string &script)
{
    // Lets codes such as TCL_BREAK come back as they are instead of being turned into errors at
    // the top level.
    Tcl_AllowExceptions(target->interp_);
    int code = Tcl_EvalEx(target->interp_, script.c_str(), int(script.size()), TCL_EVAL_GLOBAL);
    // The result is already in place, and the reset at the end would wipe it.
    if (target->interp_ == interp) return code;
    if (code == TCL_ERROR) {
        Tcl_ResetResult(interp);
        if (const char *info = Tcl_GetVar2(target->interp_, "errorInfo", nullptr, TCL_GLOBAL_ONLY))
            Tcl_AddErrorInfo(interp, info);
        if (Tcl_Obj *errorCode = Tcl_GetVar2Ex(target->interp_, "errorCode", nullptr, TCL_GLOBAL_ONLY))
            Tcl_SetObjErrorCode(interp, errorCode);
    }
    Tcl_SetObjResult(interp, Tcl_GetObjResult(target->interp_));
    Tcl_ResetResult(target->interp_);
    return code;
}

int SendRegistration::sendRemote(Tcl_Interp *interp, const std::string &name, const std::string &script, bool async)
{
    InterpRegistry &registry = InterpRegistry::instance();
    InterpRegistry::Entry target;
    std::string path;
    if (!registry.find(name, target) || !TCommWindow::socketPath(target.pid, path)) return noApplication(interp, name);
    UserSocket connection = UserSocket::connectTo(path);
    if (!connection.isValid()) {
        int error = errno;
        // ENOENT means no socket file and ECONNREFUSED a file nobody listens on; other errors do
        // not prove the process gone, so the registry stays as it is.
        if (error != ENOENT && error != ECONNREFUSED) return sendFailed(interp, name, error);
        // The process is gone: its element goes too, and the socket file it left.
        registry.remove(name, target.pid);
        if (error == ECONNREFUSED) unlink(path.c_str());
        return noApplication(interp, name);
    }
    // Checked before the request is written, so that a process of another user does not get to see
    // the script.
    if (!connection.peerIsOwnUser()) return sendFailed(interp, name, EPERM);
    SendRequest request;
    request.name = name;
    request.script = script;
    request.synchronous = !async;
    request.serial = std::to_string(sendSerial++);
    if (!connection.writeFrame(request.encode(target.pid))) return sendFailed(interp, name, errno);
    if (async) {
        Tcl_ResetResult(interp);
        return TCL_OK;
    }
    std::string bytes;
    SendReply reply;
    if (!waitForReply(connection) ||
        connection.readFrame(bytes, UserSocket::maxFrameBytes, replyWaitMs) != UserSocket::FRAME ||
        !reply.decode(bytes))
        return textError(interp, GuiTexts::text(GuiTexts::SEND_NO_REPLY, {String(name)}));
    return applyReply(interp, reply);
}

int SendRegistration::interpsCommand(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[])
{
    std::vector<InterpRegistry::Entry> entries;
    InterpRegistry::ListResult listed = InterpRegistry::instance().list(entries);
    if (listed == InterpRegistry::NO_REGISTRY) return textError(interp, GuiTexts::text(GuiTexts::SEND_NO_REGISTRY));
    if (listed == InterpRegistry::UNREADABLE)
        return textError(interp, GuiTexts::text(GuiTexts::SEND_UNREADABLE_REGISTRY));
    Tcl_Obj *names = Tcl_NewListObj(0, nullptr);
    for (const InterpRegistry::Entry &entry : entries)
        Tcl_ListObjAppendElement(nullptr, names, Tcl_NewStringObj(entry.name.c_str(), -1));
    Tcl_SetObjResult(interp, names);
    return TCL_OK;
}

// The client data is the record made together with the command, so the name is the registered one,
// with its number if it got one.
int SendRegistration::getCommNameCommand(ClientData clientData, Tcl_Interp *interp, int objc, Tcl_Obj *const[])
{
    if (objc != 1) return textError(interp, GuiTexts::text(GuiTexts::SEND_NAME_USAGE));
    auto *record = static_cast<SendRegistration *>(clientData);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(record->name_.c_str(), -1));
    return TCL_OK;
}

}  // namespace pim
