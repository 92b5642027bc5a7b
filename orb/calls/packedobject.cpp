#include "orb/calls/packedobject.h"

#include "foundation/exceptionhandler.h"
#include "foundation/string.h"

namespace pim {

void PackedObject::beginSection(const String &className)
{
    if (!error() && encodes()) *this << className;
}

namespace {

void copyFailed(ORB_streamBase &stream)
{
    ExceptionHandler::current()->raise(ERROR, 120025);
    stream.setError(ORB_streamBase::badData);
}

}  // namespace

// A stream that failed earlier has been reported already.
ORB_ostream &operator<<(ORB_ostream &stream, const PackedObject &state)
{
    if (!stream.error() && state.writeTo(stream) != 0) copyFailed(stream);
    return stream;
}

ORB_istream &operator>>(ORB_istream &stream, PackedObject &state)
{
    if (!stream.error() && state.readFrom(stream) != 0) copyFailed(stream);
    return stream;
}

}  // namespace pim
