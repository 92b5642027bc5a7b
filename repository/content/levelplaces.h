#pragma once

// The rules by which the levels of the repository and their external file versions find their
// places on disk. A repository name becomes one path component: blanks, tabs, newlines and "/"
// become "_", and a name that then is "", "." or "..", or holds any other control character (a
// zero byte included), names no place. A place that cannot be
// computed is the empty place: the Location "." or the PathName without a name; the callers
// treat it as a failed step, whether or not a message came with it.

#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/location.h"
#include "foundation/files/pathname.h"
#include "foundation/text/string.h"
#include "foundation/versionnumber.h"
#include "repository/handles.h"

namespace pim {

class PropertyObject_proxy;
class Version_proxy;

namespace levelplaces {

// The root of the working tree, under which the corporate's directory lies unless fixed: the home
// directory as the environment names it now, so that a session (or a test) that moves HOME moves
// the tree with it.
Location workingTreeRoot();

// The property that fixes a level's or a file's place explicitly.
const String &fileSystemPathName();

// A repository name as one path component.
String componentOf(const String &name);
// Whether a path component names a place of its own: not "", "." or "..", and free of control
// characters, which would cut the path short or hide in it.
bool namesAPlace(const String &component);
// Whether a text that goes into a file name as it is (an extension) holds no control character.
bool isPrintable(const String &text);
// A version number as part of a directory name: 1.2 gives 1_2.
String versionText(const VersionNumber &number);

bool isEmpty(const Location &place);
bool isEmpty(const PathName &place);

// 112201 with the text of the object whose place was asked; the empty place.
Location failed(const String &objectText);

// The directory of a level whose parent directory is `parent`: the level's own
// "fileSystemPath" when it has one, else `parent` with `defaultName` appended as one
// component (none: the parent itself). The empty place with 112201 when the property cannot
// be read or the name names no place.
Location directoryOf(PropertyObject_proxy &level, const String &levelText, const Location &parent,
                     const String *defaultName);

// The configuration version in whose terms a version's place is computed: `context` when it
// is not null; for a working version its current context; else the client context's current
// configuration version. `none`: a working version without a current context (the empty
// place, no message); `contextFailed`: asking for the current context raised messages;
// `failed`: none could be chosen, and `missing` and then 112201 were raised.
enum class Choice { chosen, none, contextFailed, failed };
Choice chooseConfigVersion(Version_proxy &version, const String &versionText, const ConfigVersion &context, int missing,
                           ConfigVersion &chosen);

}  // namespace levelplaces
}  // namespace pim
