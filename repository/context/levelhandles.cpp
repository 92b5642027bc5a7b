/*
 * Resolves names or given objects into the handles of the six levels and writes the handles back
 * as paths. findByName splits the name, makes sure the object above is loaded and calls the
 * level's entry in lookups, whose remote find stores its answer through takeFound. setById works
 * the other way round: it assigns the handle first and then loads it. Levels have to be resolved
 * from the corporate downwards, because each find goes through the handle above. Neither method
 * resets the handles below the level it changes; clearFrom does that.
 */
#include "repository/context/levelhandles.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/versionnumber.h"
#include "orb/services/nameservicerequest.h"
#include "orb/calls/orb_object.h"
#include "repository/content/levelplaces.h"
#include "repository/context/contextmessages.h"

#include <optional>
#include <string>

namespace pim {

using namespace contextmessages;

namespace {

// The text before and after the last `separator`; nothing when the text holds none.
std::optional<std::pair<String, String>> splitAtLast(const String &text, char separator)
{
    // The last separator counts, so the front part may contain the character itself: "a.b.c" split
    // at "." gives "a.b" and "c". A separator at the very end still counts as a split, with an
    // empty second part.
    const int at = text.rindex(separator);
    if (at < 0) return std::nullopt;
    const std::string whole(text.view());
    return std::make_pair(String(whole.substr(0, std::size_t(at))), String(whole.substr(std::size_t(at) + 1)));
}

String replaced(const String &text, char from, char to)
{
    std::string copy(text.view());
    for (char &c : copy)
        if (c == from) c = to;
    return String(copy);
}

// The object of the level above, its state loaded: false (with 115003 for a missing object,
// which a failed change by identifiers can leave, or the load's messages) when it cannot serve.
template <class Handle> bool usableAbove(const Handle &above, int levelAbove)
{
    // The finds dereference this handle without a check of their own, so a null one has to be
    // stopped here.
    if (above.isNull()) {
        raiseError(noObject, OBID::nil.asString(), LevelPath::levelKindName(levelAbove));
        return false;
    }
    ORB_proxy *proxy = above.proxy();
    if (proxy->storedState() == ORB_proxy::loaded) return true;
    // The outcome of the load is judged by the messages raised after this mark, so the mark has to
    // be set before the call.
    const MessageMark mark;
    proxy->ensureLoaded();
    return !mark.raised();
}

// A remote find of the level's object: the handle takes the answer unless the call raised
// messages (-1, nothing added) or found nothing (-1 after `missing`).
template <class Handle, class Find, class Missing> int takeFound(Handle &slot, Find find, Missing missing)
{
    const MessageMark mark;
    Handle found = find();
    // Messages are checked before the null test: a failed call is reported by its own messages
    // alone, and "not found" is raised just for a call that went through without an answer.
    if (mark.raised()) return -1;
    if (found.isNull()) {
        missing();
        return -1;
    }
    slot = found;
    return 0;
}

String versionTextOf(Version_proxy &version)
{
    return version.versionNumber().text();
}

}  // namespace

String identifierText(const ORB_object &object)
{
    return orbObjectToString(object);
}

// Null for an unset level is what ends the loops of buildPath and idPath and what usableAbove
// reports.
ControlledObject LevelHandles::at(int level) const
{
    switch (level) {
        case 1: return ControlledObject(ORB_object(corporate));
        case 2: return ControlledObject(ORB_object(project));
        case 3: return ControlledObject(ORB_object(configVersion));
        case 4: return ControlledObject(ORB_object(phaseVersion));
        case 5: return ControlledObject(ORB_object(systemVersion));
        case 6: return ControlledObject(ORB_object(fileVersion));
        default: return ControlledObject();
    }
}

void LevelHandles::clearFrom(int level)
{
    // Without this test a number such as 0 or 7 would reach the default case and clear the file
    // version.
    if (level < 1 || level > LevelPath::deepest) return;
    // Each case falls through to the levels below it.
    switch (level) {
        case 1: corporate = Corporate(); [[fallthrough]];
        case 2: project = Project(); [[fallthrough]];
        case 3: configVersion = ConfigVersion(); [[fallthrough]];
        case 4: phaseVersion = PhaseVersion(); [[fallthrough]];
        case 5: systemVersion = SystemVersion(); [[fallthrough]];
        default: fileVersion = FileVersion();
    }
}

namespace {

// A level's name split at its last separator; the whole name in front for a level without one.
struct NameParts {
    String front;
    String back;
};

int findCorporate(LevelHandles &levels, const String &name)
{
    String text;
    const MessageMark mark;
    // Either sign of failure counts, the return value or a raised message; 115024 is then added
    // with the name that was looked up.
    if (resolveName(name, String("Corporate"), text) == -1 || mark.raised()) {
        raiseError(corporateUnknown, name);
        return -1;
    }
    // The name service answers with an object in text form. A text that yields no corporate ends
    // in 115003, which shows that text rather than the name.
    const Corporate found(orbObjectFromString(text));
    if (found.isNull()) {
        raiseError(noObject, text, LevelPath::levelKindName(1));
        return -1;
    }
    levels.corporate = found;
    return 0;
}

int findProject(LevelHandles &levels, const NameParts &parts)
{
    return takeFound(
        levels.project, [&] { return levels.corporate->findProject(parts.front); },
        [&] { raiseError(noProject, parts.front, levels.corporate->name()); });
}

int findConfigVersion(LevelHandles &levels, const NameParts &parts)
{
    return takeFound(
        levels.configVersion, [&] { return levels.project->findConfigVersion(parts.front, VersionNumber(parts.back)); },
        [&] { raiseError(noConfigVersion, parts.front, parts.back, levels.project->name()); });
}

int findPhaseVersion(LevelHandles &levels, const NameParts &parts)
{
    return takeFound(
        levels.phaseVersion, [&] { return levels.configVersion->findPhaseVersion(parts.front, parts.back); },
        [&] {
            // The config is fetched here just to word the message, and it may be null; an empty
            // text then takes the place of its name.
            const Config config = levels.configVersion->config();
            raiseError(noPhaseVersion, parts.front, parts.back, config.isNull() ? String() : config->name(),
                       versionTextOf(*levels.configVersion.proxy()));
        });
}

int findSystemVersion(LevelHandles &levels, const NameParts &parts)
{
    return takeFound(
        levels.systemVersion, [&] { return levels.phaseVersion->findSystemVersion(parts.front, parts.back); },
        [&] {
            const Phase phase = levels.phaseVersion->phase();
            raiseError(noSystemVersion, parts.front, parts.back, phase.isNull() ? String() : phase->type(),
                       phase.isNull() ? String() : phase->name(), versionTextOf(*levels.phaseVersion.proxy()));
        });
}

// The names of the items that enclose the file are joined by ":" in the path, by "/" for the
// repository.
int findFileVersion(LevelHandles &levels, const NameParts &parts)
{
    // For the name "a:b.c" the repository is asked for "a/b" and "c", while the message shows
    // "a:b" as it was given.
    return takeFound(
        levels.fileVersion,
        [&] { return levels.systemVersion->findFileVersion(replaced(parts.front, ':', '/'), parts.back); },
        [&] {
            const System system = levels.systemVersion->system();
            raiseError(noFileVersion, parts.front, parts.back, system.isNull() ? String() : system->type(),
                       system.isNull() ? String() : system->name(), versionTextOf(*levels.systemVersion.proxy()));
        });
}

// How each level below the corporate is found through the one above it: the separator its
// name splits at (none: the whole name), the message of a name without it, the look-up.
struct LevelLookup {
    // '\0' marks a level whose name is taken whole; findByName then skips the split, and the
    // second part stays empty.
    char separator;
    int missingSeparator;
    int (*find)(LevelHandles &levels, const NameParts &parts);
};

// Indexed by level - 2, so the entries must stay in level order: project at 0, file version at 4.
const LevelLookup lookups[] = {
    {'\0', 0, findProject},
    {':', noVersionSeparator, findConfigVersion},
    {'.', noPhaseSeparator, findPhaseVersion},
    {'.', noSystemSeparator, findSystemVersion},
    {'.', noFileSeparator, findFileVersion},
};

}  // namespace

// Level 1 has no level above and goes through the name service. For a number outside 1 to 6
// nothing is looked up and the result is 0, the same as for success.
int LevelHandles::findByName(int level, const String &name)
{
    if (level == 1) return findCorporate(*this, name);
    if (level < 2 || level > LevelPath::deepest) return 0;
    const LevelLookup &lookup = lookups[level - 2];
    NameParts parts{name, String()};
    if (lookup.separator) {
        const auto split = splitAtLast(name, lookup.separator);
        // The form of the name is checked before the object above is touched, so a malformed name
        // causes no remote load and is reported even when the level above is unset.
        if (!split) {
            raiseError(lookup.missingSeparator, name);
            return -1;
        }
        parts = {split->first, split->second};
    }
    // Must come before the find, which goes through the handle above.
    if (!usableAbove(at(level - 1), level - 1)) return -1;
    return lookup.find(*this, parts);
}

void LevelHandles::put(int level, const ORB_object &object)
{
    switch (level) {
        case 1: corporate = Corporate(object); break;
        case 2: project = Project(object); break;
        case 3: configVersion = ConfigVersion(object); break;
        case 4: phaseVersion = PhaseVersion(object); break;
        case 5: systemVersion = SystemVersion(object); break;
        case 6: fileVersion = FileVersion(object); break;
        default: break;
    }
}

int LevelHandles::setById(int level, const ControlledObject &object)
{
    if (level < 1 || level > LevelPath::deepest) return 0;
    const ORB_object given(object);
    // Narrowing happens in this assignment: an object of another class leaves the handle null, and
    // the tests below read the handle back to learn of it. The previous object is gone even when
    // the result is -1, so a caller that needs it must work on a copy.
    put(level, given);
    ORB_proxy *proxy = at(level).proxy();
    // A file reference is not a file version, so the handle is null here; the test gives it a
    // message of its own instead of the general 115003.
    if (!proxy && level == LevelPath::deepest && !SystemFileReference(given).isNull()) {
        Message unsupported(INTERNAL, "Not supported: % is a file reference");
        unsupported << identifierText(given);
        ExceptionHandler::current()->raise(unsupported);
        return -1;
    }
    if (proxy && proxy->storedState() != ORB_proxy::loaded) {
        const MessageMark mark;
        proxy->ensureLoaded();
        // Clearing the pointer leads to the failure exit below, so 115003 follows the messages of
        // the load.
        if (mark.raised()) proxy = nullptr;
    }
    if (proxy) return 0;
    raiseError(noObject, identifierText(given), LevelPath::levelKindName(level));
    return -1;
}

namespace {

// The name of each level as the path holds it; nothing when a version lacks its level.
std::optional<String> corporateName(const LevelHandles &levels)
{
    return levels.corporate->name();
}

std::optional<String> projectName(const LevelHandles &levels)
{
    return levels.project->name();
}

std::optional<String> configVersionName(const LevelHandles &levels)
{
    const Config config = levels.configVersion->config();
    if (config.isNull()) return std::nullopt;
    // Config "base" at version 3 gives "base:3", the form findByName splits again at the last ":".
    return config->name() + ":" + versionTextOf(*levels.configVersion.proxy());
}

std::optional<String> phaseVersionName(const LevelHandles &levels)
{
    const Phase phase = levels.phaseVersion->phase();
    if (phase.isNull()) return std::nullopt;
    return phase->name() + "." + phase->type();
}

std::optional<String> systemVersionName(const LevelHandles &levels)
{
    const System system = levels.systemVersion->system();
    if (system.isNull()) return std::nullopt;
    return system->name() + "." + system->type();
}

std::optional<String> fileVersionName(const LevelHandles &levels)
{
    const File file = levels.fileVersion->file();
    if (file.isNull()) return std::nullopt;
    // The items are joined by ":" here, matching the path form that findFileVersion turns into
    // "/".
    return file->qualifiedName(':') + "." + file->type();
}

// Indexed by level - 1. Each function dereferences its level's handle, so it may be called just
// for a level that is set.
std::optional<String> (*const levelNames[])(const LevelHandles &) = {
    corporateName, projectName, configVersionName, phaseVersionName, systemVersionName, fileVersionName,
};

}  // namespace

int LevelHandles::buildPath(LevelPath &path) const
{
    // Built apart and assigned at the end, so that a failure halfway leaves the caller's path as
    // it was.
    LevelPath built;
    // A gap ends the path: with corporate, project and phase version set but no configuration
    // version, it holds two names.
    for (int level = 1; level <= LevelPath::deepest && !at(level).isNull(); ++level) {
        const std::optional<String> name = levelNames[level - 1](*this);
        if (!name) return -1;
        built.append(*name);
    }
    path = built;
    return 0;
}

// Needs no names and so no enclosing config, phase, system or file; unlike buildPath it has no
// failure to report.
LevelPath LevelHandles::idPath() const
{
    LevelPath ids;
    for (int level = 1; level <= LevelPath::deepest; ++level) {
        const ControlledObject object = at(level);
        if (object.isNull()) break;
        ids.append(identifierText(object));
    }
    return ids;
}

}  // namespace pim
