#pragma once

#include "graphics/objects/grselection.h"

namespace pim {

class GrPositional;

// The handles of a selected node: the four corners, and with eight handles also the middles of
// the edges, in the order the editor maps to resize directions:
// 0 bottom left, 1 top left, 2 top right, 3 bottom right, 4 left, 5 right, 6 top, 7 bottom.
class GrNodeSelection : public GrSelection {
public:
    // Registers with the node, which owns it from then on, and shows when the node is shown.
    GrNodeSelection(GrPositional *node, const Brush *brush, bool eightHandles);
    ~GrNodeSelection() override;

    void update() override;

    // The first handle holding the point, or -1.
    int handleAt(const FPoint &point) const;
    GrPositional *node() const { return node_; }

private:
    friend class GrPositional;
    GrPositional *node_;
};

}  // namespace pim
