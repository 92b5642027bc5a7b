#pragma once

// The enumerations of the broker's Tcl classes: their names for scripts, and the value and
// name functions the handlers convert through.

#include "orb/scripting/tclalternatives.h"

namespace pim {

// "NameServer::LifeTime": persistent 0, temporary 1.
extern const TclAlternative lifeTimeAlternatives[];
// "FileTransferMode": binary 1, text 0.
extern const TclAlternative fileTransferModeAlternatives[];

// 0 and the value, or 1 after 113002.
int LifeTimeValue(const char *text, int &value);
int FileTransferModeValue(const char *text, int &value);
// The name, or null after 113003.
const char *LifeTimeName(int value);
const char *FileTransferModeName(int value);

}  // namespace pim
