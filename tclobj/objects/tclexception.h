#pragma once

// The error of a plain Tcl command procedure: raising it also writes the Tcl error, because no
// object dispatcher will do it for such a procedure.
//
//     return TclException(210065).raise();

#include "foundation/messages/message.h"
#include "foundation/text/string.h"

namespace pim {

class TclException : public Message {
public:
    explicit TclException(int number);
    explicit TclException(const String &text);

    Message *clone() const override;

    template <class T> TclException &operator<<(const T &argument)
    {
        Message::operator<<(argument);
        return *this;
    }

    // Raises a copy in the current handler and returns returnTclError().
    int raise();
};

}  // namespace pim
