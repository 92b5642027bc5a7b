/*
 * Looks up customisation files for the position of a client context, in the repository's custom
 * levels or the installation's subdirectories, and copies them to a target, reads them as text or
 * reports whether they exist. The operations without a level ask the repository first and turn to
 * level 0 of their "At" counterparts, the installation, when it has nothing. Reading as text is a
 * download into a temporary file followed by a read. The position is taken from the context at
 * each call, so results follow its level changes.
 */
#include "repository/context/configuration/customfiles.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5_pathname.h"
#include "foundation/files/temporaryfile.h"
#include "repository/content/levelplaces.h"
#include "repository/context/clientcontext.h"
#include "repository/context/contextmessages.h"

#include <algorithm>

namespace pim {

using namespace contextmessages;

namespace {

// The installation's subdirectories a location names.
struct InstallationLocation {
    const char *name;
    // A function, not a value, so the directory is asked for at each lookup and not when the table
    // is built.
    const Location &(*subdirectory)();
};

const InstallationLocation installationLocations[] = {
    {"bin", Location::bin},         {"bitmaps", Location::bitmaps}, {"etc", Location::etc},
    {"reports", Location::reports}, {"tcl", Location::tcl},         {"templates", Location::templates},
};

}  // namespace

CustomFileVersion CustomFiles::search(const String &name, const String &type) const
{
    // A file version stands on its system version; from the phase version down the
    // repository searches in terms of the current configuration version.
    const int level = std::min(context_.currentLevel(), 5);
    // At depth 6 the level is 5, so the system version is searched with the current configuration
    // version; at depth 3 the configuration version itself is searched with a null one.
    const CustomLevelVersion custom = context_.customLevelAt(level);
    if (custom.isNull()) return CustomFileVersion();
    return custom->searchCustomFileVersion(name, type, level >= 4 ? context_.currentConfig() : ConfigVersion());
}

// The result only tells whether the location is known; whether the file is there comes back in
// `found`, so callers must test both. For an unknown location `found` and `path` stay as they
// were.
bool CustomFiles::installationFile(const String &location, const String &name, const String &type, bool &found,
                                   PathName &path)
{
    for (const InstallationLocation &known : installationLocations) {
        if (location != String(known.name)) continue;
        const Q5_PathName file(known.subdirectory(), name, type);
        found = file.found();
        path = file;
        return true;
    }
    raiseError(unknownLocation, location, name, type);
    return false;
}

int CustomFiles::downLoadVersion(const CustomFileVersion &version, const String &name, const String &type,
                                 const PathName &target)
{
    if (version->downLoad(target, 0, String("w")) == 0) return 0;
    raiseError(customFileNotFetched, name, type);
    return -1;
}

int CustomFiles::downLoad(const String &name, const String &type, const String &location, const PathName &target) const
{
    const CustomFileVersion found = search(name, type);
    // A version found in the repository settles the result: if its download fails, the
    // installation's file is not used in its place.
    if (!found.isNull()) return downLoadVersion(found, name, type, target);
    if (downLoadAt(0, name, type, location, target) == 0) return 0;
    raiseError(customFileNowhere, name, type);
    return -1;
}

int CustomFiles::downLoadAt(int level, const String &name, const String &type, const String &location,
                            const PathName &target) const
{
    // Levels above 5 also come this way and end at the null custom level, so they give -1 without
    // a message.
    if (level > 1) {
        const CustomLevelVersion custom = context_.customLevelAt(level);
        if (custom.isNull()) return -1;
        const CustomFileVersion found = custom->findCustomFileVersion(name, type);
        return found.isNull() ? -1 : downLoadVersion(found, name, type, target);
    }
    bool found = false;
    PathName file;
    if (!installationFile(location, name, type, found, file) || !found) return -1;
    if (file.copy(target) == 0) return 0;
    raiseError(customFileNotFetched, name, type);
    return -1;
}

// `fetch` gets the scratch path and returns 0 once the file is there. The scratch object must live
// until the read is over, because its file goes with it. When the fetch fails, `text` is untouched
// and no message is added to those `fetch` raised.
template <class Fetch>
int CustomFiles::fetchContents(const String &name, const String &type, String &text, Fetch fetch) const
{
    const TemporaryFile scratch;
    if (!scratch.created() || fetch(scratch.path()) != 0) return -1;
    if (scratch.path().read(text) == 0) return 0;
    raiseError(customFileNotFetched, name, type);
    return -1;
}

int CustomFiles::contents(const String &name, const String &type, const String &location, String &text) const
{
    return fetchContents(name, type, text,
                         [&](const PathName &scratch) { return downLoad(name, type, location, scratch); });
}

int CustomFiles::contentsAt(int level, const String &name, const String &type, const String &location,
                            String &text) const
{
    return fetchContents(name, type, text,
                         [&](const PathName &scratch) { return downLoadAt(level, name, type, location, scratch); });
}

int CustomFiles::exists(const String &name, const String &type, const String &location, int alsoInstallation) const
{
    if (!search(name, type).isNull()) return 1;
    // Level 0 selects the installation branch of existsAt, the only one that uses the location;
    // without `alsoInstallation` an unknown location therefore goes unnoticed.
    return alsoInstallation ? existsAt(0, name, type, location) : 0;
}

int CustomFiles::existsAt(int level, const String &name, const String &type, const String &location) const
{
    if (level > 1) {
        const CustomLevelVersion custom = context_.customLevelAt(level);
        return !custom.isNull() && !custom->findCustomFileVersion(name, type).isNull() ? 1 : 0;
    }
    bool found = false;
    PathName file;
    // An unknown location counts as no file, but its message is still raised.
    return installationFile(location, name, type, found, file) && found ? 1 : 0;
}

}  // namespace pim
