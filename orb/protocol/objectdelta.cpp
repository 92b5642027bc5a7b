/*
 * Encodes and decodes a change notice as object id then kind, checking the kind only on reading.
 */
#include "orb/protocol/objectdelta.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/orbmessages.h"
#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

namespace pim {

ORB_ostream &operator<<(ORB_ostream &stream, const ObjectDelta &delta)
{
    return stream << delta.object << delta.kind;
}

ORB_istream &operator>>(ORB_istream &stream, ObjectDelta &delta)
{
    // Decoding into a local leaves the caller's delta unchanged on failure.
    ObjectDelta read;
    stream >> read.object >> read.kind;
    if (stream.error()) return stream;
    // As unsigned, -1 becomes 4294967295, so this one test also refuses negative kinds; 1 and 2
    // pass.
    if (static_cast<std::uint32_t>(read.kind) >= ObjectDelta::firstUnknownKind) {
        ExceptionHandler::current()->raise(ERROR, orbmessages::undecodable);
        stream.setError(ORB_streamBase::badData);
        return stream;
    }
    delta = read;
    return stream;
}

}  // namespace pim
