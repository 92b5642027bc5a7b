/*
 * Reads a directory once, on construction, and files each entry in two containers: a list that
 * gives count() and entry() their order, and a dictionary that answers contains(). sort() reorders
 * the list alone. The dictionary owns the entries, so the list's pointers are good only while it
 * keeps them.
 */
#include "foundation/files/locationcontents.h"

#include "foundation/files/directorystream.h"
#include "foundation/files/fileerrors.h"
#include "foundation/files/pathname.h"

#include <cstring>
#include <memory>
#include <string_view>

#include <dirent.h>

namespace pim {

namespace {

std::uint32_t hashEntry(const DirEntry &name)
{
    return name.hash();
}

int byteOrder(DirEntry **a, DirEntry **b)
{
    return std::strcmp((*a)->text(), (*b)->text());
}

}  // namespace

LocationContents::LocationContents(const Location &dir) : directory_(dir), byName_(hashEntry)
{
    DirectoryStream listing(opendir(dir.text()));
    if (!listing) {
        // The sole sign of failure; Location::contents() detects it by a message mark.
        raiseSystemError();
        return;
    }
    while (dirent *found = readdir(listing.get())) {
        std::string_view name(found->d_name);
        if (name == "." || name == "..") continue;
        auto entry = std::make_unique<DirEntry>(found->d_name);
        order_.append(entry.get());
        byName_.set(*entry, entry.get());
        entry.release();  // owned by byName_ from here
    }
}

LocationContents::~LocationContents()
{
    byName_.HashTable::clear(2);
}

bool LocationContents::contains(const String &path) const
{
    // Only the last component counts: "a/b/x.c" looks up "x.c".
    return byName_.contains(DirEntry(Location::baseName(path)));
}

bool LocationContents::contains(const PathName &file) const
{
    return byName_.contains(DirEntry(file.fileName()));
}

void LocationContents::sort()
{
    order_.sort(byteOrder);
}

}  // namespace pim
