#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/geometry/fpoint.h"

#include <span>

namespace pim {

// Lists points a shape holds by value, for callers and devices that take a VtList: each point
// once, then the first again (the same object) when the outline is closed. The points must not
// move while the view is in use, so they live in a std::array or a vector that never grows.
inline void viewPoints(VtList<FPoint> &view, std::span<FPoint> points, bool closed)
{
    view.clear();
    for (FPoint &point : points) view.append(&point);
    if (closed && !points.empty()) view.append(&points.front());
}

}  // namespace pim
