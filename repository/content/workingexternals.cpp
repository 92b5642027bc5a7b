/*
 * Freezes the working external files beneath a system, phase or configuration version, and undoes
 * it. The configuration form walks its phases and each phase its systems, all appending to the one
 * list the caller passes in. A failure at any depth is undone through that list.
 */
#include "repository/content/workingexternals.h"

#include "repository/content/workingexternal.h"

#include "foundation/messages/message.h"
#include "repository/interfaces.h"

namespace pim {

int freezeWorkingExternals(SystemVersion_proxy &version, const String &comment, ORB_Sequence<FileVersion> &frozen)
{
    const ConfigVersion context = version.currentContext();
    // Having no current context counts as success with nothing frozen; the undo below takes this
    // context.
    if (context.isNull()) return 0;
    const ORB_Sequence<FileVersion> files = version.localFileVersions();
    for (int i = 0; i < files.count(); ++i) {
        const FileVersion &file = files.elementAt(i);
        if (!isWorkingExternal(file)) continue;
        if (file->freeze(comment) != 0) {
            // The undo covers the whole list, including entries that earlier systems or the caller
            // put there.
            unfreezeExternals(context, frozen);
            return -1;
        }
        frozen.elementAt(frozen.count(), 1) = file;
    }
    return 0;
}

int freezeWorkingExternals(PhaseVersion_proxy &version, const String &comment, ORB_Sequence<FileVersion> &frozen)
{
    const ConfigVersion context = version.currentContext();
    if (context.isNull()) return 0;
    const ORB_Sequence<SystemVersion> systems = version.systemVersions();
    for (int i = 0; i < systems.count(); ++i) {
        const SystemVersion &system = systems.elementAt(i);
        if (!system.isNull() && freezeWorkingExternals(*system.proxy(), comment, frozen) != 0) {
            // The inner call has already run the undo; this pass skips what is no longer frozen
            // and retries what is.
            unfreezeExternals(context, frozen);
            return -1;
        }
    }
    return 0;
}

int freezeWorkingExternals(ConfigVersion_proxy &version, const String &comment, ORB_Sequence<FileVersion> &frozen)
{
    const ORB_Sequence<PhaseVersion> phases = version.phaseVersions();
    for (int i = 0; i < phases.count(); ++i) {
        const PhaseVersion &phase = phases.elementAt(i);
        if (!phase.isNull() && freezeWorkingExternals(*phase.proxy(), comment, frozen) != 0) {
            unfreezeExternals(ConfigVersion(&version), frozen);
            return -1;
        }
    }
    return 0;
}

int unfreezeExternals(const ConfigVersion &context, const ORB_Sequence<FileVersion> &frozen)
{
    int result = 0;
    for (int i = 0; i < frozen.count(); ++i) {
        // A version that is not external converts to a null handle and is passed over. One failed
        // unfreeze does not stop the rest.
        const ExternalFileVersion version(static_cast<ORB_object>(frozen.elementAt(i)));
        if (!version.isNull() && version->status() == Version::frozen && version->unfreeze(context) != 0) result = -1;
    }
    return result;
}

String catalogueText(int number)
{
    return Message(MESSAGE, number).text();
}

}  // namespace pim
