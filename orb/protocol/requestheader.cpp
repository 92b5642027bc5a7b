/*
 * Encodes and decodes the fixed part of a request. The common fields end with the kind, which
 * decides the addressing fields that follow, so both operators must keep the same order and
 * branches. Decoding writes straight into the caller's header, which may be partly filled after an
 * error.
 */
#include "orb/protocol/requestheader.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/orbmessages.h"

namespace pim {

namespace {

bool knownKind(std::int32_t kind, ORB_streamBase &stream)
{
    if (kind >= 0 && kind <= RequestHeader::lastKind) return true;
    ExceptionHandler::current()->raise(ERROR, orbmessages::undecodable);
    stream.setError(ORB_streamBase::badData);
    return false;
}

}  // namespace

ORB_ostream &operator<<(ORB_ostream &stream, const RequestHeader &header)
{
    // The kind is checked before the first field, so an unknown one puts no bytes in the stream.
    if (!stream.ok() || !knownKind(header.kind, stream)) return stream;
    stream << header.version << header.requestId << header.credential << header.verifier << header.deltas
           << header.kind;
    if (header.kind == RequestHeader::methodCall)
        stream << header.target << header.methodIndex << header.interfaceClass;
    else if (header.kind == RequestHeader::fileTransfer)
        stream << header.target << static_cast<std::int32_t>(header.methodIndex);
    return stream;
}

ORB_istream &operator>>(ORB_istream &stream, RequestHeader &header)
{
    stream >> header.version;
    // Version 203 would be reported as 2 and 3, next to 1 and 1 for protocol 101.
    if (!stream.error() && header.version != RequestHeader::protocolVersion)
        ExceptionHandler::current()->raise(WARNING, orbmessages::otherProtocolVersion)
            << header.version / 100 << header.version % 100 << 1 << 1;
    stream >> header.requestId >> header.credential >> header.verifier >> header.deltas >> header.kind;
    if (stream.error() || !knownKind(header.kind, stream)) return stream;
    if (header.kind == RequestHeader::methodCall) {
        stream >> header.target >> header.methodIndex >> header.interfaceClass;
    } else if (header.kind == RequestHeader::fileTransfer) {
        // A file transfer carries its index as a signed integer, unlike a method call, so it is
        // read as one and converted.
        std::int32_t index = 0;
        stream >> header.target >> index;
        header.methodIndex = static_cast<std::uint32_t>(index);
    }
    return stream;
}

}  // namespace pim
