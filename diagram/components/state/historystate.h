#pragma once

// The history state of a state diagram: a small circle marked "H" inside a super state, its
// host, that moves with it and stays within it. The circle's size follows its letter, which the
// font (and so the zoom) decides: after each layout the node is placed again, so the host's
// limits hold for the new size.

#include "diagram/components/framework/ednodenode.h"

namespace pim {

class HistoryState : public EdNodeNode {
public:
    using EdNodeNode::EdNodeNode;
    void *castTo(const std::type_info &type) override;

    // The letter measured again, then a move to the own position within the host.
    void relayout() override;
};

}  // namespace pim
