#pragma once

#include "foundation/containers/dictionary.h"
#include "foundation/files/location.h"
#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"

namespace pim {

class PathName;

// The name of one entry of a directory.
class DirEntry : public String {
public:
    DirEntry() = default;
    DirEntry(const char *name) : String(name) {}
    DirEntry(const String &name) : String(name) {}
};

// One listing of a directory (every entry but "." and ".."), in the order the system gave
// and by name. Names compare exactly, as the file system does.
class LocationContents {
public:
    // An unreadable directory raises the system error and leaves the listing empty.
    explicit LocationContents(const Location &dir);
    ~LocationContents();
    LocationContents(const LocationContents &) = delete;
    LocationContents &operator=(const LocationContents &) = delete;

    const Location &directory() const { return directory_; }
    int count() const { return order_.count(); }
    const DirEntry &entry(int index) const { return *order_[index]; }

    // Whether the last component of `path` is an entry.
    bool contains(const String &path) const;
    bool contains(const PathName &file) const;
    // Orders the entry list by byte order.
    void sort();

private:
    Location directory_;
    Dictionary<DirEntry, DirEntry> byName_;  // owns the entries
    VtList<DirEntry> order_;
};

}  // namespace pim
