// The operation of GroupVersion_proxy written by hand: a snapshot holds frozen contents, so the
// working external files that the group chooses are frozen before the server takes it.

#include "foundation/messages/exceptionhandler.h"
#include "repository/content/fileversion.h"
#include "repository/content/groupversion.h"
#include "repository/content/savedgroupversion.h"
#include "repository/content/workingexternal.h"
#include "repository/content/workingexternals.h"
#include "repository/model/configversion.h"
#include "repository/model/systemversion.h"

namespace pim {

namespace {

bool holdsWorkingExternal(const SystemVersion &systemVersion)
{
    ORB_Sequence<FileVersion> versions = systemVersion->localFileVersions();
    for (int i = 0; i < versions.count(); ++i)
        if (isWorkingExternal(versions.elementAt(i))) return true;
    return false;
}

}  // namespace

SavedGroupVersion GroupVersion_proxy::snapshot(const SystemVersion &systemVersion, const ConfigVersion &context,
                                               const String &comment)
{
    // A null system version goes straight to the stub, which refuses it by name.
    if (!systemVersion || !holdsWorkingExternal(systemVersion)) return snapshotStub(systemVersion, context, comment);
    ExceptionHandler *handler = ExceptionHandler::current();
    const ConfigVersion undoContext = systemVersion->currentContext();
    ORB_Sequence<FileVersion> frozen;
    // Judged by what the selection itself raised, not by older messages in the handler.
    const MessageMark mark;
    ORB_Sequence<RepositoryObject> chosen = selectorEngine(systemVersion, context);
    if (mark.raised()) {
        handler->raise(ERROR, 112254) << text();
        return SavedGroupVersion();
    }
    for (int i = 0; i < chosen.count(); ++i) {
        FileVersion version = ORB_object(chosen.elementAt(i));
        if (!isWorkingExternal(version)) continue;
        if (version->freeze(comment) == -1) {
            unfreezeExternals(undoContext, frozen);
            handler->raise(ERROR, 112254) << text();
            return SavedGroupVersion();
        }
        frozen.elementAt(frozen.count(), 1) = version;
    }
    SavedGroupVersion saved = snapshotStub(systemVersion, context, comment);
    if (!saved && undoContext) unfreezeExternals(undoContext, frozen);
    return saved;
}

}  // namespace pim
