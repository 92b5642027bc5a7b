#pragma once

// The component collection of message generalization diagrams ("mgd"): message definitions
// generalized through bars ("message_gen") and their connectors, and notes with their lines. A
// connector shows the generalization's triangle unless it starts at a bar. It decides the
// component class, the drawing and the label classes of every type, for new components and
// stored records; the kind has no connected nodes.

#include "diagram/components/simplecompcollection.h"

namespace pim {

class MGDCompCollection : public SimpleCompCollection {
public:
    // The area's resources; none is owned.
    explicit MGDCompCollection(const DisplayResources &resources);
};

}  // namespace pim
