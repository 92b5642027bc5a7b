/*
 * Moves a compartment between nodes: it leaves its present node before the target, if any, appends
 * it.
 */
#include "diagram/components/compartinfo.h"

#include "diagram/components/compartmentnode.h"

namespace pim {

void CompartInfo::moveTo(CompartmentNode *target)
{
    detach();
    if (target) target->appendCompartment(this);
}

void CompartInfo::detach()
{
    if (node) node->removeCompartment(this);
}

}  // namespace pim
