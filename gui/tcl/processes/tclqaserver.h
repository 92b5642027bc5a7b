#pragma once

// The Tcl class "QAServer": a hidden child process whose output arrives as "dataArrived"
// events and whose standard input is a writable channel ("chan"), closed when the child ends.

#include "gui/processes/msqaserver.h"
#include "tclobj/objects/tclobject.h"

#include <tcl.h>

namespace pim {

class TclQAServer : public MsQAServer, public TclObject {
public:
    TclQAServer(TclClass *cls, const char *name) : TclObject(cls, name) {}
    ~TclQAServer() override;

    void *castTo(const std::type_info &type) override;

    void started() override;
    void stopped() override;
    void finished() override;
    void dataArrived() override;
    String openChannel(int inputWriteEnd) override;
    void closeChannel(const String &channelName) override;

    static void registerQAServerClass();

private:
    static void channelClosed(ClientData clientData);

    Tcl_Channel channel_ = nullptr;  // null once it is closed, by us or by the script
};

}  // namespace pim
