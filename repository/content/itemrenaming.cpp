// Renaming an item with its references: the repository first, then the client context, which
// must stand on the versions of the new item, then the directories and local files named
// after the old item. And the remaining client helpers: the project of a diagram, roles
// activated at security levels, and the use of a user-role link.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/filestatus.h"
#include "foundation/messages/message.h"
#include "repository/content/contentmessages.h"
#include "repository/content/levelcontext.h"
#include "repository/content/levelplaces.h"
#include "repository/interfaces.h"

#include <memory>

namespace pim {

using namespace contentmessages;

using namespace levelplaces;

namespace {

// A null item yields the default identifier, so its proxy is never dereferenced.
OBID idOf(const Item &item)
{
    return item.isNull() ? OBID() : static_cast<ORB_proxy *>(item.proxy())->id();
}

// The new item of an old one, null when the rename did not replace it.
Item findChangedItem(const Item &item, const ORB_Sequence<ItemChange> &changedItems)
{
    // Items are matched by identifier, not by name, and the first matching entry decides. With no
    // match the result is a null item, which callers read as "not replaced".
    const OBID old = idOf(item);
    for (int i = 0; i < changedItems.count(); ++i) {
        const ItemChange &change = changedItems.elementAt(i);
        if (change.oldId.compare(old) == 0) return Item(change.newId);
    }
    return Item();
}

String textOf(const ConfigVersion &context)
{
    return context.isNull() ? String() : context->text();
}

// Moves the directories and local files named after `old` to the places of `renamed`.
int renameItemDirectories(const PhaseVersion &phase, const Item &old, const Item &renamed, const ConfigVersion &context)
{
    // Set before the first call that can raise, so that mark.raised() below also catches messages
    // from path computations that only hand back an empty place.
    const MessageMark mark;
    if (phase.isNull() || renamed.isNull()) return 0;
    auto fail = [&] {
        raiseError(itemRenameFailed, old->text(), renamed->name(), textOf(context));
        return -1;
    };
    ORB_Sequence<SystemVersion> systems;
    ORB_Sequence<FileVersion> files;
    const auto flags = static_cast<Item::DecompositionFlags>(Item::decompSystems | Item::decompFiles);
    // One call fetches both lists for the new item: the systems and the files that it decomposes
    // into in this phase.
    if (renamed->getDecompositions(phase, SystemVersion(), flags, ORB_Sequence<String>(), systems, files) != 0)
        return fail();
    // Names on disk have blanks, tabs, line ends and slashes replaced by underscores, so an old
    // name "a b" is looked for as "a_b".
    const String oldName = componentOf(old->name());
    // Nothing on disk can be named after an old name that names no place.
    if (!namesAPlace(oldName)) return 0;
    for (int i = 0; i < systems.count(); ++i) {
        const SystemVersion &system = systems.elementAt(i);
        // A system with its own "fileSystemPath" lies where that property says, not under the
        // item's name, so the rename leaves its directory alone.
        if (system.isNull() || !system->getPropertyValue(fileSystemPathName()).isEmpty()) continue;
        const Location parent = phase->path(context);
        const Location to = system->path(context);
        if (mark.raised() || isEmpty(parent) || isEmpty(to)) return fail();
        // The target comes from the system's path, which already uses the new name; only the
        // source is put together by hand. With the phase in /w/p and a rename from a to b, /w/p/a
        // moves to /w/p/b.
        const Location from = parent + Location(oldName);
        // A directory that was never made is no failure, but one that exists and can't be moved
        // is.
        if (from.exists() != 0 && from.rename(to) != 0) return fail();
    }
    // Files come after the systems: the holder's path below already has the new name, so a file in
    // a renamed directory is found only once that directory has moved.
    for (int i = 0; i < files.count(); ++i) {
        // The narrowing gives null for a file version that is not an external file, and such a
        // file is skipped.
        const ExternalFileVersion file(static_cast<ORB_object>(files.elementAt(i)));
        if (file.isNull() || !file->getPropertyValue(fileSystemPathName()).isEmpty()) continue;
        const System owner = file->system();
        // The directory is that of the system version selected in the context; without a selected
        // version there is no place to look in, and the file is passed over.
        const SystemVersion holder = owner.isNull() ? SystemVersion() : owner->selectedVersion(context);
        if (holder.isNull()) continue;
        const Location directory = holder->path(context);
        const File versioned = file->file();
        const PathName to = file->path(context);
        if (mark.raised() || isEmpty(directory) || isEmpty(to) || versioned.isNull()) return fail();
        const String type = componentOf(versioned->type());
        // A type with control characters is skipped rather than reported as a failure.
        if (!isPrintable(type)) continue;
        const PathName from(directory, oldName, type);
        if (FileStatus(from).exists && from.rename(to) != 0) return fail();
    }
    return 0;
}

// What the client context stood on before a rename at the system level or deeper.
struct StandingPlace {
    // Level path in identifier form, copied before the rename; follow() replaces only the
    // positions whose item changed.
    LevelPath path;
    SystemVersion system;
    String systemType;
    Item systemItem;
    FileVersion file;
    String fileType;
    Item fileItem;

    // Must be built before the repository renames: it reads the types and items of the current
    // versions, by which follow() later finds their successors. A context that stands on no file
    // leaves the file fields null or empty.
    explicit StandingPlace(LevelContext &context)
        : path(context.currentLevelIdPath()), system(context.currentSystem()), file(context.currentFile())
    {
        const System owner = system.isNull() ? System() : system->system();
        if (!owner.isNull()) {
            systemType = owner->type();
            systemItem = owner->item();
        }
        const File versioned = file.isNull() ? File() : file->file();
        if (!versioned.isNull()) {
            fileType = versioned->type();
            fileItem = versioned->item();
        }
    }

    // Moves the context onto the versions of the items that replaced the ones it stood on.
    void follow(LevelContext &context, const ORB_Sequence<ItemChange> &changedItems) const
    {
        // The old version stays the answer unless both a successor item and a version of it are
        // found.
        SystemVersion newSystem = system;
        const Item systemSuccessor = systemItem.isNull() ? Item() : findChangedItem(systemItem, changedItems);
        if (!systemSuccessor.isNull()) {
            const PhaseVersion phase = context.currentPhase();
            // The successor is looked up by item and type together, in the phase where the context
            // stands.
            const SystemVersion found =
                phase.isNull() ? SystemVersion() : phase->findSystemVersion(systemSuccessor, systemType);
            if (!found.isNull()) newSystem = found;
        }
        FileVersion newFile = file;
        const Item fileSuccessor = fileItem.isNull() ? Item() : findChangedItem(fileItem, changedItems);
        // The file is searched within newSystem, so the system has to be settled first.
        if (!fileSuccessor.isNull() && !newSystem.isNull()) {
            const FileVersion found = newSystem->findFileVersion(fileSuccessor, fileType);
            if (!found.isNull()) newFile = found;
        }
        LevelPath moved = path;
        // Position 5 is the system version and 6 the file version. The depth test keeps changeAt()
        // from raising a message when the path ends at the system.
        if (!systemSuccessor.isNull()) moved.changeAt(5, idText(newSystem));
        if (!fileSuccessor.isNull() && moved.depth() >= 6) moved.changeAt(6, idText(newFile));
        // When neither item was replaced, the context is left as it stands and no call is made to
        // it.
        if (!systemSuccessor.isNull() || !fileSuccessor.isNull()) context.setLevelIds(moved);
    }

    template <typename Handle> static String idText(const Handle &handle)
    {
        return handle.isNull() ? OBID().asString() : static_cast<ORB_proxy *>(handle.proxy())->id().asString();
    }
};

}  // namespace

int ItemFinder_proxy::renameRefs(const Item &ref, const String &newSpacedName, int useOld, const ConfigVersion &context)
{
    // For callers that lock no diagrams and don't need the lists of changes: the list passed in is
    // empty and the two filled ones are dropped on return.
    const ORB_Sequence<Diagram> lockedFiles;
    ORB_Sequence<ItemChange> changedItems;
    ORB_Sequence<FileChange> fileChanges;
    return renameRefs(ref, newSpacedName, useOld, context, lockedFiles, changedItems, fileChanges);
}

int ItemFinder_proxy::renameRefs(const Item &ref, const String &newSpacedName, int useOld, const ConfigVersion &context,
                                 const ORB_Sequence<Diagram> &lockedFiles, ORB_Sequence<ItemChange> &changedItems,
                                 ORB_Sequence<FileChange> &fileChanges)
{
    const MessageMark mark;
    // Serves only the failures before the repository is asked to rename anything; later ones
    // return without this message.
    auto failBefore = [&] {
        raiseError(itemRenameFailed, ref.isNull() ? String() : ref->text(), newSpacedName, textOf(context));
        return -1;
    };
    // The phase version whose directories will be touched: this object itself, or the selected
    // version of the phase that owns this system version or diagram. It may stay null without an
    // error, and then no directory is renamed.
    PhaseVersion phase;
    const ORB_object self(static_cast<ORB_proxy *>(this));
    // Each narrowing gives null when this object is of another kind, so the chain tries the kinds
    // in turn.
    if (PhaseVersion asPhase(self); !asPhase.isNull()) {
        phase = asPhase;
    } else if (SystemVersion asSystem(self); !asSystem.isNull()) {
        const Phase owner = asSystem->phase();
        phase = owner.isNull() ? PhaseVersion() : owner->selectedVersion(context);
    } else if (Diagram asDiagram(self); !asDiagram.isNull()) {
        const Phase owner = asDiagram->phase();
        phase = owner.isNull() ? PhaseVersion() : owner->selectedVersion(context);
    } else {
        Message unknown(ERROR, "Could not find phase version of %.");
        unknown << id().asString();
        ExceptionHandler::current()->raise(unknown);
        return failBefore();
    }
    if (mark.raised()) return failBefore();
    LevelContext *levels = LevelContext::global();
    // Only below the phase version does the context stand on a system or file that the rename
    // could replace; at level 4 or above there is nothing to follow.
    const bool deep = levels && levels->currentLevel() > LevelContext::phaseVersion;
    // Taken before the call to the repository, because the old items and types must be read while
    // they are still current.
    std::unique_ptr<StandingPlace> standing = deep ? std::make_unique<StandingPlace>(*levels) : nullptr;
    const int result = renameRefsStub(ref, newSpacedName, useOld, context, lockedFiles, changedItems, fileChanges);
    // With a deep context every non-zero result ends the work here, whereas otherwise only -1
    // does. Another non-zero result then goes on to the directories, and is returned as it is when
    // `ref` has no successor.
    if (deep ? result != 0 : result == -1) return result;
    if (standing) standing->follow(*levels, changedItems);
    // The new item is the one that takes the renamed item's place, not whichever came first.
    const Item renamed = findChangedItem(ref, changedItems);
    if (renamed.isNull()) return result;
    return renameItemDirectories(phase, ref, renamed, context);
}

// The qualified call picks the base class's implementation; an unqualified one would call this
// method again without end.
Project Diagram_proxy::project()
{
    return FileVersion_proxy::project();
}

namespace {

// After the repository took the role: the client context records it too, or `failure` is
// raised with the role, the current user and the level.
int recordRole(SecurityLevel_proxy &level, const String &role, int failure,
               int (LevelContext::*record)(const SecurityLevel &, const String &))
{
    // Without a client context there is nothing to record, which counts as success. Of the
    // record's results only -1 is a failure.
    LevelContext *levels = LevelContext::global();
    if (!levels || (levels->*record)(SecurityLevel(&level), role) != -1) return 0;
    Message named(MESSAGE, roleText);
    named << role;
    const Corporate owner = level.corporate();
    // The user only fills in the message, so a missing corporate or user gives an empty text
    // instead of another error.
    const User user = owner.isNull() ? User() : owner->currentUser();
    raiseError(failure, named.text(), (user.isNull() ? String() : user->text()), level.text());
    return -1;
}

}  // namespace

// The context is told only after the repository accepted the role. A result of -1 can therefore
// also mean that the role is active in the repository but was not recorded here.
int SecurityLevel_proxy::activate(const String &role)
{
    if (activateStub(role) != 0) return -1;
    return recordRole(*this, role, activateFailed, &LevelContext::roleActivated);
}

// Same order as activate(): the repository first, then the record in the context, with its own
// failure message.
int SecurityLevel_proxy::deactivate(const String &role)
{
    if (deactivateStub(role) != 0) return -1;
    return recordRole(*this, role, deactivateFailed, &LevelContext::roleDeactivated);
}

// A changed use can alter which roles hold, so the context computes them again once the repository
// has agreed. Without a context that step is left out.
int UserRoleLink_proxy::use(UserRoleLink::Use newUse)
{
    if (useStub(newUse) != 0) return -1;
    LevelContext *levels = LevelContext::global();
    if (levels && levels->refreshRoles() == -1) {
        raiseError(useFailed) << text();
        return -1;
    }
    return 0;
}

}  // namespace pim
