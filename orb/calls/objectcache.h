#pragma once

// The object table: the one proxy of every object the process knows, keyed by its OBID.
// Destroying the table destroys the proxies still in it that no handle holds; a held proxy
// leaves the table and goes with its last handle.

#include "foundation/containers/hashtable.h"

#include <unordered_map>

namespace pim {

class OBID;
class ORB_proxy;

class ObjectCache : public HashTable {
public:
    ObjectCache() : HashTable(2) {}
    ObjectCache(const ObjectCache &) = delete;
    ObjectCache &operator=(const ObjectCache &) = delete;
    ~ObjectCache() override;

    std::uint32_t hash(const void *key) const override;
    const void *keyOf(const void *element) const override;
    bool equalKeys(const void *key1, const void *key2) const override;
    void *copyElement(const void *element, int mode) const override { return const_cast<void *>(element); }
    void destroyElement(void *element, int mode) const override {}

    ORB_proxy *find(const OBID &id) const;
    // find through a one-entry memo for each asker (an interface): the parts of a stored
    // diagram repeat the same few references, and each lookup hashes and compares an OBID. A
    // removal empties the memos.
    ORB_proxy *findFor(const void *asker, const OBID &id) const;
    // False when a proxy of that OBID is there already.
    bool insert(ORB_proxy *proxy);
    // 0, or -1 when absent; the proxy is not deleted.
    int remove(const OBID &id);
    // Every cached state becomes stale (3), so the next read of each fetches it again.
    void flush();

private:
    mutable std::unordered_map<const void *, ORB_proxy *> lastFound_;
};

class ObjectCacheIter : public HashTableIter {
public:
    explicit ObjectCacheIter(const ObjectCache &table) : HashTableIter(table) {}

    ORB_proxy *first() { return static_cast<ORB_proxy *>(HashTableIter::first()); }
    ORB_proxy *next() { return static_cast<ORB_proxy *>(HashTableIter::next()); }
    ORB_proxy *current() const { return static_cast<ORB_proxy *>(HashTableIter::current()); }
};

}  // namespace pim
