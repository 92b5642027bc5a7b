#pragma once

// The stale rows (or cells) of a reuse pass by what they are known as: their type and each
// item reference of their first label (item type and name), in the order they were added. A
// pass takes each at most once, so that rebuilding from a text costs one lookup per line
// however many lines there are.

#include "diagram/image/ficompitemref.h"
#include "diagram/image/filabel.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace pim {

template <class Record> class ReuseIndex {
public:
    // Record must tell whether it is still stale (stale()).
    void add(Record *record)
    {
        if (record->labels().isEmpty()) return;
        for (const FICompItemRef *itemRef : record->labels().first()->itemRefs())
            entries_[keyOf(record->type(), itemRef->name(), itemRef->initialType())].push_back(record);
    }
    // The first record added under the key that is still stale; null when none.
    Record *find(const String &type, const String &name, const String &itemType)
    {
        const auto found = entries_.find(keyOf(type, name, itemType));
        if (found == entries_.end()) return nullptr;
        std::deque<Record *> &candidates = found->second;
        while (!candidates.empty() && !candidates.front()->stale()) candidates.pop_front();
        return candidates.empty() ? nullptr : candidates.front();
    }
    void clear() { entries_.clear(); }

private:
    // Names hold no zero byte: the label tokens stop at one.
    static std::string keyOf(const String &type, const String &name, const String &itemType)
    {
        std::string key(type.view());
        key += '\0';
        key += itemType.view();
        key += '\0';
        key += name.view();
        return key;
    }

    std::unordered_map<std::string, std::deque<Record *>> entries_;
};

}  // namespace pim
