/*
 * Lets scripts run a child process and talk to it: output is announced by the dataArrived event,
 * and input goes through a Tcl channel wrapped around the write end of the child's input. The
 * script and this object can each close that channel, so channel_ is kept in step by a close
 * handler that clears it. openChannel installs the handler; closeChannel and the destructor remove
 * it while the channel is still open.
 */
#include "gui/tcl/processes/tclqaserver.h"

#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/guibinding.h"
#include "gui/tcl/kernel/namelesscreator.h"

#include <cstdint>

namespace pim {

namespace {

const char *modeNames[] = {"LINE", "BLOCK"};
// The 2 is the length of modeNames; a new mode needs both changed.
const EnumWords modeWords = {modeNames, 2};

const char *supers[] = {"Object", nullptr};
const TclMethodEntry members[] = {
    {"data", member<MsQAServer, &MsQAServer::data, ValueResult>},
    {"busy", member<MsQAServer, &MsQAServer::isRunning, ValueResult>},
    {"commandPid", member<MsQAServer, &MsQAServer::processId, ValueResult>},
    {"command", attributeMember<MsQAServer, &MsQAServer::commandLine, &MsQAServer::setCommandLine>},
    {"exitStatus", member<MsQAServer, &MsQAServer::exitStatus, ValueResult>},
    {"chan", member<MsQAServer, &MsQAServer::channelName, ValueResult>},
    {"mode",
     attributeMember<MsQAServer, &MsQAServer::mode, &MsQAServer::setMode, EnumWord<modeWords>, EnumResult<modeWords>>},
    {"execute", member<MsQAServer, &MsQAServer::execute, ValueResult>},
    {nullptr, nullptr},
};
const char *events[] = {"dataArrived", "started", "finished", "stopped", nullptr};

}  // namespace

TclQAServer::~TclQAServer()
{
    // The script keeps a channel it did not close; it only stops telling this object.
    if (channel_) Tcl_DeleteCloseHandler(channel_, channelClosed, this);
    callDestructor();
}

void *TclQAServer::castTo(const std::type_info &type)
{
    return bindingCast<MsQAServer>(this, type);
}

void TclQAServer::started()
{
    fireGuiEvent(this, "started");
}

void TclQAServer::stopped()
{
    fireGuiEvent(this, "stopped");
}

void TclQAServer::finished()
{
    fireGuiEvent(this, "finished");
}

void TclQAServer::dataArrived()
{
    fireGuiEvent(this, "dataArrived");
}

String TclQAServer::openChannel(int inputWriteEnd)
{
    channel_ = Tcl_MakeFileChannel(reinterpret_cast<ClientData>(std::intptr_t(inputWriteEnd)), TCL_WRITABLE);
    Tcl_SetChannelOption(interp, channel_, "-translation", "auto");
    // Line buffering flushes at each newline, so a line reaches the child without an explicit
    // flush.
    Tcl_SetChannelOption(interp, channel_, "-buffering", "line");
    Tcl_SetChannelOption(interp, channel_, "-eofchar", "\x1a {}");
    // Registration gives the interpreter its reference, without which the script could not use the
    // channel by name.
    Tcl_RegisterChannel(interp, channel_);
    Tcl_CreateCloseHandler(channel_, channelClosed, this);
    return String(Tcl_GetChannelName(channel_));
}

// By the channel's own handle rather than its name: a name the script freed may already
// belong to another channel.
void TclQAServer::closeChannel(const String &)
{
    Tcl_Channel channel = channel_;
    if (!channel) return;
    // Removed first, because unregistering can drop the last reference and close the channel,
    // which would call channelClosed in the middle of this.
    Tcl_DeleteCloseHandler(channel, channelClosed, this);
    channel_ = nullptr;
    Tcl_UnregisterChannel(interp, channel);
}

void TclQAServer::channelClosed(ClientData clientData)
{
    // With null here, closeChannel returns at once and the destructor leaves the closed channel
    // alone.
    static_cast<TclQAServer *>(clientData)->channel_ = nullptr;
}

void TclQAServer::registerQAServerClass()
{
    registerGuiClass({"QAServer", namelessCreator<TclQAServer>, supers, members, events, nullptr});
}

}  // namespace pim
