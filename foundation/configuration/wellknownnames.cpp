/*
 * Defines the accessors for fixed file extensions and database names, each returning a reference
 * to one String that all its callers share.
 */
#include "foundation/configuration/wellknownnames.h"

namespace pim {

// Made on first use, so that no other static's initialisation can see them unmade.
#define PIM_WELL_KNOWN_NAME(function, text)                                                                            \
    const String &WellKnownNames::function()                                                                           \
    {                                                                                                                  \
        static const String name(text);                                                                                \
        return name;                                                                                                   \
    }

// Each line expands to a complete function definition, so it takes no semicolon. A further name
// needs a line here and a matching declaration in WellKnownNames; the returned references stay
// valid until static objects are destroyed at exit.
PIM_WELL_KNOWN_NAME(bitmapExtension, "bm")
PIM_WELL_KNOWN_NAME(templateExtension, "tpl")
PIM_WELL_KNOWN_NAME(programExtension, "exe")
PIM_WELL_KNOWN_NAME(messageExtension, "message")
PIM_WELL_KNOWN_NAME(ingres, "ingres")
PIM_WELL_KNOWN_NAME(informix, "informix")
PIM_WELL_KNOWN_NAME(sybase, "sybase")
PIM_WELL_KNOWN_NAME(oracle, "oracle")
PIM_WELL_KNOWN_NAME(sqlany, "sqlany")

#undef PIM_WELL_KNOWN_NAME

}  // namespace pim
