/*
 * Takes a request from sending to reply or failure report, leaving the kind-specific parts to
 * virtual hooks. invoke hands the request to the queue; operator<< writes the kind and then the
 * body, and operator>> passes a healthy reply to readReplyBody. Both body methods use record_ as a
 * temporary that is gone again when they return. On success invoke merges the messages held in
 * handler_ into the current handler; on any other code reportFailure turns the code into messages
 * instead.
 */
#include "orb/calls/abstractrequest.h"

#include "orb/calls/orb_core.h"
#include "orb/orbmessages.h"
#include "orb/transport/requestqueue.h"
#include "orb/wire/memrecstream.h"

namespace pim {

namespace {

const char *const unknownName = "<unknown>";

}  // namespace

AbstractRequest::AbstractRequest(int kind) : kind_(kind) {}

AbstractRequest::~AbstractRequest() = default;

int AbstractRequest::prepare()
{
    return 0;
}

ServerConnection *AbstractRequest::locateConnection()
{
    return nullptr;
}

void AbstractRequest::writeBody(ORB_ostream &message)
{
    if (!message.ok() || !hasBody()) return;
    // A fresh record: the arguments of a request carry no packed states.
    record_ = std::make_unique<MemRecStream>(ORB_streamBase::encode);
    // The arguments are encoded into the separate record before the addressing is written, so a
    // bad argument leaves neither addressing nor a partial record in the message.
    writeRecordContent(*record_);
    record_->endRecord();
    if (record_->error()) {
        ExceptionHandler::current()->raise(ERROR, orbmessages::argumentsUndecodable);
        message.setError(ORB_streamBase::badData);
    } else {
        writeAddressing(message);
        record_->writeTo(message);
    }
    record_.reset();
}

void AbstractRequest::readReplyBody(ORB_istream &message)
{
    if (!message.ok() || !hasBody()) return;
    record_ = std::make_unique<MemRecStream>(ORB_streamBase::decode);
    // Objects named in the results arrive with their packed states.
    record_->setPackedStates(true);
    if (record_->readFrom(message) == 0) record_->skipRecord();
    readResults(*record_);
    if (record_->error()) {
        ExceptionHandler::current()->raise(ERROR, orbmessages::argumentsUndecodable);
        // The error is copied to the message because the record, with its own error state, is
        // discarded below.
        message.setError(ORB_streamBase::badData);
    }
    record_.reset();
}

void AbstractRequest::reportFailure(int code)
{
    ImplementationFacts facts;
    const bool known = failedImplementation(code, facts);
    // The facts are passed on only if the hook filled them; otherwise null makes the report fall
    // back to placeholders.
    reportRequestFailure(code, known ? &facts : nullptr, failureHost());
    if (code == RequestQueue::noConnection || code == RequestQueue::notSent) reportFailedCall();
}

int AbstractRequest::invoke(int flags)
{
    RequestQueue *queue = ORB_core::instance()->requestQueue();
    // Without a queue the request fails as noConnection, so it takes the same reporting path as a
    // failed send.
    const int code = queue ? queue->send(this, flags) : RequestQueue::noConnection;
    if (code == RequestQueue::done) {
        mergeMessages();
        return 0;
    }
    reportFailure(code);
    return -1;
}

bool AbstractRequest::targetImplementation(int code, const OBID &target, ImplementationFacts &facts)
{
    // The code is tested first, so code 0 skips the lookup; its message names no implementation
    // anyway.
    return code != 0 && ORB_core::instance()->implementationOf(target, facts);
}

int AbstractRequest::invokeDeferred(int flags)
{
    return RequestQueue::sendDeferred(this, flags);
}

int AbstractRequest::collectReply()
{
    return RequestQueue::collectDeferred(this);
}

void AbstractRequest::mergeMessages()
{
    if (handler_.count() == 0) return;
    ExceptionHandler::current()->append(handler_.messages());
    handler_.clear();
}

ExceptionHandler *AbstractRequest::installHandler()
{
    // The returned handler must be current again before mergeMessages runs, or the private
    // messages would be appended to their own handler and then cleared.
    return ExceptionHandler::setCurrent(&handler_);
}

ORB_ostream &operator<<(ORB_ostream &message, AbstractRequest &request)
{
    message << static_cast<std::int32_t>(request.kind());
    request.writeBody(message);
    return message;
}

ORB_istream &operator>>(ORB_istream &message, AbstractRequest &request)
{
    if (message.ok()) request.readReplyBody(message);
    return message;
}

void reportRequestFailure(int code, const ImplementationFacts *implementation, const String &host)
{
    const String name = implementation ? implementation->name : String(unknownName);
    // An empty host counts as not given: with host "" and an implementation host "a", the message
    // names "a".
    const String where = !host.isEmpty()                                     ? host
                         : implementation && !implementation->host.isEmpty() ? implementation->host
                                                                             : String(unknownName);
    ExceptionHandler *handler = ExceptionHandler::current();
    switch (code) {
        case RequestQueue::noConnection: handler->raise(ERROR, orbmessages::noConnection); break;
        case RequestQueue::notSent: handler->raise(ERROR, orbmessages::notSent) << name << where; break;
        case RequestQueue::noReply: handler->raise(ERROR, orbmessages::noReply) << name << where; break;
        case RequestQueue::timedOut:
            // The insertion order fills the message: name, host, then the time-out, which is 60000
            // when no implementation is known.
            handler->raise(ERROR, orbmessages::replyTimedOut)
                << name << where << (implementation ? implementation->timeoutMilliseconds : 60000L);
            break;
        case RequestQueue::connectionLost: handler->raise(ERROR, orbmessages::connectionLost) << name << where; break;
        default: break;
    }
}

}  // namespace pim
