#pragma once

// The messages a server raised while it worked on a request, sent after the reply: an int
// count, then per message its severity, number and filled text.

namespace pim {

class ExceptionHandler;
class ORB_istream;
class ORB_ostream;

class ServerMessageList {
public:
    // The handler's messages in raising order.
    static void write(ORB_ostream &stream, const ExceptionHandler &handler);

    // Raises each received message, with the sent text as its template, in a fresh handler and
    // then appends them, shared, to `target` — only when the whole list was read. A severity
    // outside MESSAGE..FATAL raises ERROR 120036 and sets bit 2. 0, or -1 on a stream error.
    static int read(ORB_istream &stream, ExceptionHandler &target);
};

}  // namespace pim
