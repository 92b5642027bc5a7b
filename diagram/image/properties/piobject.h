#pragma once

// The base of the records of a property information (PIPropInfo): the identity of the
// repository object the record mirrors (or a new one), the identity of the object it copies, its
// change state and its owner. A record that is created, changed or destroyed enters its owner's
// change lists by the change-list rule (ChangeState::move), and the owner's save sends exactly
// those records. Deletion records and the copies in sequences have no owner.
//
// New identities (new records, copies) take the implementation id and user-data word of the
// owner's bound object; an owner bound to nothing gives none.
//
// Slots: 0 destructor, 1 typeInfo, 2 castTo, 3 setState; the records append theirs. Derived
// classes (the Tcl classes of the records) rely on this order; nothing may be inserted.
//
// On the wire: OBID obid, OBID copiedFrom, int state.

#include "diagram/image/changestate.h"
#include "foundation/rtti.h"
#include "orb/wire/obid.h"

#include <cstdint>

namespace pim {

class MemRecStream;
class ORB_ostream;
class PIPropInfo;
class RepositoryObject;

class PIObject : public ChangeState, public virtual RTTI {
public:
    PIObject();
    PIObject(const PIObject &other);
    PIObject(const PIObject &deleted, DeletionRecord);
    PIObject(PIPropInfo *owner, const RepositoryObject &object, int copy);
    PIObject(PIPropInfo *owner, const String &className);
    // Identities and state; the target loses its owner.
    PIObject &operator=(const PIObject &other);

    ~PIObject() override;
    void *castTo(const std::type_info &type) override;
    // Only stores the state; the records apply the change-list rule.
    virtual void setState(int state);

    const OBID &obid() const { return obid_; }
    const OBID &copiedFrom() const { return copiedFrom_; }
    int state() const { return state_; }
    PIPropInfo *propInfo() const { return propInfo_; }

    bool matches(const OBID &id) const { return obid_ == id || copiedFrom_ == id; }
    // A record that stands for a deleted object in a change list, which owns it.
    bool isDeletionRecord() const { return state_ == Deleted && !propInfo_; }

protected:
    ListStep moveState(int next) { return move(state_, next); }
    // The deletion rule's test: an owner that is not quitting, and a record stored before.
    bool leavesDeletionRecord() const;

    friend ORB_ostream &operator<<(ORB_ostream &stream, const PIObject &record);
    friend MemRecStream &operator>>(MemRecStream &stream, PIObject &record);

private:
    OBID obid_;
    OBID copiedFrom_;
    std::int32_t state_ = Unchanged;
    PIPropInfo *propInfo_ = nullptr;  // not owned
};

// Nothing is written to a stream that is not ready to encode, nothing read from one that is not
// ready to decode; a read that fails part-way keeps the fields read so far. A record read has no
// owner.
ORB_ostream &operator<<(ORB_ostream &stream, const PIObject &record);
MemRecStream &operator>>(MemRecStream &stream, PIObject &record);

}  // namespace pim
