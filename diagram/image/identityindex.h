#pragma once

// The records of a list by the identities they match (their own and the one they were copied
// from), so that a lookup answers as a scan of the list from its newest entry back would,
// without the scan: loading thousands of records looks each one's neighbours up.
//
// The owner of the list adds a record when it enters the list and removes it when it leaves;
// a record's identities do not change meanwhile.

#include "orb/wire/obid.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace pim {

// Identities hashed as the broker hashes them (the user-data word takes no part).
struct IdentityHash {
    std::size_t operator()(const OBID &id) const { return id.hash(); }
};

template <class Record> class IdentityIndex {
public:
    void add(Record *record)
    {
        enter(record->obid(), record);
        if (!(record->copiedFrom() == record->obid())) enter(record->copiedFrom(), record);
    }

    void remove(Record *record)
    {
        leave(record->obid(), record);
        leave(record->copiedFrom(), record);
    }

    void clear() { entries_.clear(); }

    // The record added last among those that match the identity and that `admits` accepts.
    template <class Admits> Record *newest(const OBID &id, Admits admits) const
    {
        const auto found = entries_.find(id);
        if (found == entries_.end()) return nullptr;
        const Matches &matches = found->second;
        for (auto at = matches.later.rbegin(); at != matches.later.rend(); ++at)
            if (admits(*at)) return *at;
        return admits(matches.first) ? matches.first : nullptr;
    }

    Record *newest(const OBID &id) const
    {
        return newest(id, [](Record *) { return true; });
    }

private:
    // The records of one identity, oldest first. Nearly every identity has one record, which
    // then costs no allocation of its own.
    struct Matches {
        Record *first = nullptr;
        std::vector<Record *> later;
    };

    // Nil identities name no object, and no lookup asks for one.
    void enter(const OBID &id, Record *record)
    {
        if (id == OBID::nil) return;
        Matches &matches = entries_[id];
        if (matches.first)
            matches.later.push_back(record);
        else
            matches.first = record;
    }

    void leave(const OBID &id, Record *record)
    {
        const auto found = entries_.find(id);
        if (found == entries_.end()) return;
        Matches &matches = found->second;
        const auto at = std::find(matches.later.rbegin(), matches.later.rend(), record);
        if (at != matches.later.rend()) {
            matches.later.erase(std::next(at).base());
            return;
        }
        if (matches.first != record) return;
        if (matches.later.empty()) {
            entries_.erase(found);
            return;
        }
        matches.first = matches.later.front();
        matches.later.erase(matches.later.begin());
    }

    // The entries come from a pool of their own: a load enters one per record, tens of
    // thousands, and a clear gives them all back for the next load to take again.
    std::pmr::unsynchronized_pool_resource pool_;
    std::pmr::unordered_map<OBID, Matches, IdentityHash> entries_{&pool_};
};

}  // namespace pim
