#pragma once

// Where a component may answer a hit test: the boxes and the stretches of line that it is hit
// on, whose inside holds the point or that hold a label at it. Every piece is grown by the share
// of its coordinates within which FRectangle::contains still answers yes, so that a point outside
// every piece is one the component ignores. The hit index lays the pieces on the cells of a
// grid; a piece that is not finite, or that would meet too many cells, lies everywhere.

#include "graphics/geometry/frectangle.h"

#include <cstdint>
#include <vector>

namespace pim {

class HitRegion {
public:
    // A cell of the grid, its column and row packed.
    using Cell = std::uint64_t;

    void add(const FRectangle &box);
    // Where the stretch is nearer than the reach.
    void addLine(const FPoint &from, const FPoint &to, float reach);
    void clear();

    bool holds(const FPoint &point) const;
    // The cells of the size that the pieces meet, each once, into the list (emptied first); false
    // when a piece is not finite or they pass the limit, and the list is then incomplete.
    bool cellsMet(float size, std::size_t limit, std::vector<Cell> &cells) const;
    static Cell cellAt(const FPoint &point, float size);

private:
    struct Stretch {
        FPoint from, to;
        float reach;
    };

    std::vector<FRectangle> boxes_;
    std::vector<Stretch> stretches_;
};

}  // namespace pim
