#pragma once

// Emptying a change list, which holds the new and changed live records (not owned) and the
// deletion records (owned by the list). Both walk the list from its last entry to its first.

#include "diagram/image/changestate.h"
#include "foundation/containers/vtlist.h"
#include "orb/calls/orb_recordlist.h"

namespace pim {

// A record's entry in a change list of its owner after a state change (ChangeState::move): entered,
// taken out, or left as it is. A record without an owner is in no list.
template <class Owner, class Record> void followStep(ChangeState::ListStep step, Owner *owner, Record *record,
                                                     void (Owner::*enter)(Record *), void (Owner::*leave)(Record *))
{
    if (!owner) return;
    if (step == ChangeState::ListStep::enter) (owner->*enter)(record);
    if (step == ChangeState::ListStep::leave) (owner->*leave)(record);
}

// The list's records, the newest entry first, as a save sends them: referred to, not copied.
template <class Record> ORB_RecordList<Record> newestFirst(const VtList<Record> &changes)
{
    ORB_RecordList<Record> records(changes.count());
    for (int i = changes.count() - 1; i >= 0; --i) records.append(*changes[i]);
    return records;
}

// Takes a record's entry out of a change list, searching from the newest entry back: a commit
// resets the states from there.
template <class Record> void removeEntry(VtList<Record> &changes, const Record *record)
{
    for (int i = changes.count() - 1; i >= 0; --i) {
        if (changes[i] == record) {
            changes.removeAt(i);
            return;
        }
    }
}

// After the changes were dropped: the deletion records are deleted, the states stay.
template <class Record> void releaseChangeList(VtList<Record> &changes)
{
    while (!changes.isEmpty()) {
        Record *entry = changes.last();
        changes.removeLast();
        if (entry->isDeletionRecord()) delete entry;
    }
}

// After a successful save: the deletion records are deleted (`deleted` sees each one first),
// every other record becomes Unchanged (and is then handed to `kept`). Set back to Unchanged, a
// record takes its entry out itself, found at once as the newest; one that did not is taken out.
template <class Record, class Deleted, class Kept>
void commitChangeList(VtList<Record> &changes, Deleted deleted, Kept kept)
{
    while (!changes.isEmpty()) {
        Record *entry = changes.last();
        if (entry->isDeletionRecord()) {
            changes.removeLast();
            deleted(entry);
            delete entry;
            continue;
        }
        entry->setState(ChangeState::Unchanged);
        if (!changes.isEmpty() && changes.last() == entry) changes.removeLast();
        kept(entry);
    }
}

template <class Record> void commitChangeList(VtList<Record> &changes)
{
    commitChangeList(
        changes, [](const Record *) {}, [](Record *) {});
}

}  // namespace pim
