#include "diagram/components/framework/hitregion.h"

#include "graphics/geometry/flinesegment.h"

#include <algorithm>
#include <cmath>

namespace pim {

namespace {

// More than FRectangle::contains admits beyond a box: twice the tolerance of the largest
// magnitude, never less than a unit.
float slackOf(const FRectangle &box)
{
    const float magnitude =
        std::max({1.0f, std::fabs(box.x()), std::fabs(box.y()), std::fabs(box.width), std::fabs(box.height),
                  std::fabs(box.x() + box.width), std::fabs(box.y() + box.height)});
    return 1.0f + 4 * geometryTolerance * magnitude;
}

bool finiteBox(const FRectangle &box)
{
    return std::isfinite(box.x()) && std::isfinite(box.y()) && std::isfinite(box.width) && std::isfinite(box.height);
}

// Far enough from the origin that a column or row index would no longer fit: such a piece is
// taken as lying everywhere.
constexpr float farthestCell = 1 << 30;

bool indexable(float coordinate, float size)
{
    return std::isfinite(coordinate) && std::fabs(coordinate / size) < farthestCell;
}

HitRegion::Cell cellOf(long column, long row)
{
    return (HitRegion::Cell(std::uint32_t(std::int32_t(column))) << 32) | std::uint32_t(std::int32_t(row));
}

long indexOf(float coordinate, float size)
{
    return long(std::floor(coordinate / size));
}

// The cells of the columns from `from` to `to` in the row, unless the list would pass the limit.
bool addRun(long row, float from, float to, float size, std::size_t limit, std::vector<HitRegion::Cell> &cells)
{
    const long first = indexOf(from, size), last = indexOf(to, size);
    if (cells.size() + std::size_t(last - first + 1) > limit) return false;
    for (long column = first; column <= last; ++column) cells.push_back(cellOf(column, row));
    return true;
}

}  // namespace

void HitRegion::add(const FRectangle &box)
{
    FRectangle grown = box;
    const float slack = slackOf(box);
    grown.inflate(slack, slack);
    boxes_.push_back(grown);
}

void HitRegion::addLine(const FPoint &from, const FPoint &to, float reach)
{
    stretches_.push_back({from, to, reach + slackOf(FRectangle(from, to))});
}

void HitRegion::clear()
{
    boxes_.clear();
    stretches_.clear();
}

bool HitRegion::holds(const FPoint &point) const
{
    for (const FRectangle &box : boxes_)
        if (box.contains(point)) return true;
    for (const Stretch &stretch : stretches_)
        if (FLineSegment(stretch.from, stretch.to).distance(point) <= stretch.reach) return true;
    return false;
}

HitRegion::Cell HitRegion::cellAt(const FPoint &point, float size)
{
    if (!indexable(point.x, size) || !indexable(point.y, size)) return cellOf(0, 0);
    return cellOf(indexOf(point.x, size), indexOf(point.y, size));
}

bool HitRegion::cellsMet(float size, std::size_t limit, std::vector<Cell> &cells) const
{
    cells.clear();
    for (const FRectangle &box : boxes_) {
        if (!finiteBox(box) || !indexable(box.x(), size) || !indexable(box.y(), size) ||
            !indexable(box.x() + box.width, size) || !indexable(box.y() + box.height, size))
            return false;
        for (long row = indexOf(box.y(), size); row <= indexOf(box.y() + box.height, size); ++row)
            if (!addRun(row, box.x(), box.x() + box.width, size, limit, cells)) return false;
    }
    // Row by row, the columns of the part of the stretch within the row's band grown by the
    // reach: a long slanting line meets the cells along it, not those of its whole box.
    for (const Stretch &stretch : stretches_) {
        const FRectangle box(stretch.from, stretch.to);
        const float reach = stretch.reach;
        if (!finiteBox(box) || !indexable(box.x() - reach, size) || !indexable(box.y() - reach, size) ||
            !indexable(box.x() + box.width + reach, size) || !indexable(box.y() + box.height + reach, size))
            return false;
        const float dy = stretch.to.y - stretch.from.y;
        for (long row = indexOf(box.y() - reach, size); row <= indexOf(box.y() + box.height + reach, size); ++row) {
            float left = box.x(), right = box.x() + box.width;
            if (dy != 0) {
                const float top = float(row) * size - reach, bottom = float(row + 1) * size + reach;
                const float t0 = std::clamp((top - stretch.from.y) / dy, 0.0f, 1.0f);
                const float t1 = std::clamp((bottom - stretch.from.y) / dy, 0.0f, 1.0f);
                const float x0 = stretch.from.x + (stretch.to.x - stretch.from.x) * t0;
                const float x1 = stretch.from.x + (stretch.to.x - stretch.from.x) * t1;
                left = std::min(x0, x1);
                right = std::max(x0, x1);
            }
            if (!addRun(row, left - reach, right + reach, size, limit, cells)) return false;
        }
    }
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return true;
}

}  // namespace pim
