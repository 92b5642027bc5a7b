#pragma once

// The fact of a node or a connected node: its default size and how it is resized, attached
// to and placed.

#include "diagram/components/knowledge/compfact.h"

namespace pim {

class NodeConoFact : public CompFact {
public:
    enum ResizeMode : int {
        fixedSize = 0,
        sizedBySystem = 1,
        free = 2,
        proportional = 3,
        widthOnly = 4,
        heightOnly = 5
    };
    enum AttachMode : int { onBorder = 0, atCentre = 1 };
    // The reference point by which the node is placed and snapped to the grid.
    enum Placement : int { centre = 0, topLeft = 1, middleOfLeftEdge = 2, middleOfTopEdge = 3 };

    int resizeMode = fixedSize;
    int defaultWidth = 0;  // world units
    int defaultHeight = 0;
    int attachMode = onBorder;
    int placement = centre;
};

}  // namespace pim
