/*
 * Counts the holds on an object and puts off a requested deletion until the last of them ends.
 */
#include "customize/tcl/deferreddeletion.h"

#include "tclobj/objects/tclobject.h"

namespace pim {

DeferredDeletion::Hold::Hold(TclObject *object) : object_(object), part_(dynamic_cast<DeferredDeletion *>(object))
{
    if (part_) ++part_->holds_;
}

DeferredDeletion::Hold::~Hold()
{
    if (!part_ || --part_->holds_ > 0 || !part_->deleteAsked_) return;
    // Cleared before destroy, which may free part_ along with the object; nothing may touch either
    // afterwards.
    part_->deleteAsked_ = false;
    object_->destroy();
}

int DeferredDeletion::requestDelete(TclObject &self)
{
    if (holds_ == 0) return self.destroy();
    deleteAsked_ = true;
    return TCL_OK;
}

}  // namespace pim
