#pragma once

// A method call on one object: the target, the interface and method row it names, and the
// caller's argument vector.

#include "orb/calls/abstractrequest.h"
#include "orb/calls/interfacedescriptor.h"
#include "orb/wire/obid.h"

namespace pim {

class ORB_Args;

class ORB_Request : public AbstractRequest {
public:
    // The method index sent is the one of the descriptor's row; the target and the arguments
    // belong to the caller and must outlive the request. No arguments: a null vector.
    ORB_Request(const OBID &target, const InterfaceDescriptor &descriptor, int row, ORB_Args *arguments);

    const OBID &target() const { return *target_; }
    const InterfaceDescriptor &descriptor() const { return *descriptor_; }
    const MethodRow &method() const { return method_; }

    ServerConnection *locateConnection() override;

protected:
    void writeRecordContent(MemRecStream &record) override;
    void writeAddressing(ORB_ostream &message) override;
    void readResults(MemRecStream &record) override;
    bool failedImplementation(int code, ImplementationFacts &facts) override;
    void reportFailedCall() override;

    ORB_Args *arguments() const { return arguments_; }

private:
    const OBID *target_;
    const InterfaceDescriptor *descriptor_;
    MethodRow method_;
    ORB_Args *arguments_;
};

// The serving side of a method call on an object of this process: decodes the in-arguments
// and makes sure the object's state is loaded. The object's OBID, or the nil OBID after
// ERROR 120015 (no proxy), ERROR 120018 (arguments that do not decode) or a load that failed;
// on failure argument values the vector owns are released.
OBID prepareLocalCall(const OBID &target, MemRecStream &arguments, ORB_Args &vector);

}  // namespace pim
