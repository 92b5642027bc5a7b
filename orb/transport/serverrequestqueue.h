#pragma once

// The request queue that talks to servers: it finds a request's connection, lets the
// connection check its server (switching to another one when the server asks), sends the
// request and waits for the reply. A request whose connection was lost goes out again on a
// new connection, up to three connections in all.

#include "orb/transport/requestqueue.h"

namespace pim {

class ServerRequestQueue : public RequestQueue {
public:
    int send(AbstractRequest *request, int flags) override;
};

}  // namespace pim
