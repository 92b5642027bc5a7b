#pragma once

// send between processes of one user: the process registers its interpreter under a send name
// in the shared registry and gets the Tcl commands `send`, `interps` and `get_comm_name`.
// Deleting `send` (the application's end does) withdraws the name.

#include "foundation/text/string.h"

#include <tcl.h>

#include <string>

namespace pim {

class SendRegistration {
public:
    // Registers the interpreter under the name, or under "<name cut to 100 characters> #n" for
    // the first n from 2 to 99 that is free, and creates the commands. The registered name;
    // empty, with the error text as the interpreter's result, when none could be registered.
    static String registerCommName(Tcl_Interp *interp, const String &name);
    // Withdraws every registration of the process by deleting its `send` command.
    static void withdrawAll();

    const std::string &name() const { return name_; }

private:
    SendRegistration(Tcl_Interp *interp, std::string name) : interp_(interp), name_(std::move(name)) {}

    static void unregisterCommName(ClientData clientData);
    static int sendCommand(ClientData clientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);
    static int interpsCommand(ClientData clientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);
    static int getCommNameCommand(ClientData clientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]);

    static int sendLocal(Tcl_Interp *interp, SendRegistration *target, const std::string &script);
    static int sendRemote(Tcl_Interp *interp, const std::string &name, const std::string &script, bool async);

    Tcl_Interp *interp_;
    std::string name_;
    Tcl_Command sendToken_ = nullptr;
    Tcl_Command interpsToken_ = nullptr;
    Tcl_Command nameToken_ = nullptr;
};

}  // namespace pim
