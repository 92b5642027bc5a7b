/*
 * Works out where a level's directory lies and under which configuration version a path is
 * computed. A place that can't be computed comes back as an empty Location with a message raised,
 * so callers check both a MessageMark and isEmpty().
 */
#include "repository/content/levelplaces.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/userinfo.h"
#include "repository/content/contentmessages.h"
#include "repository/content/levelcontext.h"
#include "repository/interfaces.h"

#include <cstdlib>

namespace pim::levelplaces {

using namespace contentmessages;

Location workingTreeRoot()
{
    // A HOME that is set but empty counts as unset.
    const char *home = std::getenv("HOME");
    return home && *home ? Location(home) : getHomeDir();
}

const String &fileSystemPathName()
{
    static const String name("fileSystemPath");
    return name;
}

String componentOf(const String &name)
{
    // For example, "a b/c" becomes "a_b_c", a single path component.
    return name.replaceChars(String(" \t\n/"), '_');
}

bool isPrintable(const String &text)
{
    // Without the cast, bytes above 0x7F would be negative where char is signed and would be
    // refused as control characters.
    for (const char c : text.view())
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

bool namesAPlace(const String &component)
{
    // "." and ".." would lead to the parent directory itself or the one above it.
    return !component.isEmpty() && component != String(".") && component != String("..") && isPrintable(component);
}

String versionText(const VersionNumber &number)
{
    // Version "1.2" becomes "1_2".
    return number.text().replaceChars(String("."), '_');
}

bool isEmpty(const Location &place)
{
    return place == Location();
}

bool isEmpty(const PathName &place)
{
    return place.name().isEmpty() && place.extension().isEmpty();
}

Location failed(const String &objectText)
{
    ExceptionHandler::current()->raise(ERROR, placeNotComputed) << objectText;
    return Location();
}

Location directoryOf(PropertyObject_proxy &level, const String &levelText, const Location &parent,
                     const String *defaultName)
{
    const MessageMark mark;
    const PropertyValue property = level.findProperty(fileSystemPathName());
    if (mark.raised()) return failed(levelText);
    const String value = property.isNull() ? String() : property->value();
    if (mark.raised()) return failed(levelText);
    if (!value.isEmpty()) {
        // Under the parent /w, a value of "x" gives /w/x, while "/y" gives /y whatever the parent
        // is.
        const Location fixed(value);
        if (fixed == Location()) return parent;
        return fixed.isRelative() ? parent + fixed : fixed;
    }
    // A level without a default name shares its parent's directory.
    if (!defaultName) return parent;
    const String component = componentOf(*defaultName);
    if (!namesAPlace(component)) return failed(levelText);
    return parent + Location(component);
}

// The order of choice is the given context, a working version's own context, then the client's
// configuration. `none` comes back without a message of its own, while `failed` has raised
// `missing` and the place message.
Choice chooseConfigVersion(Version_proxy &version, const String &versionText, const ConfigVersion &context, int missing,
                           ConfigVersion &chosen)
{
    if (!context.isNull()) {
        chosen = context;
        return Choice::chosen;
    }
    if (version.status() == Version::working) {
        const MessageMark mark;
        chosen = version.currentContext();
        if (mark.raised()) return Choice::contextFailed;
        return chosen.isNull() ? Choice::none : Choice::chosen;
    }
    if (LevelContext::level() >= LevelContext::configVersion) {
        chosen = LevelContext::config();
        if (!chosen.isNull()) return Choice::chosen;
    }
    ExceptionHandler::current()->raise(ERROR, missing);
    failed(versionText);
    return Choice::failed;
}

}  // namespace pim::levelplaces
