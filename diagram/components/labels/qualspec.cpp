/*
 * Makes and compares qualified item references. Both operations test the item first, then the
 * defining reference, then neither; the order must stay the same in both, or labels would be
 * rebuilt although nothing changed.
 */
#include "diagram/components/labels/qualspec.h"

#include "diagram/components/knowledge/itemscope.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/fifileinfo.h"
#include "diagram/image/handleidentity.h"
#include "repository/content/diagram.h"

namespace pim {

FICompItemRef *QualSpec::makeItemRef(FILabel *label, const String &itemType, int begin, int length) const
{
    FICompItemRef *itemRef;
    if (!item_.isNull())
        itemRef = new FICompItemRef(label, itemType, item_, begin, length);
    else if (definingRef_)
        itemRef = new FICompItemRef(label, itemType, definingRef_, begin, length);
    else
        itemRef = new FICompItemRef(label, itemType, scopeFile, begin, length);
    // The name is known only once the reference exists, so an empty one is built and then deleted.
    if (!itemRef->name().isEmpty()) return itemRef;
    delete itemRef;
    return nullptr;
}

QualSpec QualSpec::ofDiagram(FIFileInfo *image)
{
    return image ? QualSpec(fileItemOf(image->diagram())) : QualSpec();
}

bool QualSpec::qualifies(const FICompItemRef *itemRef) const
{
    if (!item_.isNull()) return identityOf(itemRef->qualItem()) == identityOf(item_);
    // Compared by pointer: another reference to the same item does not count as the same
    // qualification.
    if (definingRef_) return itemRef->qualifyingRef() == definingRef_;
    return itemRef->qualItem().isNull() && !itemRef->qualifyingRef();
}

}  // namespace pim
