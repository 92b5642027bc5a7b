#pragma once

// The component collection of class communication diagrams ("ccd"): classes, class references,
// containers, subjects and actors joined by messages ("com_message"), and notes with their
// lines. It decides the component class, the drawing and the label classes of every type, for
// new components and stored records; the kind has no connected nodes.

#include "diagram/components/simplecompcollection.h"

namespace pim {

class CCDCompCollection : public SimpleCompCollection {
public:
    // The area's resources; none is owned.
    explicit CCDCompCollection(const DisplayResources &resources);
};

}  // namespace pim
