#pragma once

#include "foundation/files/location.h"
#include "foundation/text/string.h"

namespace pim {

// Who runs the program; looked up on the first call and kept for the rest of the run.

// The login name, lower case; "nobody" when the system cannot tell it.
const String &getUserName();
// The name to show for the user: the login name.
const String &getRealName();
// HOME; else the "etc" directory of the installation (Q5_HOME); else the account's home
// directory.
const Location &getHomeDir();

// A configuration value from the process environment may carry an access-mode suffix
// (";RW", ";RO", ";PW"); this is the value without it.
String withoutModeSuffix(const char *value);

// The home directory of the effective user's account in the password database, whatever HOME
// says; empty when the account has none.
String accountHomeDirectory();

}  // namespace pim
