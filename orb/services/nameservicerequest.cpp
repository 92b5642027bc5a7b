/*
 * Asks an implementation's server for the text registered under a name. The constructor looks the
 * implementation up, and the later steps depend on whether it was found. resolveName() ties the
 * caller's values to arguments, which the request encodes when it is sent and decodes when the
 * reply comes.
 */
#include "orb/services/nameservicerequest.h"

#include "orb/calls/orb_arg.h"
#include "orb/calls/orb_args.h"
#include "orb/orbmessages.h"

namespace pim {

// Only a pointer to the arguments is kept, so they must outlive the request.
NameServiceRequest::NameServiceRequest(const String &implementationName, const String &name, ORB_Args &arguments)
    : AbstractRequest(nameService), implementationName_(implementationName), name_(name), arguments_(&arguments)
{
    found_ = ORB_core::instance()->implementationByName(implementationName, implementation_);
    if (found_) requestObject_ = OBID::generate("NameRequest", implementation_.id, 0);
}

ServerConnection *NameServiceRequest::locateConnection()
{
    // Without an implementation there is neither a host to connect to nor a generated request
    // object.
    if (!found_) return nullptr;
    return ORB_core::instance()->connectionFor(requestObject_, 0, implementation_.host);
}

void NameServiceRequest::writeRecordContent(MemRecStream &record)
{
    arguments_->encode(record, 1);
}

void NameServiceRequest::readResults(MemRecStream &record)
{
    arguments_->decode(record, 2);
}

bool NameServiceRequest::failedImplementation(int, ImplementationFacts &facts)
{
    // The facts are filled only when the lookup succeeded; the return value tells the caller
    // whether to use them.
    if (found_) facts = implementation_;
    return found_;
}

void NameServiceRequest::reportFailedCall()
{
    ExceptionHandler::current()->raise(ERROR, orbmessages::nameNotResolved) << name_ << implementationName_;
}

int resolveName(const String &implementationName, const String &name, String &result)
{
    // Each call has arguments of its own, so that a call made from a nested event loop while
    // this one waits decodes its reply into its own values.
    std::int32_t answer = -1;
    String askedName = name;
    // Emptied before the call, so a failure does not leave an old text with the caller.
    result = String();
    ORB_IntArg status(ORB_AbstractArgument::out);
    ORB_StringArg asked(ORB_AbstractArgument::in);
    ORB_StringArg text(ORB_AbstractArgument::out);
    status.setValue(&answer);
    asked.setValue(&askedName);
    text.setValue(&result);
    ORB_AbstractArgument *vector[] = {&status, &asked, &text, nullptr};
    ORB_Args arguments(vector, 0);
    NameServiceRequest request(implementationName, name, arguments);
    // The return value is not needed: a call that brings no reply leaves the answer at -1.
    request.invoke(0);
    return answer;
}

}  // namespace pim
