#pragma once

#include "foundation/text/string.h"

namespace pim {

// File extensions and database system names that the installation paths are built from.
// The subdirectories of the installation are Location's (Location::bin() and the others).
struct WellKnownNames {
    static const String &bitmapExtension();  // "bm"
    static const String &templateExtension();  // "tpl"
    static const String &programExtension();  // "exe"
    static const String &messageExtension();  // "message"

    static const String &ingres();
    static const String &informix();
    static const String &sybase();
    static const String &oracle();
    static const String &sqlany();
};

}  // namespace pim
