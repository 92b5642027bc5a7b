// The operations of SavedGroupVersion_proxy written by hand: a corporate group version holds
// frozen contents, so the working external files among the saved ones are frozen first.

#include "foundation/messages/exceptionhandler.h"
#include "repository/content/fileversion.h"
#include "repository/content/savedgroup.h"
#include "repository/content/savedgroupversion.h"
#include "repository/content/workingexternal.h"
#include "repository/model/corporategroupversion.h"

namespace pim {

// What it froze stays frozen when a later step fails: there is nothing to undo it in.
CorporateGroupVersion SavedGroupVersion_proxy::toCorporate(const String &comment, const String &name)
{
    ORB_Sequence<FileVersion> versions = fileVersions();
    for (int i = 0; i < versions.count(); ++i) {
        FileVersion &version = versions.elementAt(i);
        if (isWorkingExternal(version) && version->freeze(comment) == -1) {
            ExceptionHandler::current()->raise(ERROR, 112273) << text();
            return CorporateGroupVersion();
        }
    }
    return toCorporateStub(comment, name);
}

// Named after the saved group; without one (or when its name cannot be read) nothing is sent.
CorporateGroupVersion SavedGroupVersion_proxy::toCorporate(const String &comment)
{
    const MessageMark mark;
    SavedGroup group = savedGroup();
    const String name = group ? group->name() : String();
    if (!group || mark.raised()) {
        raiseError(112273, text());
        return CorporateGroupVersion();
    }
    return toCorporate(comment, name);
}

}  // namespace pim
