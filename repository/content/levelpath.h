#pragma once

// The path that names a level of the repository: position 1 the corporate, 2 the project, 3
// the configuration version, 4 the phase version, 5 the system version and 6 the file version,
// each by its name or, in identifier form, by its object's identifier text.

#include "foundation/string.h"

#include <vector>

namespace pim {

class LevelPath {
public:
    static constexpr int deepest = 6;

    LevelPath() = default;
    explicit LevelPath(std::vector<String> positions);

    // The number of positions filled, 0 to 6.
    int depth() const { return static_cast<int>(positions_.size()); }
    // The name at a position from 1 to the depth; the empty string elsewhere.
    String at(int position) const;
    // Replaces the name at a position from 1 to the depth: 0; another position raises 115009
    // with the position and gives -1.
    int changeAt(int position, const String &name);

    bool operator==(const LevelPath &other) const { return positions_ == other.positions_; }

private:
    std::vector<String> positions_;
};

}  // namespace pim
