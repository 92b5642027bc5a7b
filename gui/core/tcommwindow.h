#pragma once

// The receiving end of send: the process's listening socket in the user's private directory,
// served as a Tcl file event. Each connection carries one request; a connection from another
// user is closed unread, and a synchronous request gets its reply on the same connection.

#include "platform/usersocket.h"

#include <tcl.h>

#include <memory>
#include <string>

namespace pim {

struct SendReply;
struct SendRequest;

class TCommWindow {
public:
    // Listens at "<user directory>/<pid in hex>"; null when the directory or the socket cannot
    // be made.
    static std::unique_ptr<TCommWindow> open(Tcl_Interp *interp);
    ~TCommWindow();

    // The socket path of the process with that pid; false when the user has no directory.
    static bool socketPath(unsigned long pid, std::string &path);

    int fd() const { return listener_.fd(); }
    // Serves every connection that is waiting.
    void receiveSendRequest();
    // Evaluates the script at global level and fills the reply, leaving the interpreter's
    // result and error state as they were.
    static void evaluate(Tcl_Interp *interp, const SendRequest &request, SendReply &reply);

private:
    TCommWindow(Tcl_Interp *interp, UserSocket listener, std::string path);
    void serve(const UserSocket &connection);
    static void listenerReady(ClientData window, int mask);

    Tcl_Interp *interp_;
    UserSocket listener_;
    std::string path_;
};

}  // namespace pim
