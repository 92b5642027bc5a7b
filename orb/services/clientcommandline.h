#pragma once

// The command line a client sends to each server it connects to (ORBClient::setCommandLine):
// the arguments joined by one blank, an argument holding a blank in double quotes.

#include "foundation/text/string.h"

namespace pim {

String clientCommandLine(int argc, const char *const *argv);

}  // namespace pim
