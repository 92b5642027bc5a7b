#pragma once

// Whether program objects seen live a while ago still are, without looking each one up: while no
// object has been deleted since, every one is.

#include <cstdint>

namespace pim {

class TclObject;

// How many program objects have been deleted so far in the process.
std::uint64_t objectDeletionCount();

class LivenessSnapshot {
public:
    LivenessSnapshot() : deletions_(objectDeletionCount()) {}

    // For an object that was live at some time after the snapshot was taken.
    bool isLive(TclObject *object) const;

private:
    std::uint64_t deletions_;
};

}  // namespace pim
