#include "orb/calls/packedobject.h"

#include "foundation/exceptionhandler.h"
#include "foundation/string.h"
#include "orb/orbmessages.h"

namespace pim {

// The same bytes as the name written as a String: its length, then its characters.
void PackedObject::beginSection(std::string_view className)
{
    if (!error() && encodes()) writeBytes(className.data(), static_cast<std::uint32_t>(className.size()));
}

void PackedObject::beginSection(const String &className)
{
    beginSection(className.view());
}

namespace {

void copyFailed(ORB_streamBase &stream)
{
    ExceptionHandler::current()->raise(ERROR, orbmessages::packedStateNotCopied);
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
