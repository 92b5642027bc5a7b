/*
 * Resolves a file by joining its subdirectory to each home location in order and asking a shared
 * directory cache whether the candidate exists. The home list and the cache are statics used by
 * every lookup, so setHomes and flushCache affect later constructions only. Objects already made
 * keep the path they found.
 */
#include "foundation/configuration/q5_pathname.h"

#include "foundation/files/dircache.h"
#include "foundation/configuration/q5environment.h"

#include <cstdio>
#include <memory>

namespace pim {

namespace {

// The list owns its locations.
struct HomeList {
    ~HomeList() { homes.deleteAll(); }
    VtList<Location> homes;
};

VtList<Location> &homeList()
{
    static HomeList list;
    return list.homes;
}

std::unique_ptr<DirCache> &cache()
{
    static std::unique_ptr<DirCache> theCache;
    if (!theCache) theCache = std::make_unique<DirCache>();
    return theCache;
}

String moduleName(int module)
{
    // The longest 32-bit value, -2147483648, takes 11 characters and a null.
    char text[16];
    std::snprintf(text, sizeof text, "%d", module);
    return String(text);
}

}  // namespace

Q5_PathName::Q5_PathName(const Location &subdirectory, const String &base, const String &extension)
    : PathName(subdirectory, base, extension)
{
    VtList<Location> &homes = homeList();
    // Runs again whenever the list is empty. Without Q5_home it stays empty, the loop does nothing
    // and the relative path given to PathName remains.
    if (homes.isEmpty())
        if (Q5Var *home = Q5Environment::current()->find("Q5_home")) homes.append(new Location(home->value()));
    for (const Location *home : homes) {
        PathName candidate(*home + subdirectory, base, extension);
        if (cache()->exists(candidate)) {
            PathName::operator=(candidate);
            found_ = true;
            return;
        }
    }
}

void Q5_PathName::setHomes(const VtList<Location> &homes)
{
    VtList<Location> &list = homeList();
    list.deleteAll();
    for (const Location *home : homes) list.append(new Location(*home));
}

const VtList<Location> &Q5_PathName::homes()
{
    return homeList();
}

void Q5_PathName::flushCache()
{
    cache() = std::make_unique<DirCache>();
}

Q5_MsgName::Q5_MsgName(int module) : Q5_PathName(Location::etc() + Location::message(), moduleName(module), "message")
{}

}  // namespace pim
