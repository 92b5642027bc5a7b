#pragma once

// A developer's trap: raising a message that matches an entry aborts the process at once, so
// that a debugger or a core dump shows where it was raised. The entries come from the file
// named by Q5_debug_dumponfile (records "number" or "number | text").

#include "foundation/messages/message.h"
#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"

namespace pim {

class DumpOnException {
public:
    // An empty text matches every text of the number.
    DumpOnException(int number, const String &text);
    ~DumpOnException();
    DumpOnException(const DumpOnException &) = delete;
    DumpOnException &operator=(const DumpOnException &) = delete;

    int number() const { return number_; }
    const String &text() const { return text_; }

    // Aborts the process when the message matches an entry: the numbers are equal and the
    // entry's text is empty or equal to the message's text as it is now.
    static void check(const Message &message);

    // Makes an entry for every record of the dump-on file; the entries live until the process
    // ends. What reading raises stays in the current handler for the caller to drop.
    static void loadFile();

    static const VtList<DumpOnException> &entries();

private:
    int number_;
    String text_;
};

}  // namespace pim
