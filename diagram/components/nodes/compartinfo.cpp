/*
 * Moves a compartment between nodes, leaving the old list before joining the new; a null target
 * only detaches.
 */
#include "diagram/components/nodes/compartinfo.h"

#include "diagram/components/nodes/compartmentnode.h"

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
