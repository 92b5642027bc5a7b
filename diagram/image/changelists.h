#pragma once

// Emptying a change list, which holds the new and changed live records (not owned) and the
// deletion records (owned by the list). Both walk the list from its last entry to its first.

#include "diagram/image/changestate.h"
#include "foundation/vtlist.h"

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
// every other record becomes Unchanged (and is then handed to `kept`). Each entry leaves the list
// before its state is reset, so the reset finds nothing more to take out.
template <class Record, class Deleted, class Kept>
void commitChangeList(VtList<Record> &changes, Deleted deleted, Kept kept)
{
    while (!changes.isEmpty()) {
        Record *entry = changes.last();
        changes.removeLast();
        if (entry->isDeletionRecord()) {
            deleted(entry);
            delete entry;
        } else {
            entry->setState(ChangeState::Unchanged);
            kept(entry);
        }
    }
}

template <class Record> void commitChangeList(VtList<Record> &changes)
{
    commitChangeList(
        changes, [](const Record *) {}, [](Record *) {});
}

}  // namespace pim
