#pragma once

namespace pim {

// Told by a line (GrZigZagLine::watchEndLevels) after the level (y) of its first or last point
// may have changed: whoever keeps the ends of many lines sorted by level learns which to take
// again without reading every line.
class GrEndLevelWatch {
public:
    virtual ~GrEndLevelWatch() = default;
    virtual void endLevelChanged(bool first) = 0;
};

}  // namespace pim
