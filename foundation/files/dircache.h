#pragma once

#include "foundation/containers/hashtable.h"
#include "foundation/files/location.h"
#include "foundation/text/string.h"

namespace pim {

class LocationContents;
class PathName;

// Directory listings read once per run, so that searching several directories for a file
// does not probe the file system for every candidate. Listings are never refreshed.
class DirCache : public HashTable {
public:
    DirCache();
    ~DirCache() override;
    DirCache(const DirCache &) = delete;
    DirCache &operator=(const DirCache &) = delete;

    // The listing of `dir`, read on first use; an unreadable directory is cached as empty and
    // what reading it raised is dropped.
    const LocationContents &contents(const Location &dir);
    bool exists(const PathName &file);
    bool exists(const String &path);

    // Keyed by directory text, compared exactly.
    std::uint32_t hash(const void *key) const override;
    const void *keyOf(const void *element) const override;
    bool equalKeys(const void *key1, const void *key2) const override;
    void *copyElement(const void *element, int mode) const override;
    void destroyElement(void *element, int mode) const override;
};

}  // namespace pim
