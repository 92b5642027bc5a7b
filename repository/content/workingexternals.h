#pragma once

// Freezing the working external file versions beneath a version before an operation replaces
// or freezes it, so that their local contents reach the repository first; and the undo that
// unfreezes them again when the operation fails.

#include "foundation/text/string.h"
#include "repository/handles.h"

namespace pim {

class ConfigVersion_proxy;
class PhaseVersion_proxy;
class SystemVersion_proxy;

// Freezes, with `comment`, every working external file version beneath the version (for a
// phase or system version only when it has a current context) and appends each to `frozen`
// in the order of freezing: 0, or -1 after unfreezing what it froze.
int freezeWorkingExternals(SystemVersion_proxy &version, const String &comment, ORB_Sequence<FileVersion> &frozen);
int freezeWorkingExternals(PhaseVersion_proxy &version, const String &comment, ORB_Sequence<FileVersion> &frozen);
int freezeWorkingExternals(ConfigVersion_proxy &version, const String &comment, ORB_Sequence<FileVersion> &frozen);

// Unfreezes, in `context`, each external file version of `frozen` that is still frozen; other
// file versions are passed over, so that running it twice changes nothing. -1 when any
// unfreeze failed (its messages stay), else 0.
int unfreezeExternals(const ConfigVersion &context, const ORB_Sequence<FileVersion> &frozen);

// The text of a catalogue message taken whole, as a freeze comment.
String catalogueText(int number);

}  // namespace pim
