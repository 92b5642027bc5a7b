#pragma once

// The name service of an implementation: asks the implementation's server for the object
// registered under a name.

#include "orb/calls/abstractrequest.h"
#include "orb/calls/orb_core.h"
#include "orb/wire/obid.h"

namespace pim {

class ORB_Args;

class NameServiceRequest : public AbstractRequest {
public:
    // The implementation is looked up by name at once; without one the request locates no
    // connection and writes and reads nothing.
    NameServiceRequest(const String &implementationName, const String &name, ORB_Args &arguments);

    bool implementationFound() const { return found_; }
    const OBID &requestId() const { return requestObject_; }

    ServerConnection *locateConnection() override;

protected:
    bool hasBody() const override { return found_; }
    void writeRecordContent(MemRecStream &record) override;
    void readResults(MemRecStream &record) override;
    bool failedImplementation(int code, ImplementationFacts &facts) override;
    void reportFailedCall() override;

private:
    String implementationName_;
    String name_;
    ORB_Args *arguments_;
    bool found_ = false;
    ImplementationFacts implementation_;
    // Of class "NameRequest", generated for the implementation.
    OBID requestObject_;
};

// The object text registered under the name at the implementation's server; the result is
// the server's int (-1 when the call failed) and `result` is empty unless a text came back.
int resolveName(const String &implementationName, const String &name, String &result);

}  // namespace pim
