// The file versions of a system version derived, copied, selected, deselected and removed one
// at a time with their local files kept in step, and copied as a sequence under the copy specs
// that the customisation file "copyspecs" names per file type.

#include "foundation/customfiles/custominput.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/temporaryfile.h"
#include "orb/orbmessages.h"
#include "repository/content/contentmessages.h"
#include "repository/content/levelcontext.h"
#include "repository/content/levelplaces.h"
#include "repository/content/workingexternals.h"
#include "repository/content/workingfile.h"
#include "repository/interfaces.h"

namespace pim {

using namespace contentmessages;

using namespace levelplaces;

namespace {

constexpr int customFileNotFetched = 115022;

// Raises `number` with two texts and hands `failure` back, so that a failing step can leave its
// method in one statement. The type of `failure` settles the return type: a null FileVersion or
// -1.
template <typename Result> Result failWith(Result failure, int number, const String &first, const String &second)
{
    raiseError(number) << first << second;
    return failure;
}

// The -1 serves the callers that return int; those that return a handle call this for the message
// alone and return their own null handle.
int missing(int number, const char *parameter)
{
    raiseError(number) << parameter;
    return -1;
}

// The file version as an external file version, when its file is external.
ExternalFileVersion externalOf(const FileVersion &version)
{
    // `version` is dereferenced at once, so callers rule out a null one first. They read the null
    // result as "no external file".
    const File file = version->file();
    if (file.isNull() || !file->isExternal()) return ExternalFileVersion();
    return ExternalFileVersion(static_cast<ORB_object>(version));
}

// The customisation file that a copy of file versions follows, in a temporary file of its own.
class FetchedCustomFile {
public:
    const PathName &place() const { return place_.path(); }

    // The customisation file from the repository levels above `holder` in `context`, else from
    // the installation's "etc": 0, or -1 when there is none or it cannot be fetched.
    int fetch(SystemVersion_proxy &holder, const String &name, const String &type, const ConfigVersion &context)
    {
        // Without a temporary file there is nowhere to download to, so no search is made.
        if (!place_.created()) return -1;
        const CustomFileVersion found = holder.searchCustomFileVersion(name, type, context);
        // A version found in the repository settles the result: when its download fails, the
        // installation's file is not tried instead.
        if (!found.isNull()) return found->downLoad(place(), 0, String("w"));
        LevelContext *levels = LevelContext::global();
        const String etc("etc");
        if (!levels || !levels->customFileExistsAt(0, name, type, etc)) return -1;
        return levels->downLoadCustomFile(name, type, etc, place());
    }

private:
    // place() refers into this member, so whoever reads the file must be done before the
    // FetchedCustomFile goes out of scope.
    TemporaryFile place_;
};

}  // namespace

// For a working external version the local contents go to the repository before the stub derives
// from it; afterwards the local file stays, made writable, for the derived version. Internal
// files, and a system version that is not working, need no local step and go straight to the stub.
FileVersion SystemVersion_proxy::derive(const FileVersion &version, const ConfigVersion &configVersion)
{
    if (version.isNull() || configVersion.isNull()) {
        // Only one argument is named: with both null the message says "version".
        missing(orbmessages::objectArgumentMissing, version.isNull() ? "version" : "configVersion");
        return FileVersion();
    }
    const ExternalFileVersion external = externalOf(version);
    if (external.isNull() || status() != Version::working) return deriveStub(version, configVersion);
    const MessageMark mark;
    WorkingFile local(external->path(currentContext()));
    // An empty place is a failure even when no message came with it. Checked here, it stops the
    // derivation before anything is sent.
    if (mark.raised() || isEmpty(local.place()) || local.refused()) {
        raiseError(deriveFailed, external->text());
        return FileVersion();
    }
    // The upload has to precede the stub, so that the contents are stored when the derivation
    // starts. A missing local file is no error; there is then nothing to upload.
    if (external->status() == Version::working && local.exists() && external->upLoadWorkingContents() != 0) {
        raiseError(deriveFailed, external->text());
        return FileVersion();
    }
    const FileVersion derived = deriveStub(version, configVersion);
    if (derived.isNull()) return FileVersion();
    // The new working version shares the local file.
    if (local.exists() && derived->status() == Version::working) {
        if (local.makeWritable() != 0) {
            raiseError(deriveFailed, external->text());
            return FileVersion();
        }
        local.keep();
    }
    return derived;
}

// Copies in the repository first, then creates the local file of the copy. The source's place is
// computed in `configVersion`, the target's with a null context, because the target belongs to
// this system version and not to the context copied from.
FileVersion SystemVersion_proxy::copy(const FileVersion &version, const ConfigVersion &configVersion)
{
    if (version.isNull() || configVersion.isNull()) {
        missing(orbmessages::argumentMissing, version.isNull() ? "version" : "configVersion");
        return FileVersion();
    }
    const ExternalFileVersion external = externalOf(version);
    if (external.isNull() || status() != Version::working) return copyStub(version, configVersion);
    const MessageMark mark;
    const WorkingFile sourceFile(external->path(configVersion));
    const PathName &source = sourceFile.place();
    if (mark.raised() || isEmpty(source) || sourceFile.refused())
        return failWith(FileVersion(), copyFailed, external->text(), text());
    const FileVersion copied = copyStub(version, configVersion);
    const ExternalFileVersion made(static_cast<ORB_object>(copied));
    // A result that is no external version gives a null handle; one that is the very source object
    // is returned without touching any file.
    if (made.isNull() || made.proxy() == external.proxy()) return made.isNull() ? FileVersion() : copied;
    // A second mark, so that messages the stub raised on its way to a valid result are not taken
    // for a failure to compute the target's place.
    const MessageMark targetMark;
    WorkingFile target(made->path(ConfigVersion()));
    if (targetMark.raised() || isEmpty(target.place()) || target.refused())
        return failWith(FileVersion(), copyFailed, external->text(), text());
    // With source and target at one path the file is already there, and a copy would write it onto
    // itself.
    if (String(target.place().path()) == String(source.path())) return copied;
    if (target.makeDirectory() != 0) return failWith(FileVersion(), copyFailed, external->text(), text());
    const int status = external->status();
    // Frozen, reused and background versions are downloaded from the repository, so they need no
    // local source file. In the other states, such as working, the local source file is copied and
    // must exist.
    const bool stored = isFrozenOrReused(status) || status == Version::backGround;
    if ((stored ? target.downLoad(*external.proxy()) : source.copy(target.place())) != 0)
        return failWith(FileVersion(), copyFailed, external->text(), text());
    return copied;
}

// Freezes the working version that is to be replaced, sends the selection, then downloads the
// selected contents to the local place. The freeze has to come before the download, which may
// overwrite the file the replaced version was working on.
int SystemVersion_proxy::select(const FileVersion &version, LinkObject::LinkStatus status)
{
    if (version.isNull()) return missing(orbmessages::argumentMissing, "version");
    const ExternalFileVersion external = externalOf(version);
    if (external.isNull() || this->status() != Version::working) return selectStub(version, status);
    // The version selected so far is frozen first, and unfrozen again when a later step fails.
    const ConfigVersion undoContext = currentContext();
    // Stays empty when the file had no working version selected; the undo then has nothing to
    // unfreeze.
    ORB_Sequence<FileVersion> frozen;
    const FileVersion current = findFileVersion(version->file());
    if (!current.isNull() && current->status() == Version::working) {
        if (current->freeze(catalogueText(replacedComment)) != 0)
            return failWith(-1, selectFailed, version->text(), text());
        // Entered only after its freeze succeeded, so that `fail` does not unfreeze a version this
        // call did not freeze.
        frozen.elementAt(0, 1) = current;
    }
    // `raiseOwn` is false where the stub failed, whose messages then stand alone, and true for the
    // local steps, which add selectFailed with the file version and its holder.
    auto fail = [&](bool raiseOwn) {
        if (raiseOwn) raiseError(selectFailed, external->text(), text());
        unfreezeExternals(undoContext, frozen);
        return -1;
    };
    const MessageMark mark;
    WorkingFile local(external->path(ConfigVersion()));
    if (mark.raised() || isEmpty(local.place()) || local.refused()) return fail(true);
    if (selectStub(version, status) != 0) return fail(false);
    // The order matters: the directory must exist before the file can be written, and an existing
    // read-only file must become writable before it is overwritten. The first failure skips the
    // steps after it.
    if (local.makeDirectory() != 0 || local.makeWritable() != 0 || local.downLoad(*external.proxy()) != 0)
        return fail(true);
    local.keep();
    // Comes after the download, which needs a writable file. Frozen and reused contents are
    // protected against local edits; in other states the file stays writable.
    if (isFrozenOrReused(external->status()) && local.place().makeReadOnly() != 0) return fail(true);
    return 0;
}

// Stores the local contents, deselects, then deletes the local file. The deletion comes last, so
// that a failed upload or stub leaves the file on disk.
int SystemVersion_proxy::deselect(const FileVersion &version)
{
    if (version.isNull()) return missing(orbmessages::argumentMissing, "version");
    const ExternalFileVersion external = externalOf(version);
    if (external.isNull() || status() != Version::working) return deselectStub(version);
    const MessageMark mark;
    WorkingFile local(external->path(ConfigVersion()));
    if (mark.raised() || isEmpty(local.place()) || local.refused())
        return failWith(-1, deselectFailed, external->text(), text());
    if (external->status() == Version::working && local.exists() && external->upLoadWorkingContents() != 0)
        return failWith(-1, deselectFailed, external->text(), text());
    // The stub's failure is passed on without a deselectFailed of its own.
    if (deselectStub(version) != 0) return -1;
    if (local.exists() && local.remove() != 0) return failWith(-1, deselectFailed, external->text(), text());
    return 0;
}

// Unlike deselect, this treats the local file whatever the status of the system version, and
// uploads nothing, since the file version itself is to go. The place is computed before the stub,
// while the version still exists to be asked.
int SystemVersion_proxy::remove(const FileVersion &version)
{
    if (version.isNull()) return missing(orbmessages::argumentMissing, "version");
    const ExternalFileVersion external = externalOf(version);
    if (external.isNull()) return removeStub(version);
    const MessageMark mark;
    WorkingFile local(external->path(ConfigVersion()));
    if (mark.raised() || isEmpty(local.place()) || local.refused())
        return failWith(-1, removeFailed, external->text(), text());
    if (removeStub(version) != 0) return failWith(-1, removeFailed, external->text(), text());
    if (local.exists() && local.remove() != 0) return failWith(-1, removeFailed, external->text(), text());
    return 0;
}

// --- sequences of file versions under copy specs ---

namespace {

// The system version selected in `context` of the first file version's system, or null after
// 112303 and 112208.
SystemVersion selectedHolder(const ORB_Sequence<FileVersion> &fileVers, const ConfigVersion &context,
                             const String &copyingText)
{
    // The first file version alone decides the holder, so callers refuse an empty sequence
    // beforehand. A null first version, a version without a system and a system without a selected
    // version all end in the same two messages.
    const FileVersion &first = fileVers.elementAt(0);
    const System system = first.isNull() ? System() : first->system();
    const SystemVersion holder = system.isNull() ? SystemVersion() : system->selectedVersion(context);
    if (holder.isNull()) {
        raiseError(noCopySpecs) << "?" << copyingText;
        raiseError(noSystemVersion, context->text(), (first.isNull() ? String("?") : first->text()));
    }
    return holder;
}

// A count of copy specs that fits the file versions: one for all, or one each.
bool countFits(int copySpecs, int files)
{
    // For three files, 1 or 3 specs fit, 0 or 2 do not. Zero specs for zero files would pass,
    // which is why callers check for an empty sequence first.
    return copySpecs == 1 || copySpecs == files;
}

}  // namespace

// The sequence overloads form a chain: this one and the next supply spec file names, the PathName
// overload reads those files into texts, and the String overload sends the texts to the
// repository. Here the one name "default" serves all files.
int SystemVersion_proxy::copy(const ORB_Sequence<FileVersion> &fileVers, ORB_Sequence<FileVersion> &copied,
                              const ConfigVersion &configVersion)
{
    ORB_Sequence<PathName> copySpecs;
    copySpecs.elementAt(0, 1) = PathName("default");
    return copy(fileVers, copySpecs, SystemVersion::abort, copied, configVersion);
}

// Finds one spec file per file version by the file's type, so the sequence handed on matches
// `fileVers` in count and order. The first failure ends the call before anything is copied.
int SystemVersion_proxy::copy(const ORB_Sequence<FileVersion> &fileVers, SystemVersion::Conflict atConflict,
                              ORB_Sequence<FileVersion> &copied, const ConfigVersion &configVersion)
{
    if (fileVers.count() == 0) return missing(orbmessages::argumentMissing, "version");
    if (configVersion.isNull()) return missing(orbmessages::argumentMissing, "configVersion");
    ORB_Sequence<PathName> copySpecs;
    for (int i = 0; i < fileVers.count(); ++i) {
        const SystemVersion holder = selectedHolder(fileVers, configVersion, text());
        if (holder.isNull()) return -1;
        const FileVersion &version = fileVers.elementAt(i);
        const File file = version.isNull() ? File() : version->file();
        PathName found;
        if (file.isNull() || findCopySpec(file->type(), found, holder, configVersion) != 0) {
            raiseError(noCopySpecs, holder->text(), text());
            return -1;
        }
        copySpecs.elementAt(copySpecs.count(), 1) = found;
    }
    return copy(fileVers, copySpecs, atConflict, copied, configVersion);
}

// Replaces each spec file by its text and keeps the count, so that one for all stays one for all
// in the next overload. All texts are read before the repository copy starts.
int SystemVersion_proxy::copy(const ORB_Sequence<FileVersion> &fileVers, const ORB_Sequence<PathName> &configFiles,
                              SystemVersion::Conflict atConflict, ORB_Sequence<FileVersion> &copied,
                              const ConfigVersion &configVersion)
{
    if (fileVers.count() == 0) return missing(orbmessages::argumentMissing, "version");
    if (!countFits(configFiles.count(), fileVers.count())) return missing(orbmessages::argumentMissing, "configFiles");
    if (configVersion.isNull()) return missing(orbmessages::argumentMissing, "configVersion");
    ORB_Sequence<String> texts;
    for (int i = 0; i < configFiles.count(); ++i) {
        const SystemVersion holder = selectedHolder(fileVers, configVersion, text());
        if (holder.isNull()) return -1;
        String copySpec;
        if (readCopySpec(configFiles.elementAt(i), copySpec, holder, configVersion) != 0) {
            raiseError(noCopySpecs, holder->text(), text());
            return -1;
        }
        texts.elementAt(texts.count(), 1) = copySpec;
    }
    return copy(fileVers, texts, atConflict, copied, configVersion);
}

// After the repository copy, every external file version of the sequence is copied once more
// singly so that its local file follows; one that fails makes the whole copy fail.
int SystemVersion_proxy::copy(const ORB_Sequence<FileVersion> &fileVers, const ORB_Sequence<String> &confSpecs,
                              SystemVersion::Conflict atConflict, ORB_Sequence<FileVersion> &copied,
                              const ConfigVersion &configVersion)
{
    if (fileVers.count() == 0) return missing(orbmessages::argumentMissing, "version");
    if (!countFits(confSpecs.count(), fileVers.count())) return missing(orbmessages::argumentMissing, "configSpecs");
    if (configVersion.isNull()) return missing(orbmessages::argumentMissing, "configVersion");
    // A result other than 0 is returned unchanged, and no local file is touched.
    const int result = copyStub(fileVers, confSpecs, atConflict, copied, configVersion);
    if (result != 0) return result;
    int outcome = 0;
    for (int i = 0; i < fileVers.count(); ++i) {
        const FileVersion &version = fileVers.elementAt(i);
        // Null entries and internal files are finished with the repository copy.
        if (version.isNull() || externalOf(version).isNull()) continue;
        const MessageMark mark;
        const FileVersion single = copy(version, configVersion);
        // A null handle counts as a failure only when messages came with it. The loop goes on
        // after a failure, so later files still get their local copies, and a null result is
        // appended to `copied` like any other.
        if (single.isNull() && mark.raised()) outcome = -1;
        copied.elementAt(copied.count(), 1) = single;
    }
    return outcome;
}

// With the records "a x", "* y" and "* z", type a gives x without reading further, and type b
// reads to the end and gives z.
int SystemVersion_proxy::findCopySpec(const String &type, PathName &specFile, const SystemVersion &sv,
                                      const ConfigVersion &c)
{
    const String name("copyspecs");
    FetchedCustomFile fetched;
    if (sv.isNull() || fetched.fetch(*sv.proxy(), name, name, c) != 0) {
        raiseError(customFileNotFetched) << name << name;
        return -1;
    }
    // Records of a key and a value; further fields of a record are passed over. The first
    // record of the type wins, of several "*" records the last.
    CustomInputFile in(fetched.place());
    String key, value, fallback;
    while (in.good()) {
        in >> key >> value >> skipRecord;
        // Tested after the read and not only in the loop condition: a read that fails, as at the
        // end of the file, must not have its fields compared.
        if (in.fail()) break;
        if (key == type) {
            specFile = PathName(value);
            return 0;
        }
        if (key == String("*")) fallback = value;
    }
    // A "*" record with an empty value counts as no fallback.
    if (!fallback.isEmpty()) {
        specFile = PathName(fallback);
        return 0;
    }
    raiseError(noCopySpec) << "for type " << type;
    return -1;
}

// Only the file name of `specFile` is used, since the search through the levels decides where the
// file lies. The name "default" is thus looked up as a customisation file "default" of type "gdr".
int SystemVersion_proxy::readCopySpec(const PathName &specFile, String &spec, const SystemVersion &sv,
                                      const ConfigVersion &c)
{
    const String name = specFile.fileName();
    const String type("gdr");
    FetchedCustomFile fetched;
    if (sv.isNull() || fetched.fetch(*sv.proxy(), name, type, c) != 0) {
        raiseError(noCopySpec) << name << type;
        return -1;
    }
    // The contents are taken over into `spec` here because the temporary file belongs to
    // `fetched`, which ends with this method.
    if (fetched.place().read(spec) != 0) {
        raiseError(customFileNotFetched) << name << type;
        return -1;
    }
    return 0;
}

}  // namespace pim
