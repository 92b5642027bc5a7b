/*
 * Reads the environment files of the current homes into this part, one after another. load starts
 * from nothing and remembers the homes it used; update compares the current homes with these and
 * calls load when they differ in number, order or canonical path. A changed file under unchanged
 * homes is therefore not noticed by update.
 */
#include "repository/context/configuration/q5moduleenvpart.h"

#include "foundation/files/filestatus.h"
#include "foundation/files/pathname.h"
#include "foundation/configuration/q5_pathname.h"

#include <climits>
#include <cstdlib>
#include <set>
#include <string>

namespace pim {

namespace {

// The path with links and "." or ".." resolved; as written when it does not exist.
std::string canonical(const Location &directory)
{
    char resolved[PATH_MAX];
    return ::realpath(directory.text(), resolved) ? std::string(resolved) : std::string(directory.view());
}

}  // namespace

std::vector<Location> Q5ModuleEnvPart::currentHomes()
{
    std::vector<Location> homes;
    for (const Location *home : Q5_PathName::homes()) homes.push_back(*home);
    return homes;
}

int Q5ModuleEnvPart::load()
{
    removeAll();
    // Remembered before any file is read, so after a failed read update does not load again until
    // the homes change.
    homes_ = currentHomes();
    // Each etc directory once; the installation's own file belongs to the base part.
    std::set<std::string> seen{canonical(Location(installation_) + Location::etc())};
    for (const Location &home : homes_) {
        const Location etc = home + Location::etc();
        // The first of several equal directories fixes the place in the order.
        if (!seen.insert(canonical(etc)).second) continue;
        const PathName file(etc, String("q5env"), String("q5env"));
        if (!FileStatus(file).exists) continue;
        String text;
        if (file.read(text) != 0) return -1;
        defineLines(text.view());
    }
    return 0;
}

int Q5ModuleEnvPart::update()
{
    const std::vector<Location> current = currentHomes();
    bool same = current.size() == homes_.size();
    // The sizes are compared first, which keeps the index valid in both lists.
    for (std::size_t i = 0; same && i < current.size(); ++i) same = canonical(current[i]) == canonical(homes_[i]);
    if (same) return 0;
    load();
    return 1;
}

}  // namespace pim
