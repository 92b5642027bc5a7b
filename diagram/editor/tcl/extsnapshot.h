#pragma once

// What the four snapshot classes of a diagram's contents share ("ExtComponent", "ExtConnector",
// "ExtLabel", "ExtCompItemRef"): a Tcl object under a generated name that shows one record of
// the diagram's file image without owning it, and that something may hold (the area's list, a
// component's snapshot its labels' snapshots, ...).
//
// The record can leave the diagram while its snapshot lives on (its deletion became final, a
// label's references were rebuilt, the diagram was quit or loaded anew): the snapshot keeps the
// record's lifetime and, once it has expired, fails every member with 252006 instead of
// reaching the record. A snapshot a script deletes first leaves what holds it, so that nothing
// is deleted twice.

#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"
#include "tclobj/objects/tclobject.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace pim {

class ExtSnapshot;
class FIPart;

// What holds snapshots: told when one of them is deleted on its own.
class SnapshotOwner {
public:
    virtual void letGo(ExtSnapshot *snapshot) = 0;

protected:
    ~SnapshotOwner() = default;
};

class ExtSnapshot : public TclObject {
public:
    // Empty, under a generated name of the class.
    explicit ExtSnapshot(TclClass *cls);

    void setOwner(SnapshotOwner *owner) { owner_ = owner; }
    void leaveOwner() override;

    // Takes every snapshot out of the list first, then deletes them first to last, each no
    // longer held by anyone.
    template <class Snapshot> static void deleteAll(VtList<Snapshot> &snapshots)
    {
        VtList<Snapshot> taken;
        taken.appendAll(snapshots);
        snapshots.clear();
        for (Snapshot *snapshot : taken) deleteHeld(snapshot);
    }
    static void deleteHeld(ExtSnapshot *snapshot);

    // The new snapshot, filled by `fill` and self-promoted; null when a script (its class's
    // promoter) deleted it meanwhile. It is nobody's until `keep` gives it to its owner.
    template <class Snapshot, class Record>
    static Snapshot *makeFilled(TclClass *cls, std::type_identity_t<Record> *record, void (Snapshot::*fill)(Record *))
    {
        auto *snapshot = new Snapshot(cls);
        (snapshot->*fill)(record);
        if (!isLive(snapshot)) return nullptr;
        snapshot->selfPromote();
        return isLive(snapshot) ? snapshot : nullptr;
    }
    // After a snapshot was made for `holder` (null: one no script can delete): false when a
    // promoter's script deleted the holder meanwhile, the new snapshot, nobody's, deleted too;
    // else the new snapshot (if any) is held by `owner`.
    static bool keep(const TclObject *holder, SnapshotOwner *owner, ExtSnapshot *made);

    // The type of what is shown ("" for an empty snapshot) and its display name.
    virtual String type() const = 0;
    String longName() const;

    // Whether the snapshot was filled (a script-made one never is).
    bool showsRecord() const { return record_ != nullptr; }

protected:
    void showRecord(FIPart *record);
    void forgetRecord();
    // Whether the record shown has left the diagram, asked without a message.
    bool recordGone() const { return record_ && recordLife_.expired(); }
    // The record shown: null for an empty snapshot, and null after 252006 once the record has
    // left the diagram.
    FIPart *liveRecord() const;
    // What `read` answers of the record shown, of the class Record; the empty value for an
    // empty snapshot and after 252006.
    template <class Record, class Read> auto readShown(Read read) const
    {
        using Value = decltype(read(std::declval<Record &>()));
        auto *record = static_cast<Record *>(liveRecord());
        return record ? read(*record) : Value();
    }

private:
    FIPart *record_ = nullptr;  // not owned
    std::weak_ptr<const void> recordLife_;
    SnapshotOwner *owner_ = nullptr;
};

}  // namespace pim
