/*
 * Frames class sections by name, tracks the shared parts met in one state, and moves whole states
 * in and out of other streams. A copy that returns nonzero ends in copyFailed, which raises a
 * message and marks the outer stream, so that later operations there see the error.
 */
#include "orb/calls/packedobject.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/text/string.h"
#include "orb/orbmessages.h"

#include <algorithm>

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

// Four parts fit in the array, so a fifth distinct one goes to moreParts_; both are searched
// before anything is recorded.
bool PackedObject::firstVisit(const void *part)
{
    const auto inPlace = parts_.begin() + firstParts_;
    // Stops at firstParts_: the slots beyond it hold null and are not visits.
    if (std::find(parts_.begin(), inPlace, part) != inPlace) return false;
    if (std::find(moreParts_.begin(), moreParts_.end(), part) != moreParts_.end()) return false;
    if (firstParts_ < parts_.size())
        parts_[firstParts_++] = part;
    else
        moreParts_.push_back(part);
    return true;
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

MemRecStream &readInPlace(MemRecStream &stream, PackedObject &state)
{
    if (!stream.error() && state.readInPlace(stream) != 0) copyFailed(stream);
    return stream;
}

}  // namespace pim
