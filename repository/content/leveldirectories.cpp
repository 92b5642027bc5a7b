// The working directories of the levels: the corporate in the user's home directory, each
// level below in the directory of the level above, named after it unless its property
// "fileSystemPath" places it; and the renames of configurations and projects that carry their
// directories along.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/messages/messenger.h"
#include "repository/content/contentmessages.h"
#include "repository/content/levelcontext.h"
#include "repository/content/levelplaces.h"
#include "repository/interfaces.h"

#include <utility>
#include <vector>

namespace pim {

using namespace contentmessages;

using namespace levelplaces;

namespace {

// Whether a level's "fileSystemPath" fixes its directory, so that no rename touches it.
bool placedExplicitly(PropertyObject_proxy &level)
{
    const PropertyValue property = level.findProperty(fileSystemPathName());
    return !property.isNull() && !property->value().isEmpty();
}

// A configuration version's directory name: the config's name, "_" and the version.
String configVersionName(const String &configName, const VersionNumber &number)
{
    return configName + String("_") + versionText(number);
}

// Re-establishes the client context from its own identifiers when it stands deeper than
// `level`, so that the names it shows are read again: 0 or -1.
int reestablishBelow(int level)
{
    if (LevelContext::level() <= level) return 0;
    LevelContext *context = LevelContext::global();
    return context->setLevelIds(context->currentLevelIdPath());
}

// Tells the user that a directory is about to get its new name, then renames it: 0 or -1.
int renameAnnounced(const Location &from, const Location &to)
{
    Message &notice = Messenger::message(directoryRenamed);
    notice << from << to;
    Messenger::report(notice);
    return from.rename(to);
}

// The configuration version of a phase or system version's directory: false for the empty
// place, with 112201 when a step raised messages.
bool chooseForDirectory(Version_proxy &version, const String &versionText, const ConfigVersion &context, int missing,
                        ConfigVersion &chosen)
{
    const Choice choice = chooseConfigVersion(version, versionText, context, missing, chosen);
    if (choice == Choice::contextFailed) failed(versionText);
    return choice == Choice::chosen;
}

}  // namespace

Location Corporate_proxy::path()
{
    return directoryOf(*this, text(), workingTreeRoot(), nullptr);
}

Location Project_proxy::path()
{
    const MessageMark mark;
    const Corporate owner = corporate();
    const Location parent = owner.isNull() ? Location() : owner->path();
    if (mark.raised() || isEmpty(parent)) return failed(text());
    const String own = name();
    return directoryOf(*this, text(), parent, &own);
}

Location ConfigVersion_proxy::path()
{
    const MessageMark mark;
    const Project owner = project();
    const Config versioned = config();
    const Location parent = owner.isNull() ? Location() : owner->path();
    if (mark.raised() || isEmpty(parent) || versioned.isNull()) return failed(text());
    const String own = configVersionName(versioned->name(), versionNumber());
    if (mark.raised()) return failed(text());
    return directoryOf(*this, text(), parent, &own);
}

Location PhaseVersion_proxy::path(const ConfigVersion &context)
{
    const MessageMark mark;
    ConfigVersion chosen;
    if (!chooseForDirectory(*this, text(), context, noConfigVersionForPhase, chosen)) return Location();
    const Location parent = chosen->path();
    const Phase versioned = phase();
    if (mark.raised() || isEmpty(parent) || versioned.isNull()) return failed(text());
    const String own = versioned->name();
    return directoryOf(*this, text(), parent, &own);
}

Location SystemVersion_proxy::path(const ConfigVersion &context)
{
    const MessageMark mark;
    ConfigVersion chosen;
    if (!chooseForDirectory(*this, text(), context, noConfigVersionForSystem, chosen)) return Location();
    const Phase owner = phase();
    if (mark.raised() || owner.isNull()) return failed(text());
    const PhaseVersion holder = owner->selectedVersion(chosen);
    if (mark.raised()) return failed(text());
    if (holder.isNull()) {
        raiseError(noSelectedVersion, owner->text(), chosen->text());
        return failed(text());
    }
    const Location parent = holder->path(chosen);
    const System versioned = system();
    if (mark.raised() || isEmpty(parent) || versioned.isNull()) return failed(text());
    const String own = versioned->name();
    return directoryOf(*this, text(), parent, &own);
}

// The context is re-established from its own identifiers, so that the names it shows are read
// again; every directory renamed is renamed back when a later one fails.
int Config_proxy::name(const String &newName)
{
    const String oldName = name();
    if (nameStub(newName) != 0) return -1;
    // The old name back, and the context with it.
    auto restore = [&] {
        nameStub(oldName);
        reestablishBelow(LevelContext::project);
        ExceptionHandler::current()->raise(ERROR, levelRenameFailed) << text() << newName;
        return -1;
    };
    if (reestablishBelow(LevelContext::project) != 0) return restore();
    const MessageMark mark;
    const Project owner = project();
    const Location projectDirectory = owner.isNull() ? Location() : owner->path();
    if (mark.raised() || isEmpty(projectDirectory)) return restore();
    if (!namesAPlace(componentOf(newName))) {
        failed(text());
        return restore();
    }
    std::vector<std::pair<Location, Location>> renamed;
    const ORB_Sequence<ConfigVersion> versions = configVersions();
    for (int i = 0; i < versions.count(); ++i) {
        const ConfigVersion &version = versions.elementAt(i);
        if (version.isNull() || placedExplicitly(*version.proxy())) continue;
        const String oldComponent = componentOf(configVersionName(oldName, version->versionNumber()));
        // No directory can be named after an old name that names no place.
        if (!namesAPlace(oldComponent)) continue;
        const Location from = projectDirectory + Location(oldComponent);
        const Location to =
            projectDirectory + Location(componentOf(configVersionName(newName, version->versionNumber())));
        if (from.exists() != 0 && renameAnnounced(from, to) == 0) renamed.emplace_back(from, to);
    }
    if (!mark.raised()) return 0;
    for (const auto &[from, to] : renamed) to.rename(from);
    return restore();
}

int Project_proxy::name(const String &newName)
{
    const String oldName = name();
    if (nameStub(newName) != 0) return -1;
    auto restore = [&] {
        nameStub(oldName);
        reestablishBelow(LevelContext::corporate);
        ExceptionHandler::current()->raise(ERROR, levelRenameFailed) << text() << newName;
        return -1;
    };
    if (reestablishBelow(LevelContext::corporate) != 0) return restore();
    const MessageMark mark;
    if (placedExplicitly(*this)) return 0;
    const Corporate owner = corporate();
    const Location parent = owner.isNull() ? Location() : owner->path();
    if (mark.raised() || isEmpty(parent)) return restore();
    const String oldComponent = componentOf(oldName);
    const String newComponent = componentOf(newName);
    if (!namesAPlace(newComponent)) {
        failed(text());
        return restore();
    }
    const Location from = parent + Location(oldComponent);
    const Location to = parent + Location(newComponent);
    if (!namesAPlace(oldComponent) || from.exists() == 0) return 0;
    return renameAnnounced(from, to) == 0 ? 0 : restore();
}

}  // namespace pim
