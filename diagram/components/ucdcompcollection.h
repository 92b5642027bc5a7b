#pragma once

// The component collection of use case diagrams ("ucd"): use cases and actors joined by
// communication associations and generalizations, and notes with their lines. A new
// generalization takes the area's current stereotype, which it stores and shows between
// guillemets. It decides the component class, the drawing and the label classes of every type,
// for new components and stored records; the kind has no connected nodes.

#include "diagram/components/simplecompcollection.h"

namespace pim {

class UCDCompCollection : public SimpleCompCollection {
public:
    // The area's resources; none is owned.
    explicit UCDCompCollection(const DisplayResources &resources);
    // The generalizations take the stereotype, stored and shown, before their labels.
    EditorConnector *newConnector(const String &type, const FPoint &start, EditorComponent *from,
                                  EditorComponent *to) override;

    // The stereotype of the generalizations made from now on; the area sets it.
    String defaultStereotype;
};

}  // namespace pim
