#pragma once

// A list of records in the order they entered it, with the index that finds them by identity
// (IdentityIndex): a lookup answers as a scan from the newest entry back would. The records add
// and remove themselves; the list owns none of them.

#include "diagram/image/identityindex.h"
#include "foundation/containers/vtlist.h"

namespace pim {

template <class Record> class IdentityIndexedList {
public:
    void append(Record *record)
    {
        list_.append(record);
        index_.add(record);
    }
    // The newest record leaves at once: clearing an image deletes its records from the end.
    void remove(Record *record)
    {
        if (!list_.isEmpty() && list_.last() == record)
            list_.removeLast();
        else
            list_.remove(record);
        index_.remove(record);
    }
    // The newest record that matches the identity and that `admits` accepts; null for none.
    template <class Admits> Record *newest(const OBID &id, Admits admits) const { return index_.newest(id, admits); }
    Record *newest(const OBID &id) const { return index_.newest(id); }

    // Empties the list and the index; the records stay.
    void clear()
    {
        list_.clear();
        index_.clear();
    }

    const VtList<Record> &list() const { return list_; }

private:
    VtList<Record> list_;
    IdentityIndex<Record> index_;
};

}  // namespace pim
