#pragma once

// How the file and directory operations report a failure: the system's own message for the
// failing call, then the operation's numbered message with the paths involved.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/message.h"

namespace pim::fileerrors {

// The system error, then `number` (severity ERROR) into which the caller inserts the paths.
inline Message &raiseAfterSystemError(int number)
{
    raiseSystemError();
    return raiseError(number);
}

}  // namespace pim::fileerrors
