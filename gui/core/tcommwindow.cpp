/*
 * Runs scripts sent by other processes of the same user and answers the synchronous ones. Tcl's
 * event loop calls listenerReady, which drains the waiting connections; each one is checked, read
 * as a single frame, decoded and evaluated before the next is taken. Because this happens inside
 * one Tcl event, a slow peer or a long script holds up the events behind it.
 */
#include "gui/core/tcommwindow.h"

#include "gui/core/sendfields.h"

#include <unistd.h>

#include <cstdio>

namespace pim {

namespace {

// A peer that opened a connection gets this long for each part of its request.
constexpr int requestWaitMs = 10000;

}  // namespace

bool TCommWindow::socketPath(unsigned long pid, std::string &path)
{
    std::string directory;
    if (!UserSocket::userDirectory(directory)) return false;
    char name[32];
    // Pid 4660 gives "/1234"; a 64-bit pid needs at most 16 digits, so the buffer cannot overflow.
    std::snprintf(name, sizeof name, "/%lx", pid);
    path = directory + name;
    return true;
}

std::unique_ptr<TCommWindow> TCommWindow::open(Tcl_Interp *interp)
{
    std::string path;
    if (!socketPath((unsigned long)getpid(), path)) return nullptr;
    UserSocket listener = UserSocket::listenAt(path);
    if (!listener.isValid()) return nullptr;
    return std::unique_ptr<TCommWindow>(new TCommWindow(interp, std::move(listener), path));
}

TCommWindow::TCommWindow(Tcl_Interp *interp, UserSocket listener, std::string path)
    : interp_(interp), listener_(std::move(listener)), path_(std::move(path))
{
    // The handler keeps a raw this, so the object must not move while it is registered.
    Tcl_CreateFileHandler(listener_.fd(), TCL_READABLE, listenerReady, this);
}

TCommWindow::~TCommWindow()
{
    // Removed before the members go, or the notifier could call back into a destroyed object.
    Tcl_DeleteFileHandler(listener_.fd());
    unlink(path_.c_str());
}

void TCommWindow::listenerReady(ClientData window, int)
{
    static_cast<TCommWindow *>(window)->receiveSendRequest();
}

void TCommWindow::receiveSendRequest()
{
    // The loop ends at the first invalid connection, so accept must return one when nobody is
    // waiting.
    for (UserSocket connection = listener_.accept(); connection.isValid(); connection = listener_.accept())
        serve(connection);
}

void TCommWindow::serve(const UserSocket &connection)
{
    if (!connection.peerIsOwnUser()) return;
    std::string bytes;
    SendRequest request;
    // A timeout, a partial frame or undecodable bytes end the connection without a reply, even for
    // a synchronous sender.
    if (connection.readFrame(bytes, UserSocket::maxFrameBytes, requestWaitMs) != UserSocket::FRAME ||
        !request.decode(bytes))
        return;
    SendReply reply;
    evaluate(interp_, request, reply);
    if (request.synchronous) connection.writeFrame(reply.encode());
}

void TCommWindow::evaluate(Tcl_Interp *interp, const SendRequest &request, SendReply &reply)
{
    // The script may delete the interpreter; this keeps its memory until the result is read and
    // the state restored.
    Tcl_Preserve(interp);
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    // A break or continue comes back as it is, not as an error of the outermost level.
    Tcl_AllowExceptions(interp);
    int code = Tcl_EvalEx(interp, request.script.c_str(), int(request.script.size()), TCL_EVAL_GLOBAL);
    reply.serial = request.serial;
    reply.result = Tcl_GetStringResult(interp);
    if (code == TCL_ERROR) {
        if (const char *info = Tcl_GetVar2(interp, "errorInfo", nullptr, TCL_GLOBAL_ONLY)) {
            reply.hasErrorInfo = true;
            reply.errorInfo = info;
        }
        if (const char *errorCode = Tcl_GetVar2(interp, "errorCode", nullptr, TCL_GLOBAL_ONLY)) {
            reply.hasErrorCode = true;
            reply.errorCode = errorCode;
        }
        reply.code = TCL_ERROR;
    }
    // Restoring discards the script's result and error state, so the reply has to be filled before
    // this.
    Tcl_RestoreInterpState(interp, saved);
    Tcl_Release(interp);
}

}  // namespace pim
