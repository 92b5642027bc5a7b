#pragma once

// The doubly linked chains of an image's records (the segments of a connector, the rows of a
// matrix, the cells of a row): each link is set on both sides through the records' setPrevious
// and setNext, which mark a record Changed when its link changes. The record classes decide
// which of these their operations use and when.

#include "foundation/containers/vtlist.h"

#include <type_traits>

namespace pim::chainlinks {

// An end of the chain among the list's records but one, scanned from the last entry back: for the
// first end, a record without a previous is a candidate, returned at once when it has a next;
// for the last end the same with the links exchanged; else the candidate nearest the start.
template <class Record>
Record *end(const VtList<Record> &records, const std::type_identity_t<Record> *except, bool first)
{
    Record *candidate = nullptr;
    for (int i = records.count() - 1; i >= 0; --i) {
        Record *record = records[i];
        if (record == except || (first ? record->previous() : record->next())) continue;
        candidate = record;
        if (first ? record->next() : record->previous()) return record;
    }
    return candidate;
}

// Takes the record out of its chain, which closes over the gap.
template <class Record> void unlink(Record &record)
{
    Record *previous = record.previous();
    Record *next = record.next();
    if (previous) previous->setNext(next);
    if (next) next->setPrevious(previous);
    record.setPrevious(nullptr);
    record.setNext(nullptr);
}

// Puts an unlinked record right after another.
template <class Record> void linkAfter(Record &record, Record &after)
{
    record.setPrevious(&after);
    record.setNext(after.next());
    after.setNext(&record);
    if (Record *next = record.next()) next->setPrevious(&record);
}

// Puts an unlinked record right before another.
template <class Record> void linkBefore(Record &record, Record &before)
{
    record.setPrevious(before.previous());
    record.setNext(&before);
    before.setPrevious(&record);
    if (Record *previous = record.previous()) previous->setNext(&record);
}

// Puts an unlinked record in front of a chain's first record.
template <class Record> void linkInFront(Record &record, Record &first)
{
    first.setPrevious(&record);
    record.setNext(&first);
}

// Puts an unlinked record behind a chain's last record.
template <class Record> void linkBehind(Record &record, Record &last)
{
    last.setNext(&record);
    record.setPrevious(&last);
}

// After a load: the record's neighbours as `find` gives them for its previousId and nextId (null
// for none, the identity then nil). Nothing is marked.
template <class Record, class Find> void resolve(Record &record, Find find)
{
    record.setLoadedLinks(find(record.previousId()), find(record.nextId()));
}

// After a load: a link the neighbour does not return, or one to the record itself (data that
// contradicts itself), is dropped, so that unlinking a record never leaves a neighbour pointing
// at it. Nothing is marked.
template <class Record> void dropOneSided(Record &record)
{
    Record *previous = record.previous();
    Record *next = record.next();
    if (previous && (previous == &record || previous->next() != &record)) previous = nullptr;
    if (next && (next == &record || next->previous() != &record)) next = nullptr;
    record.setLoadedLinks(previous, next);
}

}  // namespace pim::chainlinks
