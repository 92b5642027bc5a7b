// The local file of an external file version kept in step with its status: frozen files are
// uploaded and made read-only, unfrozen ones writable (restored from the stored contents when
// missing), copies and downloads replace the local file only with complete contents, and a
// failure leaves the user's file with its bytes and its mode.

#include "foundation/messages/exceptionhandler.h"
#include "orb/calls/orb_args.h"
#include "orb/orbmessages.h"
#include "repository/content/contentmessages.h"
#include "repository/content/levelcontext.h"
#include "repository/content/levelplaces.h"
#include "repository/content/workingfile.h"
#include "repository/interfaces.h"

namespace pim {

using namespace contentmessages;

using namespace levelplaces;

namespace {

// Returns -1 so that a caller can raise the message and leave with the failure status in one
// statement.
int failWith(int number, const String &text)
{
    raiseError(number) << text;
    return -1;
}

int failWith(int number, const String &first, const String &second)
{
    raiseError(number) << first << second;
    return -1;
}

// The place of the local file, or the empty place when it cannot be computed: the caller's
// step then fails, message or not.
bool placeKnown(const MessageMark &mark, const PathName &place)
{
    return !mark.raised() && !isEmpty(place);
}

// A local file the operation may act on: its place is known and it is no symbolic link.
bool usable(const MessageMark &mark, const WorkingFile &local)
{
    // The place is tested first, so the link test is not reached for a place that could not be
    // computed.
    return placeKnown(mark, local.place()) && !local.refused();
}

// A source activated for a copy is deactivated again on every way out.
class Activation {
public:
    explicit Activation(const ExternalFileVersion &version) : version_(version) {}
    ~Activation()
    {
        // Covers the early returns of copy; the result is dropped here, which is why the
        // successful path calls deactivate() itself and checks it.
        if (active_) version_->deactivate();
    }
    int activate()
    {
        if (version_->activate() != 0) return -1;
        // Set only after success, so a failed activation is not undone.
        active_ = true;
        return 0;
    }
    int deactivate()
    {
        if (!active_) return 0;
        // Cleared before the call: if deactivating fails, the destructor does not try a second
        // time.
        active_ = false;
        return version_->deactivate();
    }

private:
    ExternalFileVersion version_;
    bool active_ = false;
};

}  // namespace

// Works out the local place in three stages: choose a configuration version, take the directory of
// the system version selected in it, then add the name from the path property or, without one,
// from the file. Each failure gives the empty place, which callers test through usable or
// placeKnown.
PathName ExternalFileVersion_proxy::path(const ConfigVersion &context)
{
    if (storedState() != loaded) ensureLoaded();
    if (storedState() != loaded) return PathName();
    // Set after loading, so the tests below count only messages raised while the place is worked
    // out.
    const MessageMark mark;
    ConfigVersion chosen;
    if (chooseConfigVersion(*this, text(), context, noConfigVersion, chosen) != Choice::chosen) return PathName();
    const System owner = system();
    const SystemVersion holder = owner.isNull() ? SystemVersion() : owner->selectedVersion(chosen);
    if (mark.raised() || owner.isNull()) {
        failed(text());
        return PathName();
    }
    if (holder.isNull()) {
        raiseError(noSelectedVersion, owner->text(), chosen->text());
        failed(text());
        return PathName();
    }
    Location directory = holder->path(chosen);
    const String fixed = getPropertyValue(fileSystemPathName());
    if (mark.raised() || isEmpty(directory)) {
        failed(text());
        return PathName();
    }
    PathName place;
    // A fixed path overrides the file's own name and type. An absolute one replaces the directory;
    // a relative one extends it: "src/main.c" under /work gives /work/src/main.c, and "main.c"
    // leaves the directory as it is.
    if (!fixed.isEmpty()) {
        const PathName given(fixed);
        const Location part = given.directory();
        if (!part.isRelative())
            directory = part;
        else if (part != Location())
            directory.append(part);
        place = PathName(directory, given.name(), given.extension());
    } else {
        const File versioned = file();
        const String name = versioned.isNull() ? String() : componentOf(versioned->name());
        const String type = versioned.isNull() ? String() : componentOf(versioned->type());
        if (mark.raised() || !namesAPlace(name) || !isPrintable(type)) return failed(text()), PathName();
        place = PathName(directory, name, type);
    }
    if (isEmpty(place)) {
        failed(text());
        return PathName();
    }
    return place;
}

// The upload comes before the stub because upLoadWorkingContents accepts only a working version.
// Without a local file nothing is uploaded, and the version is frozen in the repository alone.
int ExternalFileVersion_proxy::freeze(const String &comments)
{
    if (status() != Version::working) {
        raiseError(notWorking) << text();
        return failWith(freezeFailed, text());
    }
    const MessageMark mark;
    const WorkingFile local(path(currentContext()));
    if (!usable(mark, local)) return failWith(freezeFailed, text());
    if (local.exists() && upLoadWorkingContents() != 0) return failWith(freezeFailed, text());
    if (freezeStub(comments) != 0) return -1;
    // Touched after the stub, so that downLoadFrozenContents, which compares this time with the
    // version's update time, can take the file as current.
    if (local.exists() && (local.place().touch() != 0 || local.place().makeReadOnly() != 0))
        return failWith(freezeFailed, text());
    return 0;
}

int ExternalFileVersion_proxy::unfreeze()
{
    return unfreeze(LevelContext::config());
}

// The local file is prepared first and the repository changed last, so a failure on disk leaves
// the version frozen.
int ExternalFileVersion_proxy::unfreeze(const ConfigVersion &context)
{
    if (status() != Version::frozen) {
        raiseError(notFrozen) << text();
        return failWith(unfreezeFailed, text());
    }
    if (inCorporate()) {
        raiseError(keptInCorporate);
        return failWith(unfreezeFailed, text());
    }
    const MessageMark mark;
    WorkingFile local(path(context));
    if (!usable(mark, local) || local.makeDirectory() != 0) return failWith(unfreezeFailed, text());
    if (local.exists() ? local.makeWritable() != 0 : local.downLoad(*this) != 0)
        return failWith(unfreezeFailed, text());
    // Still frozen in the repository when the stub fails: an existing file gets its mode
    // back as `local` goes, a downloaded one is made read-only.
    if (unfreezeStub() != 0) {
        // exists() still tells what was found before the download, which is how a downloaded file
        // is told from one that was already there.
        if (!local.exists()) local.makeReadOnlyQuietly();
        return -1;
    }
    // From here the writable mode stays; without this call the file would get its old mode back as
    // `local` goes.
    local.keep();
    return 0;
}

// Checks everything that can be checked locally before copyStub changes the repository; the local
// file is replaced only after that.
int ExternalFileVersion_proxy::copy(const FileVersion &other)
{
    if (other.isNull()) {
        raiseError(orbmessages::objectArgumentMissing) << "other";
        return -1;
    }
    const File otherFile = other->file();
    if (otherFile.isNull() || !otherFile->isExternal()) return failWith(notExternal, other->text(), text());
    if (status() != Version::working) return failWith(notWorking, text());
    const MessageMark mark;
    // The handle is null when the other version is not an external one, which the test below turns
    // into a failure.
    const ExternalFileVersion source(static_cast<ORB_object>(other));
    WorkingFile local(path(currentContext()));
    if (source.isNull() || !usable(mark, local) || local.makeDirectory() != 0)
        return failWith(copyFailed, other->text(), text());
    // Read before copyStub, which overwrites the properties.
    const PropertyValue placed = findProperty(fileSystemPathName());
    const String placedValue = placed.isNull() ? String() : placed->value();
    if (mark.raised()) return failWith(copyFailed, other->text(), text());
    if (copyStub(other) != 0) return -1;
    // The repository copy took the other version's properties; this one stays where it was.
    if (!placed.isNull() && setProperty(fileSystemPathName(), placedValue) != 0)
        return failWith(copyFailed, other->text(), text());
    Activation activation(source);
    if (source->status() == Version::backGround && activation.activate() != 0)
        return failWith(copyFailed, other->text(), text());
    if (local.makeWritable() != 0) return failWith(copyFailed, other->text(), text());
    // The status is asked again, since activating may have changed it. Frozen or reused contents
    // come from the repository; otherwise the source's own local file is copied.
    if (isFrozenOrReused(source->status())) {
        if (local.downLoad(*source.proxy()) != 0) return failWith(copyFailed, other->text(), text());
    } else {
        // A fresh mark, so that only messages about the source's place count against it.
        const MessageMark sourceMark;
        const WorkingFile from(source->path(source->currentContext()));
        if (!usable(sourceMark, from) || from.place().copy(local.place()) != 0)
            return failWith(copyFailed, other->text(), text());
    }
    // Kept before the source is deactivated: if that fails, the copy reports failure but the new
    // local contents stay.
    local.keep();
    if (activation.deactivate() != 0) return failWith(copyFailed, other->text(), text());
    return 0;
}

int ExternalFileVersion_proxy::destroy()
{
    // Destroying twice is no error: the second call does nothing and reports success.
    if (storedState() == deleted) return 0;
    if (storedState() != loaded) ensureLoaded();
    if (storedState() != loaded) return -1;
    const MessageMark mark;
    // The place must be computed before destroyStub, because path() gives an empty place for a
    // version that is not loaded.
    WorkingFile local(path(currentContext()));
    if (!usable(mark, local) || !local.status().valid) return failWith(destroyFailed, text());
    if (destroyStub() != 0) return -1;
    // The local file goes last, so a refusal by the repository leaves it in place.
    if (local.exists() && local.remove() != 0) return failWith(destroyFailed, text());
    return 0;
}

int ExternalFileVersion_proxy::downLoadFrozenContents(const ConfigVersion &context)
{
    const MessageMark mark;
    if (storedState() != loaded) ensureLoaded();
    if (storedState() != loaded) return -1;
    const PathName place = path(context);
    // A temporary object makes the directory; `local` is built afterwards and so looks at the
    // place once the directory is there.
    if (!placeKnown(mark, place) || WorkingFile(place).makeDirectory() != 0) return failWith(downLoadFailed, text());
    WorkingFile local(place);
    if (!usable(mark, local)) return failWith(downLoadFailed, text());
    const bool frozen = isFrozenOrReused(status());
    // An existing file of an unfrozen version is never overwritten. For a frozen one the times
    // decide: updated at 900, a file modified at 900 or 1000 stays, one modified at 800 is fetched
    // again.
    if (local.exists() && (!frozen || local.status().modified.seconds() >= updateTime().seconds())) return 0;
    if (local.makeWritable() != 0 || local.downLoad(*this) != 0) return failWith(downLoadFailed, text());
    local.keep();
    if (frozen && place.makeReadOnly() != 0) return failWith(downLoadFailed, text());
    return 0;
}

// Writes to the path the caller gives; the version's own place from path() plays no part.
int ExternalFileVersion_proxy::synchWithFileSystem(const PathName &file)
{
    if (status() != Version::frozen) return failWith(notFrozen, text());
    if (RemoteFile_proxy::downLoad(file, transferModeOf(*this), String("w")) != 0) return failWith(synchFailed, text());
    return 0;
}

int ExternalFileVersion_proxy::upLoadWorkingContents()
{
    if (status() != Version::working) return failWith(notWorking, text());
    const MessageMark mark;
    const WorkingFile local(path(currentContext()));
    if (!usable(mark, local)) return failWith(upLoadFailed, text());
    // No local file means nothing to send, which counts as success.
    if (!local.exists()) return 0;
    if (lockForWrite(String("uploading working contents")) != 0) return failWith(upLoadFailed, text());
    const int sent = RemoteFile_proxy::upLoad(local.place(), transferModeOf(*this), String("r"));
    // The result is kept and the message raised before unlocking, so the lock is released whether
    // or not the transfer worked.
    if (sent != 0) raiseError(upLoadFailed) << text();
    unlock();
    return sent == 0 ? 0 : -1;
}

}  // namespace pim
