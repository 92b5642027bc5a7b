// The operations of configuration, phase and system versions that freeze, derive, copy,
// select or deselect: around each stub, the working external files of the version replaced or
// frozen are frozen first, and unfrozen again when the stub fails.

#include "foundation/messages/exceptionhandler.h"
#include "repository/content/contentmessages.h"
#include "repository/content/workingexternals.h"
#include "repository/interfaces.h"

namespace pim {

using namespace contentmessages;

namespace {

// The versions one operation froze, and the context in which its undo unfreezes them.
class Freezing {
public:
    // A number is looked up in the message catalogue; a String, as the freeze operations get it
    // from their caller, is used as it stands.
    explicit Freezing(int comment) : comment_(catalogueText(comment)) {}
    explicit Freezing(const String &comment) : comment_(comment) {}

    // Freezes the target's working external files: 0, or -1 after the routine's own undo.
    template <typename Target> int freeze(Target &target) { return freezeWorkingExternals(target, comment_, frozen_); }
    // Unfreezes everything frozen so far; the result stays unused, its messages stand.
    void undo(const ConfigVersion &context) const { unfreezeExternals(context, frozen_); }
    // Handed out for changing because SystemVersion_proxy::copy freezes file versions one by one
    // and enters them here itself.
    ORB_Sequence<FileVersion> &frozen() { return frozen_; }
    const String &comment() const { return comment_; }

private:
    String comment_;
    // Collects across several calls of freeze, so that one undo covers all targets of an
    // operation.
    ORB_Sequence<FileVersion> frozen_;
};

// A version of `this` level in the place of `other`'s: found, working and so to be frozen.
template <typename Handle> bool isWorking(const Handle &version)
{
    // A null handle counts as not working, so callers can pass on a lookup that found nothing
    // without a test of their own.
    return !version.isNull() && version->status() == Version::working;
}

// Runs a select or deselect stub with the working external files of `frozen` frozen around it:
// a failed freeze raises `failure` naming the member and its holder and sends nothing; a failed
// stub unfreezes them again in `undoContext`.
template <typename Frozen, typename Member, typename Holder, typename Stub>
int stubWithFrozenFiles(const Frozen &frozen, const ConfigVersion &undoContext, int failure, const Member &member,
                        Holder &holder, Stub stub)
{
    // The caller evaluated `undoContext` before this call, so the undo does not have to ask for a
    // context after the freeze or the stub has changed something.
    Freezing freezing(replacedComment);
    // No undo here: freeze has already taken back its own partial work when it answers -1.
    if (freezing.freeze(*frozen.proxy()) != 0) {
        raiseError(failure, member->text(), holder.text());
        return -1;
    }
    // The stub's messages stand alone; `failure` is raised for the freeze only.
    if (stub() != 0) {
        freezing.undo(undoContext);
        return -1;
    }
    return 0;
}

// Runs the target's own freeze stub with its working external files frozen first: a failed
// freeze raises freezeFailed naming the target and sends nothing; a failed stub unfreezes them
// again in `undoContext`.
template <typename Target> int freezeWithFiles(Target &target, const String &comments, const ConfigVersion &undoContext)
{
    // The files are frozen while the target itself is still working; the target's own freeze comes
    // last and carries the same comment.
    Freezing freezing(comments);
    if (freezing.freeze(target) != 0) {
        raiseError(freezeFailed, target.text());
        return -1;
    }
    if (target.freezeStub(comments) != 0) {
        freezing.undo(undoContext);
        return -1;
    }
    return 0;
}

}  // namespace

// --- configuration versions ---

int ConfigVersion_proxy::freeze(const String &comments)
{
    // A configuration version that is not working goes straight to the stub, which answers for
    // that state. Otherwise the version is itself the context of the undo, whereas phase and
    // system versions ask for their current context.
    if (status() != Version::working) return freezeStub(comments);
    return freezeWithFiles(*this, comments, ConfigVersion(this));
}

// The whole configuration's working external files are frozen before the new version is derived
// from it. A null result of the stub unfreezes them, so that work can go on in this version as
// before.
ConfigVersion ConfigVersion_proxy::derive()
{
    if (status() != Version::working) return deriveStub();
    Freezing freezing(derivedComment);
    if (freezing.freeze(*this) != 0) {
        raiseError(deriveFailed, text());
        return ConfigVersion();
    }
    const ConfigVersion derived = deriveStub();
    if (derived.isNull()) freezing.undo(ConfigVersion(this));
    return derived;
}

// What is frozen is the phase version this configuration now holds for the same phase, which
// `version` is to replace, and not `version` itself. `current` stays null for a null `version` or
// a configuration that is not working, and the stub then runs alone.
PhaseVersion ConfigVersion_proxy::derive(const PhaseVersion &version)
{
    const PhaseVersion current =
        status() == Version::working && !version.isNull() ? findPhaseVersion(version->phase()) : PhaseVersion();
    if (!isWorking(current)) return deriveStub(version);
    Freezing freezing(derivedComment);
    if (freezing.freeze(*current.proxy()) != 0) {
        raiseError(deriveOfPartFailed, current->text(), text());
        return PhaseVersion();
    }
    const PhaseVersion derived = deriveStub(version);
    if (derived.isNull()) freezing.undo(ConfigVersion(this));
    return derived;
}

// Walks the phases of `other` and freezes the working counterparts in this configuration before
// the repository copy replaces them. Phases that have no counterpart here, or one that is not
// working, need no freeze.
int ConfigVersion_proxy::copy(const ConfigVersion &other)
{
    if (status() != Version::working || other.isNull()) return copyStub(other);
    Freezing freezing(replacedComment);
    const ORB_Sequence<PhaseVersion> replacing = other->phaseVersions();
    for (int i = 0; i < replacing.count(); ++i) {
        const PhaseVersion &phase = replacing.elementAt(i);
        const PhaseVersion current = phase.isNull() ? PhaseVersion() : findPhaseVersion(phase->phase());
        if (isWorking(current) && freezing.freeze(*current.proxy()) != 0) {
            // The failed freeze has undone only its own phase. If the first phase was frozen and
            // the second fails, this call unfreezes the files of the first.
            freezing.undo(ConfigVersion(this));
            raiseError(copyFailed, other->text(), text());
            return -1;
        }
    }
    if (copyStub(other) != 0) {
        freezing.undo(ConfigVersion(this));
        return -1;
    }
    return 0;
}

// The phase version that gives way to `version` is the one whose files are frozen. Without a
// working one nothing can be lost locally, and the stub is sent alone.
int ConfigVersion_proxy::select(const PhaseVersion &version, LinkObject::LinkStatus status)
{
    const PhaseVersion current =
        this->status() == Version::working && !version.isNull() ? findPhaseVersion(version->phase()) : PhaseVersion();
    if (!isWorking(current)) return selectStub(version, status);
    return stubWithFrozenFiles(current, current->currentContext(), selectFailed, version, *this,
                               [&] { return selectStub(version, status); });
}

// The freeze takes place only when this working configuration holds a working version of the same
// phase; otherwise the stub is sent alone. The undo context is asked for before the deselection,
// while the version still has its place.
int ConfigVersion_proxy::deselect(const PhaseVersion &version)
{
    const PhaseVersion current =
        status() == Version::working && !version.isNull() ? findPhaseVersion(version->phase()) : PhaseVersion();
    if (!isWorking(current)) return deselectStub(version);
    return stubWithFrozenFiles(version, version->currentContext(), deselectFailed, version, *this,
                               [&] { return deselectStub(version); });
}

int ConfigVersion_proxy::remove(const PhaseVersion &version)
{
    // Removing freezes nothing, unlike selecting and deselecting.
    return removeStub(version);
}

// --- phase versions ---

int PhaseVersion_proxy::freeze(const String &comments)
{
    // The undo context is asked for before the freeze starts, so it is the one in which the files
    // were working.
    if (status() != Version::working) return freezeStub(comments);
    return freezeWithFiles(*this, comments, currentContext());
}

// Same pattern as deriving a phase version one level up: the system version now held for the same
// system is frozen if it is working, then the stub derives from `version`.
SystemVersion PhaseVersion_proxy::derive(const SystemVersion &version, const ConfigVersion &configVersion)
{
    const SystemVersion current =
        status() == Version::working && !version.isNull() ? findSystemVersion(version->system()) : SystemVersion();
    if (!isWorking(current)) return deriveStub(version, configVersion);
    // Taken before the freeze and the stub, so that the undo returns to the context that held at
    // the start.
    const ConfigVersion undoContext = current->currentContext();
    Freezing freezing(derivedComment);
    if (freezing.freeze(*current.proxy()) != 0) {
        raiseError(deriveOfPartFailed, version->text(), text());
        return SystemVersion();
    }
    const SystemVersion derived = deriveStub(version, configVersion);
    if (derived.isNull()) freezing.undo(undoContext);
    return derived;
}

// The counterpart of ConfigVersion_proxy::copy one level down: every working system version that
// has a counterpart in `other` is frozen first, and all of them are unfrozen when a later freeze
// or the stub fails.
int PhaseVersion_proxy::copy(const PhaseVersion &other)
{
    if (status() != Version::working || other.isNull()) return copyStub(other);
    const ConfigVersion undoContext = currentContext();
    Freezing freezing(replacedComment);
    const ORB_Sequence<SystemVersion> replacing = other->systemVersions();
    for (int i = 0; i < replacing.count(); ++i) {
        const SystemVersion &system = replacing.elementAt(i);
        const SystemVersion current = system.isNull() ? SystemVersion() : findSystemVersion(system->system());
        if (isWorking(current) && freezing.freeze(*current.proxy()) != 0) {
            freezing.undo(undoContext);
            raiseError(copyFailed, other->text(), text());
            return -1;
        }
    }
    if (copyStub(other) != 0) {
        freezing.undo(undoContext);
        return -1;
    }
    return 0;
}

// Three cases: a working version of the same system here is frozen and then replaced; with none
// here the copy is made without a freeze; one here that is not working leaves everything to the
// stub. In the first two cases the local contents of the source's working external files are
// carried over afterwards.
SystemVersion PhaseVersion_proxy::copy(const SystemVersion &version, const ConfigVersion &configVersion)
{
    if (status() != Version::working || version.isNull()) return copyStub(version, configVersion);
    const SystemVersion current = findSystemVersion(version->system());
    // Null must not end here: a system new to this phase still needs the file pass below.
    if (!current.isNull() && current->status() != Version::working) return copyStub(version, configVersion);
    Freezing freezing(replacedComment);
    SystemVersion copied;
    if (!current.isNull()) {
        const ConfigVersion undoContext = current->currentContext();
        if (freezing.freeze(*current.proxy()) != 0) {
            raiseError(copyFailed, version->text(), text());
            return SystemVersion();
        }
        copied = copyStub(version, configVersion);
        if (copied.isNull()) {
            freezing.undo(undoContext);
            return SystemVersion();
        }
    } else {
        copied = copyStub(version, configVersion);
        if (copied.isNull()) return SystemVersion();
    }
    // The new system version's files take the local contents of the source's working ones.
    const ORB_Sequence<FileVersion> sources = version->localFileVersions();
    for (int i = 0; i < sources.count(); ++i) {
        const FileVersion &source = sources.elementAt(i);
        // Only working external files can have local contents beyond what the repository copied;
        // the others are complete after the stub.
        if (source.isNull() || source->status() != Version::working) continue;
        const File file = source->file();
        if (file.isNull() || !file->isExternal()) continue;
        // The counterpart is looked up by qualified name and type within the copied system
        // version. A file without a counterpart there is passed over and is no error.
        const FileVersion target = copied->findFileVersion(file->qualifiedName('/'), file->type());
        if (!target.isNull() && target->copy(source) != 0) {
            raiseError(copyFailed, version->text(), text());
            return SystemVersion();
        }
    }
    return copied;
}

// Works as the selection of a phase version does, one level down: the working system version being
// replaced is frozen around the stub, and its current context is fetched beforehand for the undo.
int PhaseVersion_proxy::select(const SystemVersion &version, LinkObject::LinkStatus status)
{
    const SystemVersion current = this->status() == Version::working && !version.isNull()
                                      ? findSystemVersion(version->system())
                                      : SystemVersion();
    if (!isWorking(current)) return selectStub(version, status);
    return stubWithFrozenFiles(current, current->currentContext(), selectFailed, version, *this,
                               [&] { return selectStub(version, status); });
}

// A null `version`, a phase that is not working, or no working version of the system here leads to
// the stub alone; the first two cases never reach the lookup.
int PhaseVersion_proxy::deselect(const SystemVersion &version)
{
    const SystemVersion current =
        status() == Version::working && !version.isNull() ? findSystemVersion(version->system()) : SystemVersion();
    if (!isWorking(current)) return deselectStub(version);
    return stubWithFrozenFiles(version, version->currentContext(), deselectFailed, version, *this,
                               [&] { return deselectStub(version); });
}

int PhaseVersion_proxy::remove(const SystemVersion &version)
{
    // As for phase versions, removal is the stub alone, with no freeze before it.
    return removeStub(version);
}

// --- system versions ---

int SystemVersion_proxy::freeze(const String &comments)
{
    // A system version that is not working has no files to freeze first, so the stub alone
    // decides.
    if (status() != Version::working) return freezeStub(comments);
    return freezeWithFiles(*this, comments, currentContext());
}

// Every file version frozen here is unfrozen by the undo, the external ones in the context
// with their local files, the others in the repository alone.
int SystemVersion_proxy::copy(const SystemVersion &other, const ConfigVersion &configTo)
{
    // Unlike the copies of the upper levels, this one freezes the file versions singly, internal
    // ones included, and so keeps the list for the undo itself.
    if (status() != Version::working || other.isNull()) return copyStub(other, configTo);
    const ConfigVersion undoContext = currentContext();
    Freezing freezing(replacedComment);
    // Two passes over one list: the first unfreezes the external versions, the second the rest.
    // The status test keeps the second from unfreezing a version that is no longer, or never was,
    // frozen.
    auto undo = [&] {
        freezing.undo(undoContext);
        const ORB_Sequence<FileVersion> &frozen = freezing.frozen();
        for (int i = 0; i < frozen.count(); ++i) {
            const FileVersion &version = frozen.elementAt(i);
            if (ExternalFileVersion(static_cast<ORB_object>(version)).isNull() && version->status() == Version::frozen)
                version->unfreeze();
        }
    };
    const ORB_Sequence<FileVersion> replacing = other->localFileVersions();
    for (int i = 0; i < replacing.count(); ++i) {
        const FileVersion &source = replacing.elementAt(i);
        // Looks up what this system version holds for the same file; a file that is new here gives
        // null and is skipped below.
        const FileVersion current = source.isNull() ? FileVersion() : findFileVersion(source->file());
        if (!isWorking(current)) continue;
        if (current->freeze(freezing.comment()) != 0) {
            raiseError(copyFailed, other->text(), text());
            undo();
            return -1;
        }
        // Appended only after a successful freeze, so when the third of three fails, the undo
        // covers exactly the first two.
        freezing.frozen().elementAt(freezing.frozen().count(), 1) = current;
    }
    if (copyStub(other, configTo) != 0) {
        undo();
        return -1;
    }
    return 0;
}

}  // namespace pim
