#pragma once

namespace pim {

// Told that an object's region (where it lies and can be hit) may have changed: every change of
// its geometry ends with its invalidation (GrObject), shown or not, and each invalidation tells
// the watch. Whoever keeps an index of where objects lie installs one (GrObject::watchRegion)
// and asks the object again before the index next answers; a watch is never owned.
class GrRegionWatch {
public:
    virtual void regionChanged() = 0;

protected:
    ~GrRegionWatch() = default;
};

}  // namespace pim
