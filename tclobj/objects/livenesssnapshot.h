#pragma once

// Whether program objects seen live a while ago still are, without looking each one up: while no
// object has been deleted since, every one is. An ObjectWatch asks it of one object.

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

// Whether one object is still the object it was when watched: a script run meanwhile may have
// deleted it, and a new object may have taken its address since.
class ObjectWatch {
public:
    explicit ObjectWatch(TclObject *object);

    bool alive() const;

private:
    TclObject *object_;
    std::uint64_t serial_;
};

}  // namespace pim
