#pragma once

// Sets attributes of a new spec object through its Tcl class, as objSpec does.

#include "foundation/text/string.h"

#include <initializer_list>
#include <utility>

namespace pim {

class TclObject;

// 0, or 1 after the member's messages.
int setSpecAttributes(TclObject *spec, std::initializer_list<std::pair<const char *, String>> attributes);

}  // namespace pim
