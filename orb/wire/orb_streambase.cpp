/*
 * Keeps the stream's set of objects whose packed state has been written, so that needsState asks
 * for each state once until the set is cleared.
 */
#include "orb/wire/orb_streambase.h"

#include <limits>

namespace pim {

ORB_streamBase::ORB_streamBase(XDR *handle) : handle_(handle) {}

ORB_streamBase::~ORB_streamBase() = default;

std::uint32_t ORB_streamBase::bytesLeft() const
{
    return std::numeric_limits<std::uint32_t>::max();
}

void ORB_streamBase::setPackedStates(bool clear)
{
    packedStates_ = true;
    // Without `clear` the set survives, and objects written earlier are still skipped.
    if (clear && written_) written_->clear();
}

bool ORB_streamBase::needsState(const OBID &id) const
{
    return packedStates_ && !(written_ && written_->contains(id));
}

void ORB_streamBase::markWritten(const OBID &id)
{
    if (!written_) written_ = std::make_unique<ValueSet<OBID>>(OBID::hashOf, 2);
    written_->insert(id);
}

}  // namespace pim
