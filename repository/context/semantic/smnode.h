#pragma once

// A semantic node: shown by the stored graph components its repository node holds.

#include "repository/context/semantic/smobject.h"

namespace pim {

class SMNode : public SMObject {
public:
    explicit SMNode(SMModel &model) : SMObject(model) {}

    void *castTo(const std::type_info &type) override;

    CompLabel getLabel(int compNr, const String &labelType) override;
    // The components of its state; empty when the repository object is no node.
    ORB_Sequence<Component> getComponents() override;
    ORB_Sequence<GraphComponent> getGraphComponents();
};

}  // namespace pim
