#pragma once

// The propagation arrow of a class diagram ("propagation"), sitting on an association segment
// and drawn as a GrPropagation: a short labelled line with its head. Selected, it shows the
// handles of that line, not the resize handles of a node: the arrow is sized by its type, and
// the user picks it as a line. The base of the messages of collaboration diagrams.

#include "diagram/components/nodes/eddirectnode.h"

namespace pim {

class GrPropagation;

class EdPropagation : public EdDirectNode {
public:
    using EdDirectNode::EdDirectNode;
    void *castTo(const std::type_info &type) override;

    void select() override;

    GrPropagation *propagation() const;
};

}  // namespace pim
