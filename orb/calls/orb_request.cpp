/*
 * Turns a method call into request and reply records on the calling side, and prepares such a call
 * on the serving side. The overrides fill in the steps that AbstractRequest leaves open:
 * addressing, arguments out, results in, failure message. prepareLocalCall reads with pass 1 what
 * writeRecordContent wrote with pass 1; results are read with pass 2.
 */
#include "orb/calls/orb_request.h"

#include "orb/calls/orb_args.h"
#include "orb/calls/orb_core.h"
#include "orb/calls/orb_proxy.h"
#include "orb/orbmessages.h"
#include "orb/wire/memrecstream.h"
#include "orb/wire/obid.h"

namespace pim {

namespace {

// A row the descriptor lacks still names the call in messages; only row 0 has a fixed meaning.
MethodRow rowOf(const InterfaceDescriptor &descriptor, int row)
{
    if (row >= 0 && row < descriptor.rowCount) return descriptor.rows[row];
    return MethodRow{row == 0 ? packObjectSignature : "?", row, 0};
}

}  // namespace

// The descriptor is kept by address like the target, so it must outlive the request too; the row
// is copied, so one made up by rowOf works as well.
ORB_Request::ORB_Request(const OBID &target, const InterfaceDescriptor &descriptor, int row, ORB_Args *arguments)
    : AbstractRequest(methodCall), target_(&target), descriptor_(&descriptor), method_(rowOf(descriptor, row)),
      arguments_(arguments)
{}

ServerConnection *ORB_Request::locateConnection()
{
    return ORB_core::instance()->connectionFor(*target_, method_.index, failureHost());
}

void ORB_Request::writeRecordContent(MemRecStream &record)
{
    if (arguments_) arguments_->encode(record, 1);
}

void ORB_Request::writeAddressing(ORB_ostream &message)
{
    // The order is part of the wire format: object, method index, class name.
    message << *target_ << static_cast<std::uint32_t>(method_.index) << String(descriptor_->className);
}

void ORB_Request::readResults(MemRecStream &record)
{
    if (arguments_) arguments_->decode(record, 2);
}

bool ORB_Request::failedImplementation(int code, ImplementationFacts &facts)
{
    return targetImplementation(code, *target_, facts);
}

void ORB_Request::reportFailedCall()
{
    ExceptionHandler::current()->raise(ERROR, orbmessages::callFailed) << descriptor_->displayName << method_.signature;
}

OBID prepareLocalCall(const OBID &target, MemRecStream &arguments, ORB_Args &vector)
{
    ORB_proxy *proxy = cachedProxy(target);
    if (!proxy) {
        ExceptionHandler::current()->raise(ERROR, orbmessages::noSuchObject) << target.asString();
        vector.releaseValues();
        return OBID::nil;
    }
    vector.decode(arguments, 1);
    if (arguments.error()) {
        ExceptionHandler::current()->raise(ERROR, orbmessages::argumentsUndecodable);
        vector.releaseValues();
        return OBID::nil;
    }
    // Refreshed first, since the stored state decides whether a load is needed; it is read again
    // afterwards because the load may have failed.
    proxy->refreshState();
    if (proxy->storedState() != ORB_proxy::loaded) proxy->ensureLoaded();
    if (proxy->storedState() == ORB_proxy::loaded) return proxy->id();
    vector.releaseValues();
    return OBID::nil;
}

}  // namespace pim
