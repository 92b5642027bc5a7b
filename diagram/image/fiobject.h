#pragma once

// The base of every record of a diagram's file image (FIFileInfo): the identity of the repository
// object that the record mirrors, the identity of the object it was copied from, its change
// state and the image it belongs to. A record matches an identity when either of the two equals
// it, so an element copied with its neighbours is found under the identity of the element it
// was copied from.
//
// Every record class has the same five constructor forms, each calling the same form of its
// base:
//   1. empty (the arrays sequences decode into): nil identities, Unchanged, no image;
//   2. copy: the persistent fields, no image and no links;
//   3. deletion record of a record R: R's identities and persistent fields, Deleted, no image; it
//      enters the change list of its kind in R's image, which owns it from then on;
//   4. image of a repository object (image, handle, copy flag): with the flag 0 the record
//      mirrors the object, Unchanged; with 1 it is a New copy with an identity of its own;
//   5. new object made in an image with the class's own fields: New, a new identity.
// New identities carry the implementation id and user-data word of the image's diagram, so that
// every new object is placed with the diagram.
//
// A concrete record's setState follows the change-list rule (ChangeState::move) with the change
// list of its kind; its destructor follows the deletion rule: it leaves every list that points to
// it and, unless it was New or its image is being cleared, leaves a deletion record behind.
//
// The order of the virtual operations is an interface: the editor's components derive from
// the records and override them slot by slot, so nothing may be inserted. Slots of FIObject:
// 0 destructor, 1 setState.
//
// On the wire (as an element of a save's sequences): OBID obid, OBID copiedFrom, int state.

#include "diagram/image/changestate.h"
#include "orb/wire/obid.h"

#include <cstdint>

namespace pim {

class FIFileInfo;
class MemRecStream;
class ORB_ostream;
class RepositoryObject;

class FIObject : public ChangeState {
public:
    FIObject();
    FIObject(const FIObject &other);
    FIObject(const FIObject &deleted, DeletionRecord);
    FIObject(FIFileInfo *image, const RepositoryObject &object, int copy);
    FIObject(FIFileInfo *image, const String &className);
    // The persistent fields, as the copy takes them; the target leaves its image.
    FIObject &operator=(const FIObject &other);

    virtual ~FIObject();
    // Only stores the state; the concrete records apply the change-list rule.
    virtual void setState(int state);

    const OBID &obid() const { return obid_; }
    const OBID &copiedFrom() const { return copiedFrom_; }
    int state() const { return state_; }
    FIFileInfo *fileInfo() const { return fileInfo_; }

    bool matches(const OBID &id) const { return obid_ == id || copiedFrom_ == id; }
    // A record that stands for a deleted object in a change list, which owns it.
    bool isDeletionRecord() const { return state_ == Deleted && !fileInfo_; }

protected:
    // The change-list rule: the new state stored, and what becomes of the entry in the list.
    ListStep moveState(int next) { return move(state_, next); }
    // The deletion rule's test, for the destructors: the record has an image that is not being
    // cleared and was stored before (not New), so the repository must hear of its deletion.
    bool leavesDeletionRecord() const;
    // A deletion record taken back into the image (FIPart::setProperty).
    void rejoin(FIFileInfo *image) { fileInfo_ = image; }

    friend ORB_ostream &operator<<(ORB_ostream &stream, const FIObject &record);
    friend MemRecStream &operator>>(MemRecStream &stream, FIObject &record);

private:
    OBID obid_;
    OBID copiedFrom_;
    std::int32_t state_ = Unchanged;
    FIFileInfo *fileInfo_ = nullptr;  // not owned
};

// Nothing is written to a stream that is not ready to encode, nothing read from one that is not
// ready to decode; a read that fails part-way keeps the fields read so far, and the stream's
// error bits tell the caller. A record read has no image and no links.
ORB_ostream &operator<<(ORB_ostream &stream, const FIObject &record);
MemRecStream &operator>>(MemRecStream &stream, FIObject &record);

}  // namespace pim
