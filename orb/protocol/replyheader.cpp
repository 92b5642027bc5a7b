/*
 * Encodes, decodes and explains the fixed part of a reply. Both operators handle the request id
 * and kind first and then switch on the kind, so their field orders must stay identical. Decoding
 * fills a local header that replaces the caller's only on success. The last function turns a
 * header that did not succeed into one error for the current handler.
 */
#include "orb/protocol/replyheader.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/orbmessages.h"

namespace pim {

namespace {

bool knownRejectStatus(std::int32_t status)
{
    return status == 0 || status == 1;
}

// The refusal of each authentication detail, 1 to 5.
constexpr int refusalOfDetail[] = {orbmessages::badCredential, orbmessages::credentialExpired, orbmessages::badVerifier,
                                   orbmessages::verifierExpired, orbmessages::credentialTooWeak};

}  // namespace

ORB_ostream &operator<<(ORB_ostream &stream, const ReplyHeader &header)
{
    if (!stream.ok()) return stream;
    stream << header.requestId << header.kind;
    switch (header.kind) {
        case ReplyHeader::accepted:
            stream << header.status << header.verifier << header.flushCache << header.deltas;
            break;
        case ReplyHeader::rejected:
            // The id and kind are already in the stream when this check fails, so the error bit is
            // what marks the record as unusable.
            if (!knownRejectStatus(header.rejectStatus)) {
                stream.setError(ORB_streamBase::badData);
                break;
            }
            stream << header.rejectStatus;
            if (header.rejectStatus == 1) stream << header.rejectDetail;
            break;
        case ReplyHeader::info: stream << header.text; break;
        default: stream.setError(ORB_streamBase::badData);
    }
    return stream;
}

ORB_istream &operator>>(ORB_istream &stream, ReplyHeader &header)
{
    ReplyHeader read;
    stream >> read.requestId >> read.kind;
    if (stream.error()) return stream;
    switch (read.kind) {
        case ReplyHeader::accepted: stream >> read.status >> read.verifier >> read.flushCache >> read.deltas; break;
        case ReplyHeader::rejected:
            stream >> read.rejectStatus;
            // Status 1 is the only one followed by a detail; after status 0 the detail keeps its
            // default of 7.
            if (!stream.error() && !knownRejectStatus(read.rejectStatus))
                stream.setError(ORB_streamBase::badData);
            else if (read.rejectStatus == 1)
                stream >> read.rejectDetail;
            break;
        case ReplyHeader::info: stream >> read.text; break;
        default: stream.setError(ORB_streamBase::badData);
    }
    // The previous body is replaced as a whole, and only by a reply that was read whole.
    if (!stream.error()) header = std::move(read);
    return stream;
}

void reportRejectedReply(const ReplyHeader &header)
{
    // Stays in force for a kind other than accepted or rejected, such as info. A rejected header
    // with status 1 and detail 2 takes table entry 1, credentialExpired; detail 7 lies outside the
    // table and gives credentialRefused.
    int number = orbmessages::unknownReplyKind;
    if (header.kind == ReplyHeader::accepted)
        number = orbmessages::notCarriedOut;
    else if (header.kind == ReplyHeader::rejected && header.rejectStatus != 1)
        number = orbmessages::requestRejected;
    else if (header.kind == ReplyHeader::rejected)
        number = header.rejectDetail >= 1 && header.rejectDetail <= 5 ? refusalOfDetail[header.rejectDetail - 1]
                                                                      : orbmessages::credentialRefused;
    ExceptionHandler::current()->raise(ERROR, number);
}

}  // namespace pim
