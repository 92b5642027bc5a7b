#pragma once

// The component collection of data flow diagrams ("dfd"): processes, stores, actors, anchors and
// the four vertices (which draw nothing) joined by data, update, control and result flows, and
// notes with their lines. It decides the component class, the drawing and the label classes of
// every type, for new components and stored records; the kind has no connected nodes.

#include "diagram/components/simplecompcollection.h"

namespace pim {

class DFDCompCollection : public SimpleCompCollection {
public:
    // The area's resources; none is owned.
    explicit DFDCompCollection(const DisplayResources &resources);
};

}  // namespace pim
