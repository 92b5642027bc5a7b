#pragma once

// The object table: the one proxy of every object the process knows, keyed by its OBID.
// Destroying the table destroys the proxies still in it that no handle holds; a held proxy
// leaves the table and goes with its last handle.
//
// Every reference a reply carries is looked up here, most of them for proxies made moments
// before among tens of thousands of others. So each slot keeps the numbers of its proxy's OBID
// and its class name beside the proxy: a probe compares them where they lie and never reaches
// into a proxy.

#include "foundation/string.h"

#include <cstdint>
#include <vector>

namespace pim {

class OBID;
class ORB_proxy;

class ObjectCache {
public:
    ObjectCache();
    ObjectCache(const ObjectCache &) = delete;
    ObjectCache &operator=(const ObjectCache &) = delete;
    ~ObjectCache();

    int count() const { return count_; }

    ORB_proxy *find(const OBID &id) const;
    // False when a proxy of that OBID is there already.
    bool insert(ORB_proxy *proxy);
    // 0, or -1 when absent; the proxy is not deleted.
    int remove(const OBID &id);
    // Every cached state becomes stale (3), so the next read of each fetches it again.
    void flush();

private:
    friend class ObjectCacheIter;

    // The OBID's numbers and class name, which take part in comparing, and its proxy (null:
    // the slot is empty). References mostly share the name's text with the slot (streams read
    // class names through a NameTable), which then compares as equal without a look at it.
    struct Slot {
        std::uint32_t serial = 0;
        std::uint32_t host = 0;
        std::uint32_t time = 0;
        std::uint32_t implementationId = 0;
        String className;
        ORB_proxy *proxy = nullptr;
    };

    static Slot slotOf(ORB_proxy *proxy);
    static bool matches(const Slot &slot, const OBID &id);
    unsigned home(std::uint32_t serial, std::uint32_t host, std::uint32_t time) const;
    unsigned below(unsigned slot) const { return (slot - 1) & mask_; }
    // The slot holding that OBID's proxy, or the empty slot where it belongs.
    unsigned findSlot(const OBID &id) const;
    void removeAt(unsigned slot);
    void grow();

    std::vector<Slot> slots_;
    unsigned mask_ = 0;
    int bits_ = 0;
    int count_ = 0;
};

// Walks the proxies in slot order, which is not insertion order and changes when the table
// grows or a proxy leaves it.
class ObjectCacheIter {
public:
    explicit ObjectCacheIter(const ObjectCache &table) : table_(&table) {}

    ORB_proxy *first() { return advanceFrom(0); }
    ORB_proxy *next() { return position_ < 0 ? nullptr : advanceFrom(static_cast<unsigned>(position_) + 1); }
    ORB_proxy *current() const { return position_ < 0 ? nullptr : table_->slots_[position_].proxy; }

private:
    ORB_proxy *advanceFrom(unsigned slot);

    const ObjectCache *table_;
    int position_ = -1;
};

}  // namespace pim
