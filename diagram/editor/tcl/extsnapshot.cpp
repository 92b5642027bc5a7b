/*
 * Ties a Tcl object to a diagram record it does not own and to the holder that deletes it.
 * showRecord stores the pointer together with the record's lifetime, and liveRecord tests that
 * lifetime before it hands the pointer out. leaveOwner and deleteHeld both cut the link to the
 * holder, the first telling it and the second not.
 */
#include "diagram/editor/tcl/extsnapshot.h"

#include "diagram/components/knowledge/shortlongname.h"
#include "diagram/editor/editormessages.h"
#include "diagram/image/fipart.h"
#include "foundation/messages/exceptionhandler.h"
#include "tclobj/objects/garbagecollector.h"
#include "tclobj/objects/tclclass.h"

namespace pim {

ExtSnapshot::ExtSnapshot(TclClass *cls) : TclObject(cls, makeObjectName(cls->className().c_str()).c_str()) {}

void ExtSnapshot::leaveOwner()
{
    SnapshotOwner *owner = owner_;
    owner_ = nullptr;
    if (owner) owner->letGo(this);
}

void ExtSnapshot::deleteHeld(ExtSnapshot *snapshot)
{
    // With the owner cleared, leaveOwner finds nobody to tell, so the deletion does not call back
    // into the holder's list.
    snapshot->owner_ = nullptr;
    delete snapshot;
}

bool ExtSnapshot::keep(const TclObject *holder, SnapshotOwner *owner, ExtSnapshot *made)
{
    if (holder && !isLive(const_cast<TclObject *>(holder))) {
        if (made) deleteHeld(made);
        return false;
    }
    if (made) made->setOwner(owner);
    return true;
}

void ExtSnapshot::showRecord(FIPart *record)
{
    record_ = record;
    recordLife_ = record ? record->lifetime() : std::weak_ptr<const void>();
}

void ExtSnapshot::forgetRecord()
{
    showRecord(nullptr);
}

String ExtSnapshot::longName() const
{
    return ShortLongName::longName(type());
}

FIPart *ExtSnapshot::liveRecord() const
{
    if (!record_) return nullptr;
    if (!recordLife_.expired()) return record_;
    ExceptionHandler::current()->raise(ERROR, editormessages::snapshotOfGoneComponent) << getName();
    return nullptr;
}

}  // namespace pim
