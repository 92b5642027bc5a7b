/*
 * Defines a role label's first reference by the first reference in the other end's "name" label,
 * and leaves the role alone when either is absent.
 */
#include "diagram/components/class/rolescope.h"

#include "diagram/image/ficompitemref.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/filabel.h"

namespace pim {

void scopeRoleByClass(FILabel *roleLabel, FIComponent *otherEnd)
{
    if (!roleLabel || roleLabel->itemRefs().isEmpty() || !otherEnd) return;
    const FILabel *name = otherEnd->findLabel("name");
    if (!name || name->itemRefs().isEmpty()) return;
    FICompItemRef *role = roleLabel->itemRefs().first();
    FICompItemRef *defining = name->itemRefs().first();
    // Compared first, so repeated commits do not set the same reference again.
    if (role->qualifyingRef() != defining) role->setQualifyingRef(defining);
}

}  // namespace pim
