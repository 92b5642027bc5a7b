#pragma once

#include "foundation/text/string.h"

#include <optional>

namespace pim {

// The virtual-key code of a menu accelerator's key name, as MenuAccelerator::keyName writes it:
// the named keys of the table, a single character (its byte value: accelerator letters are upper
// case, which are their own codes), or "F" and a number n (111 + n). No value for anything else.
std::optional<unsigned short> keyNameToVirtualKey(const String &keyName);

}  // namespace pim
