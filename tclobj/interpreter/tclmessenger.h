#pragma once

// The messenger of the Tcl layer: a message meant for the user goes to the script procedure
// zelkmessage, zelkwarning, zelkerror or zelkfatal when the script defined it, else to the
// standard streams as usual.

#include "foundation/messages/messenger.h"
#include "tclobj/objects/zltclglobs.h"

namespace pim {

class TclMessenger : public Messenger, public ZlTclGlobs {
public:
    void putMessage(const Message &message) override;
    void putWarning(const Message &message) override;
    void putError(const Message &message) override;
    void putFatal(const Message &message) override;

private:
    // Whether the procedure existed and was called.
    bool callProcedure(const char *procedure, const Message &message);
};

}  // namespace pim
