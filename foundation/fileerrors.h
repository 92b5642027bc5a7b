#pragma once

// How the file and directory operations report a failure: the system's own message for the
// failing call, then the operation's numbered message with the paths involved.

#include "foundation/exceptionhandler.h"
#include "foundation/message.h"

namespace pim::fileerrors {

inline Message &raiseSystemError()
{
    return ExceptionHandler::current()->raise(Message::systemError());
}

// The system error, then `number` (severity ERROR) into which the caller inserts the paths.
inline Message &raiseAfterSystemError(int number)
{
    raiseSystemError();
    return ExceptionHandler::current()->raise(ERROR, number);
}

inline Message &raise(int number)
{
    return ExceptionHandler::current()->raise(ERROR, number);
}

}  // namespace pim::fileerrors
