#pragma once

// One transmission of a request on one connection: its id, how far it got and how many
// re-sends with renewed credentials it has left. Made on the stack of the request queue.

#include <cstdint>

namespace pim {

class AbstractRequest;
class ServerConnection;

class PendingRequest {
public:
    enum Progress { made = 0, sending = 1, waiting = 2, handlingReply = 3, finished = 4 };

    // Takes the next id of the process-wide counter, which starts at 1.
    PendingRequest(AbstractRequest *request, ServerConnection *connection, int flags);

    // False once the re-sends are used up (four: at 3, 2, 1 and 0 left); otherwise the next
    // send renews the credential.
    bool retry();

    AbstractRequest *request() const { return request_; }
    ServerConnection *connection() const { return connection_; }
    std::uint32_t id() const { return id_; }
    int flags() const { return flags_; }
    void clearFlags(int flags) { flags_ &= ~flags; }
    int progress() const { return progress_; }
    void setProgress(int progress) { progress_ = progress; }
    bool oneWay() const;

private:
    int flags_;
    int progress_ = made;
    int retries_ = 3;
    std::uint32_t id_;
    AbstractRequest *request_;
    ServerConnection *connection_;
};

}  // namespace pim
