#pragma once

// An implementation whose objects are served by other processes: it chooses, makes, keeps and
// forgets the connections to their servers, by its sharing policy. While it is pinned its TCP
// connections do not probe their servers, so the server is not switched under its user.

#include "orb/admin/implementation.h"

namespace pim {

class ORB_proxy;
class ServerConnection;

class RemoteImp : public Implementation {
public:
    // The descriptor's fields, overridden by the configuration variables qualified by the
    // implementation's name ("Q5_protocol", "Q5_imphost" unless the host is fixed, and the
    // parameters).
    explicit RemoteImp(const ImpDescriptor &descriptor);

    String host() const override { return fields_.host; }
    // A fixed host refuses a change: WARNING 120077 and -1.
    int setHost(const String &host) override;
    String protocol() const override { return fields_.protocol; }
    int setProtocol(const String &protocol) override;
    RemoteImp *remote() override { return this; }
    void *local() override { return nullptr; }

    virtual void attachProxy(ORB_proxy *proxy) = 0;
    // Called by the destructor of every connection of the implementation.
    virtual void connectionClosed(ServerConnection *connection) = 0;
    // The connection that serves the method of the target, found or made; null when there is
    // none. An empty host stands for the default one.
    virtual ServerConnection *connectionFor(const OBID &target, int method, const String &host) = 0;
    // A new connection to the server of the target on the host (the implementation's when
    // empty), over the implementation's protocol; null after the raised messages.
    virtual ServerConnection *makeConnection(const OBID &target, int method, const String &host);

    void pin() { ++pins_; }
    void unpin() { --pins_; }
    bool pinned() const { return pins_ != 0; }

private:
    // A changed host or protocol is saved; WARNING 10100 when the configuration refuses it.
    void saveSetting(const char *variable, const String &value);

    int pins_ = 0;
};

}  // namespace pim
