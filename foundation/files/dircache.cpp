/*
 * Keeps one listing per directory in a hash table and answers file lookups from it. Both exists
 * methods take the directory part of the path, get its listing through contents, and ask that
 * listing for the file.
 */
#include "foundation/files/dircache.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/locationcontents.h"
#include "foundation/files/pathname.h"

#include <memory>

namespace pim {

DirCache::DirCache() : HashTable(8) {}

DirCache::~DirCache()
{
    // Cleared here because the base destructor could no longer reach this class's destroyElement.
    HashTable::clear(1);
}

std::uint32_t DirCache::hash(const void *key) const
{
    return static_cast<const Location *>(key)->hash();
}

const void *DirCache::keyOf(const void *element) const
{
    // The key lives inside the listing, so it stays valid as long as the element does.
    return &static_cast<const LocationContents *>(element)->directory();
}

bool DirCache::equalKeys(const void *key1, const void *key2) const
{
    return *static_cast<const Location *>(key1) == *static_cast<const Location *>(key2);
}

// The cache is never copied; its listings are shared rather than read twice.
void *DirCache::copyElement(const void *element, int) const
{
    return const_cast<void *>(element);
}

void DirCache::destroyElement(void *element, int) const
{
    delete static_cast<LocationContents *>(element);
}

const LocationContents &DirCache::contents(const Location &dir)
{
    int slot = findSlot(&dir);
    if (auto cached = static_cast<const LocationContents *>(elementAt(slot))) return *cached;
    ExceptionHandler *handler = ExceptionHandler::current();
    // Only messages raised while reading the listing are cut off; those already counted stay.
    int before = handler->count();
    auto listing = std::make_unique<LocationContents>(dir);
    handler->truncate(before);
    const LocationContents &result = *listing;
    // The table takes ownership here, and the listing stays at the same address, so the reference
    // remains good.
    insertAt(slot, listing.release());
    return result;
}

bool DirCache::exists(const PathName &file)
{
    return contents(file.directory()).contains(file);
}

bool DirCache::exists(const String &path)
{
    return contents(Location::dirName(path)).contains(path);
}

}  // namespace pim
